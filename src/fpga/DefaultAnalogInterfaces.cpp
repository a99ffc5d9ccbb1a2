// Default analog inputs of a module's default bus layout. Defined beside the module classes,
// which use it, because the analog records live above the framework.

#include <string>

#include "bus/AnalogConfig.h"
#include "framework/ConfigFileBase.h"

void ConfigFileBase::addAnalogInterfaces(AnalogConfig& config, unsigned int count) {
    config.setDefaults();
    config.channels.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        config.channels.emplace_back(static_cast<unsigned char>(i), true, "Analog-" + std::to_string(i + 1),
                                     MessageBase::in, AnalogChannel::DEF_SAMPLING_INTERVAL,
                                     PseudoCanChannelConfig::DEF_CAN_ID, PseudoCanChannelConfig::DEF_CAN_TYPE,
                                     PseudoCanChannelConfig::DEF_PSEUDO_CONTAINER_ID,
                                     PseudoCanChannelConfig::DEF_PSEUDO_NAME, CommonChannelConfig::DEF_CONTAINER_ID);
    }
}
