#include "bus/PseudoCanChannelConfig.h"

void PseudoCanChannelConfig::setDefaults() {
    CommonChannelConfig::setDefaults();
    baseCANID = DEF_CAN_ID;
    cantype = DEF_CAN_TYPE;
    pseudoChannelContainerID = DEF_PSEUDO_CONTAINER_ID;
    pseudoChannelName = DEF_PSEUDO_NAME;
}

std::ostream& operator<<(std::ostream& out, const PseudoCanChannelConfig& channel) {
    std::ios::fmtflags flags = out.flags();
    out << static_cast<const CommonChannelConfig&>(channel) << std::dec << ", canId=" << channel.baseCANID
        << ", canType=" << channel.cantype << ", pseudoId=" << channel.pseudoChannelContainerID
        << ", pseudoName=" << channel.pseudoChannelName;
    out.flags(flags);
    return out;
}
