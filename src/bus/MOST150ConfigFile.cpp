#include "bus/MOST150ConfigFile.h"

MOST150ConfigFile::MOST150ConfigFile() : BusConfigFile(CC_MOST150, TAG_MOST150_ROOT) {
    init();
}

MOST150ConfigFile::MOST150ConfigFile(const std::set<unsigned char>& channels)
    : BusConfigFile(CC_MOST150, TAG_MOST150_ROOT, channels, WakeUpConfig()) {
    init();
}

MOST150ConfigFile::MOST150ConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake)
    : BusConfigFile(CC_MOST150, TAG_MOST150_ROOT, channels, wake) {
    init();
}

void MOST150ConfigFile::init() {
    addParsers({
        {TAG_MOST150_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {TAG_RECORD_NETWORK_STATUS, new BoolParser(&most150Config.recordNetworkStatus)},
        {TAG_CONTROL_CHANNEL_ACTIVE, new BoolParser(&most150Config.controlChannelActive)},
        {TAG_PACKET_CHANNEL_ACTIVE, new BoolParser(&most150Config.packetChannelActive)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&most150Config.containerID)},
        {TAG_MDP_CHANNEL_ACTIVE, new BoolParser(&most150Config.mdp.active)},
        {TAG_MDP_MSG_LENGTH_LIMIT_ACTIVE, new BoolParser(&most150Config.mdp.msgLengthLimitActive)},
        {TAG_MDP_MSG_LENGTH, new IntParser<unsigned short>(&most150Config.mdp.msgLength)},
        {TAG_MDP_FILTER_ACTIVE, new BoolParser(&most150Config.mdp.filterActive)},
        {TAG_MDP_FILTER_SOURCE_ENTRY, new IntParser<unsigned short>(&currentMdpFilter.source)},
        {TAG_MDP_FILTER_TARGET_ENTRY, new IntParser<unsigned short>(&currentMdpFilter.target)},
        {TAG_MOST150_FILTER, nullptr},
        {TAG_STREAMING_CHANNEL, nullptr},
        {TAG_ACTIVE, new BoolParser(&streamingChannel.active)},
        {TAG_ALLOC_MESSAGES_ONLY, new BoolParser(&most150Config.allocMessagesOnly)},
        {TAG_MEP_CHANNEL_ACTIVE, new BoolParser(&most150Config.mep.active)},
        {TAG_MEP_MSG_LENGTH_LIMIT_ACTIVE, new BoolParser(&most150Config.mep.msgLengthLimitActive)},
        {TAG_MEP_MSG_LENGTH, new IntParser<unsigned short>(&most150Config.mep.msgLength)},
        {TAG_MEP_FILTER_ACTIVE, new BoolParser(&most150Config.mep.filterActive)},
        {TAG_MEP_FILTER_TARGET_ENTRY, new IntParser<unsigned long long>(&currentMepTarget)},
    });
    readConfigFile();
    most150Config.keepAwake = keepAwakeConfig;
    most150Config.wakeUp = wakeUpConfig;
}

void MOST150ConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                     const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        most150Config.setDefaults();
        resetRecordFlags();
    } else if (nameIs(localName, TAG_MDP_FILTER_SOURCE_ENTRY)) {
        currentMdpFilter = MOSTConfig::mdpFilter_t();
    }
}

void MOST150ConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_CHANNEL)) {
        // One bus, one channel: the record is the bus as a whole.
        handleWakeForChannel(0, nullptr, nullptr, nullptr);
    } else if (nameIs(localName, TAG_MDP_FILTER_TARGET_ENTRY)) {
        most150Config.mdp.filters.push_back(currentMdpFilter);
    } else if (nameIs(localName, TAG_STREAMING_CHANNEL)) {
        most150Config.synchronousActive = streamingChannel.active;
    } else if (nameIs(localName, TAG_MEP_FILTER_TARGET_ENTRY)) {
        most150Config.mep.targets.push_back(currentMepTarget);
    }
}

void MOST150ConfigFile::setDefaults() {
    most150Config.setDefaults();
}

void MOST150ConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== MOST 150 configuration ==================");
    out << "[INFO] " << most150Config << '\n';
    out << "[INFO] keep awake: " << keepAwakeConfig << '\n';
    out << "[INFO] wake up: " << wakeUpConfig << '\n';
    printFooter(out);
}
