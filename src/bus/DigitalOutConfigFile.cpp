#include "bus/DigitalOutConfigFile.h"

namespace {
constexpr const char* TAG_CHANNEL = "Channel";
}

DigitalOutConfigFile::DigitalOutConfigFile() : BusConfigFile(CC_DIGITAL_OUT, TAG_DIGITAL_OUT_ROOT) {
    digitalOutConfig.setDefaults();
    init();
}

DigitalOutConfigFile::DigitalOutConfigFile(const std::set<unsigned char>& channels)
    : BusConfigFile(CC_DIGITAL_OUT, TAG_DIGITAL_OUT_ROOT, channels, WakeUpConfig()) {
    digitalOutConfig.setDefaults();
    init();
}

void DigitalOutConfigFile::init() {
    addParsers({
        {TAG_DIGITAL_OUT_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {"channelID", new IntParser<unsigned char>(&currentChannel.channelID)},
        {"active", new BoolParser(&currentChannel.active)},
        {"name", new StringParser(&currentChannel.name)},
        {"initialValue", new BoolParser(&currentChannel.initialValue)},
        {"containerID", new IntParser<unsigned int>(&currentChannel.containerID)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char channel) {
        DigitalOutChannel record;
        record.channelID = channel;
        digitalOutConfig.channels.push_back(record);
    });
}

void DigitalOutConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                        const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentChannel.setDefaults();
        resetRecordFlags();
    }
}

void DigitalOutConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (!nameIs(localName, TAG_CHANNEL)) return;
    if (!claimChannel(currentChannel.channelID)) return;
    digitalOutConfig.channels.push_back(currentChannel);
    // Output files hold no wake-up groups: this only lowers the record's flags.
    handleWakeForChannel(currentChannel.channelID, nullptr, nullptr, nullptr);
}

void DigitalOutConfigFile::setDefaults() {
    digitalOutConfig.setDefaults();
}

void DigitalOutConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Digital Output configuration ==================");
    out << "[INFO] " << digitalOutConfig << '\n';
    printFooter(out);
}
