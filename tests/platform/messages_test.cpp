// The process-bus messages this library builds: ids, fields, copies and ownership.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "platform/messages/MessageBase.h"
#include "platform/messages/OnlineStreamingConfigMessage.h"
#include "platform/messages/TTYTraceMessage.h"
#include "platform/messages/TesttoolsConfigMessage.h"

namespace {

// Pins down the message classes at compile time and at run time. The static assertions fix the
// class hierarchy and the exact types of the listed fields, so a change there stops the build
// before a test runs. The tests then fill messages, copy them through references to their bases
// and stream them into string streams, comparing the results. They share no messages: a test
// builds its own, and a clone goes to a unique_ptr that deletes it through a base.
static_assert(std::has_virtual_destructor_v<MessageBase>, "messages are deleted through their base");
static_assert(std::is_base_of_v<MessageBase, TesttoolsConfigMessage>, "announcement is a message");
static_assert(std::is_base_of_v<TesttoolsConfigMessage, TesttoolsSerialConfigMessage> &&
                  std::is_base_of_v<TesttoolsConfigMessage, TesttoolsPseudoCANConfigMessage> &&
                  std::is_base_of_v<TesttoolsConfigMessage, TesttoolsEthernetConfigMessage>,
              "variants are announcements");
static_assert(sizeof(MessageBase::portDirection_t) == 4, "32-bit direction");
// channel and active are single bytes, which an output stream writes as characters, so a printer
// has to widen them first. PrinterWritesOneLineAndKeepsTheStream relies on that with channel 12.
static_assert(std::is_same_v<decltype(TesttoolsConfigMessage::version), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::busId), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::channel), uint8_t> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::active), uint8_t> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::containerId), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::name), std::string> &&
                  std::is_same_v<decltype(TesttoolsConfigMessage::streamId), uint16_t>,
              "announcement fields");
static_assert(std::is_same_v<decltype(TesttoolsSerialConfigMessage::protocol), uint32_t>, "serial field");
static_assert(std::is_same_v<decltype(TesttoolsPseudoCANConfigMessage::canId), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsPseudoCANConfigMessage::extendedId), bool> &&
                  std::is_same_v<decltype(TesttoolsPseudoCANConfigMessage::pseudoContainerId), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsPseudoCANConfigMessage::pseudoChannelName), std::string>,
              "pseudo-CAN fields");
static_assert(std::is_same_v<decltype(TesttoolsEthernetConfigMessage::protocol), uint32_t> &&
                  std::is_same_v<decltype(TesttoolsEthernetConfigMessage::debugLevel), uint8_t> &&
                  std::is_same_v<decltype(TesttoolsEthernetConfigMessage::port), uint16_t> &&
                  std::is_same_v<decltype(TesttoolsEthernetConfigMessage::ipAddress), std::string> &&
                  std::is_same_v<decltype(TesttoolsEthernetConfigMessage::hostIp), std::string>,
              "Ethernet fields");
static_assert(std::is_same_v<decltype(OnlineStreamingConfigMessage::StreamingChannelConfig::busId), uint32_t> &&
                  std::is_same_v<decltype(OnlineStreamingConfigMessage::StreamingChannelConfig::channel), uint8_t> &&
                  std::is_same_v<decltype(OnlineStreamingConfigMessage::StreamingChannelConfig::active), uint8_t> &&
                  std::is_same_v<decltype(OnlineStreamingConfigMessage::streamId), uint16_t>,
              "streaming fields");

TEST(Messages, EveryAnnouncementIsMessage147WithValue0AndVersion1) {
    TesttoolsConfigMessage plain;
    TesttoolsSerialConfigMessage serial;
    TesttoolsPseudoCANConfigMessage pseudo;
    TesttoolsEthernetConfigMessage ethernet;
    // The four addresses have different pointer types and a braced list needs one common type,
    // hence the cast on each element. Reading through the base shows that the variants keep the
    // id, value and version of the plain announcement.
    for (const TesttoolsConfigMessage* m :
         {static_cast<const TesttoolsConfigMessage*>(&plain), static_cast<const TesttoolsConfigMessage*>(&serial),
          static_cast<const TesttoolsConfigMessage*>(&pseudo), static_cast<const TesttoolsConfigMessage*>(&ethernet)}) {
        EXPECT_EQ(m->getMsgId(), 147);
        EXPECT_EQ(m->getValue(), 0u);
        EXPECT_EQ(m->version, 1u);
    }
    // Both halves of the value are non-zero and differ, so a value cut to 32 bits would come back
    // as 0x55667788 and fail the comparison.
    MessageBase base(42, 0x1122334455667788ULL);
    EXPECT_EQ(base.getMsgId(), 42);
    EXPECT_EQ(base.getValue(), 0x1122334455667788ULL);
}

TEST(Messages, PortDirectionValuesAndPrinter) {
    EXPECT_EQ(MessageBase::in, 1u);
    EXPECT_EQ(MessageBase::out, 2u);
    std::ostringstream in, out, zero;
    in << MessageBase::in;
    out << MessageBase::out;
    // 0 is neither in nor out. The printer's words for it are left open, but they must not end or
    // break the line.
    zero << static_cast<MessageBase::portDirection_t>(0);
    EXPECT_FALSE(in.str().empty());
    EXPECT_FALSE(out.str().empty());
    EXPECT_NE(in.str(), out.str());
    EXPECT_EQ(zero.str().find('\n'), std::string::npos);
}

