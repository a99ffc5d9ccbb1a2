#pragma once
// One analog input channel: a pseudo-CAN channel with a direction and a sampling interval.

#include <cstdint>
#include <ostream>
#include <string>

#include "bus/PseudoCanChannelConfig.h"
#include "platform/messages/MessageBase.h"

class AnalogChannel : public PseudoCanChannelConfig {
public:
    static constexpr const char DEF_ANALOG_CHANNEL_NAME[] = "Analog";
    // Microseconds.
    static constexpr uint32_t DEF_SAMPLING_INTERVAL = 10000;

    // The pseudo-CAN defaults, then name "Analog", direction in, 10000 µs.
    AnalogChannel() { AnalogChannel::setDefaults(); }
    // Field-wise; note that active comes before name.
    AnalogChannel(unsigned char channelID, bool active, const std::string& name, MessageBase::portDirection_t direction,
                  unsigned int samplingInterval, unsigned int baseCANID, cantype_t cantype,
                  unsigned int pseudoChannelContainerID, const std::string& pseudoChannelName,
                  unsigned int containerID);

    void setDefaults() override;

    // 0 when the direction keyword was not understood.
    MessageBase::portDirection_t direction = MessageBase::in;
    // Microseconds.
    uint32_t samplingInterval = DEF_SAMPLING_INTERVAL;
};

// The pseudo-CAN text, then ", direction=D, sampling interval=Nµs"; no line end.
std::ostream& operator<<(std::ostream& out, const AnalogChannel& channel);
