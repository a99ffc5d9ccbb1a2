// Normalised text of IPv6 addresses.

#include <gtest/gtest.h>

#include <string>

#include "platform/util/NetUtil.h"

// Checks that ipNormalize() rewrites a valid IPv6 address in lower case with its longest run of
// zero groups as ::, and hands other text back as it came.
TEST(IpNormalize, Ipv6AddressesTakeTheirShortestForm) {
    struct Case {
        std::string text;
        std::string normalised;
    };
    // Of two equally long runs the first is shortened; otherwise the longer one wins, so
    // 1:0:0:2:0:0:0:3 becomes 1:0:0:2::3.
    const Case cases[] = {
        {"::1", "::1"},
        {"0:0:0:0:0:0:0:1", "::1"},
        {"0:0:0:0:0:0:0:0", "::"},
        {"2001:DB8:0:0:0:0:0:1", "2001:db8::1"},
        {"2001:0db8:0000:0000:0001:0000:0000:0001", "2001:db8::1:0:0:1"},
        {"FD00::00E9", "fd00::e9"},
        {"fe80:0:0:0:0:0:0:1", "fe80::1"},
        {"1:0:0:2:0:0:0:3", "1:0:0:2::3"},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ipNormalize(c.text), c.normalised);
    }
}

TEST(IpNormalize, OtherTextsAreReturnedUnchanged) {
    // The explicit length 7 keeps the part behind the NUL.
    const std::string cases[] = {"",     "192.168.1.1", "300.1.1.1", "fe80::1%eth0", " ::1",
                                 "::1 ", "1:2:3",       "::g",       "hello",        std::string("::1\0::2", 7)};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ipNormalize(text), text);
    }
}
