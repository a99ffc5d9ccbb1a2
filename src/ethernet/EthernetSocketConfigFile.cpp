#include "ethernet/EthernetSocketConfigFile.h"

#include <iomanip>

#include "platform/util/LogUtil.h"

using namespace eth_filter;

void EthernetSocketConfigFile::ethSocketConfig_t::setDefaults() {
    brrMode = BRR_MASTER;
    socketID = 0;
    active = false;
    keepAwake = false;
    ethernetChannel = DEF_ETHERNET_CHANNEL;
    miiLogging = false;
    tapMode = false;
    switchMode = true;
    speed = ETH_SPEED_AUTO;
    macSrc.setDefaults();
    macDst.setDefaults();
    vlanId.setDefaults();
    ipSrc.setDefaults();
    ipDst.setDefaults();
    packetMaxLength = DEF_PACKET_MAX_LENGTH;
    containerId = DEF_CONTAINER_ID;
}

namespace {
// The two log lines of one filter: its switch and whitelist flag, then its entries in form.
template <class T>
void logFilter(const char* name, const filter_t<T>& filter, EntryForm form) {
    LogLine(LogLevel::Info, "", "") << ": \t" << name << ": active=0x" << std::hex << std::setw(4) << filter.active
                                    << std::dec << ", whitelist=" << (filter.whitelist ? 1 : 0);
    LogLine line(LogLevel::Info, "", "");
    line << ": \t" << name << ": addr/mask=(";
    std::ostringstream entries;
    printEntries(entries, filter.data, form);
    line << entries.str() << ")";
}
}  // namespace

void EthernetSocketConfigFile::ethSocketConfig_t::print(std::ostream& out) const {
    out << "Name: " << name << ", socket: " << socketType << ", BRR: " << brrMode << ", Socket ID "
        << static_cast<unsigned>(socketID) << ", " << printActive(active) << ", "
        << (keepAwake ? "keepAwake" : "don't keepAwake") << ", channel " << static_cast<unsigned>(ethernetChannel)
        << ", " << (miiLogging ? "MII enabled" : "MII disabled") << ", " << (tapMode ? "TAP enabled" : "TAP disabled")
        << ", " << (switchMode ? "switch enabled" : "switch disabled") << ", speed=" << speed << std::endl;
    logFilter("macSrc", macSrc, EntryForm::Colon);
    logFilter("macDst", macDst, EntryForm::Colon);
    logFilter("vlanId", vlanId, EntryForm::Plain);
    logFilter("ipSrc", ipSrc, EntryForm::Dotted);
    logFilter("ipDst", ipDst, EntryForm::Dotted);
    out << "\tpacketMaxLength=" << packetMaxLength << ", containerId=" << containerId << std::endl;
}

// ---------------------------------------------------------------------------------------

EthernetSocketConfigFile::EthernetSocketConfigFile() : ConfigFileBase(CC_ETHERNET_SOCKET, TAG_ROOT, nullptr) {
    init();
}

EthernetSocketConfigFile::EthernetSocketConfigFile(const std::set<unsigned char>& channels, unsigned char offset)
    : ConfigFileBase(CC_ETHERNET_SOCKET, TAG_ROOT, nullptr), channelOffset(offset), module(channels) {
    init();
}

