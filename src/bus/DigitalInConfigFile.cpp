#include "bus/DigitalInConfigFile.h"

#include <algorithm>

namespace {
constexpr const char* TAG_CHANNEL = "Channel";
}

DigitalInConfigFile::DigitalInConfigFile()
    : BusConfigFile(CC_DIGITAL_IN, TAG_DIGITAL_IN_ROOT),
      supportedProtocols{DigitalInChannel::PROTOCOL_DIGITAL_IN, DigitalInChannel::PROTOCOL_ECL,
                         DigitalInChannel::PROTOCOL_WAKE_UP_LINE} {
    init();
}

DigitalInConfigFile::DigitalInConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& keepAwakeGroups,
                                         const WakeUpConfig& wakeUpGroups, bool activeLow,
                                         const std::vector<DigitalInChannel::digital_in_protocol_t>& protocols,
                                         unsigned int intervalMin, unsigned int intervalMax,
                                         unsigned short minThreshold, unsigned short maxThreshold)
    : BusConfigFile(CC_DIGITAL_IN, TAG_DIGITAL_IN_ROOT, channels, keepAwakeGroups, wakeUpGroups, WakeUpConfig()),
      activeLowSupported(activeLow),
      supportedProtocols(protocols),
      samplingIntervalMin(intervalMin),
      samplingIntervalMax(intervalMax),
      thresholdMin(minThreshold),
      thresholdMax(maxThreshold) {
    init();
}

void DigitalInConfigFile::init() {
    DigitalInChannel& c = currentChannel;
    addParsers({
        {TAG_DIGITAL_IN_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {"mode", new DigitalInSampleModeParser(&c.sampleMode)},
        {"samplingInterval", new IntParser<unsigned int>(&c.samplingInterval)},
        {"edgeType", new DigitalInEdgeTypeParser(&c.edgeType)},
        {"threshold", new IntParser<unsigned short>(&c.threshold)},
        {"channelID", new IntParser<unsigned char>(&c.channelID)},
        {"active", new BoolParser(&c.active)},
        {"name", new StringParser(&c.name)},
        {"protocol", new DigInProtocolParser(&c.protocol)},
        {"polarity", new DigInPolarityParser(&c.polarity)},
        {"minimumWakeUpDuration", new IntParser<unsigned short>(&c.minimumWakeUpDuration)},
        {"wakeUpLineOutputChannel", new IntParser<unsigned char>(&c.wakeUpLineOutputChannel)},
        {"forwardPulse", new BoolParser(&c.forwardPulse)},
        {"forwardDelay", new IntParser<unsigned char>(&c.forwardDelay)},
        {"analogInRef", nullptr},
        {"baseCANID", new IntParser<unsigned int>(&c.baseCANID)},
        {"cantype", new CantypeParser(&c.cantype)},
        {"pseudoChannelContainerID", new IntParser<unsigned int>(&c.pseudoChannelContainerID)},
        {"pseudoChannelName", new StringParser(&c.pseudoChannelName)},
        {"containerID", new IntParser<unsigned int>(&c.containerID)},
    });
    readConfigFile();
    addDefaultRecords([this](unsigned char channel) {
        DigitalInChannel record;
        record.channelID = channel;
        fitToLimits(record);
        digitalInConfig.channels.push_back(record);
    });
    digitalInConfig.keepAwake = keepAwakeConfig;
    digitalInConfig.wakeUp = wakeUpConfig;
}

void DigitalInConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                       const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        currentChannel.setDefaults();
        resetRecordFlags();
    }
}

void DigitalInConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (!nameIs(localName, TAG_CHANNEL)) return;
    if (!claimChannel(currentChannel.channelID)) return;
    fitToLimits(currentChannel);
    digitalInConfig.channels.push_back(currentChannel);
    handleWakeForChannel(currentChannel.channelID, nullptr, nullptr, nullptr);
}

void DigitalInConfigFile::fitToLimits(DigitalInChannel& channel) const {
    if (!channel.polarity && !activeLowSupported) channel.polarity = true;
    // Without any supported protocol there is nothing to choose from: the record keeps its own.
    if (!supportedProtocols.empty() &&
        std::find(supportedProtocols.begin(), supportedProtocols.end(), channel.protocol) == supportedProtocols.end()) {
        channel.protocol = supportedProtocols.front();
    }
    if (channel.samplingInterval < samplingIntervalMin) {
        channel.samplingInterval = samplingIntervalMin;
    } else if (channel.samplingInterval > samplingIntervalMax) {
        channel.samplingInterval = samplingIntervalMax;
    }
    if (channel.threshold < thresholdMin) {
        channel.threshold = thresholdMin;
    } else if (channel.threshold > thresholdMax) {
        channel.threshold = thresholdMax;
    }
}

void DigitalInConfigFile::setDefaults() {
    digitalInConfig.setDefaults();
}

void DigitalInConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Digital Input configuration ==================");
    out << "[INFO] " << digitalInConfig << '\n';
    out << "[INFO] keep awake: " << keepAwakeConfig << '\n';
    out << "[INFO] wake up: " << wakeUpConfig << '\n';
    printFooter(out);
}
