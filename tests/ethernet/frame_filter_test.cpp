// Frame filters: the entry-list parsers with their lenient reading and wildcards, the filter
// switch, the mask a filter element commits, and the printed forms.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "ethernet/EthFileFixture.h"
#include "ethernet/FrameFilter.h"
#include "support/OutputCapture.h"

namespace {
using Entry64 = filter_t<unsigned long long>::data_t;
using Entry16 = filter_t<unsigned short>::data_t;
constexpr unsigned long long kAll = 0xFFFFFFFFFFFFFFFFULL;
constexpr unsigned long long kMac = 0x0000FFFFFFFFFFFFULL;

bool parseText(AbstractParser& parser, const std::string& text) {
    return parser.parse(utf8ToXml(text).c_str());
}

macIpEntries_t macEntries(const std::string& text) {
    macIpEntries_t list;
    MACListParser parser(&list);
    EXPECT_TRUE(parseText(parser, text));
    return list;
}

macIpEntries_t ipEntries(const std::string& text) {
    macIpEntries_t list;
    IPListParser parser(&list);
    EXPECT_TRUE(parseText(parser, text));
    return list;
}

std::string entries(const macIpEntries_t& list) {
    std::ostringstream out;
    out << std::hex;
    for (const Entry64& e : list) out << "{" << e.value << "," << e.mask << "}";
    return out.str();
}

std::string entries(const vlanPortEntries_t& list) {
    std::ostringstream out;
    for (const Entry16& e : list) out << "{" << e.value << "," << e.mask << "}";
    return out.str();
}
}  // namespace

TEST(FilterActiveParser, TrueFalseInAnyCaseOrADecimalNumber) {
    struct Case {
        const char* text;
        bool accepted;
        unsigned short stored;
    } cases[] = {
        {"true", true, 0x000F}, {"TRUE", true, 0x000F}, {"tRuE", true, 0x000F}, {"false", true, 0},
        {"FALSE", true, 0},     {"7", true, 7},         {"0", true, 0},         {"65535", true, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned short target = 0x1234;
        FilterActiveParser parser(&target);
        EXPECT_EQ(parseText(parser, c.text), c.accepted);
        EXPECT_EQ(target, c.stored);
    }
    for (const char* rejected : {"yes", "", "65536", "on"}) {
        SCOPED_TRACE(rejected);
        unsigned short target = 0;
        FilterActiveParser parser(&target);
        EXPECT_FALSE(parseText(parser, rejected));
    }
}

TEST(MACListParser, ItemsAtWhiteSpaceColonsRemovedHexadecimalValue) {
    // Two blanks, a tab and a line end separate the items.
    EXPECT_EQ(entries(macEntries("001122334455  00:11:22:33:44:55\t\n0x00aabbccddee")),
              "{1122334455,ffffffffffff}{1122334455,ffffffffffff}{aabbccddee,ffffffffffff}");
    // Colons are only removed: every octet needs two digits.
    EXPECT_EQ(entries(macEntries("1:2:3:4:5:6")), "{123456,ffffffffffff}");
    // Reading stops at the first character that is no hex digit.
    EXPECT_EQ(entries(macEntries("00-11-22-33-44-55")), "{0,ffffffffffff}");
    EXPECT_EQ(entries(macEntries("zz")), "{0,ffffffffffff}");
    // An overflowing number gives all ones.
    EXPECT_EQ(macEntries("FFFFFFFFFFFFFFFFFFFF").at(0).value, kAll);
    EXPECT_TRUE(macEntries("").empty());
    EXPECT_TRUE(macEntries(" \n\t ").empty());
}

TEST(MACListParser, EachStarIsOneWildcardDigit) {
    struct Case {
        const char* item;
        unsigned long long value;
        unsigned long long mask;
    } cases[] = {
        {"00:11:22:33:44:*5", 0x001122334405ULL, 0xFFFFFFFFFF0FULL},
        {"00:1b:21:**:**:**", 0x001B21000000ULL, 0xFFFFFF000000ULL},
        // Nine digits: the wildcards no longer line up with the value.
        {"00:1b:21:*:*:*", 0x001B21000ULL, 0xFFFFFF000FFFULL},
        {"************", 0, 0},
        // A '*' after the twelfth digit clears nothing.
        {"0011223344556*", 0x00112233445560ULL, kMac},
        {"*", 0, 0x0FFFFFFFFFFFULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        macIpEntries_t list = macEntries(c.item);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].value, c.value);
        EXPECT_EQ(list[0].mask, c.mask);
    }
}

