#pragma once
// The digital output file (root "DigitalOutConfiguration"). Read standalone, it keeps every
// "Channel" record as written. Read for one FPGA module, it keeps the module's channels only,
// each once, and gives every offered channel the file leaves out a default record. Output
// records never wake the logger.

#include <ostream>
#include <set>

#include "bus/BusConfigFile.h"
#include "bus/DigitalOutConfig.h"

class DigitalOutConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_DIGITAL_OUT_ROOT = "DigitalOutConfiguration";

    // Standalone form: every record as written.
    DigitalOutConfigFile();
    // Module form: the module's digital output channels. Channel numbers are kept as read.
    explicit DigitalOutConfigFile(const std::set<unsigned char>& channels);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Removes every channel.
    void setDefaults() override;

    DigitalOutConfig digitalOutConfig;
    // The record being read.
    DigitalOutChannel currentChannel;

private:
    void init();
};
