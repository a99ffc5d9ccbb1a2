#include "bus/MOST25ConfigFile.h"

MOST25ConfigFile::MOST25ConfigFile() : BusConfigFile(CC_MOST25, TAG_MOST25_ROOT) {
    init();
}

MOST25ConfigFile::MOST25ConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake)
    : BusConfigFile(CC_MOST25, TAG_MOST25_ROOT, channels, wake) {
    init();
}

void MOST25ConfigFile::init() {
    addParsers({
        {TAG_MOST25_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {TAG_RECORD_NETWORK_STATUS, new BoolParser(&mostConfig.recordNetworkStatus)},
        {TAG_CONTROL_CHANNEL_ACTIVE, new BoolParser(&mostConfig.controlChannelActive)},
        {TAG_PACKET_CHANNEL_ACTIVE, new BoolParser(&mostConfig.packetChannelActive)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&mostConfig.containerID)},
        {TAG_MDP_CHANNEL_ACTIVE, new BoolParser(&mostConfig.mdp.active)},
        {TAG_MDP_MSG_LENGTH_LIMIT_ACTIVE, new BoolParser(&mostConfig.mdp.msgLengthLimitActive)},
        {TAG_MDP_MSG_LENGTH, new IntParser<unsigned short>(&mostConfig.mdp.msgLength)},
        {TAG_MDP_FILTER_ACTIVE, new BoolParser(&mostConfig.mdp.filterActive)},
        {TAG_MDP_FILTER_SOURCE_ENTRY, new IntParser<unsigned short>(&currentFilter.source)},
        {TAG_MDP_FILTER_TARGET_ENTRY, new IntParser<unsigned short>(&currentFilter.target)},
        {TAG_MOST25_FILTER, nullptr},
    });
    readConfigFile();
    mostConfig.keepAwake = keepAwakeConfig;
    mostConfig.wakeUp = wakeUpConfig;
}

void MOST25ConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        mostConfig.setDefaults();
        resetRecordFlags();
    } else if (nameIs(localName, TAG_MDP_FILTER_SOURCE_ENTRY)) {
        currentFilter = MOSTConfig::mdpFilter_t();
    }
}

void MOST25ConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_CHANNEL)) {
        // One bus, one channel: the record is the bus as a whole.
        handleWakeForChannel(0, nullptr, nullptr, nullptr);
    } else if (nameIs(localName, TAG_MDP_FILTER_TARGET_ENTRY)) {
        mostConfig.mdp.filters.push_back(currentFilter);
    }
}

void MOST25ConfigFile::setDefaults() {
    mostConfig.setDefaults();
}

void MOST25ConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== MOST 25 configuration ==================");
    out << "[INFO] " << mostConfig << '\n';
    out << "[INFO] keep awake: " << keepAwakeConfig << '\n';
    out << "[INFO] wake up: " << wakeUpConfig << '\n';
    printFooter(out);
}
