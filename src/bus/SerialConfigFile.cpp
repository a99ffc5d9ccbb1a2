#include "bus/SerialConfigFile.h"

#include <algorithm>

SerialConfigFile::SerialConfigFile()
    : BusConfigFile(CC_SERIAL, TAG_SERIAL_ROOT),
      allowedBaudRates(serialInterface_t::SERIAL_DEFAULT_BAUDRATES.begin(),
                       serialInterface_t::SERIAL_DEFAULT_BAUDRATES.end()) {
    init();
}

SerialConfigFile::SerialConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& keepAwakeGroups,
                                   const WakeUpConfig& wakeUpGroups, const WakeUpConfig& nmlGroups, bool ttl,
                                   const std::vector<unsigned int>& baudRates)
    : BusConfigFile(CC_SERIAL, TAG_SERIAL_ROOT, channels, keepAwakeGroups, wakeUpGroups, nmlGroups),
      ttlCompatible(ttl),
      allowedBaudRates(baudRates) {
    init();
}

void SerialConfigFile::init() {
    addParsers({
        {TAG_SERIAL_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentInterface.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentInterface.active)},
        {TAG_NAME, new StringParser(&currentInterface.name)},
        {TAG_BAUD_RATE, new IntParser<unsigned int>(&currentInterface.baudRate)},
        {TAG_DATA_BITS, new IntParser<unsigned char>(&currentInterface.dataBits)},
        {TAG_STOP_BITS, new SerialStopBitParser(&currentInterface.stopBits)},
        {TAG_PARITY, new SerialParityParser(&currentInterface.parity)},
        {TAG_PROTOCOL, new SerialProtocolParser(&currentInterface.protocol)},
        {TAG_TRANSCEIVER, new SerialTRxParser(&currentInterface.transceiver)},
        {TAG_ECUID, new StringParser(&currentInterface.ECUID)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentInterface.containerID)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char c) {
        serialInterface_t record;
        record.channelID = c;
        serialInterfaces.push_back(record);
    });
}

void SerialConfigFile::setDefaults() {
    serialInterfaces.clear();
}

void SerialConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentInterface = serialInterface_t();
        resetRecordFlags();
    }
}

void SerialConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (!nameIs(localName, TAG_CHANNEL)) return;
    serialInterface_t& record = currentInterface;
    if (!claimChannel(record.channelID)) return;
    if (std::find(allowedBaudRates.begin(), allowedBaudRates.end(), record.baudRate) == allowedBaudRates.end()) {
        record.baudRate = FALLBACK_BAUD_RATE;
    }
    if (!ttlCompatible) record.transceiver = SERIAL_TRX_RS232;
    serialInterfaces.push_back(record);
    handleWakeForChannel(record.channelID, nullptr, nullptr, nullptr);
}

void SerialConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Serial configuration ==================");
    for (const serialInterface_t& interface : serialInterfaces) {
        out << "[INFO] " << interface << std::endl;
    }
    printWakeUpConfigs(out);
    printFooter(out);
}
