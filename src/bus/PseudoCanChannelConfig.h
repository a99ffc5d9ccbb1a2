#pragma once
// A channel whose samples are also published as CAN frames (analog and digital inputs).

#include <string>

#include "bus/CommonChannelConfig.h"
#include "platform/bus/BusTypes.h"

class PseudoCanChannelConfig : public CommonChannelConfig {
public:
    static constexpr uint32_t DEF_CAN_ID = 0;
    static constexpr cantype_t DEF_CAN_TYPE = CT_STANDARD;
    static constexpr uint32_t DEF_PSEUDO_CONTAINER_ID = CommonChannelConfig::DEF_CONTAINER_ID;
    // Constant-initialised, so records built by other static initialisers may read it.
    static constexpr const char* DEF_PSEUDO_NAME = "noChannel";

    PseudoCanChannelConfig() { PseudoCanChannelConfig::setDefaults(); }

    // The common defaults, then no CAN id, standard identifier, no pseudo container, "noChannel".
    void setDefaults() override;

    uint32_t baseCANID = DEF_CAN_ID;
    cantype_t cantype = DEF_CAN_TYPE;
    uint32_t pseudoChannelContainerID = DEF_PSEUDO_CONTAINER_ID;
    std::string pseudoChannelName = DEF_PSEUDO_NAME;
};

// The common part, then ", canId=N, canType=T, pseudoId=N, pseudoName=NAME"; no line end.
std::ostream& operator<<(std::ostream& out, const PseudoCanChannelConfig& channel);
