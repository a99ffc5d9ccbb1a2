#include "ethernet/EthernetMiniPhyConfigFile.h"

EthernetMiniPhyConfigFile::EthernetMiniPhyConfigFile()
    : EthPhyConfigFile(CC_ETHERNET_MINI_PHY, TAG_ETH_MINI_PHY_ROOT, TAG_ETH_MINI_PHY_SOCKET, LOG_NAME) {
    init();
}

EthernetMiniPhyConfigFile::EthernetMiniPhyConfigFile(const std::set<unsigned char>& channelSet)
    : EthPhyConfigFile(CC_ETHERNET_MINI_PHY, TAG_ETH_MINI_PHY_ROOT, TAG_ETH_MINI_PHY_SOCKET, LOG_NAME, channelSet) {
    init();
}

void EthernetMiniPhyConfigFile::addRecordParsers() {
    addParsers({
        {TAG_SOCKET_TYPE, new SocketTypeParser(&currentChannel.socketType)},
        {TAG_MODE, new BrrModeParser(&currentChannel.brrMode)},
        {TAG_SPEED, new EthernetSpeedParser(&currentChannel.speed)},
    });
}

void EthernetMiniPhyConfigFile::logEndState(const std::string& element) const {
    LogLine(LogLevel::Debug, LOG_NAME, "endElement")
        << "endElement: elementName=" << element << ", currentConfig: " << currentChannel;
}

void EthernetMiniPhyConfigFile::printRecord(std::ostream& out, const ethMiniPhyChannel_t& record) {
    out << record;
}

std::ostream& operator<<(std::ostream& out, const EthernetMiniPhyConfigFile::ethMiniPhyChannel_t& record) {
    return out << "Channel #" << std::dec << static_cast<unsigned>(record.channelID)
               << ": socketType: " << record.socketType << ", brrMode: " << record.brrMode
               << ", speed: " << record.speed;
}

std::ostream& operator<<(std::ostream& out,
                         const std::vector<EthernetMiniPhyConfigFile::ethMiniPhyChannel_t>& records) {
    return EthernetMiniPhyConfigFile::printRecords(out, records);
}
