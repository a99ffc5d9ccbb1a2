#include "bus/DigitalOutConfig.h"

void DigitalOutConfig::setDefaults() {
    channels.clear();
}

std::ostream& operator<<(std::ostream& out, const DigitalOutConfig& config) {
    out << std::dec;
    for (std::size_t i = 0; i < config.channels.size(); ++i) {
        if (i != 0) out << '\n';
        out << "[INFO] DigitalOut#" << i << ": " << config.channels[i];
    }
    return out;
}
