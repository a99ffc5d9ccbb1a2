#pragma once
// The digital input file (root "DigitalInConfiguration"). Read standalone, it keeps every
// "Channel" record as written. Read for one FPGA module, it keeps the module's channels only,
// each once, fits polarity, use, sampling interval and threshold to what the module
// supports, activates the module's keep-awake and wake-up groups that the records ask for,
// and gives every offered channel the file leaves out a default record.

#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "bus/BusConfigFile.h"
#include "bus/DigitalInConfig.h"

class DigitalInConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_DIGITAL_IN_ROOT = "DigitalInConfiguration";

    // "active_high" or "active_low", in any case.
    class DigInPolarityParser : public KeywordParser<bool> {
    public:
        static constexpr KeywordEntry<bool> KEYWORDS[] = {{"active_high", true}, {"active_low", false}};
        static constexpr KeywordRules<bool> RULES =
            KeywordRules<bool>(KEYWORDS)
                .prefixed("read unknown digital input polarity: ", "digital input polarity: ")
                .logAs("DigInConfFile", "parse");
        explicit DigInPolarityParser(bool* target) : KeywordParser(target, RULES) {}
    };

    // "digital_in", "ECL" or "wake_up_line", in any case.
    class DigInProtocolParser : public KeywordParser<DigitalInChannel::digital_in_protocol_t> {
    public:
        using protocol_t = DigitalInChannel::digital_in_protocol_t;
        static constexpr KeywordEntry<protocol_t> KEYWORDS[] = {
            {"digital_in", DigitalInChannel::PROTOCOL_DIGITAL_IN},
            {"ECL", DigitalInChannel::PROTOCOL_ECL},
            {"wake_up_line", DigitalInChannel::PROTOCOL_WAKE_UP_LINE}};
        static constexpr KeywordRules<protocol_t> RULES =
            KeywordRules<protocol_t>(KEYWORDS)
                .prefixed("read unknown digital input protocol: ", "digital input protocol: ")
                .logAs("DigInConfFile", "parse");
        explicit DigInProtocolParser(protocol_t* target) : KeywordParser(target, RULES) {}
    };

    // Standalone form: every record as written; active low and every use allowed, sampling
    // interval 0 to 4294967295, threshold 0 to 65535.
    DigitalInConfigFile();
    // Module form: the module's digital input channels, its keep-awake and wake-up groups
    // and its limits. With no supported protocol, records keep the protocol they name.
    // Channel numbers are kept as read.
    DigitalInConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& keepAwake,
                        const WakeUpConfig& wakeUp, bool activeLowSupported,
                        const std::vector<DigitalInChannel::digital_in_protocol_t>& supportedProtocols,
                        unsigned int samplingIntervalMin, unsigned int samplingIntervalMax, unsigned short thresholdMin,
                        unsigned short thresholdMax);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Removes every channel and the wake-up groups of digitalInConfig.
    void setDefaults() override;

    DigitalInConfig digitalInConfig;
    // The record being read.
    DigitalInChannel currentChannel;
    bool activeLowSupported = true;
    // In order of preference; the first replaces a use the module does not support.
    std::vector<DigitalInChannel::digital_in_protocol_t> supportedProtocols;
    uint32_t samplingIntervalMin = 0;
    uint32_t samplingIntervalMax = 0xFFFFFFFF;
    uint16_t thresholdMin = 0;
    uint16_t thresholdMax = 0xFFFF;

private:
    void init();
    void fitToLimits(DigitalInChannel& channel) const;
};
