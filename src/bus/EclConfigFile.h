#pragma once
// The ECL file (root "EclConfiguration"): one "Channel" element whose values go straight
// into the ECL settings. Read standalone, the file has no wake-up groups. Read for one FPGA
// module, the module's wake-up groups serve for waking up and for keeping awake, and the
// element's flags activate the group holding channel 0. No default record is added.

#include <ostream>
#include <set>

#include "bus/BusConfigFile.h"
#include "bus/ECLConfig.h"

class EclConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_ECL_ROOT = "EclConfiguration";

    // Standalone form.
    EclConfigFile();
    // Module form: the module's ECL channels (not consulted) and its wake-up groups.
    EclConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // ECLConfig::setDefaults() on eclConfig.
    void setDefaults() override;

    // The result; its wake-up and keep-awake groups are the file's after the read.
    ECLConfig eclConfig;

private:
    void init();
};
