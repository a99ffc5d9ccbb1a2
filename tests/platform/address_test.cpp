// MAC addresses and the IPv4 address printer of the utility layer.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sstream>
#include <string>

#include "platform/util/InAddr.h"
#include "platform/util/MacAddr.h"

namespace {
// Goes through print(), so the comparisons cover the printed form: lower case, two digits per
// byte, colons.
std::string printedMac(const macaddr_t& mac) {
    std::ostringstream out;
    mac.print(out);
    return out.str();
}
}  // namespace

TEST(MacAddr, ReadsTheWrittenForms) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // Groups may be split by colons or by dashes, and a single digit stands for a whole byte: 0:1
    // prints as 00:01. Without separators all twelve digits are needed. Blanks around the address
    // are skipped.
    const Case cases[] = {
        {"00:1A:2b:3C:4d:5E", "00:1a:2b:3c:4d:5e"}, {"00-1a-2b-3c-4d-5e", "00:1a:2b:3c:4d:5e"},
        {"001a2b3c4d5e", "00:1a:2b:3c:4d:5e"},      {"0:1:2:3:4:56", "00:01:02:03:04:56"},
        {"ff:ff:ff:ff:ff:ff", "ff:ff:ff:ff:ff:ff"}, {" \t01:02:03:04:05:06\n", "01:02:03:04:05:06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        macaddr_t mac;
        ASSERT_TRUE(mac.parse(c.text.c_str(), c.text.size()));
        EXPECT_EQ(printedMac(mac), c.printed);
        EXPECT_EQ(mac.reserved[0], 0);
        EXPECT_EQ(mac.reserved[1], 0);
    }
}

TEST(MacAddr, RefusesOtherTextsAndKeepsItsValue) {
    // Separators may not be mixed, doubled or left at the end, and blanks inside are refused. The
    // last text is given its length of 19, because otherwise the string would end at the zero and
    // be a valid address.
    const std::string cases[] = {"",
                                 "00:11:22:33:44",
                                 "00:11:22:33:44:55:66",
                                 "00:11:22:33:44:5g",
                                 "000:11:22:33:44:55",
                                 "00:11-22:33:44:55",
                                 "00::22:33:44:55",
                                 "00:11:22:33:44:55:",
                                 "001a2b3c4d5",
                                 "001a2b3c4d5e6f",
                                 "00 11 22 33 44 55",
                                 std::string("00:11:22:33:44:55\0x", 19)};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        macaddr_t mac;
        // Loads a known address first, so that a refused text which had already changed some bytes
        // would show.
        ASSERT_TRUE(mac.parse("01:02:03:04:05:06", 17));
        EXPECT_FALSE(mac.parse(text.c_str(), text.size()));
        EXPECT_EQ(printedMac(mac), "01:02:03:04:05:06");
    }
    macaddr_t mac;
    EXPECT_FALSE(mac.parse(nullptr, 0));
}

TEST(MacAddr, OnlyTheGivenLengthIsRead) {
    const char text[] = "00:11:22:33:44:55:66";
    macaddr_t mac;
    // 17 characters are exactly six groups; reading on to the zero would find a seventh and refuse
    // the text.
    ASSERT_TRUE(mac.parse(text, 17));
    EXPECT_EQ(printedMac(mac), "00:11:22:33:44:55");
}

TEST(MacAddr, PrintingLeavesTheStreamFlags) {
    macaddr_t mac;
    ASSERT_TRUE(mac.parse("0a:0b:0c:0d:0e:0f", 17));
    std::ostringstream out;
    out << std::dec;
    // The 10 after the address shows the base: it would print as "a" if print() left the stream in
    // hexadecimal.
    mac.print(out) << " " << 10;
    EXPECT_EQ(out.str(), "0a:0b:0c:0d:0e:0f 10");
}

TEST(InAddrPrinter, WritesDottedDecimal) {
    in_addr address{};
    address.s_addr = ::inet_addr("192.168.1.10");
    std::ostringstream out;
    // The address ignores the caller's hexadecimal setting and also leaves it in place, so 255
    // still prints as ff.
    out << std::hex << address << " " << 255;
    EXPECT_EQ(out.str(), "192.168.1.10 ff");
    // With all bits set, the expected text is the same in either byte order.
    address.s_addr = 0xFFFFFFFF;
    std::ostringstream all;
    all << address;
    EXPECT_EQ(all.str(), "255.255.255.255");
}
