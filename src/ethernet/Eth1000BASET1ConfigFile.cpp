#include "ethernet/Eth1000BASET1ConfigFile.h"

Eth1000BASET1ConfigFile::Eth1000BASET1ConfigFile()
    : EthPhyConfigFile(CC_ETHERNET_1000BASE_T1, TAG_ETH_1000BASET1_ROOT, TAG_SOCKET_1000_BASE_T1, LOG_NAME) {
    init();
}

Eth1000BASET1ConfigFile::Eth1000BASET1ConfigFile(const std::set<unsigned char>& channelSet)
    : EthPhyConfigFile(CC_ETHERNET_1000BASE_T1, TAG_ETH_1000BASET1_ROOT, TAG_SOCKET_1000_BASE_T1, LOG_NAME,
                       channelSet) {
    init();
}

void Eth1000BASET1ConfigFile::addRecordParsers() {
    addParsers({
        {TAG_MODE, new BrrModeParser(&currentChannel.brrMode)},
        {TAG_SPEED, new EthernetSpeedParser(&currentChannel.speed)},
        {TAG_AUTO_NEG_ENABLED, new BoolParser(&currentChannel.autoNegEnabled)},
    });
}

void Eth1000BASET1ConfigFile::logEndState(const std::string& element) const {
    LogLine(LogLevel::Debug, LOG_NAME, "endElement")
        << "endElement: elementName=" << element
        << ", currentChannel=" << static_cast<unsigned>(currentChannel.channelID)
        << ", currentBrrMode=" << currentChannel.brrMode << ", currentSpeed=" << currentChannel.speed
        << ", currentAutoNegEnabled=" << (currentChannel.autoNegEnabled ? 1 : 0);
}

void Eth1000BASET1ConfigFile::printRecord(std::ostream& out, const eth1000BaseT1Channel_t& record) {
    out << "[INFO] Ethernet channel #" << std::dec << static_cast<unsigned>(record.channelID) << ": "
        << "\n"
        << "[INFO] brrMode: " << record.brrMode << "; "
        << "speed: " << record.speed << "; "
        << "autoNegotiation: " << (record.autoNegEnabled ? "enabled" : "disabled");
}

std::ostream& operator<<(std::ostream& out,
                         const std::vector<Eth1000BASET1ConfigFile::eth1000BaseT1Channel_t>& records) {
    return Eth1000BASET1ConfigFile::printRecords(out, records);
}
