/*
 * Fills an analog channel on top of its pseudo-CAN base, either field by field or from defaults,
 * and prints it after the base text.
 */
#include "bus/AnalogChannel.h"

AnalogChannel::AnalogChannel(unsigned char channelID, bool active, const std::string& name,
                             MessageBase::portDirection_t direction, unsigned int samplingInterval,
                             unsigned int baseCANID, cantype_t cantype, unsigned int pseudoChannelContainerID,
                             const std::string& pseudoChannelName, unsigned int containerID)
    : direction(direction), samplingInterval(samplingInterval) {
    // Inherited fields are assigned in the body because an initializer list can name only the
    // class's own members and its bases.
    this->channelID = channelID;
    this->active = active;
    this->name = name;
    this->containerID = containerID;
    this->baseCANID = baseCANID;
    this->cantype = cantype;
    this->pseudoChannelContainerID = pseudoChannelContainerID;
    this->pseudoChannelName = pseudoChannelName;
}

void AnalogChannel::setDefaults() {
    // The base runs first, so the name set below is the one that remains.
    PseudoCanChannelConfig::setDefaults();
    name = DEF_ANALOG_CHANNEL_NAME;
    direction = MessageBase::in;
    samplingInterval = DEF_SAMPLING_INTERVAL;
}

std::ostream& operator<<(std::ostream& out, const AnalogChannel& channel) {
    // std::dec stays set on a stream, so the caller's number format is saved here and put back at
    // the end.
    std::ios::fmtflags flags = out.flags();
    out << static_cast<const PseudoCanChannelConfig&>(channel) << ", direction=" << channel.direction << std::dec
        << ", sampling interval=" << channel.samplingInterval << "\u00b5s";
    out.flags(flags);
    return out;
}
