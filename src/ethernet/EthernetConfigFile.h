#pragma once
// The Ethernet interface file: the interface setup, the keep-awake groups and one record per
// Ethernet logging channel with the entry texts of its MAC, IP and VLAN filters. After
// reading it announces one trace stream per active channel (stream "ethernet", id 11306).
//
// Dump:
//   [INFO] ==================== Ethernet configuration ==================
//   [INFO] backup archive: <name>
//   [INFO] Keep-Awake: <group>                      one line per keep-awake group
//   [INFO] Ethernet #<i>: <record>                  one line per channel, i from 0
//   [INFO] MAC filter: <text>                       the entry texts filed under the
//   [INFO] IP filter: <text>                        channel's number, then
//   [INFO] VLAN filter: <text>
//   [INFO] own MAC is [not ]filtered
//   [INFO] ==================== End of configuration ====================
// (the interface setup is not printed).

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/WakeUpConfig.h"
#include "framework/ConfigFileBase.h"
#include "framework/ITraceStreamConfigFile.h"
#include "platform/bus/EthernetConfig.h"

class EthernetConfigFile : public ConfigFileBase, public ITraceStreamConfigFile {
public:
    static constexpr const char* TAG_ETHERNET_ROOT = "EthernetConfiguration";
    static constexpr const char* TAG_COMMON = "EthernetCommon";
    static constexpr const char* TAG_INTERFACE_SETUP = "ethInterfaceSetup";
    static constexpr const char* TAG_KEEP_AWAKE = "keepAwake";
    static constexpr const char* TAG_CHANNEL_IDS = "channelIDs";
    static constexpr const char* TAG_CHANNEL = "EthernetChannel";
    static constexpr const char* TAG_MAC_FILTER = "MACFilter";
    static constexpr const char* TAG_IP_FILTER = "IPFilter";
    static constexpr const char* TAG_VLAN_FILTER = "VLANFilter";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_DEVICE = "device";
    static constexpr const char* TAG_IP = "ip";
    static constexpr const char* TAG_HOST_IP = "hostIp";
    static constexpr const char* TAG_HOST_MASK = "hostMask";
    static constexpr const char* TAG_GATEWAY = "gateway";
    static constexpr const char* TAG_IPV4 = "ipv4";
    static constexpr const char* TAG_IPV6 = "ipv6";
    static constexpr const char* TAG_PORT = "port";
    static constexpr const char* TAG_PROTOCOL = "protocol";
    static constexpr const char* TAG_TIMEOUT = "timeout";
    static constexpr const char* TAG_DEBUG_LEVEL = "debugLevel";
    static constexpr const char* TAG_AUTOSAR_VERSION = "AUTOSARVersion";
    static constexpr const char* TAG_DLT_VERSION = "DLTVersion";
    static constexpr const char* TAG_ECUID = "ECUID";
    static constexpr const char* TAG_TRACE_STATUS = "traceStatus";
    static constexpr const char* TAG_DLT_LOG_LEVEL = "DLTLogLevel";
    static constexpr const char* TAG_DLT_VERBOSE_MODE = "DLTVerboseMode";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";
    static constexpr const char* TAG_VLAN = "vlan";
    static constexpr const char* TAG_VLAN_ID = "vlanID";
    static constexpr const char* TAG_FILTER_OWN_MAC = "filterOwnMAC";
    static constexpr const char* TAG_MAC_ADDRESS = "MACADDRESS";
    static constexpr const char* TAG_IP_ADDRESS = "IPADDRESS";
    static constexpr const char* TAG_VLAN_NETWORK = "VLANNETWORK";

    static constexpr const char* STREAM_NAME = "ethernet";
    static constexpr uint16_t STREAM_ID = 11306;

    // Per-channel defaults of a record (resetCurrentConfig).
    static constexpr const char* DEF_DEVICE = "eth1";
    static constexpr const char* DEF_IP = "192.168.1.101";
    static constexpr uint16_t DEF_PORT = 851;
    static constexpr const char* DEF_NAME = "Ethernet";
    static constexpr int32_t DEF_DEBUG_LEVEL = 2;
    // First octet 191, not 192: the host address devices have always been given.
    static constexpr const char* DEF_HOST_IP = "191.168.1.233";
    static constexpr const char* DEF_HOST_MASK = "255.255.255.0";
    static constexpr const char* DEF_AUTOSAR_VERSION = "4.0";
    static constexpr uint8_t DEF_DLT_VERSION = 1;
    static constexpr const char* DEF_ECUID = "NEW";
    static constexpr int32_t DEF_TIMEOUT = 30;
    static constexpr uint32_t DEF_TRACE_STATUS = 1;
    static constexpr int32_t DEF_VLAN_ID = 1;

    // Which of the logger's Ethernet ports are set up.
    enum ethInterfaceSetup_t : uint32_t { ETH_SETUP_ETH0 = 0, ETH_SETUP_ETH0_ETH1 = 1 };

    // Levels of the "DLTLogLevel" element.
    enum dltLogLevel_t : uint32_t {
        DLT_LOG_OFF = 0,
        DLT_LOG_FATAL = 1,
        DLT_LOG_ERROR = 2,
        DLT_LOG_WARN = 3,
        DLT_LOG_INFO = 4,
        DLT_LOG_DEBUG = 5,
        DLT_LOG_VERBOSE = 6
    };
    // The channel being read holds no log level (yet).
    static constexpr uint32_t DLT_LOG_LEVEL_UNSET = 0xFFFFFFFF;

