#include "bus/DigitalOutChannel.h"

DigitalOutChannel::DigitalOutChannel(unsigned char channelID, const std::string& name, bool active, bool initialValue,
                                     unsigned int containerID)
    : initialValue(initialValue) {
    this->channelID = channelID;
    this->name = name;
    this->active = active;
    this->containerID = containerID;
}

void DigitalOutChannel::setDefaults() {
    CommonChannelConfig::setDefaults();
    name = DEF_DIGITAL_OUT_CHANNEL_NAME;
    initialValue = DEF_DIGITAL_OUT_INITIAL_VALUE;
}

std::ostream& operator<<(std::ostream& out, const DigitalOutChannel& channel) {
    return out << static_cast<const CommonChannelConfig&>(channel)
               << ", initially on=" << (channel.initialValue ? "true" : "false");
}
