/*
 * Resets and prints the digital inputs: active and inactive wake-up groups first, then the
 * channels, numbered by list position and not by channelID.
 */
#include "bus/DigitalInConfig.h"

void DigitalInConfig::setDefaults() {
    channels.clear();
    wakeUp.clear();
}

std::ostream& operator<<(std::ostream& out, const DigitalInConfig& config) {
    for (const WakeUpGroup& group : config.wakeUp.groups) out << "[INFO] Wake-Up: " << group << std::endl;
    out << std::dec;
    for (std::size_t i = 0; i < config.channels.size(); ++i) {
        if (i != 0) out << std::endl;
        out << "[INFO] DigitalIn#" << i << ": " << config.channels[i];
    }
    return out;
}