TEST(IPListParser, DottedOctetsWithWildcardOctets) {
    EXPECT_EQ(entries(ipEntries("192.168.1.10 10.*.*.*")), "{c0a8010a,ffffffffffffffff}{a000000,ffffffffff000000}");
    struct Case {
        const char* item;
        unsigned long long value;
        unsigned long long mask;
    } cases[] = {
        {"10.0.0.1", 0x0A000001ULL, kAll},
        {"192.168.*.*", 0xC0A80000ULL, 0xFFFFFFFFFFFF0000ULL},
        {"7", 0x07ULL, kAll},
        {"1.2.3.4.5", 0x0102030405ULL, kAll},
        // A segment holding '*' is a wildcard octet, its digits still form the value.
        {"1*.0.0.1", 0x0A000001ULL, 0xFFFFFFFF00FFFFFFULL},
        // Only the low 8 bits of an octet are kept.
        {"300.1.1.1", 0x2C010101ULL, kAll},
        // Empty segments count.
        {"1..2", 0x010002ULL, kAll},
        // More than eight segments shift the first ones out.
        {"1.2.3.4.5.6.7.8.9", 0x0203040506070809ULL, kAll},
        {"*.*.*.*.*.*.*.*.*", 0, 0},
        // An IPv6 text is one segment.
        {"fe80::1", 0, kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        macIpEntries_t list = ipEntries(c.item);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].value, c.value);
        EXPECT_EQ(list[0].mask, c.mask);
    }
}

TEST(VlanAndPortListParsers, NumbersInCNotationTruncatedTo16Bits) {
    vlanPortEntries_t vlans;
    VLANIdListParser vlanParser(&vlans);
    EXPECT_TRUE(parseText(vlanParser, "100 0x64 0144 70000"));
    EXPECT_EQ(entries(vlans), "{100,65535}{100,65535}{100,65535}{4464,65535}");

    vlanPortEntries_t ports;
    PortListParser portParser(&ports);
    EXPECT_TRUE(parseText(portParser, "13400 * abc 0xFFFF"));
    EXPECT_EQ(entries(ports), "{13400,65535}{0,65535}{0,65535}{65535,65535}");
}

TEST(ListParsers, EachRunAppendsToWhatTheListHolds) {
    macIpEntries_t list{{1, 2}};
    MACListParser parser(&list);
    EXPECT_TRUE(parser.clearTarget());
    EXPECT_TRUE(parseText(parser, "000000000003"));
    EXPECT_TRUE(parseText(parser, "000000000004 000000000005"));
    EXPECT_EQ(entries(list), "{1,2}{3,ffffffffffff}{4,ffffffffffff}{5,ffffffffffff}");
}

TEST(ListParsers, DebugLinesFromLevel1) {
    macIpEntries_t macs, ips;
    vlanPortEntries_t vlans, ports;
    unsigned short active = 0;
    MACListParser mac(&macs);
    IPListParser ip(&ips);
    VLANIdListParser vlan(&vlans);
    PortListParser port(&ports);
    FilterActiveParser filterActive(&active);
    {
        CaptureStdout out;
        parseText(mac, "aa");
        parseText(filterActive, "true");
        EXPECT_EQ(out.text(), "");
    }
    DebugLevel debug(1);
    CaptureStdout out;
    parseText(mac, "00:11 22");
    parseText(ip, "10.0.0.1");
    parseText(vlan, "5 6");
    parseText(port, "80");
    parseText(filterActive, "TRUE");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "[DEBUG] EthFilter::parse() virtual bool MACListParser::parse(const XMLCh*)()",
                               "[DEBUG] EthFilter::parse() virtual bool MACListParser::parse(const XMLCh*): 00:11",
                               "[DEBUG] EthFilter::parse() virtual bool MACListParser::parse(const XMLCh*): 22",
                               "[DEBUG] EthFilter::parse() virtual bool IPListParser::parse(const XMLCh*): 10.0.0.1",
                               "[DEBUG] EthFilter::parse() virtual bool VLANIdListParser::parse(const XMLCh*): 5",
                               "[DEBUG] EthFilter::parse() virtual bool VLANIdListParser::parse(const XMLCh*): 6",
                               "[DEBUG] EthFilter::parse() virtual bool PortListParser::parse(const XMLCh*): 80",
                               "[DEBUG] EthFilter::parse() virtual bool FilterActiveParser::parse(const XMLCh*)(TRUE)",
                           }));
}

