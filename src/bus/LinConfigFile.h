#pragma once
// LIN configuration file (class 48, root "LinConfiguration"): one linInterface_t per
// "Channel". Channel numbers are used as the file gives them.

#include <set>
#include <vector>

#include "bus/BusConfigFile.h"
#include "platform/bus/LinInterface.h"

class LinConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_LIN_ROOT = "LinConfiguration";
    static constexpr const char* TAG_CHANNEL = "Channel";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_BAUD_RATE = "baudRate";
    static constexpr const char* TAG_SAMPLE_POSITION = "samplePosition";
    static constexpr const char* TAG_VERSION = "version";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";

    // Standalone form: every record kept.
    LinConfigFile();
    // Module form, for the FPGA module reader:
    //   channels  the module's LIN channels;
    //   wake      its wake-up groups (used for keep-awake and wake-up alike);
    //   nml       its network-management logging groups.
    // A record is kept for an offered channel not taken yet; offered channels without a
    // record get default records.
    LinConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake, const WakeUpConfig& nml);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the list.
    void setDefaults() override;

    // Registers the file's elements, reads the file and adds the default records.
    void init();

    // Committed records in the order their records end, then the default records. No
    // element writes a record's channel field; channelID is the channel number.
    std::vector<linInterface_t> linInterfaces;
    // The record being read.
    linInterface_t currentInterface;
};