void EthernetSocketConfigFile::init() {
    addParsers({
        {TAG_ROOT, nullptr},
        {TAG_SOCKET, nullptr},
        {TAG_SOCKET_NAME, nullptr},
        {TAG_SOCKET_TYPE, new SocketTypeParser(&currentSocket.socketType)},
        {TAG_BRR_MODE, new BrrModeParser(&currentSocket.brrMode)},
        {TAG_SOCKET_ID, new IntParser<unsigned char>(&currentSocket.socketID)},
        {TAG_ACTIVE, new BoolParser(&currentSocket.active)},
        {TAG_NAME, new StringParser(&currentSocket.name)},
        {TAG_KEEP_AWAKE, new BoolParser(&currentSocket.keepAwake)},
        {TAG_ETHERNET_CHANNEL, new IntParser<unsigned char>(&currentSocket.ethernetChannel)},
        {TAG_MII_LOGGING, new BoolParser(&currentSocket.miiLogging)},
        {TAG_TAP_MODE, new BoolParser(&currentSocket.tapMode)},
        {TAG_SWITCH_MODE, new BoolParser(&currentSocket.switchMode)},
        {TAG_SPEED, new EthernetSpeedParser(&currentSocket.speed)},
        {TAG_MAC_FILTER_SOURCE, nullptr},
        {TAG_MAC_FILTER_DEST, nullptr},
        {TAG_IP_FILTER_SOURCE, nullptr},
        {TAG_IP_FILTER_DEST, nullptr},
        {TAG_VLAN_FILTER, nullptr},
        {TAG_FILTER_MAX_LENGTH, new IntParser<unsigned short>(&currentSocket.packetMaxLength)},
        {TAG_FILTER_MODE, newFilterModeParser(&filterWhitelist)},
        {TAG_IP_ADDRESS, new IPListParser(&ipList)},
        {TAG_MAC_ADDRESS, new MACListParser(&macList)},
        {TAG_VLAN_NETWORK, new VLANIdListParser(&vlanList)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentSocket.containerId)},
    });
    readConfigFile();
    for (unsigned char number : module.withoutRecord(valid)) {
        ethSocketConfig_t record;
        record.socketID = static_cast<unsigned char>(number - channelOffset);
        record.ethernetChannel = static_cast<unsigned char>(record.socketID + DEF_ETHERNET_CHANNEL);
        sockets.push_back(std::move(record));
    }
}

void EthernetSocketConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName,
                                            const XMLCh* const qName, const xercesc::Attributes& attributes) {
    if (debug > 1) LogLine(LogLevel::Debug, "", "") << "EthSockC: startElement";
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_SOCKET)) {
        currentSocket.setDefaults();
        // The socket type carries over to a socket that gives none; the name never does.
        currentSocket.name.clear();
    } else if (filterElementOf(currentElement, false) != FilterElement::None) {
        startFilterElement(parserMap, filterActive, filterWhitelist);
    }
}

void EthernetSocketConfigFile::logEndState(const std::string& element) const {
    LogLine line(LogLevel::Debug, "", "");
    std::ostringstream mac, vlan, ip;
    printEntries(mac, macList, EntryForm::Colon);
    printEntries(vlan, vlanList, EntryForm::Plain);
    printEntries(ip, ipList, EntryForm::Plain);
    line << "EthSockC: endElement: elementName=" << element << ", currentMac=(" << mac.str() << "), currentVlanId=("
         << vlan.str() << "), currentFilterActive=0x" << std::hex << filterActive << std::dec
         << ", currentWhitelist=" << (filterWhitelist ? 1 : 0) << ", currentIp=(" << ip.str() << ")";
}

void EthernetSocketConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = xmlToUtf8(localName);
    if (debug > 1) logEndState(name);
    if (nameIs(name, TAG_SOCKET)) {
        if (!module.claim(static_cast<unsigned char>(currentSocket.socketID + channelOffset))) return;
        sockets.push_back(std::move(currentSocket));
        // A moved-from string or vector is only valid; make the carried-over state explicit.
        currentSocket.name.clear();
        currentSocket.macSrc.data.clear();
        currentSocket.macDst.data.clear();
        currentSocket.vlanId.data.clear();
        currentSocket.ipSrc.data.clear();
        currentSocket.ipDst.data.clear();
        return;
    }
    if (!commitAddressFilter(filterElementOf(name, false), currentSocket, macList, ipList, vlanList, filterActive,
                             filterWhitelist)) {
        return;
    }
    switchParser(parserMap, TAG_ACTIVE, new BoolParser(&currentSocket.active));
}

void EthernetSocketConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== EthernetSocket configuration ====================");
    for (const ethSocketConfig_t& socket : sockets) socket.print(out);
    printFooter(out);
}

void EthernetSocketConfigFile::setDefaults() {
    sockets.clear();
}
