#pragma once
// One digital input channel: a pseudo-CAN channel with its sampling, threshold, use and
// wake-up pulse settings.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "bus/PseudoCanChannelConfig.h"
#include "framework/SharedTypes.h"

class DigitalInChannel : public PseudoCanChannelConfig {
public:
    // Timing mode (sampled at an interval) or edge detection.
    using digitalInSampleMode_t = ::digInSampleMode_t;
    // Edge counted in edge mode.
    using digitalInEdgeType_t = ::digInEdgeType_t;
    // What the input is used for.
    enum digital_in_protocol_t : uint8_t { PROTOCOL_DIGITAL_IN = 0, PROTOCOL_ECL = 1, PROTOCOL_WAKE_UP_LINE = 2 };

    static constexpr const char DEF_DIGITAL_IN_CHANNEL_NAME[] = "DigitalIn";

    // The pseudo-CAN defaults, then the digital-input defaults of setDefaults().
    DigitalInChannel() { DigitalInChannel::setDefaults(); }
    DigitalInChannel(unsigned char channelID, const std::string& name, bool active, digitalInSampleMode_t sampleMode,
                     unsigned int samplingInterval, digitalInEdgeType_t edgeType, unsigned short threshold,
                     unsigned int containerID, unsigned int baseCANID, cantype_t cantype,
                     unsigned int pseudoChannelContainerID, const std::string& pseudoChannelName,
                     digital_in_protocol_t protocol, bool polarity, unsigned short minimumWakeUpDuration,
                     unsigned char wakeUpLineOutputChannel, bool forwardPulse, unsigned char forwardDelay);

    // The pseudo-CAN defaults, then name "DigitalIn", timing mode every 100000, both edges,
    // threshold 7000 mV, plain digital input, active high, no minimum wake-up duration,
    // wake-up line output 0, no forwarded pulse, forward delay 10 ms.
    void setDefaults() override;

    digitalInSampleMode_t sampleMode = DIGIN_SAMPLE_TIMING;
    uint32_t samplingInterval = 100000;
    digitalInEdgeType_t edgeType = DIGIN_EDGE_BOTH;
    // Millivolts.
    uint16_t threshold = 7000;
    digital_in_protocol_t protocol = PROTOCOL_DIGITAL_IN;
    // true: active high, false: active low.
    bool polarity = true;
    // Milliseconds.
    uint16_t minimumWakeUpDuration = 0;
    uint8_t wakeUpLineOutputChannel = 0;
    bool forwardPulse = false;
    // Milliseconds.
    uint8_t forwardDelay = 10;
};

// Words of the three enumerations: "timing", "edge"; "rising", "falling", "both";
// "digitalIn", "ecl", "wakeUpLine". A value without a word prints "unknown". No line end.
std::ostream& operator<<(std::ostream& out, DigitalInChannel::digitalInSampleMode_t mode);
std::ostream& operator<<(std::ostream& out, DigitalInChannel::digitalInEdgeType_t type);
std::ostream& operator<<(std::ostream& out, DigitalInChannel::digital_in_protocol_t protocol);
// One blank-delimited word, compared exactly. A word that is none of the enumeration's
// stores timing, both or digitalIn and leaves the stream good.
std::istream& operator>>(std::istream& in, DigitalInChannel::digitalInSampleMode_t& mode);
std::istream& operator>>(std::istream& in, DigitalInChannel::digitalInEdgeType_t& type);
std::istream& operator>>(std::istream& in, DigitalInChannel::digital_in_protocol_t& protocol);

// The pseudo-CAN text, then the sampling (interval in timing mode, edge in edge mode),
// threshold, use, polarity and wake-up pulse settings; no line end.
std::ostream& operator<<(std::ostream& out, const DigitalInChannel& channel);
