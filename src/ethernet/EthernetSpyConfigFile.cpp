#include "ethernet/EthernetSpyConfigFile.h"

#include "platform/util/LogUtil.h"

using namespace eth_filter;

void EthernetSpyConfigFile::ethSpyChannel_t::setDefaults(bool forwarding) {
    channelID = 0;
    logChannel = 0;
    containerId = DEF_CONTAINER_ID;
    active = true;
    if (forwarding) portForwarding = true;
    name.clear();
    keepAwake = false;
    wakeUp = true;
    nml = false;
    miiLogging = false;
    sendEnabled = true;
    linkManagement = false;
    legacyMode = false;
    macSrc.setDefaults();
    macDst.setDefaults();
    vlanId.setDefaults();
    ipSrc.setDefaults();
    ipDst.setDefaults();
    portSrc.setDefaults();
    portDst.setDefaults();
    packetMaxLength = DEF_PACKET_MAX_LENGTH;
}

void EthernetSpyConfigFile::ethSpyChannel_t::print(std::ostream& out) const {
    out << std::dec;
    out << "[INFO] Channel #" << static_cast<unsigned>(channelID) << ": name: " << name
        << ", logChannel:" << static_cast<unsigned>(logChannel) << ", containerId: " << containerId;
    out << std::boolalpha;
    out << ", active: " << active << ", portForwarding: " << portForwarding << ", keepAwake: " << keepAwake
        << ", wakeUp: " << wakeUp << ", nml: " << nml << ", miiLogging: " << miiLogging
        << ", sendEnabled: " << sendEnabled << ", linkManagement: " << linkManagement << ", legacyMode: " << legacyMode;
    out << std::noboolalpha;
    out << ", macSrc: " << macSrc << ", macDst: " << macDst << ", vlanId: " << vlanId << ", ipSrc: " << ipSrc
        << ", ipDst: " << ipDst << ", portSrc: " << portSrc << ", portDst: " << portDst;
    out << ", packetMaxLength=" << packetMaxLength;
}

std::ostream& operator<<(std::ostream& out, const std::vector<EthernetSpyConfigFile::ethSpyChannel_t>& channels) {
    for (const EthernetSpyConfigFile::ethSpyChannel_t& channel : channels) {
        channel.print(out);
        out << "\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------

EthernetSpyConfigFile::EthernetSpyConfigFile() : ConfigFileBase(CC_ETHERNET_SPY, TAG_ETH_SPY_ROOT, nullptr) {
    init();
}

EthernetSpyConfigFile::EthernetSpyConfigFile(const std::set<unsigned char>& channelSet, unsigned char offset,
                                             unsigned char base)
    : ConfigFileBase(CC_ETHERNET_SPY, TAG_ETH_SPY_ROOT, nullptr),
      module(channelSet),
      channelOffset(offset),
      channelBase(base) {
    init();
}

void EthernetSpyConfigFile::init() {
    addParsers({
        {TAG_ETH_SPY_ROOT, nullptr},
        {TAG_ETH_SPY_GROUP, nullptr},
        {TAG_ETH_SPY_COMMON, nullptr},
        {TAG_FILTER_FRAMES_TO_CPU, new BoolParser(&filterFramesToCpu)},
        {TAG_PORT_FORWARDING, new BoolParser(&currentChannel.portForwarding)},
        {TAG_ETH_SPY_CHANNEL, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentChannel.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentChannel.active)},
        {TAG_FILTER_MODE, newFilterModeParser(&filterWhitelist)},
        {TAG_NAME, new StringParser(&currentChannel.name)},
        {TAG_WAKE_UP, new BoolParser(&currentChannel.wakeUp)},
        {TAG_KEEP_AWAKE, new BoolParser(&currentChannel.keepAwake)},
        {TAG_NML, new BoolParser(&currentChannel.nml)},
        {TAG_MII_LOGGING, new BoolParser(&currentChannel.miiLogging)},
        {TAG_SEND_ENABLED, new BoolParser(&currentChannel.sendEnabled)},
        {TAG_LINK_MANAGEMENT, new BoolParser(&currentChannel.linkManagement)},
        {TAG_PHY_MODE,
         new StringMapParser<bool>(&currentChannel.legacyMode, false, {{"IEEE", false}, {"Legacy A0", true}})},
        {TAG_MAC_FILTER_SOURCE, nullptr},
        {TAG_MAC_FILTER_DEST, nullptr},
        {TAG_IP_FILTER_SOURCE, nullptr},
        {TAG_IP_FILTER_DEST, nullptr},
        {TAG_PORT_FILTER_SOURCE, nullptr},
        {TAG_PORT_FILTER_DEST, nullptr},
        {TAG_VLAN_FILTER, nullptr},
        {TAG_FILTER_MAX_LENGTH, new IntParser<unsigned short>(&currentChannel.packetMaxLength)},
        {TAG_IP_ADDRESS, new IPListParser(&ipList)},
        {TAG_MAC_ADDRESS, new MACListParser(&macList)},
        {TAG_VLAN_NETWORK, new VLANIdListParser(&vlanList)},
        {TAG_PORT, new PortListParser(&portList)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentChannel.containerId)},
    });
    readConfigFile();
    for (unsigned char number : module.withoutRecord(valid)) {
        ethSpyChannel_t record;
        record.setDefaults(true);
        record.logChannel = static_cast<unsigned char>(number - channelOffset);
        record.channelID = static_cast<unsigned char>(number + channelBase - module.smallest());
        channels.push_back(std::move(record));
    }
}