TEST(FilterCommit, OneMaskBitPerEntryWhenSwitchedOn) {
    struct Case {
        uint16_t scratch;
        std::size_t entries;
        uint16_t mask;
    } cases[] = {
        {0x000F, 3, 0x0007}, {0, 3, 0},       {0x000F, 0, 0},       {1, 1, 0x0001},       {7, 15, 0x7FFF},
        {7, 16, 0xFFFF},     {7, 17, 0xFFFF}, {0x000F, 40, 0xFFFF}, {0xFFFF, 64, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(eth_filter::committedMask(c.scratch, c.entries), c.mask);
    }
}

TEST(FilterCommit, FilterTakesTheScratchListWhole) {
    filter_t<unsigned long long> filter;
    filter.data = {{9, 9}};
    macIpEntries_t scratch = {{1, kMac}, {2, kMac}, {3, kMac}};
    eth_filter::commitFilter(filter, scratch, 0x000F, false);
    EXPECT_EQ(filter.active, 0x0007);
    EXPECT_FALSE(filter.whitelist);
    EXPECT_EQ(entries(filter.data), "{1,ffffffffffff}{2,ffffffffffff}{3,ffffffffffff}");
    EXPECT_TRUE(scratch.empty());

    // Switched off: the entries remain, the mask is 0.
    vlanPortEntries_t vlans(20, Entry16{100, 0xFFFF});
    filter_t<unsigned short> vlan;
    eth_filter::commitFilter(vlan, vlans, 0, true);
    EXPECT_EQ(vlan.active, 0);
    EXPECT_TRUE(vlan.whitelist);
    EXPECT_EQ(vlan.data.size(), 20u);
}

TEST(FilterPrinter, DefaultsAndPlainEntries) {
    std::ostringstream out;
    out << filter_t<unsigned long long>();
    EXPECT_EQ(out.str(), "active=0x   0, whitelist=0, data=()");

    filter_t<unsigned long long> mac;
    mac.active = 0x0003;
    mac.whitelist = true;
    mac.data = macEntries("00:11:22:33:44:55 00:11:22:33:44:56");
    std::ostringstream plain;
    plain << mac;
    EXPECT_EQ(plain.str(),
              "active=0x   3, whitelist=1, data=(73588229205/281474976710655,73588229206/281474976710655)");
}

TEST(FilterPrinter, EntryFormFromTheCallersFlagsWhichAreRestored) {
    filter_t<unsigned short> vlan;
    vlan.active = 1;
    vlan.whitelist = true;
    vlan.data = {{100, 0xFFFF}};
    std::ostringstream colon;
    colon << std::hex << std::showpoint;
    const std::ios_base::fmtflags flags = colon.flags();
    colon << vlan;
    EXPECT_EQ(colon.str(), "active=0x   1, whitelist=1, data=(00:64/ff:ff)");
    EXPECT_EQ(colon.flags(), flags);

    filter_t<unsigned long long> ip;
    ip.data = ipEntries("192.168.*.*");
    std::ostringstream dotted;
    dotted << std::showpoint << std::boolalpha << std::setfill('*');
    dotted << ip << " " << 10;
    // The mask field is padded with the stream's fill, the whitelist flag follows boolalpha.
    EXPECT_EQ(dotted.str(),
              "active=0x***0, whitelist=false, data=(0.0.0.0.192.168.0.0/255.255.255.255.255.255.0.0) 10");
    EXPECT_EQ(dotted.fill(), '*');
}

TEST(EntryListPrinter, ParenthesesAndTheCallersBase) {
    macIpEntries_t list = macEntries("001122334455");
    std::ostringstream colon;
    colon << std::hex << std::showpoint << list;
    EXPECT_EQ(colon.str(), "(00:00:00:11:22:33:44:55/00:00:ff:ff:ff:ff:ff:ff)");

    std::ostringstream plainHex;
    plainHex << std::hex << ipEntries("10.0.0.1 10.0.0.2");
    EXPECT_EQ(plainHex.str(), "(a000001/ffffffffffffffff,a000002/ffffffffffffffff)");

    std::ostringstream dotted;
    dotted << std::showpoint << ipEntries("10.*.0.1");
    EXPECT_EQ(dotted.str(), "(0.0.0.0.10.0.0.1/255.255.255.255.255.0.255.255)");

    std::ostringstream empty;
    empty << macIpEntries_t();
    EXPECT_EQ(empty.str(), "()");
}
