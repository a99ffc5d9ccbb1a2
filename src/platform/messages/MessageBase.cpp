/*
 * Prints messages through the virtual print(), so operator<< on the base type yields the derived
 * form, and names port directions.
 */
#include "platform/messages/MessageBase.h"

#include <sstream>

void MessageBase::print(std::ostream& stream) const {
    // Formatting in a local stream keeps id 147 decimal even when the caller's stream is set to
    // hex.
    std::ostringstream text;
    text << "msgId=" << msgId;
    stream << text.str();
}

std::ostream& operator<<(std::ostream& stream, const MessageBase& message) {
    message.print(stream);
    return stream;
}

std::ostream& operator<<(std::ostream& stream, const MessageBase::portDirection_t& direction) {
    switch (direction) {
    case MessageBase::in: return stream << "in";
    case MessageBase::out: return stream << "out";
    default: return stream << "unknown";
    }
}
