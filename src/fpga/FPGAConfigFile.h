#pragma once
// The description of one FPGA hardware module (root "FPGA"): which buses the module offers
// and, per bus, its channels, wake-up, keep-awake and network-management groups and its
// limits. At the end of each bus section the bus's own file is read for exactly the
// module's channels, and the module keeps the records it gives. The module announces one
// trace stream per active channel.
//
// The file is read inside the constructor, while the object is still a plain FPGAConfigFile:
// a missing or invalid module file leaves the empty description of
// FPGAConfigFile::setDefaults() also in a model class; a model's own setDefaults() takes
// effect only when called on the finished object.

#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "bus/AnalogConfig.h"
#include "bus/AnalogConfigFile.h"
#include "bus/DigitalInChannel.h"
#include "bus/DigitalInConfig.h"
#include "bus/DigitalOutConfig.h"
#include "bus/ECLConfig.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/MOSTConfig.h"
#include "bus/WakeUpConfig.h"
#include "bus/WakeUpLineConfigFile.h"
#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"
#include "ethernet/EthernetSocketConfigFile.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "fpga/ModuleBuses.h"
#include "framework/ConfigFileBase.h"
#include "framework/ITraceStreamConfigFile.h"
#include "platform/bus/BusTypes.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"

class FPGAConfigFile : public ConfigFileBase, public ITraceStreamConfigFile, public ModuleBuses {
public:
    static constexpr const char* TAG_FPGA_ROOT = "FPGA";

    // Stream id and device name of the modules of one configuration class.
    struct fpgaCharacteristics_t {
        uint16_t id;
        const char* deviceName;
    };
    // One row per configuration class, indexed by configClass_t (0 to 74): the device name and
    // stream id of the class table's module rows, {0, ""} for the other classes. Defined with
    // the class table (factory/ConfigFileFactory.cpp).
    static const std::array<fpgaCharacteristics_t, CC_COUNT> fpgaCharacteristicsForConfigClass;
    // The row of a class; a number of 75 or more gives row 0 (id 0, empty name).
    static const fpgaCharacteristics_t& characteristicsOf(unsigned cls);

    // Stream id of every Ethernet socket announcement, whatever the module's own id.
    static constexpr uint16_t ETHERNET_SOCKET_STREAM_ID = 11307;

    // "supportedProtocols": white-space-separated words "digital_in", "ECL", "wake_up_line"
    // (any case) appended as 0, 1, 2. Any other word writes "[ERROR] read unknown protocol: "
    // and the word to the standard error and rejects the text; the other words are still read.
    class ProtocolListParser : public AbstractParser {
    public:
        explicit ProtocolListParser(std::vector<DigitalInChannel::digital_in_protocol_t>* target) : target(target) {}
        bool parse(const XMLCh* text) override;

    protected:
        std::vector<DigitalInChannel::digital_in_protocol_t>* target;
    };

    // "supportedPolarities": true when any word is "active_low" (any case). Always accepts.
    class PolarityListParser : public AbstractParser {
    public:
        explicit PolarityListParser(bool* target) : target(target) {}
        bool parse(const XMLCh* text) override;

    protected:
        bool* target;
    };

    // Builds and reads the module description of class cls; the caller owns the object.
    explicit FPGAConfigFile(configClass_t cls);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // The module's dump; leaves the stream in decimal (and printing booleans as words after
    // the Ethernet spy block).
    void print(std::ostream& out) const override;
    // The empty description. Keeps the announcements, enhancedWakeUpConfiguration,
    // ieeeCompliant, filterFramesToCpu and the reading state (socket included).
    void setDefaults() override;

    // Whether the module offers the bus kind (and sub-kind); an unsupported kind or sub-kind
    // writes an error line and answers false.
    virtual bool hasBusType(busid_t bus, bussubtype_t subType) const;
    // Whether the module holds PHY records of the socket type; false for any other value.
    virtual bool hasSocketType(ConfigFileBase::socketType_t type) const;
    // Reads the module file and appends the announcements of its active channels (appends:
    // calling it again duplicates them). The constructor calls it once.
    virtual void init();
    // Whether the module's class has a remote-control connection (its class table row).
    bool hasRcConnection() const;

    // The module description, read by the merged view and the device configurators (the
    // analog, digital, FlexRay, CAN, LIN and serial records and the MOST and ECL presence
    // flags are the ModuleBuses members).
    bool enhancedWakeUpConfiguration = false;
    ECLConfig eclConfig;
    WakeUpLineConfig wakeUpLineConfig;
    std::vector<EthernetSocketConfigFile::ethSocketConfig_t> ethernetSockets;
    std::vector<EthernetSpyConfigFile::ethSpyChannel_t> ethernetSpyChannels;
    bool filterFramesToCpu = false;
    std::vector<EthRJ45ConfigFile::ethRJ45Channel_t> rj45Channels;
    std::vector<Eth100BASET1ConfigFile::eth100BaseT1Channel_t> eth100BaseT1Channels;
    std::vector<Eth1000BASET1ConfigFile::eth1000BaseT1Channel_t> eth1000BaseT1Channels;
    std::vector<EthernetMiniPhyConfigFile::ethMiniPhyChannel_t> miniPhyChannels;
    bool ieeeCompliant = false;
    // Channel number of the remote-control interface.
    uint8_t rcChannel = 0;
    MOST150Config most150Config;
    MOSTConfig most25Config;
    bool rcActivated = false;
    bool rcSelected = false;

protected:
    // Reading state: what the sections, groups and limits read so far collected.
    std::set<unsigned char> analogChannels;
    std::vector<AnalogConfigFile::analogInSamplingIntGroup_t> samplingIntervalGroups;
    std::vector<unsigned int> canBaseClock;
    std::set<unsigned char> canFdChannels;
    // Millivolts.
    uint16_t thresholdMin = 7000;
    uint16_t thresholdMax = 7000;
    bool activeLowSupported = false;
    std::vector<DigitalInChannel::digital_in_protocol_t> supportedProtocols;
    bool ttlCompatible = false;
    std::set<unsigned char> channels;
    std::set<unsigned char> keepAwakeGroup;
    std::set<unsigned char> wakeUpGroup;
    std::set<unsigned char> nmlChannels;
    // Only the group lists are filled, every group inactive.
    WakeUpConfig keepAwakeGroups;
    WakeUpConfig wakeUpGroups;
    WakeUpConfig nmlGroups;
    uint8_t configOffset = 0;
    std::vector<unsigned int> baudRates;
    uint32_t min = 0;
    uint32_t max = 0;
    uint32_t samplingIntervalMin = 0;
    uint32_t samplingIntervalMax = 0;
    ConfigFileBase::socketType_t socket = SOCKET_NONE;

private:
    void registerParsers();
    // The section's bus file, read in module form and taken over.
    void endSection(const std::string& name);
    void endSocketRange();
    void announceStreams();
};
