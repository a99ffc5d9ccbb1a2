#include "ethernet/EthernetConfigFile.h"

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <utility>

#include "platform/bus/BusTypes.h"
#include "platform/util/LogUtil.h"
#include "platform/util/NetUtil.h"

namespace {
const char* const LOG_CLASS = "EthConfFile";

// Whether text is one address of the family (a NUL inside never is).
bool isAddress(int family, const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    unsigned char binary[sizeof(in6_addr)];
    return ::inet_pton(family, text.c_str(), binary) == 1;
}
}  // namespace

EthernetConfigFile::EthernetConfigFile()
    : ConfigFileBase(CC_ETHERNET, TAG_ETHERNET_ROOT, nullptr), ITraceStreamConfigFile(STREAM_NAME, STREAM_ID) {
    resetCurrentConfig();
    addParsers({
        {TAG_ETHERNET_ROOT, nullptr},
        {TAG_COMMON, nullptr},
        {TAG_INTERFACE_SETUP, new EthInterfaceSetupParser(&ethInterfaceSetup)},
        {TAG_KEEP_AWAKE, nullptr},
        {TAG_CHANNEL_IDS, new ChannelIDListParser(&groupChannels)},
        {TAG_CHANNEL, nullptr},
        {TAG_MAC_FILTER, nullptr},
        {TAG_IP_FILTER, nullptr},
        {TAG_VLAN_FILTER, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentConfig.channelID)},
        {TAG_NAME, new StringParser(&currentConfig.name)},
        {TAG_ACTIVE, new BoolParser(&scratchActive)},
        {TAG_DEVICE, new StringParser(&currentConfig.device)},
        {TAG_IP, nullptr},
        {TAG_HOST_IP, nullptr},
        {TAG_HOST_MASK, nullptr},
        {TAG_GATEWAY, nullptr},
        {TAG_IPV4, new StringParser(&addressText)},
        {TAG_IPV6, new StringParser(&addressText)},
        {TAG_PORT, new IntParser<unsigned short>(&currentConfig.port)},
        {TAG_PROTOCOL, new ProtocolParser(&currentConfig.protocol)},
        // A signed 32-bit time-out on every ABI.
        {TAG_TIMEOUT, new IntParser<int32_t>(&currentConfig.timeout)},
        {TAG_DEBUG_LEVEL, new IntParser<int32_t>(&currentConfig.debugLevel)},
        {TAG_AUTOSAR_VERSION, new StringParser(&currentConfig.AUTOSARVersion)},
        {TAG_DLT_VERSION, new IntParser<unsigned char>(&currentConfig.DLTVersion)},
        {TAG_ECUID, new StringParser(&ecuidText)},
        {TAG_TRACE_STATUS, new DLTTraceStateParser(&currentConfig.traceStatus)},
        {TAG_DLT_LOG_LEVEL, new DLTLogLevelParser(&dltLogLevel)},
        {TAG_DLT_VERBOSE_MODE, new BoolParser(&currentConfig.DLTVerboseMode)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentConfig.containerID)},
        {TAG_VLAN, new BoolParser(&currentConfig.vlan)},
        {TAG_VLAN_ID, new IntParser<int32_t>(&currentConfig.vlanID)},
        {TAG_FILTER_OWN_MAC, new BoolParser(&filterOwnMAC)},
        {TAG_MAC_ADDRESS, new StringParser(&entryText)},
        {TAG_IP_ADDRESS, new StringParser(&entryText)},
        {TAG_VLAN_NETWORK, new StringParser(&entryText)},
    });
    readConfigFile();
    announceTraceStreams();
}

