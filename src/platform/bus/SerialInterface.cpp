/*
 * Builds serial interface records and prints them on one line. The enumerated settings are turned
 * into words through name tables indexed by the enumeration value, with one shared helper covering
 * values that have no name.
 */
#include "platform/bus/SerialInterface.h"

#include <sstream>

#include "platform/util/FileUtil.h"

serialInterface_t::serialInterface_t(uint8_t channelID, const std::string& name, uint32_t baudRate, uint8_t dataBits,
                                     serialstopbit_t stopBits, parity_t parity, serialproto_t protocol)
    : channelID(channelID),
      name(name),
      baudRate(baudRate),
      dataBits(dataBits),
      stopBits(stopBits),
      parity(parity),
      protocol(protocol) {}

namespace {
template <std::size_t N>
void writeName(std::ostringstream& text, const char* const (&names)[N], uint32_t value) {
    // N comes from the table itself, so the bound follows when a name is added. The range test
    // must come before the table access: parity 5 fails it, while stop bits 0 passes it and is
    // caught by the null entry.
    if (value < N && names[value]) {
        text << names[value];
    } else {
        printUnknownEnum(text, static_cast<int>(value));
    }
}

// Position is meaning in these tables: entry i names enumeration value i, so stop bits 3 gives
// "1.5". A new enumerator needs its name at the matching index, and a nullptr holds the place of a
// value without one.
const char* const STOP_BIT_NAMES[] = {nullptr, "1", "2", "1.5"};
const char* const PARITY_NAMES[] = {"none", "odd", "even", "mark", "space"};
const char* const PROTOCOL_NAMES[] = {"none", "TraceClient", "KDLogger", "DLT Vestra"};
const char* const TRANSCEIVER_NAMES[] = {"RS232", nullptr, "none"};
}  // namespace

std::ostream& operator<<(std::ostream& out, const serialInterface_t& i) {
    std::ostringstream text;
    text << "name=\"" << i.name << "\", channelID=" << static_cast<unsigned>(i.channelID) << ", "
         << (i.active ? "active" : "not active") << ", baudRate=" << i.baudRate
         << ", dataBits=" << static_cast<unsigned>(i.dataBits) << ", stopBits=";
    writeName(text, STOP_BIT_NAMES, i.stopBits);
    text << ", parity=";
    writeName(text, PARITY_NAMES, i.parity);
    text << ", protocol=";
    writeName(text, PROTOCOL_NAMES, i.protocol);
    text << ", transceiver=";
    writeName(text, TRANSCEIVER_NAMES, i.transceiver);
    text << ", containerID=" << i.containerID << ", ECUID=" << i.ECUID;
    const std::string s = text.str();
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return out;
}
