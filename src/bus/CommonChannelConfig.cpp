/*
 * Resets the fields common to logged channels and prints them as one text fragment, leaving the
 * stream's number format as it was.
 */
#include "bus/CommonChannelConfig.h"

#include "framework/ConfigFileBase.h"

void CommonChannelConfig::setDefaults() {
    channelID = 0;
    name.clear();
    active = true;
    containerID = DEF_CONTAINER_ID;
}

std::ostream& operator<<(std::ostream& out, const CommonChannelConfig& channel) {
    std::ios::fmtflags flags = out.flags();
    // channelID is a uint8_t, which a stream would print as a character; the cast makes it a
    // number.
    out << std::dec << '"' << channel.name << "\", channel=" << static_cast<unsigned>(channel.channelID) << ", "
        << ConfigFileBase::printActive(channel.active) << ", containerId=" << channel.containerID;
    out.flags(flags);
    return out;
}
