#pragma once
// One digital output channel: a channel with the level it takes when the logger starts.

#include <ostream>
#include <string>

#include "bus/CommonChannelConfig.h"

class DigitalOutChannel : public CommonChannelConfig {
public:
    static constexpr const char DEF_DIGITAL_OUT_CHANNEL_NAME[] = "DigitalOut";
    static constexpr bool DEF_DIGITAL_OUT_INITIAL_VALUE = false;

    // The common defaults, then name "DigitalOut", initially off.
    DigitalOutChannel() { DigitalOutChannel::setDefaults(); }
    DigitalOutChannel(unsigned char channelID, const std::string& name, bool active, bool initialValue,
                      unsigned int containerID);

    void setDefaults() override;

    // Level after start-up, true meaning on.
    bool initialValue = DEF_DIGITAL_OUT_INITIAL_VALUE;
};

// The common text, then ", initially on=true|false"; no line end.
std::ostream& operator<<(std::ostream& out, const DigitalOutChannel& channel);