    // Keyword parsers of the file (defined below the class).
    class ProtocolParser;
    class DLTLogLevelParser;
    class DLTTraceStateParser;
    class EthInterfaceSetupParser;

    // Reads the file and announces the trace streams; an invalid file leaves the defaults.
    EthernetConfigFile();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the records, the filters, the own-MAC flags and the keep-awake groups and sets
    // the interface setup back to eth0_eth1.
    void setDefaults() override;
    // The channel being read gets the per-channel defaults (DLT verbose mode on), its filter
    // lists are emptied and no address element is open.
    void resetCurrentConfig();

private:
    void storeAddress(bool ipv6);
    void announceTraceStreams();
    void resetScratch();

    // Value of the last "active" element read (channel, filter or keep-awake group).
    bool scratchActive = false;
    // The current channel's active flag has been handed to the record.
    bool activeTaken = false;
    std::string addressText;
    // Address field of currentConfig that the next "ipv4" or "ipv6" fills; null when none is open.
    std::string* addressTarget = nullptr;
    ethernetConfig_t currentConfig;
    std::string ecuidText;
    uint32_t dltLogLevel = DLT_LOG_LEVEL_UNSET;
    ethernetFilter_t currentFilter;
    std::string entryText;
    bool filterOwnMAC = false;
    std::set<unsigned char> groupChannels;

public:
    ethInterfaceSetup_t ethInterfaceSetup = ETH_SETUP_ETH0_ETH1;
    // Every committed channel, active or not, in file order.
    std::vector<ethernetConfig_t> configs;
    // Filter entry texts by channel number; the first channel of a number wins.
    std::map<unsigned char, ethernetFilter_t> filters;
    // "filterOwnMAC" by channel number; the first channel of a number wins.
    std::map<unsigned char, bool> ownMacFiltered;
    WakeUpConfig keepAwakeConfig;
};

// Logging protocol of a channel, any case: "KDLogger" 0, "Raw" 1, "UTF8" 2, "DLT Vestra" 3,
// "UDPServer" 4, "SpyMode" 5, "EsoTrace" 6, "TCPServer" 9.
class EthernetConfigFile::ProtocolParser : public KeywordParser<uint32_t> {
public:
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {
        {"KDLogger", ethernetConfig_t::PROTOCOL_KDLOGGER},   {"Raw", ethernetConfig_t::PROTOCOL_RAW},
        {"UTF8", ethernetConfig_t::PROTOCOL_UTF8},           {"DLT Vestra", ethernetConfig_t::PROTOCOL_DLT_VESTRA},
        {"UDPServer", ethernetConfig_t::PROTOCOL_UDPSERVER}, {"SpyMode", ethernetConfig_t::PROTOCOL_SPYMODE},
        {"EsoTrace", ethernetConfig_t::PROTOCOL_ESOTRACE},   {"TCPServer", ethernetConfig_t::PROTOCOL_TCPSERVER}};
    static constexpr KeywordRules<uint32_t> RULES =
        KeywordRules<uint32_t>(KEYWORDS).plain("read unknown Ethernet protocol: ", "protocol: ").debugFrom(1, false);
    explicit ProtocolParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

// "DLT_LOG_OFF" 0 ... "DLT_LOG_VERBOSE" 6, any case.
class EthernetConfigFile::DLTLogLevelParser : public KeywordParser<uint32_t> {
public:
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {
        {"DLT_LOG_OFF", DLT_LOG_OFF},        {"DLT_LOG_FATAL", DLT_LOG_FATAL}, {"DLT_LOG_ERROR", DLT_LOG_ERROR},
        {"DLT_LOG_WARN", DLT_LOG_WARN},      {"DLT_LOG_INFO", DLT_LOG_INFO},   {"DLT_LOG_DEBUG", DLT_LOG_DEBUG},
        {"DLT_LOG_VERBOSE", DLT_LOG_VERBOSE}};
    static constexpr KeywordRules<uint32_t> RULES =
        KeywordRules<uint32_t>(KEYWORDS).plain("read unknown DLT log level: ", "DLT log level: ").debugFrom(1, false);
    explicit DLTLogLevelParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

// DLT trace status, any case: "On" 1, "Off" 0.
class EthernetConfigFile::DLTTraceStateParser : public KeywordParser<uint32_t> {
public:
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {{"On", 1}, {"Off", 0}};
    static constexpr KeywordRules<uint32_t> RULES = KeywordRules<uint32_t>(KEYWORDS)
                                                        .plain("read unknown DLT trace status: ", "DLT trace status: ")
                                                        .debugFrom(1, false);
    explicit DLTTraceStateParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

// Interface setup, any case: "eth0" 0, "eth0_eth1" 1.
class EthernetConfigFile::EthInterfaceSetupParser : public KeywordParser<ethInterfaceSetup_t> {
public:
    static constexpr KeywordEntry<ethInterfaceSetup_t> KEYWORDS[] = {{"eth0", ETH_SETUP_ETH0},
                                                                     {"eth0_eth1", ETH_SETUP_ETH0_ETH1}};
    static constexpr KeywordRules<ethInterfaceSetup_t> RULES =
        KeywordRules<ethInterfaceSetup_t>(KEYWORDS)
            .plain("read unknown Ethernet interface setup: ", "EthInterfaceSetupParser: ")
            .debugFrom(1, false);
    explicit EthInterfaceSetupParser(ethInterfaceSetup_t* target) : KeywordParser(target, RULES) {}
};
