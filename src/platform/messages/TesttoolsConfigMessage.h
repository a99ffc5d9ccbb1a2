#pragma once
// Trace-stream announcements (message 147) and their variants for serial lines, channels
// published as pseudo CAN frames, and Ethernet ports (process-bus message library).
//
// Printed form (one line, no line end, numbers in decimal):
//   msgId=147, version=1, busId=CAN, channel=0, active=1, containerId=4294967295,
//   name="HSCAN01", streamId=4660
// with the bus kind through the busid_t printer; the variants append
//   serial:     ", protocol=<n>"
//   pseudo CAN: ", canId=<n>, extendedId=true|false, pseudoContainerId=<n>, pseudoChannelName=\"<text>\""
//   Ethernet:   ", protocol=<n>, debugLevel=<n>, port=<n>, ipAddress=\"<text>\", hostIp=\"<text>\""

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/messages/MessageBase.h"

class TesttoolsConfigMessage : public MessageBase {
public:
    static constexpr msgid_t MSG_ID = 147;

    // Built as MessageBase(147, 0).
    TesttoolsConfigMessage() : MessageBase(MSG_ID, 0) {}

    TesttoolsConfigMessage* clone() const override { return new TesttoolsConfigMessage(*this); }
    void print(std::ostream& stream) const override;

    uint32_t version = 1;  // 1 in every announcement
    uint32_t busId = 0;    // busid_t
    uint8_t channel = 0;   // channel or device number
    uint8_t active = 0;
    uint32_t containerId = 0;
    std::string name;
    uint16_t streamId = 0;
};

class TesttoolsSerialConfigMessage : public TesttoolsConfigMessage {
public:
    TesttoolsSerialConfigMessage* clone() const override { return new TesttoolsSerialConfigMessage(*this); }
    void print(std::ostream& stream) const override;

    uint32_t protocol = 0;  // serialproto_t of the line
};

class TesttoolsPseudoCANConfigMessage : public TesttoolsConfigMessage {
public:
    TesttoolsPseudoCANConfigMessage* clone() const override { return new TesttoolsPseudoCANConfigMessage(*this); }
    void print(std::ostream& stream) const override;

    uint32_t canId = 0;  // base CAN id of the channel
    bool extendedId = false;
    uint32_t pseudoContainerId = 0;
    std::string pseudoChannelName;
};

class TesttoolsEthernetConfigMessage : public TesttoolsConfigMessage {
public:
    TesttoolsEthernetConfigMessage* clone() const override { return new TesttoolsEthernetConfigMessage(*this); }
    void print(std::ostream& stream) const override;

    uint32_t protocol = 0;
    uint8_t debugLevel = 0;
    uint16_t port = 0;
    std::string ipAddress;
    std::string hostIp;
};

std::ostream& operator<<(std::ostream& stream, const TesttoolsConfigMessage& message);
