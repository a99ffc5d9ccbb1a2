#include "ethernet/Eth100BASET1ConfigFile.h"

Eth100BASET1ConfigFile::Eth100BASET1ConfigFile()
    : EthPhyConfigFile(CC_ETHERNET_100BASE_T1, TAG_ETH_100BASET1_ROOT, TAG_SOCKET_100_BASE_T1, LOG_NAME) {
    init();
}

Eth100BASET1ConfigFile::Eth100BASET1ConfigFile(const std::set<unsigned char>& channelSet)
    : EthPhyConfigFile(CC_ETHERNET_100BASE_T1, TAG_ETH_100BASET1_ROOT, TAG_SOCKET_100_BASE_T1, LOG_NAME, channelSet) {
    init();
}

void Eth100BASET1ConfigFile::addRecordParsers() {
    addParsers({
        {TAG_MODE, new BrrModeParser(&currentChannel.brrMode)},
        {TAG_CABLE_LENGTH, new CableLengthTypeParser(&currentChannel.cableLength)},
        {TAG_TX_AMPLITUDE, new IntParser<unsigned short>(&currentChannel.txAmplitude)},
    });
}

void Eth100BASET1ConfigFile::logEndState(const std::string& element) const {
    LogLine(LogLevel::Debug, LOG_NAME, "endElement")
        << "endElement: elementName=" << element
        << ", currentChannel=" << static_cast<unsigned>(currentChannel.channelID)
        << ", currentBrrMode=" << currentChannel.brrMode << ", currentCableLength=" << currentChannel.cableLength
        << ", currentTxAmplitude=" << currentChannel.txAmplitude;
}

void Eth100BASET1ConfigFile::printRecord(std::ostream& out, const eth100BaseT1Channel_t& record) {
    out << "[INFO] Ethernet channel #" << std::dec << static_cast<unsigned>(record.channelID) << ": "
        << "\n"
        << "[INFO] brrMode: " << record.brrMode << "; "
        << "cableLength: " << record.cableLength << "; "
        << "txAmplitude: " << record.txAmplitude;
}

std::ostream& operator<<(std::ostream& out, const std::vector<Eth100BASET1ConfigFile::eth100BaseT1Channel_t>& records) {
    return Eth100BASET1ConfigFile::printRecords(out, records);
}

std::ostream& operator<<(std::ostream& out, const Eth100BASET1ConfigFile::cableLength_t& length) {
    switch (length) {
    case Eth100BASET1ConfigFile::CABLE_UP_TO_15M: return out << "up to 15m";
    case Eth100BASET1ConfigFile::CABLE_MORE_THAN_15M: return out << "more than 15m";
    }
    return out << "unknown cable length";
}
