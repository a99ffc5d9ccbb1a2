#include "bus/WakeUpConfig.h"

std::ostream& operator<<(std::ostream& out, const WakeUpGroup& group) {
    std::ios::fmtflags flags = out.flags();
    out << std::dec << (group.active ? "active" : "inactive") << ", channels:";
    for (unsigned char channel : group.channels) out << ' ' << static_cast<unsigned>(channel);
    out.flags(flags);
    return out;
}

void WakeUpConfig::addWakeUpConfig(const WakeUpConfig& other) {
    groups.insert(groups.end(), other.groups.begin(), other.groups.end());
    channels.insert(other.channels.begin(), other.channels.end());
}

void WakeUpConfig::clear() {
    groups.clear();
    channels.clear();
}

std::ostream& operator<<(std::ostream& out, const WakeUpConfig& config) {
    for (const WakeUpGroup& group : config.groups) out << group << std::endl;
    std::ios::fmtflags flags = out.flags();
    out << std::dec << "active channels: ";
    for (unsigned char channel : config.channels) out << static_cast<unsigned>(channel) << ' ';
    out.flags(flags);
    return out;
}