void EthernetConfigFile::resetCurrentConfig() {
    ethernetConfig_t& c = currentConfig;
    c.channelID = 0;
    c.device = DEF_DEVICE;
    c.protocol = ethernetConfig_t::PROTOCOL_KDLOGGER;
    c.ip = DEF_IP;
    c.port = DEF_PORT;
    c.name = DEF_NAME;
    c.active = false;
    c.debugLevel = DEF_DEBUG_LEVEL;
    c.hostIp = DEF_HOST_IP;
    c.hostMask = DEF_HOST_MASK;
    c.gateway.clear();
    c.AUTOSARVersion = DEF_AUTOSAR_VERSION;
    c.DLTVersion = DEF_DLT_VERSION;
    c.setECUID(DEF_ECUID);
    c.containerID = 0xFFFFFFFF;
    c.timeout = DEF_TIMEOUT;
    c.traceStatus = DEF_TRACE_STATUS;
    c.vlan = false;
    c.vlanID = DEF_VLAN_ID;
    c.DLTVerboseMode = true;
    currentFilter.macFilter.clear();
    currentFilter.ipFilter.clear();
    currentFilter.vlanFilter.clear();
    addressTarget = nullptr;
}

void EthernetConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                      const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    const std::string name = toString(localName);
    if (nameIs(name, TAG_KEEP_AWAKE)) {
        scratchActive = false;
        groupChannels.clear();
    } else if (nameIs(name, TAG_CHANNEL)) {
        // Nothing of the previous channel carries over into this one.
        resetCurrentConfig();
        activeTaken = false;
        scratchActive = false;
        dltLogLevel = DLT_LOG_LEVEL_UNSET;
        filterOwnMAC = false;
    } else if (nameIs(name, TAG_MAC_FILTER) || nameIs(name, TAG_IP_FILTER) || nameIs(name, TAG_VLAN_FILTER)) {
        // The channel's own "active" precedes its filters; each filter's "active" starts from false.
        if (!activeTaken) {
            currentConfig.active = scratchActive;
            activeTaken = true;
        }
        entryText.clear();
        scratchActive = false;
    } else if (nameIs(name, TAG_IP)) {
        addressTarget = &currentConfig.ip;
        addressText.clear();
    } else if (nameIs(name, TAG_HOST_IP)) {
        addressTarget = &currentConfig.hostIp;
        addressText.clear();
    } else if (nameIs(name, TAG_HOST_MASK)) {
        addressTarget = &currentConfig.hostMask;
        addressText.clear();
    } else if (nameIs(name, TAG_GATEWAY)) {
        addressTarget = &currentConfig.gateway;
        addressText.clear();
    }
}

void EthernetConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = toString(localName);
    if (nameIs(name, TAG_KEEP_AWAKE)) {
        WakeUpGroup group(scratchActive);
        group.channels = std::move(groupChannels);
        groupChannels.clear();
        if (group.active) keepAwakeConfig.channels.insert(group.channels.begin(), group.channels.end());
        keepAwakeConfig.groups.push_back(std::move(group));
    } else if (nameIs(name, TAG_ECUID)) {
        currentConfig.setECUID(ecuidText);
    } else if (nameIs(name, TAG_CHANNEL)) {
        if (!activeTaken) currentConfig.active = scratchActive;
        // A DLT channel without a log level of its own keeps its debug level.
        if (currentConfig.protocol == ethernetConfig_t::PROTOCOL_DLT_VESTRA && dltLogLevel != DLT_LOG_LEVEL_UNSET) {
            currentConfig.debugLevel = static_cast<int32_t>(dltLogLevel);
        }
        filters.try_emplace(currentConfig.channelID, std::move(currentFilter));
        ownMacFiltered.try_emplace(currentConfig.channelID, filterOwnMAC);
        configs.push_back(std::move(currentConfig));
        // The moved-from record and lists get defined contents again.
        resetCurrentConfig();
    } else if (nameIs(name, TAG_MAC_FILTER)) {
        if (!scratchActive) currentFilter.macFilter.clear();
    } else if (nameIs(name, TAG_IP_FILTER)) {
        if (!scratchActive) currentFilter.ipFilter.clear();
    } else if (nameIs(name, TAG_VLAN_FILTER)) {
        if (!scratchActive) currentFilter.vlanFilter.clear();
    } else if (nameIs(name, TAG_MAC_ADDRESS)) {
        currentFilter.macFilter.push_back(entryText);
    } else if (nameIs(name, TAG_IP_ADDRESS)) {
        currentFilter.ipFilter.push_back(entryText);
    } else if (nameIs(name, TAG_VLAN_NETWORK)) {
        currentFilter.vlanFilter.push_back(entryText);
    } else if (nameIs(name, TAG_IPV4)) {
        storeAddress(false);
    } else if (nameIs(name, TAG_IPV6)) {
        storeAddress(true);
    }
}

