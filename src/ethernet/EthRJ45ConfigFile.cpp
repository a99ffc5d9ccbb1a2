#include "ethernet/EthRJ45ConfigFile.h"

EthRJ45ConfigFile::EthRJ45ConfigFile()
    : EthPhyConfigFile(CC_ETHERNET_RJ45, TAG_ETH_RJ45_ROOT, TAG_SOCKET_RJ45, LOG_NAME) {
    init();
}

EthRJ45ConfigFile::EthRJ45ConfigFile(const std::set<unsigned char>& channelSet, unsigned char offset)
    : EthPhyConfigFile(CC_ETHERNET_RJ45, TAG_ETH_RJ45_ROOT, TAG_SOCKET_RJ45, LOG_NAME, channelSet),
      channelOffset(offset) {
    init();
}

void EthRJ45ConfigFile::addRecordParsers() {
    addParsers({
        {TAG_SPEED, new EthernetSpeedParser(&currentChannel.speed)},
        {TAG_AUTO_NEG_ENABLED, new BoolParser(&currentChannel.autoNegEnabled)},
    });
}

void EthRJ45ConfigFile::logEndState(const std::string& element) const {
    LogLine(LogLevel::Debug, LOG_NAME, "endElement")
        << "endElement: elementName=" << element << ", currentConfig=" << currentChannel;
}

void EthRJ45ConfigFile::printRecord(std::ostream& out, const ethRJ45Channel_t& record) {
    out << record;
}

std::ostream& operator<<(std::ostream& out, const EthRJ45ConfigFile::ethRJ45Channel_t& record) {
    return out << "[INFO] Ethernet channel #" << std::dec << static_cast<unsigned>(record.channelID) << ": "
               << "\n"
               << "[INFO] speed: " << record.speed << "; "
               << "autoNegotiation: " << (record.autoNegEnabled ? "enabled" : "disabled");
}

std::ostream& operator<<(std::ostream& out, const std::vector<EthRJ45ConfigFile::ethRJ45Channel_t>& records) {
    return EthRJ45ConfigFile::printRecords(out, records);
}
