/*
 * Handles the parts of a CAN file that its bus variants share: element parsers, filter lists and
 * base clock lookup. A "CANFilter" start opens an empty list, each "CANID" end adds an entry to
 * it, and the "CANFilter" end stores it. Interfaces are not committed here; the derived handler
 * does that at the "Channel" end tag. While a filter is open, the "active" element is redirected
 * to it, so start and end steps must stay paired.
 */
#include "bus/CommonCanConfigFile.h"

CommonCanConfigFile::CommonCanConfigFile(configClass_t cls, const char* root) : BusConfigFile(cls, root) {
    init();
}

// smallest() is asked while the base has just received the channel set, before the read lets
// records take numbers out of it. The one wake configuration is passed twice, for keep-awake and
// for wake-up.
CommonCanConfigFile::CommonCanConfigFile(configClass_t cls, const char* root, const std::set<unsigned char>& channels,
                                         const WakeUpConfig& wake, const WakeUpConfig& nmlGroups,
                                         const std::vector<unsigned int>& clocks, unsigned char offset)
    : BusConfigFile(cls, root, channels, wake, wake, nmlGroups),
      channelOffset(offset),
      firstChannel(smallest()),
      baseClocks(clocks) {
    init();
}

void CommonCanConfigFile::init() {
    addParsers({
        {TAG_CHANNEL, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentInterface.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentInterface.active)},
        {TAG_NAME, new StringParser(&currentInterface.name)},
        {TAG_BTR_MODE, new BoolParser(&currentInterface.btrMode)},
        {TAG_BTR0, new IntParser<unsigned int>(&currentInterface.BTR0)},
        {TAG_BTR1, new IntParser<unsigned int>(&currentInterface.BTR1)},
        {TAG_CAN_FILTER, nullptr},
        {TAG_CAN_ID, new IntParser<unsigned int>(&currentCanId)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentInterface.containerID)},
        {TAG_BAUD_RATE, new IntParser<unsigned int>(&currentInterface.baudRate)},
        {TAG_ACKNOWLEDGE, new BoolParser(&currentInterface.acknowledge)},
        {TAG_QMD_ACTIVE, new BoolParser(&currentInterface.qmdActive)},
        {TAG_MAX_ERROR_FRAMES, new IntParser<unsigned char>(&currentInterface.maxErrorFrames)},
    });
}

void CommonCanConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                       const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) {
        resetRecordFlags();
    } else if (nameIs(currentElement, TAG_CAN_FILTER)) {
        // Each list starts inactive and empty, so ids of the previous filter do not leak into this
        // one.
        currentFilter = FilterList(false, {});
        // "active" inside a filter list sets the list's flag.
        parserMap[TAG_ACTIVE] = new BoolParser(&currentFilter.first);
    }
}

void CommonCanConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (nameIs(localName, TAG_CAN_ID)) {
        // Uses the channelID parsed so far, so in the file that element has to precede the
        // record's filters for the ids to get the right channel.
        addCanId(currentInterface.channelID);
    } else if (nameIs(localName, TAG_CAN_FILTER)) {
        canFilters.push_back(currentFilter);
        // Hands "active" back to the interface record; otherwise the next channel's flag would
        // land in the finished filter.
        parserMap[TAG_ACTIVE] = new BoolParser(&currentInterface.active);
    }
}

void CommonCanConfigFile::setDefaults() {
    canInterfaces.clear();
    canFilters.clear();
}

// With clocks {80, 40}, index 1 gives 40, while index 2 is past the end and falls back to 80.
unsigned int CommonCanConfigFile::baseClockOf(unsigned char i) const {
    if (baseClocks.empty()) return 0;
    return i < baseClocks.size() ? baseClocks[i] : baseClocks[0];
}

void CommonCanConfigFile::addCanId(unsigned char channel) {
    currentFilter.second.emplace_back(channel, currentCanId);
}
