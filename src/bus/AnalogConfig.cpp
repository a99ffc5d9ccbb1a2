/*
 * Empties the analog channel list and prints it, numbering channels by list position and
 * separating them with line ends.
 */
#include "bus/AnalogConfig.h"

void AnalogConfig::setDefaults() {
    channels.clear();
}

std::ostream& operator<<(std::ostream& out, const AnalogConfig& config) {
    out << std::dec;
    for (std::size_t i = 0; i < config.channels.size(); ++i) {
        if (i != 0) out << '\n';
        out << "[INFO] Analog#" << i << ": " << config.channels[i];
    }
    return out;
}
