#include "bus/MultiTransceiverCanConfigFile.h"

const std::vector<canInterface_t> MultiTransceiverCanConfigFile::EMPTY_CAN_INTERFACES;
const std::vector<CommonCanConfigFile::FilterList> MultiTransceiverCanConfigFile::EMPTY_CAN_FILTERS;
const WakeUpConfig MultiTransceiverCanConfigFile::EMPTY_WAKE_UP_CONFIG;

MultiTransceiverCanConfigFile::MultiTransceiverCanConfigFile() : CommonCanConfigFile(CC_MT_CAN, TAG_MT_CAN_ROOT) {
    init();
}

MultiTransceiverCanConfigFile::MultiTransceiverCanConfigFile(const std::set<unsigned char>& channels,
                                                             const WakeUpConfig& wake,
                                                             const std::vector<unsigned int>& clocks,
                                                             unsigned char offset)
    : CommonCanConfigFile(CC_MT_CAN, TAG_MT_CAN_ROOT, channels, wake, WakeUpConfig(), clocks, offset) {
    init();
}

void MultiTransceiverCanConfigFile::init() {
    addParsers({
        {TAG_MT_CAN_ROOT, nullptr},
        {TAG_TRANSCEIVER, new CANTransceiverModeParser(&transceiverMode)},
        {TAG_RC_INTERFACE, new BoolParser(&rcInterface)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char c) {
        canInterface_t record;
        record.setDefaultsMT();
        record.channel = c;
        record.channelID = c;
        record.baseClock = baseClockOf(c);
        canInterfaces.push_back(record);
    });
}

void MultiTransceiverCanConfigFile::setDefaults() {
    CommonCanConfigFile::setDefaults();
    transceiverMode = MODE_NONE;
    rcInterface = false;
    rcActivated = false;
    rcSelected = false;
}

void MultiTransceiverCanConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName,
                                                 const XMLCh* const qName, const xercesc::Attributes& attributes) {
    CommonCanConfigFile::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentInterface.setDefaultsMT();
        // A marker of a dropped record must not make the next record the remote control.
        rcInterface = false;
    }
}

void MultiTransceiverCanConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName,
                                               const XMLCh* const qName) {
    if (nameIs(localName, TAG_CHANNEL)) {
        endChannel();
    } else {
        CommonCanConfigFile::endElement(uri, localName, qName);
    }
}

void MultiTransceiverCanConfigFile::endChannel() {
    canInterface_t& record = currentInterface;
    // Claimed by the channel number read from the file.
    const unsigned char c = static_cast<unsigned char>(channelOffset + record.channelID);
    if (!claimChannel(c)) return;
    record.channel = c;
    record.channelID = c;
    if (rcInterface) {
        rcChannel = c;
        rcSelected = true;
        rcInterface = false;
        if (record.active) rcActivated = true;
    } else {
        record.highSpeed = transceiverMode == MODE_HIGH_SPEED;
        record.baseClock = baseClockOf(c);
        canInterfaces.push_back(record);
    }
    handleWakeForChannel(c, &keepAwakeConfig, &wakeUpConfig, &nmlConfig);
}

void MultiTransceiverCanConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Multi transceiver CAN configuration ==================");
    switch (transceiverMode) {
    case MODE_LOW_SPEED: out << "[INFO] LS CAN mode" << std::endl; break;
    case MODE_HIGH_SPEED: out << "[INFO] HS CAN mode" << std::endl; break;
    case MODE_NONE: out << "[ERROR] No mode selected" << std::endl; break;
    default: break;
    }
    for (const canInterface_t& interface : canInterfaces) {
        out << "[INFO] " << interface << std::endl;
    }
    if (!canFilters.empty()) {
        out << "[INFO] CAN Filters: " << canFilters << std::endl;
    }
    if (rcSelected) {
        out << "[INFO] Remote control selected" << (rcActivated ? " and activated" : ", but deactivated") << std::endl;
    } else if (transceiverMode == MODE_LOW_SPEED) {
        out << "[INFO] Remote control deselected" << std::endl;
    }
    if (!canInterfaces.empty()) {
        out << "[INFO] CAN keep awake: " << keepAwakeConfig << std::endl;
        out << "[INFO] CAN wake up: " << wakeUpConfig << std::endl;
    }
    printFooter(out);
}
