#pragma once
// The analog input file (root "AnalogConfiguration"). Read standalone, it keeps every
// "Channel" record as written. Read for one FPGA module, it keeps the module's channels only,
// each once, clamps each sampling interval to the module's limits and gives every offered
// channel the file leaves out a default record. Analog records never wake the logger.

#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "bus/AnalogConfig.h"
#include "bus/BusConfigFile.h"

class AnalogConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_ANALOG_ROOT = "AnalogConfiguration";

    // Sampling-interval limits of a group of channels. Groups may overlap; the first group
    // holding a channel decides for it.
    struct analogInSamplingIntGroup_t {
        uint32_t min;
        uint32_t max;
        std::set<unsigned char> channels;
    };

    // Standalone form: every record as written.
    AnalogConfigFile();
    // Module form: the module's analog channels and its sampling-interval groups. Channel
    // numbers are kept as read.
    AnalogConfigFile(const std::set<unsigned char>& channels,
                     const std::vector<analogInSamplingIntGroup_t>& samplingIntervalGroups);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Removes every channel.
    void setDefaults() override;

    AnalogConfig analogConfig;
    // Empty in the standalone form.
    std::vector<analogInSamplingIntGroup_t> samplingIntervalGroups;
    // The record being read.
    AnalogChannel currentChannel;

private:
    void init();
    // Fits the channel's interval to the first group holding the channel.
    void clampSamplingInterval(AnalogChannel& channel) const;
};
