/*
 * Collects analog channel records from XML element callbacks into analogConfig. A "Channel" start
 * tag resets currentChannel, the parsers fill its fields, and the end tag claims the channel, fits
 * its interval to the limits and stores a copy. Both constructors finish through init(), which
 * registers the parsers, reads the file and then appends default records.
 */
#include "bus/AnalogConfigFile.h"

namespace {
constexpr const char* TAG_CHANNEL = "Channel";
}

AnalogConfigFile::AnalogConfigFile() : BusConfigFile(CC_ANALOG, TAG_ANALOG_ROOT) {
    init();
}

AnalogConfigFile::AnalogConfigFile(const std::set<unsigned char>& channels,
                                   const std::vector<analogInSamplingIntGroup_t>& groups)
    : BusConfigFile(CC_ANALOG, TAG_ANALOG_ROOT, channels, WakeUpConfig()), samplingIntervalGroups(groups) {
    init();
}

void AnalogConfigFile::init() {
    // The parsers write through pointers into currentChannel, so that one object is reset in place
    // for each record and copied when it is stored.
    addParsers({
        {TAG_ANALOG_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {"channelID", new IntParser<unsigned char>(&currentChannel.channelID)},
        {"active", new BoolParser(&currentChannel.active)},
        {"name", new StringParser(&currentChannel.name)},
        {"direction", new AnalogDirectionParser(&currentChannel.direction)},
        {"samplingInterval", new IntParser<unsigned int>(&currentChannel.samplingInterval)},
        {"baseCANID", new IntParser<unsigned int>(&currentChannel.baseCANID)},
        {"cantype", new CantypeParser(&currentChannel.cantype)},
        {"pseudoChannelContainerID", new IntParser<unsigned int>(&currentChannel.pseudoChannelContainerID)},
        {"pseudoChannelName", new StringParser(&currentChannel.pseudoChannelName)},
        {"containerID", new IntParser<unsigned int>(&currentChannel.containerID)},
    });
    // The read needs the parsers registered above. It is started from this class's constructor
    // because virtual calls made while a base is under construction would not reach the handlers
    // below.
    readConfigFile();
    // Which channels lack a record is known only after the read. Default records are clamped as
    // well: the default 10000 becomes 5000 in a group whose max is 5000.
    addDefaultRecords([this](unsigned char channel) {
        AnalogChannel record;
        record.channelID = channel;
        clampSamplingInterval(record);
        analogConfig.channels.push_back(record);
    });
}

void AnalogConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        // Without this reset, a record that omits an element would inherit the value of the record
        // before it.
        currentChannel.setDefaults();
        resetRecordFlags();
    }
}

void AnalogConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (!nameIs(localName, TAG_CHANNEL)) return;
    // A refused record is dropped before anything is stored; flags it raised are lowered at the
    // next "Channel" start.
    if (!claimChannel(currentChannel.channelID)) return;
    clampSamplingInterval(currentChannel);
    analogConfig.channels.push_back(currentChannel);
    // Analog files hold no wake-up groups: this only lowers the record's flags.
    handleWakeForChannel(currentChannel.channelID, nullptr, nullptr, nullptr);
}

// With min 100 and max 1000, an interval of 50 becomes 100, 5000 becomes 1000 and 400 stays. A
// channel found in no group, as in the standalone form, keeps its interval.
void AnalogConfigFile::clampSamplingInterval(AnalogChannel& channel) const {
    for (const analogInSamplingIntGroup_t& group : samplingIntervalGroups) {
        if (!group.channels.count(channel.channelID)) continue;
        if (channel.samplingInterval < group.min) {
            channel.samplingInterval = group.min;
        } else if (channel.samplingInterval > group.max) {
            channel.samplingInterval = group.max;
        }
        return;
    }
}

void AnalogConfigFile::setDefaults() {
    analogConfig.setDefaults();
}

void AnalogConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Analog configuration ==================");
    // The channel list prints no final line end, so std::endl closes the last channel's line
    // before the footer.
    out << "[INFO] " << analogConfig << std::endl;
    printFooter(out);
}
