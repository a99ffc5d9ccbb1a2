#include "bus/HighSpeedCanConfigFile.h"

#include <algorithm>
#include <utility>

HighSpeedCanConfigFile::HighSpeedCanConfigFile()
    : CommonCanConfigFile(CC_HS_CAN, TAG_HS_CAN_ROOT),
      allowedBaudRates(canInterface_t::HS_CAN_DEFAULT_BAUDRATES.begin(),
                       canInterface_t::HS_CAN_DEFAULT_BAUDRATES.end()) {
    init();
}

HighSpeedCanConfigFile::HighSpeedCanConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake,
                                               const WakeUpConfig& nmlGroups, const std::vector<unsigned int>& clocks,
                                               unsigned char offset, std::set<unsigned char> fdChannels,
                                               const std::vector<unsigned int>& baudRates)
    : CommonCanConfigFile(CC_HS_CAN, TAG_HS_CAN_ROOT, channels, wake, nmlGroups, clocks, offset),
      canFdChannels(std::move(fdChannels)),
      allowedBaudRates(baudRates) {
    init();
}

void HighSpeedCanConfigFile::init() {
    addParsers({
        {TAG_HS_CAN_ROOT, nullptr},
        {TAG_CANFD_ACTIVE, new BoolParser(&currentInterface.canfdActive)},
        {TAG_CANFD_DATA_BAUDRATE, new IntParser<unsigned int>(&currentInterface.canfdDataBaudrate)},
        {TAG_CANFD_VERSION, new StringMapParser<bool>(&currentInterface.canfdVersion, false,
                                                      {{"ISO CAN FD", false}, {"Non-ISO CAN FD", true}})},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char c) {
        canInterface_t record;
        record.setDefaultsHS();
        record.channel = static_cast<unsigned char>(c - firstChannel);
        record.channelID = c;
        record.baseClock = baseClockOf(record.channel);
        canInterfaces.push_back(record);
    });
}

void HighSpeedCanConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName,
                                          const XMLCh* const qName, const xercesc::Attributes& attributes) {
    CommonCanConfigFile::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) currentInterface.setDefaultsHS();
}

void HighSpeedCanConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName,
                                        const XMLCh* const qName) {
    if (nameIs(localName, TAG_CHANNEL)) {
        endChannel();
    } else {
        CommonCanConfigFile::endElement(uri, localName, qName);
    }
}

void HighSpeedCanConfigFile::endChannel() {
    canInterface_t& record = currentInterface;
    if (std::find(allowedBaudRates.begin(), allowedBaudRates.end(), record.baudRate) == allowedBaudRates.end()) {
        record.baudRate = FALLBACK_BAUD_RATE;
    }
    if (acceptAllChannels) {
        record.channel = record.channelID;
        record.baseClock = baseClockOf(record.channelID);
    } else {
        const unsigned char c = static_cast<unsigned char>(channelOffset + record.channelID);
        if (!claimChannel(c)) return;
        record.channelID = c;
        record.channel = static_cast<unsigned char>(c - firstChannel);
        if (record.canfdActive && !canFdChannels.count(c)) record.canfdActive = false;
        record.baseClock = baseClockOf(record.channel);
    }
    canInterfaces.push_back(record);
    handleWakeForChannel(record.channelID, nullptr, nullptr, nullptr);
}

void HighSpeedCanConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== High speed CAN configuration ==================");
    for (const canInterface_t& interface : canInterfaces) {
        out << "[INFO] " << interface << std::endl;
    }
    out << "[INFO] Filters: " << canFilters << std::endl;
    printWakeUpConfigs(out);
    printFooter(out);
}
