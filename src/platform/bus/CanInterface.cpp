/*
 * Builds CAN interface records, resets them to their default sets and prints records and id
 * filters. The reset functions start from the default constructor, so its member values are the
 * single source of the high-speed defaults. Each printer composes its text in a local string
 * stream and hands it to the caller's stream in one piece, which keeps the caller's number base,
 * fill and width out of the result. Single filters and filter lists share one formatter and so
 * look alike.
 */
#include "platform/bus/CanInterface.h"

#include <sstream>

canInterface_t::canInterface_t(uint8_t channel, bool active, const std::string& name, uint32_t baudRate, bool highSpeed,
                               uint8_t channelID, bool acknowledge, bool btrMode, uint32_t BTR0, uint32_t BTR1,
                               bool canfdActive, uint32_t canfdDataBaudrate, bool canfdVersion, bool qmdActive,
                               uint8_t maxErrorFrames, uint32_t baseClock, uint32_t containerID)
    : channel(channel),
      active(active),
      name(name),
      baudRate(baudRate),
      highSpeed(highSpeed),
      channelID(channelID),
      acknowledge(acknowledge),
      btrMode(btrMode),
      BTR0(BTR0),
      BTR1(BTR1),
      canfdActive(canfdActive),
      canfdDataBaudrate(canfdDataBaudrate),
      canfdVersion(canfdVersion),
      qmdActive(qmdActive),
      maxErrorFrames(maxErrorFrames),
      baseClock(baseClock),
      containerID(containerID) {}

void canInterface_t::setDefaultsHS() {
    *this = canInterface_t();
}

void canInterface_t::setDefaultsLS() {
    *this = canInterface_t();
    // The assignment replaced the whole record, name and channel included, so the low-speed values
    // have to follow it.
    baudRate = 100000;
    highSpeed = false;
    canfdDataBaudrate = 100000;
}

void canInterface_t::setDefaultsMT() {
    setDefaultsHS();
}

namespace {
// write() is unformatted output: a field width set on the caller's stream neither pads the text
// nor is used up by it.
void writeText(std::ostream& out, const std::ostringstream& text) {
    const std::string s = text.str();
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

void formatFilter(std::ostringstream& text, const CanFilter& filter) {
    // The cast makes the 8-bit channel print as a number instead of a character. Going back to
    // std::dec matters because a list formats its filters into one stream: without it, channel 16
    // of the second filter would read 10.
    text << "channel=" << static_cast<unsigned>(filter.channel) << ", id=0x" << std::hex << filter.id << std::dec;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const canInterface_t& i) {
    std::ostringstream text;
    text << "name=\"" << i.name << "\", channel=" << static_cast<unsigned>(i.channel)
         << ", channelID=" << static_cast<unsigned>(i.channelID) << ", " << (i.active ? "active" : "not active")
         << ", baudRate=" << i.baudRate << ", highSpeed=" << (i.highSpeed ? "true" : "false")
         << ", acknowledge=" << (i.acknowledge ? "true" : "false") << ", btrMode=" << (i.btrMode ? "true" : "false")
         << ", BTR0=" << i.BTR0 << ", BTR1=" << i.BTR1 << ", canfd=" << (i.canfdActive ? "active" : "not active")
         << ", canfdDataBaudrate=" << i.canfdDataBaudrate << ", canfdVersion=" << (i.canfdVersion ? "non-ISO" : "ISO")
         << ", qmd=" << (i.qmdActive ? "active" : "not active")
         << ", maxErrorFrames=" << static_cast<unsigned>(i.maxErrorFrames) << ", baseClock=" << i.baseClock
         << ", containerID=" << i.containerID;
    writeText(out, text);
    return out;
}

std::ostream& operator<<(std::ostream& out, const CanFilter& filter) {
    std::ostringstream text;
    formatFilter(text, filter);
    writeText(out, text);
    return out;
}

std::ostream& operator<<(std::ostream& out, const CanFilterLists& filters) {
    std::ostringstream text;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (i > 0) text << ' ';
        text << '[' << (filters[i].first ? "active" : "inactive") << ':';
        for (std::size_t j = 0; j < filters[i].second.size(); ++j) {
            // The first filter follows a blank, later ones a semicolon: "[active: channel=0,
            // id=0x123; channel=1, id=0x7ff]". A list without filters prints as "[active:]", and
            // an empty set of lists writes no text.
            text << (j > 0 ? "; " : " ");
            formatFilter(text, filters[i].second[j]);
        }
        text << ']';
    }
    writeText(out, text);
    return out;
}