void EthernetSpyConfigFile::switchActiveToPort() {
    switchParser(parserMap, TAG_ACTIVE, new BoolParser(&currentChannel.active));
}

void EthernetSpyConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                         const xercesc::Attributes& attributes) {
    if (debug != 0) LogLine(LogLevel::Debug, "EthConfFile", "startElement") << "startElement";
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_ETH_SPY_GROUP)) {
        currentChannel.setDefaults(true);
    } else if (nameIs(currentElement, TAG_ETH_SPY_CHANNEL)) {
        // portForwarding keeps the group's value, or the last one read since.
        currentChannel.setDefaults(false);
        switchActiveToPort();
    } else if (filterElementOf(currentElement, true) != FilterElement::None) {
        startFilterElement(parserMap, filterActive, filterWhitelist);
        portList.clear();
    }
}

void EthernetSpyConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = xmlToUtf8(localName);
    if (nameIs(name, TAG_ETH_SPY_CHANNEL)) {
        const unsigned char fileNumber = currentChannel.channelID;
        const unsigned char lookup = static_cast<unsigned char>(fileNumber + channelOffset);
        if (!module.claim(lookup)) return;
        currentChannel.logChannel = fileNumber;
        currentChannel.channelID = static_cast<unsigned char>(lookup + channelBase - module.smallest());
        channels.push_back(std::move(currentChannel));
        // A moved-from string or vector is only valid; make the emptied state explicit.
        currentChannel.name.clear();
        for (filter_t<unsigned long long>* f :
             {&currentChannel.macSrc, &currentChannel.macDst, &currentChannel.ipSrc, &currentChannel.ipDst}) {
            f->data.clear();
        }
        for (filter_t<unsigned short>* f : {&currentChannel.vlanId, &currentChannel.portSrc, &currentChannel.portDst}) {
            f->data.clear();
        }
        return;
    }
    const FilterElement element = filterElementOf(name, true);
    if (element == FilterElement::PortSrc) {
        commitFilter(currentChannel.portSrc, portList, filterActive, filterWhitelist);
    } else if (element == FilterElement::PortDst) {
        commitFilter(currentChannel.portDst, portList, filterActive, filterWhitelist);
    } else if (!commitAddressFilter(element, currentChannel, macList, ipList, vlanList, filterActive,
                                    filterWhitelist)) {
        return;
    }
    switchActiveToPort();
}

void EthernetSpyConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Ethernet Spy configuration ==================");
    out << "[INFO] " << (filterFramesToCpu ? "" : "Do not ") << "filter frames to CPU\n";
    out << channels;
    printFooter(out);
}

void EthernetSpyConfigFile::setDefaults() {
    channels.clear();
    filterFramesToCpu = false;
}
