#pragma once
// The wake-up line file: the pulses the logger sends on its wake-up line outputs to wake
// other devices. Read standalone (every pulse kept) or for one FPGA module (only the
// module's channels, each once, and a default pulse for every offered channel the file
// leaves out). Has no wake-up groups of its own.

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/CommonChannelConfig.h"
#include "bus/ModuleChannelSet.h"
#include "framework/ConfigFileBase.h"

// One wake-up line output and its pulse.
class WakeUpLineChannel : public CommonChannelConfig {
public:
    static constexpr const char* DEF_WAKE_UP_LINE_CHANNEL_NAME = "WakeUpLine";
    static constexpr uint16_t DEF_AMPLITUDE = 7000;
    static constexpr uint16_t DEF_DURATION = 1000;
    static constexpr uint16_t DEF_PAUSE_DURATION = 1000;
    static constexpr uint8_t DEF_COUNT = 1;

    // Channel 0 with the defaults of setDefaults().
    WakeUpLineChannel() { WakeUpLineChannel::setDefaults(); }
    // The given common fields and the default pulse.
    WakeUpLineChannel(unsigned char channelID, const std::string& name, bool active, unsigned int containerID);

    // The common defaults, name "WakeUpLine", one pulse of 7000 mV for 1000 ms with a pause
    // of 1000 ms, own pulse not recorded.
    void setDefaults() override;

    // Millivolts.
    uint16_t amplitude = DEF_AMPLITUDE;
    // Milliseconds.
    uint16_t duration = DEF_DURATION;
    // Milliseconds between two pulses.
    uint16_t pauseDuration = DEF_PAUSE_DURATION;
    uint8_t count = DEF_COUNT;
    bool recordOwnPulse = false;
};

// The common text, then ", amplitude: NmV, duration: Nms, pause duration: Nms, count: N,
// rec own pulse: true|false"; no line end. Leaves the stream printing booleans as words.
std::ostream& operator<<(std::ostream& out, const WakeUpLineChannel& channel);

class WakeUpLineConfig {
public:
    // No pulses.
    void setDefaults() { channels.clear(); }

    // Pulses read from the file first, default pulses last.
    std::vector<WakeUpLineChannel> channels;
};

// "[INFO] " and the pulse per pulse, a newline between two pulses, none after the last.
std::ostream& operator<<(std::ostream& out, const WakeUpLineConfig& config);

class WakeUpLineConfigFile : public ConfigFileBase, protected ModuleChannelSet {
public:
    static constexpr const char* TAG_WAKE_UP_LINE_ROOT = "WakeUpLineConfiguration";
    static constexpr const char* TAG_WAKE_UP_IMPULSE = "WakeImpulse";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_AMPLITUDE = "amplitude";
    static constexpr const char* TAG_DURATION = "duration";
    static constexpr const char* TAG_PAUSE_DURATION = "pauseDuration";
    static constexpr const char* TAG_COUNT = "count";
    static constexpr const char* TAG_RECORD_OWN_PULSE = "recordOwnPulse";

    // Standalone form: every pulse as written.
    WakeUpLineConfigFile();
    // Module form: only pulses of the offered channels, the first of each; afterwards a
    // default pulse for every offered channel no pulse took (for every offered channel when
    // the file is invalid), ascending.
    explicit WakeUpLineConfigFile(const std::set<unsigned char>& channels);

    // Registers the table, reads the file and adds the default pulses. Called by the
    // constructors.
    virtual void init();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    void setDefaults() override;

    WakeUpLineConfig wakeUpLineConfig;
    WakeUpLineChannel currentPulse;
    // Module form: offered channels no pulse has taken yet; empty standalone.
    using ModuleChannelSet::acceptAllChannels;
    using ModuleChannelSet::moduleChannels;
};
