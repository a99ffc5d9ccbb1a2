#pragma once
// Base of the process-bus messages (process-bus message library). This library builds
// messages and hands them to its callers; it neither sends nor serialises them.
//
// Printed form of a port direction: "in", "out", any other value "unknown" (no line end).

#include <cstdint>
#include <ostream>

using msgid_t = uint16_t;

class MessageBase {
public:
    // Direction of an input/output port.
    enum portDirection_t : uint32_t { in = 1, out = 2 };

    MessageBase(msgid_t msgId, uint64_t value) : msgId(msgId), value(value) {}
    virtual ~MessageBase() = default;
    MessageBase(const MessageBase&) = default;
    MessageBase& operator=(const MessageBase&) = default;

    // A copy of the whole message, owned by the caller.
    virtual MessageBase* clone() const { return new MessageBase(*this); }
    // One line without line end: "msgId=<id>" and what the message class adds.
    virtual void print(std::ostream& stream) const;

    msgid_t getMsgId() const { return msgId; }
    uint64_t getValue() const { return value; }

private:
    msgid_t msgId;
    uint64_t value;
};

std::ostream& operator<<(std::ostream& stream, const MessageBase& message);
std::ostream& operator<<(std::ostream& stream, const MessageBase::portDirection_t& direction);
