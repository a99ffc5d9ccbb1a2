#include "bus/ECLConfig.h"

void ECLConfig::setDefaults() {
    wakeUp.clear();
    wakeUp.addWakeUpGroup(true, 0);
    keepAwake.clear();
    keepAwake.addWakeUpGroup(true, 0);
    active = true;
    eclNodeClass = 0;
    containerID = CommonChannelConfig::DEF_CONTAINER_ID;
}

std::ostream& operator<<(std::ostream& out, const ECLConfig& config) {
    for (const WakeUpGroup& group : config.wakeUp.groups) out << "[INFO] Wake-Up: " << group << std::endl;
    for (const WakeUpGroup& group : config.keepAwake.groups) out << "[INFO] Keep-Awake: " << group << '\n';
    std::ios::fmtflags flags = out.flags();
    out << std::dec << "[INFO] ECL logging is " << (config.active ? "enabled" : "disabled") << '\n'
        << "[INFO] ECL node class is " << config.eclNodeClass << '\n'
        << "[INFO] Vestra testtools container ID is " << config.containerID;
    out.flags(flags);
    return out;
}