TEST(Messages, CloneCopiesTheWholeMessage) {
    // busId 19, channel 3, containerId 77, streamId 11307, protocol 8, debugLevel 2 and port 5 all
    // differ, so a clone that swaps two of them is noticed.
    TesttoolsEthernetConfigMessage e;
    e.busId = 19;
    e.channel = 3;
    e.active = 1;
    e.containerId = 77;
    e.name = "spy3";
    e.streamId = 11307;
    e.protocol = 8;
    e.debugLevel = 2;
    e.port = 5;
    e.ipAddress = "10.0.0.1";
    e.hostIp = "10.0.0.2";
    // clone() is called through MessageBase, so only a virtual call can yield the derived object.
    // The caller owns the result, and the unique_ptr deletes it through MessageBase, which relies
    // on the virtual destructor.
    std::unique_ptr<MessageBase> copy(static_cast<const MessageBase&>(e).clone());
    // A clone cut down to one of its bases makes this cast null, and the assertion ends the test
    // before the fields are read.
    auto* c = dynamic_cast<TesttoolsEthernetConfigMessage*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getMsgId(), 147);
    EXPECT_EQ(c->version, 1u);
    EXPECT_EQ(c->busId, 19u);
    EXPECT_EQ(c->channel, 3);
    EXPECT_EQ(c->active, 1);
    EXPECT_EQ(c->containerId, 77u);
    EXPECT_EQ(c->name, "spy3");
    EXPECT_EQ(c->streamId, 11307);
    EXPECT_EQ(c->protocol, 8u);
    EXPECT_EQ(c->debugLevel, 2);
    EXPECT_EQ(c->port, 5);
    EXPECT_EQ(c->ipAddress, "10.0.0.1");
    EXPECT_EQ(c->hostIp, "10.0.0.2");

    TesttoolsPseudoCANConfigMessage p;
    p.canId = 0x700;
    p.extendedId = true;
    p.pseudoContainerId = 9;
    p.pseudoChannelName = "noChannel";
    // Called on a TesttoolsConfigMessage, clone() must give something a unique_ptr of that type
    // accepts, so its result type there is narrower than MessageBase.
    std::unique_ptr<TesttoolsConfigMessage> pc(static_cast<const TesttoolsConfigMessage&>(p).clone());
    auto* q = dynamic_cast<TesttoolsPseudoCANConfigMessage*>(pc.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->canId, 0x700u);
    EXPECT_TRUE(q->extendedId);
    EXPECT_EQ(q->pseudoContainerId, 9u);
    EXPECT_EQ(q->pseudoChannelName, "noChannel");

    TesttoolsSerialConfigMessage s;
    s.protocol = 3;
    std::unique_ptr<TesttoolsConfigMessage> sc(s.clone());
    ASSERT_NE(dynamic_cast<TesttoolsSerialConfigMessage*>(sc.get()), nullptr);
    EXPECT_EQ(static_cast<TesttoolsSerialConfigMessage*>(sc.get())->protocol, 3u);
}

TEST(Messages, PrinterWritesOneLineAndKeepsTheStream) {
    TesttoolsSerialConfigMessage s;
    s.name = "Serial-1";
    s.channel = 12;
    std::ostringstream out;
    // The stream is set to hexadecimal on purpose. Channel 12 must still appear as 12 and not as
    // c, and the last check wants hexadecimal still set, so the printer has to choose its own base
    // and put the old one back.
    out << std::hex;
    out << static_cast<const TesttoolsConfigMessage&>(s);
    EXPECT_TRUE(out.good());
    EXPECT_EQ(out.str().find('\n'), std::string::npos);
    EXPECT_NE(out.str().find("Serial-1"), std::string::npos);
    EXPECT_NE(out.str().find("12"), std::string::npos);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::hex);
}

TEST(Messages, OnlineStreamingStartsEmpty) {
    OnlineStreamingConfigMessage m;
    EXPECT_TRUE(m.channels.empty());
    EXPECT_EQ(m.streamName, "");
    EXPECT_EQ(m.streamId, 0);
}

TEST(Messages, TTYProtocolNames) {
    EXPECT_EQ(TTYTraceMessage::TTY_PROTO_NONE, 0u);
    EXPECT_EQ(TTYTraceMessage::TTY_PROTO_QXDM, 1u);
    EXPECT_EQ(TTYTraceMessage::TTY_PROTO_ANDROIDGW, 2u);
    EXPECT_EQ(TTYTraceMessage::TTY_PROTO_QXDM_BIN, 3u);
    for (uint32_t v = 0; v < 4; ++v) {
        const char* name = TTYTraceMessage::getTTYprotoname(static_cast<TTYTraceMessage::ttyproto_t>(v));
        ASSERT_NE(name, nullptr) << v;
        EXPECT_STRNE(name, "") << v;
    }
    // 4 is the first value past the last enumerator. It gives a null pointer and no placeholder
    // text, so a caller has to test the result before printing it.
    EXPECT_EQ(TTYTraceMessage::getTTYprotoname(static_cast<TTYTraceMessage::ttyproto_t>(4)), nullptr);
}

}  // namespace
