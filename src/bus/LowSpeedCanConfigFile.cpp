#include "bus/LowSpeedCanConfigFile.h"

LowSpeedCanConfigFile::LowSpeedCanConfigFile() : CommonCanConfigFile(CC_LS_CAN, TAG_LS_CAN_ROOT) {
    init();
}

LowSpeedCanConfigFile::LowSpeedCanConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake,
                                             const WakeUpConfig& nmlGroups, const std::vector<unsigned int>& clocks,
                                             unsigned char offset, unsigned char base)
    : CommonCanConfigFile(CC_LS_CAN, TAG_LS_CAN_ROOT, channels, wake, nmlGroups, clocks, offset), channelBase(base) {
    init();
}

void LowSpeedCanConfigFile::init() {
    addParsers({
        {TAG_LS_CAN_ROOT, nullptr},
        {TAG_RC_INTERFACE, new BoolParser(&rcInterface)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char c) {
        const unsigned char i = static_cast<unsigned char>(c - firstChannel);
        canInterface_t record;
        record.setDefaultsLS();
        record.channel = static_cast<unsigned char>(i + channelBase);
        record.channelID = c;
        record.baseClock = baseClockOf(i);
        canInterfaces.push_back(record);
    });
}

void LowSpeedCanConfigFile::setDefaults() {
    CommonCanConfigFile::setDefaults();
    rcInterface = false;
    rcChannel = 0;
    rcActivated = false;
    rcSelected = false;
}

void LowSpeedCanConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                         const xercesc::Attributes& attributes) {
    CommonCanConfigFile::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentInterface.setDefaultsLS();
        // A marker of a dropped record must not make the next record the remote control.
        rcInterface = false;
    }
}

void LowSpeedCanConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    if (nameIs(localName, TAG_CHANNEL)) {
        endChannel();
    } else {
        CommonCanConfigFile::endElement(uri, localName, qName);
    }
}

void LowSpeedCanConfigFile::endChannel() {
    canInterface_t& record = currentInterface;
    const unsigned char n = record.channelID;
    const unsigned char c = static_cast<unsigned char>(n + channelOffset);
    record.channel = static_cast<unsigned char>(n + channelBase);
    record.channelID = c;
    if (!claimChannel(c)) return;
    if (rcInterface) {
        rcSelected = true;
        rcInterface = false;
        rcChannel = record.channel;
        if (record.active) rcActivated = true;
    } else {
        record.baseClock = baseClockOf(n);
        canInterfaces.push_back(record);
    }
    handleWakeForChannel(c, nullptr, nullptr, nullptr);
}

void LowSpeedCanConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Low speed CAN configuration ==================");
    for (const canInterface_t& interface : canInterfaces) {
        out << "[INFO] " << interface << std::endl;
    }
    out << "[INFO] Filters: " << canFilters << std::endl;
    if (rcSelected) {
        out << "[INFO] Remote control selected" << (rcActivated ? " and activated" : ", but deactivated") << std::endl;
    } else {
        out << "[INFO] Remote control deselected" << std::endl;
    }
    printWakeUpConfigs(out);
    printFooter(out);
}
