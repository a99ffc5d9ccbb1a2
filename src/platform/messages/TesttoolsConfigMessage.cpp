/*
 * Prints the trace-stream announcements and their variants. Each print() collects its text in a
 * local stream, starting with the shared fields from formatCommon, adds its own fields and passes
 * the result to write(), so the caller's number flags have no effect on it.
 */
#include "platform/messages/TesttoolsConfigMessage.h"

#include <sstream>

#include "platform/bus/BusTypes.h"

namespace {
// The cast to busid_t selects that type's printer, so the bus appears by name instead of as a
// number. The uint8_t fields are widened because a stream would write them as characters: channel
// 65 would come out as "A".
void formatCommon(std::ostringstream& text, const TesttoolsConfigMessage& m) {
    text << "msgId=" << m.getMsgId() << ", version=" << m.version << ", busId=" << static_cast<busid_t>(m.busId)
         << ", channel=" << static_cast<unsigned>(m.channel) << ", active=" << static_cast<unsigned>(m.active)
         << ", containerId=" << m.containerId << ", name=\"" << m.name << "\", streamId=" << m.streamId;
}

// Unformatted output ignores a field width or fill set on the caller's stream, so no padding gets
// into the line. The string is held in a local because data() and size() must refer to the same
// living object.
void write(std::ostream& stream, const std::ostringstream& text) {
    const std::string s = text.str();
    stream.write(s.data(), static_cast<std::streamsize>(s.size()));
}
}  // namespace

void TesttoolsConfigMessage::print(std::ostream& stream) const {
    std::ostringstream text;
    formatCommon(text, *this);
    write(stream, text);
}

void TesttoolsSerialConfigMessage::print(std::ostream& stream) const {
    std::ostringstream text;
    formatCommon(text, *this);
    text << ", protocol=" << protocol;
    write(stream, text);
}

void TesttoolsPseudoCANConfigMessage::print(std::ostream& stream) const {
    std::ostringstream text;
    formatCommon(text, *this);
    text << ", canId=" << canId << ", extendedId=" << (extendedId ? "true" : "false")
         << ", pseudoContainerId=" << pseudoContainerId << ", pseudoChannelName=\"" << pseudoChannelName << '"';
    write(stream, text);
}

void TesttoolsEthernetConfigMessage::print(std::ostream& stream) const {
    std::ostringstream text;
    formatCommon(text, *this);
    text << ", protocol=" << protocol << ", debugLevel=" << static_cast<unsigned>(debugLevel) << ", port=" << port
         << ", ipAddress=\"" << ipAddress << "\", hostIp=\"" << hostIp << '"';
    write(stream, text);
}

std::ostream& operator<<(std::ostream& stream, const TesttoolsConfigMessage& message) {
    message.print(stream);
    return stream;
}