// Only the first "ipv4" or "ipv6" of an address element is used.
void EthernetConfigFile::storeAddress(bool ipv6) {
    const char* unset = ipv6 ? "0:0:0:0:0:0:0:0" : "0.0.0.0";
    if (!addressText.empty() && addressText != unset) {
        if (!addressTarget) {
            LogLine(LogLevel::Warning, LOG_CLASS, "endElement")
                << (ipv6 ? "missing IPv6 address for " : "missing IPv4 address for ") << currentElement;
            return;
        }
        if (isAddress(ipv6 ? AF_INET6 : AF_INET, addressText)) {
            *addressTarget = ipv6 ? ipNormalize(addressText) : addressText;
        } else {
            LogLine(LogLevel::Error, LOG_CLASS, "endElement")
                << (ipv6 ? "invalid IPv6 address: " : "invalid IPv4 address: ") << addressText;
        }
    }
    addressTarget = nullptr;
}

void EthernetConfigFile::announceTraceStreams() {
    for (const ethernetConfig_t& config : configs) {
        if (!config.active) continue;
        auto message = std::make_unique<TesttoolsEthernetConfigMessage>();
        message->version = 1;
        message->busId = BUSID_ETHERNET;
        message->channel = config.channelID;
        message->active = 1;
        message->containerId = config.containerID;
        message->name = config.name;
        message->streamId = STREAM_ID;
        message->protocol = config.protocol;
        message->debugLevel = static_cast<uint8_t>(static_cast<uint32_t>(config.debugLevel) & 0xFFu);
        message->port = config.port;
        message->ipAddress = config.ip;
        message->hostIp = config.hostIp;
        appendTesttoolsMessage(std::move(message));
    }
}

void EthernetConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Ethernet configuration ==================");
    for (const WakeUpGroup& group : keepAwakeConfig.groups) {
        out << "[INFO] Keep-Awake: " << group << std::endl;
    }
    for (size_t i = 0; i < configs.size(); ++i) {
        const ethernetConfig_t& config = configs[i];
        out << std::dec << "[INFO] Ethernet #" << i << ": " << config << std::endl;
        auto filter = filters.find(config.channelID);
        if (filter != filters.end()) {
            for (const std::string& text : filter->second.macFilter) out << "[INFO] MAC filter: " << text << std::endl;
            for (const std::string& text : filter->second.ipFilter) out << "[INFO] IP filter: " << text << std::endl;
            for (const std::string& text : filter->second.vlanFilter)
                out << "[INFO] VLAN filter: " << text << std::endl;
        }
        auto ownMac = ownMacFiltered.find(config.channelID);
        if (ownMac != ownMacFiltered.end()) {
            out << "[INFO] own MAC is " << (ownMac->second ? "" : "not ") << "filtered" << std::endl;
        }
    }
    printFooter(out);
}

void EthernetConfigFile::setDefaults() {
    configs.clear();
    keepAwakeConfig.clear();
    filters.clear();
    ownMacFiltered.clear();
    ethInterfaceSetup = ETH_SETUP_ETH0_ETH1;
    resetScratch();
}

// The scratch members as at construction.
void EthernetConfigFile::resetScratch() {
    scratchActive = false;
    activeTaken = false;
    addressText.clear();
    resetCurrentConfig();
    ecuidText.clear();
    dltLogLevel = DLT_LOG_LEVEL_UNSET;
    entryText.clear();
    filterOwnMAC = false;
    groupChannels.clear();
}
