#include "bus/WakeUpLineConfigFile.h"

#include <utility>

WakeUpLineChannel::WakeUpLineChannel(unsigned char id, const std::string& channelName, bool isActive,
                                     unsigned int container) {
    channelID = id;
    name = channelName;
    active = isActive;
    containerID = container;
}

void WakeUpLineChannel::setDefaults() {
    CommonChannelConfig::setDefaults();
    name = DEF_WAKE_UP_LINE_CHANNEL_NAME;
    amplitude = DEF_AMPLITUDE;
    duration = DEF_DURATION;
    pauseDuration = DEF_PAUSE_DURATION;
    count = DEF_COUNT;
    recordOwnPulse = false;
}

std::ostream& operator<<(std::ostream& out, const WakeUpLineChannel& channel) {
    std::ios::fmtflags saved = out.flags();
    out << static_cast<const CommonChannelConfig&>(channel) << std::dec << ", amplitude: " << channel.amplitude
        << "mV, duration: " << channel.duration << "ms, pause duration: " << channel.pauseDuration
        << "ms, count: " << static_cast<unsigned>(channel.count);
    out.flags(saved);
    // Booleans stay words on this stream afterwards.
    out << ", rec own pulse: " << std::boolalpha << channel.recordOwnPulse;
    return out;
}

std::ostream& operator<<(std::ostream& out, const WakeUpLineConfig& config) {
    for (size_t i = 0; i < config.channels.size(); ++i) {
        if (i != 0) out << '\n';
        out << "[INFO] " << config.channels[i];
    }
    return out;
}

WakeUpLineConfigFile::WakeUpLineConfigFile() : ConfigFileBase(CC_WAKEUPLINE, TAG_WAKE_UP_LINE_ROOT, nullptr) {
    wakeUpLineConfig.setDefaults();
    init();
}

WakeUpLineConfigFile::WakeUpLineConfigFile(const std::set<unsigned char>& channels)
    : ConfigFileBase(CC_WAKEUPLINE, TAG_WAKE_UP_LINE_ROOT, nullptr), ModuleChannelSet(channels) {
    wakeUpLineConfig.setDefaults();
    init();
}

void WakeUpLineConfigFile::init() {
    addParsers({
        {TAG_WAKE_UP_LINE_ROOT, nullptr},
        {TAG_WAKE_UP_IMPULSE, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentPulse.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentPulse.active)},
        {TAG_NAME, new StringParser(&currentPulse.name)},
        {TAG_AMPLITUDE, new IntParser<unsigned short>(&currentPulse.amplitude)},
        {TAG_DURATION, new IntParser<unsigned short>(&currentPulse.duration)},
        {TAG_PAUSE_DURATION, new IntParser<unsigned short>(&currentPulse.pauseDuration)},
        {TAG_COUNT, new IntParser<unsigned char>(&currentPulse.count)},
        {TAG_RECORD_OWN_PULSE, new BoolParser(&currentPulse.recordOwnPulse)},
    });
    readConfigFile();
    for (unsigned char channel : withoutRecord(valid)) {
        WakeUpLineChannel pulse;
        pulse.channelID = channel;
        wakeUpLineConfig.channels.push_back(pulse);
    }
}

void WakeUpLineConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                        const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_WAKE_UP_IMPULSE)) {
        currentPulse.setDefaults();
    }
}

void WakeUpLineConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (!nameIs(localName, TAG_WAKE_UP_IMPULSE)) return;
    if (!claim(currentPulse.channelID)) return;
    wakeUpLineConfig.channels.push_back(currentPulse);
}

void WakeUpLineConfigFile::setDefaults() {
    wakeUpLineConfig.setDefaults();
}

void WakeUpLineConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Wake up line configuration ==================");
    out << "[INFO] " << wakeUpLineConfig << '\n';
    printFooter(out);
}
