/*
 * Builds, resets and prints LIN interface records. Printing goes through a local string stream and
 * one unformatted write, so the caller's stream flags have no effect on the text.
 */
#include "platform/bus/LinInterface.h"

#include <sstream>

#include "platform/util/FileUtil.h"

linInterface_t::linInterface_t(uint8_t channel, const std::string& name, uint8_t channelID, bool active,
                               uint32_t baudRate, linVersion_t version)
    : channel(channel), name(name), channelID(channelID), active(active), baudRate(baudRate), version(version) {}

void linInterface_t::setDefaults() {
    *this = linInterface_t();
}

std::ostream& operator<<(std::ostream& out, const linInterface_t& i) {
    std::ostringstream text;
    text << "name=\"" << i.name << "\", channel=" << static_cast<unsigned>(i.channel)
         << ", channelID=" << static_cast<unsigned>(i.channelID) << ", " << (i.active ? "active" : "not active")
         << ", baudRate=" << i.baudRate << ", version=";
    switch (i.version) {
    case LIN_VERSION_DONTCARE: text << "dontcare"; break;
    case LIN_VERSION_1_3: text << "1.3"; break;
    case LIN_VERSION_2_0: text << "2.0"; break;
    case LIN_VERSION_2_1: text << "2.1"; break;
    // Reached when the field holds a number outside the enumeration, for instance 7 after a cast;
    // the number stays visible in the output.
    default: printUnknownEnum(text, static_cast<int>(i.version)); break;
    }
    text << ", containerID=" << i.containerID << ", samplePosition=" << static_cast<unsigned>(i.samplePosition);
    const std::string s = text.str();
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return out;
}
