// The Ethernet interface file: interface setup, keep-awake groups, logging channels with their
// addresses, DLT settings and filter entry texts, the trace-stream announcements and the dump,
// read against the sample schema etc/Ethernet.xsd. Missing and empty files (default copies from
// the fixed directory) are in ethernet_config_file_private.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ethernet/EthFileFixture.h"
#include "ethernet/EthernetConfigFile.h"
#include "framework/XmlText.h"
#include "support/DebugLevel.h"

namespace {
// Writes small Ethernet.xml bodies, constructs an EthernetConfigFile from each and checks its
// records, log lines, announcements and dump. Most tests go through read(), which writes the body
// and then constructs the object; readChannel() narrows this to the record of a single channel.
// Each construction replaces outLines and errLines, so expectQuiet() and the log checks speak of
// the latest read. Rejected input is compared by expectDefaults() with the state of a cleared
// object. The keyword parsers are also run without a file, through runParser().
const std::string kInvalidLine =
    "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Ethernet.xml\", using defaults";
const std::vector<std::string> kInvalidList = {"Invalid configuration file, using defaults"};
const std::string kDumpHead = "[INFO] ==================== Ethernet configuration ==================";
const std::string kDumpTail = "[INFO] ==================== End of configuration ====================";

// A channel record's printed form with the per-channel defaults, for dump expectations.
std::string defaultRecord(unsigned channel, bool active) {
    // Only the number and the active flag vary; the other fields are the values a channel gets
    // when its elements are left out. A change to a default has to be made here and in
    // ChannelWithoutElementsHasThePerChannelDefaults.
    return "channelID=" + std::to_string(channel) +
           ", device=\"eth1\", protocol=0, ip=\"192.168.1.101\", port=851, name=\"Ethernet\", active=" +
           (active ? "1" : "0") +
           ", debugLevel=2, hostIp=\"191.168.1.233\", hostMask=\"255.255.255.0\", gateway=\"\", "
           "AUTOSARVersion=\"4.0\", DLTVersion=1, ECUID=\"NEW\", containerID=4294967295, timeout=30, "
           "traceStatus=1, vlan=0, vlanID=1, DLTVerboseMode=1";
}

// The read() declared here hides the fixture's read<File>() by name, so tests of this class get
// the version that keeps standard output and standard error apart. That split matters because
// rejected keywords are reported on standard error and the closing message on standard output.
class EthernetFileTest : public ClassFileTest {
protected:
    void SetUp() override { use(ETHERNET_CLASS); }

    // An "EthernetChannel" record around inner (in place of the fixture's "Channel").
    static std::string channel(const std::string& inner) { return "<EthernetChannel>" + inner + "</EthernetChannel>"; }

    // Writes the instance with this body and reads it; the output goes to outLines/errLines.
    std::unique_ptr<EthernetConfigFile> read(const std::string& body, const std::string& attributes = "") {
        write(body, attributes);
        return readWritten();
    }
    // For tests that have put the instance in place themselves, for example with
    // config.copySample(). The constructor does the reading and the logging, so both captures must
    // be open before the object is made.
    std::unique_ptr<EthernetConfigFile> readWritten() {
        CaptureStderr err;
        CaptureStdout out;
        auto file = std::make_unique<EthernetConfigFile>();
        outLines = out.lines();
        errLines = err.lines();
        return file;
    }
    // Reads a file of one channel and returns its record.
    ethernetConfig_t readChannel(const std::string& inner) {
        // The body may hold settings of one channel only, since the record count is checked. The
        // file must also be valid, so every caller checks in passing that its input is not
        // rejected.
        std::unique_ptr<EthernetConfigFile> file = read(channel(inner));
        EXPECT_TRUE(file->valid);
        EXPECT_EQ(file->configs.size(), 1u);
        // The EXPECT lines above do not stop the function, and fatal assertions cannot be used
        // where a value is returned. An empty list therefore gives a default record here, because
        // front() on an empty vector is undefined.
        return file->configs.empty() ? ethernetConfig_t() : file->configs.front();
    }
    void expectQuiet() {
        // The message after << is evaluated only when the check fails, which means there is a
        // line, so front() is not called on an empty vector.
        EXPECT_TRUE(outLines.empty()) << outLines.front();
        EXPECT_TRUE(errLines.empty()) << errLines.front();
    }
    // The state every rejected file must end in: not valid, all lists empty, the interface setup
    // back at its default and no announcements. A new member that the file fills should be checked
    // here too.
    void expectDefaults(const EthernetConfigFile& file) {
        EXPECT_FALSE(file.valid);
        EXPECT_TRUE(file.configs.empty());
        EXPECT_TRUE(file.filters.empty());
        EXPECT_TRUE(file.ownMacFiltered.empty());
        EXPECT_TRUE(file.keepAwakeConfig.groups.empty());
        EXPECT_TRUE(file.keepAwakeConfig.channels.empty());
        EXPECT_EQ(file.ethInterfaceSetup, EthernetConfigFile::ETH_SETUP_ETH0_ETH1);
        EXPECT_TRUE(file.getTesttoolsConfig().empty());
        EXPECT_EQ(*file.fileLines, kInvalidList);
        // The exact text also shows that no channel or keep-awake line is printed and that the
        // archive name is empty.
        EXPECT_EQ(dump(file), kDumpHead + "\n[INFO] backup archive: \n" + kDumpTail + "\n");
    }

    std::vector<std::string> outLines;
    std::vector<std::string> errLines;
};

// The announcements are kept as pointers to a base type, so the Ethernet fields need a cast. A bad
// index throws from at() and a wrong type throws below; the test framework reports either as a
// failure of the running test. The reference points into the messages held by file, so file must
// outlive it.
const TesttoolsEthernetConfigMessage& ethernetMessage(const EthernetConfigFile& file, size_t i) {
    const TesttoolsEthernetConfigMessage* m =
        dynamic_cast<const TesttoolsEthernetConfigMessage*>(file.getTesttoolsConfig().at(i));
    if (!m) throw std::runtime_error("not an Ethernet announcement");
    return *m;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The sample file

TEST_F(EthernetFileTest, SampleInterfaceSetupAndAnnouncements) {
    // What the dump (the golden one) does not show.
    config.copySample("Ethernet.xml");
    std::unique_ptr<EthernetConfigFile> file = readWritten();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->ethInterfaceSetup, EthernetConfigFile::ETH_SETUP_ETH0_ETH1);
    // Two active channels, two announcements.
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
}

TEST_F(EthernetFileTest, DumpShowsBackupArchiveAndCountsInDecimal) {
    std::string body;
    // Eleven channels, 0 to 10, give one number that looks different in the two bases: 10 is "a"
    // in hexadecimal.
    for (int i = 0; i < 11; ++i) body += channel("<channelID>" + std::to_string(i) + "</channelID>");
    std::unique_ptr<EthernetConfigFile> file = read(body, "qvzl:backupArchive=\"backup-2026-03-01.tgz\"");
    ASSERT_TRUE(file->valid);
    std::ostringstream out;
    // The caller's stream is left in hexadecimal on purpose; print() must still write its numbers
    // in decimal.
    out << std::hex;
    file->print(out);
    std::vector<std::string> lines = splitLines(out.str());
    // Two head lines, two lines for each of the 11 channels (the record and the own-MAC line) and
    // the closing line make 25. The record of channel 10 is therefore at index 2 + 20 = 22 and its
    // own-MAC line at 23.
    ASSERT_EQ(lines.size(), 2u + 2 * 11 + 1);
    EXPECT_EQ(lines[1], "[INFO] backup archive: backup-2026-03-01.tgz");
    EXPECT_EQ(lines[2 + 2 * 10], "[INFO] Ethernet #10: " + defaultRecord(10, false));
    EXPECT_EQ(lines[3 + 2 * 10], "[INFO] own MAC is not filtered");
}

// ---------------------------------------------------------------------------------------
// Channel records

TEST_F(EthernetFileTest, ChannelWithoutElementsHasThePerChannelDefaults) {
    ethernetConfig_t c = readChannel("");
    expectQuiet();
    EXPECT_EQ(c.channelID, 0);
    EXPECT_EQ(c.device, "eth1");
    EXPECT_EQ(c.protocol, 0u);
    EXPECT_EQ(c.ip, "192.168.1.101");
    EXPECT_EQ(c.port, 851);
    EXPECT_EQ(c.name, "Ethernet");
    EXPECT_FALSE(c.active);
    EXPECT_EQ(c.debugLevel, 2);
    EXPECT_EQ(c.hostIp, "191.168.1.233");
    EXPECT_EQ(c.hostMask, "255.255.255.0");
    EXPECT_EQ(c.gateway, "");
    EXPECT_EQ(c.AUTOSARVersion, "4.0");
    EXPECT_EQ(c.DLTVersion, 1);
    // All five bytes are compared, so a stray character after the name would be noticed, which a
    // string comparison would miss.
    EXPECT_EQ(std::memcmp(c.ECUID, "NEW\0\0", 5), 0);
    EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(c.timeout, 30);
    EXPECT_EQ(c.traceStatus, 1u);
    EXPECT_FALSE(c.vlan);
    EXPECT_EQ(c.vlanID, 1);
    EXPECT_TRUE(c.DLTVerboseMode);
}

TEST_F(EthernetFileTest, ChannelElementsFillTheRecord) {
    // Each value differs from the default of its field, so an element that is ignored or stored in
    // the wrong field shows up. Keep this in mind when adding a field or changing a default.
    ethernetConfig_t c = readChannel(
        "<channelID>7</channelID><name>Bench</name><active>1</active><device>eth0</device>"
        "<ip><ipv4>10.1.2.3</ipv4></ip><hostIp><ipv4>10.1.2.4</ipv4></hostIp>"
        "<hostMask><ipv4>255.255.0.0</ipv4></hostMask><gateway><ipv4>10.1.0.1</ipv4></gateway>"
        "<port>4000</port><protocol>TCPServer</protocol><timeout>-5</timeout><debugLevel>-1</debugLevel>"
        "<AUTOSARVersion>4.3</AUTOSARVersion><DLTVersion>2</DLTVersion><ECUID>GW01</ECUID>"
        "<traceStatus>off</traceStatus><DLTVerboseMode>false</DLTVerboseMode><containerID>4000000000</containerID>"
        "<vlan>true</vlan><vlanID>4094</vlanID>");
    expectQuiet();
    EXPECT_EQ(c.channelID, 7);
    EXPECT_EQ(c.name, "Bench");
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.device, "eth0");
    EXPECT_EQ(c.ip, "10.1.2.3");
    EXPECT_EQ(c.hostIp, "10.1.2.4");
    EXPECT_EQ(c.hostMask, "255.255.0.0");
    EXPECT_EQ(c.gateway, "10.1.0.1");
    EXPECT_EQ(c.port, 4000);
    EXPECT_EQ(c.protocol, 9u);
    EXPECT_EQ(c.timeout, -5);
    EXPECT_EQ(c.debugLevel, -1);
    EXPECT_EQ(c.AUTOSARVersion, "4.3");
    EXPECT_EQ(c.DLTVersion, 2);
    EXPECT_EQ(c.getECUID(), "GW01");
    EXPECT_EQ(c.traceStatus, 0u);
    EXPECT_FALSE(c.DLTVerboseMode);
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so the text has to be read
    // as unsigned.
    EXPECT_EQ(c.containerID, 4000000000u);
    EXPECT_TRUE(c.vlan);
    EXPECT_EQ(c.vlanID, 4094);
}

TEST_F(EthernetFileTest, OneByteNumbersKeepTheirLowByte) {
    // Both numbers pass the schema and are then stored in one byte without a message: 257 - 256 =
    // 1 and 300 - 256 = 44. Channel 257 therefore shares its number with channel 1.
    ethernetConfig_t c = readChannel("<channelID>257</channelID><DLTVersion>300</DLTVersion>");
    EXPECT_EQ(c.channelID, 1);
    EXPECT_EQ(c.DLTVersion, 44);
}

TEST_F(EthernetFileTest, EcuIdIsCutOrPaddedToFourCharacters) {
    struct Case {
        const char* element;
        // Four characters and the closing zero, written out so that the padding is compared as
        // well.
        char expected[5];
    };
    // An empty element and an absent one differ: the empty one clears the field to zeros, while
    // the absent one leaves "NEW".
    const Case cases[] = {
        {"<ECUID>ABCDEF</ECUID>", {'A', 'B', 'C', 'D', 0}},
        {"<ECUID>ABCD</ECUID>", {'A', 'B', 'C', 'D', 0}},
        {"<ECUID>AB</ECUID>", {'A', 'B', 0, 0, 0}},
        {"<ECUID></ECUID>", {0, 0, 0, 0, 0}},
        {"", {'N', 'E', 'W', 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        ethernetConfig_t record = readChannel(c.element);
        EXPECT_EQ(std::memcmp(record.ECUID, c.expected, 5), 0);
    }
}

TEST_F(EthernetFileTest, ProtocolKeywordsInAnyCase) {
    struct Case {
        const char* text;
        uint32_t value;
    };
    // The numbers are not consecutive: 6 is followed by 9, so a keyword's value cannot be taken
    // from its position in a list.
    const Case cases[] = {{"KDLogger", 0},  {"raw", 1},     {"UTF8", 2},     {"dlt vestra", 3},
                          {"udpserver", 4}, {"SPYMODE", 5}, {"EsoTrace", 6}, {"tcpServer", 9}};
    for (const Case& c : cases) {
        // The trace also covers the checks inside readChannel(), so a failure there names the
        // keyword.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readChannel(std::string("<protocol>") + c.text + "</protocol>").protocol, c.value);
        expectQuiet();
    }
}

// ---------------------------------------------------------------------------------------
// The three uses of "active"

TEST_F(EthernetFileTest, ChannelActiveIsTakenBeforeTheFirstFilter) {
    std::unique_ptr<EthernetConfigFile> file = read(
        // active, no filter: active
        channel("<channelID>0</channelID><active>true</active>") +
        // active, then a MAC filter whose own active is false: the channel stays active, the entries go
        channel("<channelID>1</channelID><active>true</active>"
                "<MACFilter><active>false</active><MACADDRESS>00:11:22:33:44:55</MACADDRESS></MACFilter>") +
        // no active of its own, a filter with active true: not active
        channel("<channelID>2</channelID><MACFilter><active>true</active><MACADDRESS>aa</MACADDRESS></MACFilter>") +
        // no active at all after an active channel: not active
        channel("<channelID>3</channelID>") +
        // inactive channel with an active filter
        channel("<channelID>4</channelID><active>false</active>"
                "<IPFilter><active>true</active><IPADDRESS>10.0.0.*</IPADDRESS></IPFilter>"));
    expectQuiet();
    ASSERT_TRUE(file->valid);
    // The records are in file order, while filters is looked up by channel number. The two agree
    // here because the channels are numbered 0 to 4 in order.
    ASSERT_EQ(file->configs.size(), 5u);
    EXPECT_TRUE(file->configs[0].active);
    EXPECT_TRUE(file->configs[1].active);
    EXPECT_FALSE(file->configs[2].active);
    EXPECT_FALSE(file->configs[3].active);
    EXPECT_FALSE(file->configs[4].active);
    // The entry for channel 1 exists although its one filter was inactive; at() would throw
    // otherwise.
    EXPECT_TRUE(file->filters.at(1).macFilter.empty());
    EXPECT_EQ(file->filters.at(2).macFilter, std::vector<std::string>{"aa"});
    EXPECT_EQ(file->filters.at(4).ipFilter, std::vector<std::string>{"10.0.0.*"});
    // Only the channels with an "active" of their own are announced.
    ASSERT_EQ(file->getTesttoolsConfig().size(), 2u);
    EXPECT_EQ(file->getTesttoolsConfig()[0]->channel, 0);
    EXPECT_EQ(file->getTesttoolsConfig()[1]->channel, 1);
}

TEST_F(EthernetFileTest, FilterKeepsItsEntryTextsOnlyWhenActive) {
    // The IP filter has its "active" between two addresses and keeps both, so the decision is made
    // once the whole filter is known and not entry by entry. The MAC filter has no "active" and
    // loses its entry, although the channel itself is active: the flag is not inherited.
    std::unique_ptr<EthernetConfigFile> file =
        read(channel("<channelID>5</channelID><active>true</active>"
                     "<MACFilter><MACADDRESS>00:11:22:33:44:55</MACADDRESS></MACFilter>"
                     "<IPFilter><IPADDRESS> 192.168.*.1  10.0.0.1 "
                     "</IPADDRESS><active>1</active><IPADDRESS>::1</IPADDRESS></IPFilter>"
                     "<VLANFilter><active>true</active><VLANNETWORK>0x10</VLANNETWORK><VLANNETWORK>junk</VLANNETWORK></"
                     "VLANFilter>"));
    expectQuiet();
    ASSERT_TRUE(file->valid);
    const ethernetFilter_t& f = file->filters.at(5);
    EXPECT_TRUE(f.macFilter.empty());
    // Entry texts are kept exactly as written, one per element.
    EXPECT_EQ(f.ipFilter, (std::vector<std::string>{" 192.168.*.1  10.0.0.1 ", "::1"}));
    // A VLAN entry that is not a number is kept too; reading the file does not check entry texts.
    EXPECT_EQ(f.vlanFilter, (std::vector<std::string>{"0x10", "junk"}));
    EXPECT_TRUE(file->configs[0].active);
}

TEST_F(EthernetFileTest, FilterOfTheSameKindTwiceAndAnInactiveOneLater) {
    // A later inactive filter of the same kind empties the list the earlier one filled.
    std::unique_ptr<EthernetConfigFile> file =
        read(channel("<active>true</active>"
                     "<MACFilter><active>true</active><MACADDRESS>a</MACADDRESS></MACFilter>"
                     "<MACFilter><active>true</active><MACADDRESS>b</MACADDRESS></MACFilter>"
                     "<IPFilter><active>true</active><IPADDRESS>c</IPADDRESS></IPFilter>"
                     "<IPFilter><IPADDRESS>d</IPADDRESS></IPFilter>"));
    ASSERT_TRUE(file->valid);
    // Active filters of one kind add up: "a" and "b" both stay. For the IP filters, "c" is stored
    // first and then removed by the inactive filter, whose own "d" is not stored either. The
    // channel has no channelID, so its lists are under number 0.
    EXPECT_EQ(file->filters.at(0).macFilter, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(file->filters.at(0).ipFilter.empty());
}

TEST_F(EthernetFileTest, KeepAwakeGroupsActiveAndInactive) {
    // The groups cover "active" before the numbers, after them, set to false and left out. One
    // group follows a channel, to show that groups and channels may be mixed and that the group
    // list keeps file order.
    std::unique_ptr<EthernetConfigFile> file = read(
        "<keepAwake><active>true</active><channelIDs>0 3</channelIDs></keepAwake>"
        "<keepAwake><channelIDs>5</channelIDs><channelIDs>6</channelIDs></keepAwake>"
        "<keepAwake><channelIDs>7</channelIDs><active>false</active></keepAwake>" +
        channel("<active>true</active>") + "<keepAwake><channelIDs>8</channelIDs><active>1</active></keepAwake>");
    expectQuiet();
    ASSERT_TRUE(file->valid);
    const WakeUpConfig& k = file->keepAwakeConfig;
    ASSERT_EQ(k.groups.size(), 4u);
    EXPECT_TRUE(k.groups[0].active);
    // Numbers may share one element, separated by blanks, as here, or be spread over several
    // elements, as in the next group. Both forms end in one set for the group.
    EXPECT_EQ(k.groups[0].channels, (std::set<unsigned char>{0, 3}));
    // A group without "active" is inactive, even after an active group.
    EXPECT_FALSE(k.groups[1].active);
    EXPECT_EQ(k.groups[1].channels, (std::set<unsigned char>{5, 6}));
    EXPECT_FALSE(k.groups[2].active);
    EXPECT_TRUE(k.groups[3].active);
    // The union of the active groups: 0 and 3 from the first and 8 from the last. The numbers 5, 6
    // and 7 belong to inactive groups and stay out.
    EXPECT_EQ(k.channels, (std::set<unsigned char>{0, 3, 8}));
    // A group's "active" does not reach the channels.
    EXPECT_TRUE(file->configs[0].active);
    std::vector<std::string> lines = splitLines(dump(*file));
    EXPECT_EQ(lines[2], "[INFO] Keep-Awake: active, channels: 0 3");
    EXPECT_EQ(lines[3], "[INFO] Keep-Awake: inactive, channels: 5 6");
    EXPECT_EQ(lines[4], "[INFO] Keep-Awake: inactive, channels: 7");
    EXPECT_EQ(lines[5], "[INFO] Keep-Awake: active, channels: 8");
}

// ---------------------------------------------------------------------------------------
// Per-channel values that do not carry over

TEST_F(EthernetFileTest, DltLogLevelIsTheDebugLevelOfDltChannelsOnly) {
    // For a DLT channel the log level replaces the debug level, so channel 0 gets 3 from
    // DLT_LOG_WARN and not its 9. Channel 1 is not DLT and keeps 5, and its log level must not
    // reach channel 2, which keeps 7. Channel 3 has neither and gets the default 2. Channel 4
    // shows that level 0 counts as a given level and is not taken for "none".
    std::unique_ptr<EthernetConfigFile> file =
        read(channel("<channelID>0</channelID><protocol>DLT Vestra</protocol><debugLevel>9</debugLevel>"
                     "<DLTLogLevel>DLT_LOG_WARN</DLTLogLevel>") +
             channel("<channelID>1</channelID><protocol>Raw</protocol><debugLevel>5</debugLevel>"
                     "<DLTLogLevel>dlt_log_verbose</DLTLogLevel>") +
             // A DLT channel without a log level keeps its own debug level.
             channel("<channelID>2</channelID><protocol>DLT Vestra</protocol><debugLevel>7</debugLevel>") +
             channel("<channelID>3</channelID><protocol>DLT Vestra</protocol>") +
             channel("<channelID>4</channelID><protocol>DLT Vestra</protocol><DLTLogLevel>DLT_LOG_OFF</DLTLogLevel>"));
    expectQuiet();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->configs.size(), 5u);
    EXPECT_EQ(file->configs[0].debugLevel, 3);
    EXPECT_EQ(file->configs[1].debugLevel, 5);
    EXPECT_EQ(file->configs[2].debugLevel, 7);
    EXPECT_EQ(file->configs[3].debugLevel, 2);
    EXPECT_EQ(file->configs[4].debugLevel, 0);
}

TEST_F(EthernetFileTest, DltLogLevelKeywords) {
    // The position in this list is the expected number, from 0 for DLT_LOG_OFF to 6 for
    // DLT_LOG_VERBOSE, so the order must not be changed. Some entries are in other cases because
    // the keywords are matched in any case.
    const char* levels[] = {"DLT_LOG_OFF",  "DLT_LOG_FATAL", "DLT_LOG_ERROR",  "DLT_LOG_WARN",
                            "DLT_LOG_INFO", "dlt_log_debug", "DLT_Log_Verbose"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(levels[i]);
        ethernetConfig_t c =
            readChannel(std::string("<protocol>DLT Vestra</protocol><DLTLogLevel>") + levels[i] + "</DLTLogLevel>");
        EXPECT_EQ(c.debugLevel, i);
    }
}

TEST_F(EthernetFileTest, VerboseModeAndOwnMacFilteringStartFreshInEachChannel) {
    // The first channel sets both values away from their defaults and the second sets neither. A
    // value left over from the first would show up in channel 1.
    std::unique_ptr<EthernetConfigFile> file = read(
        channel("<channelID>0</channelID><DLTVerboseMode>false</DLTVerboseMode><filterOwnMAC>true</filterOwnMAC>") +
        channel("<channelID>1</channelID>"));
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->configs.size(), 2u);
    EXPECT_FALSE(file->configs[0].DLTVerboseMode);
    EXPECT_TRUE(file->configs[1].DLTVerboseMode);
    EXPECT_TRUE(file->ownMacFiltered.at(0));
    // The map has an entry for a channel that does not mention the setting; at() would throw
    // without one.
    EXPECT_FALSE(file->ownMacFiltered.at(1));
}

TEST_F(EthernetFileTest, SameChannelNumberTwiceKeepsTheFirstFiltersUnderBoth) {
    // The record list keeps both channels, but filters and own-MAC flags are stored by number, and
    // the first entry for a number stays. The second channel's MAC address, its VLAN filter and
    // its false flag are dropped without a message; nothing is merged.
    std::unique_ptr<EthernetConfigFile> file = read(
        channel("<channelID>4</channelID><name>first</name><active>true</active><filterOwnMAC>true</filterOwnMAC>"
                "<MACFilter><active>true</active><MACADDRESS>00:00:00:00:00:01</MACADDRESS></MACFilter>") +
        channel("<channelID>4</channelID><name>second</name><active>true</active><filterOwnMAC>false</filterOwnMAC>"
                "<MACFilter><active>true</active><MACADDRESS>00:00:00:00:00:02</MACADDRESS></MACFilter>"
                "<VLANFilter><active>true</active><VLANNETWORK>9</VLANNETWORK></VLANFilter>"));
    expectQuiet();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->configs.size(), 2u);
    EXPECT_EQ(file->configs[1].name, "second");
    ASSERT_EQ(file->filters.size(), 1u);
    EXPECT_EQ(file->filters.at(4).macFilter, std::vector<std::string>{"00:00:00:00:00:01"});
    EXPECT_TRUE(file->filters.at(4).vlanFilter.empty());
    EXPECT_TRUE(file->ownMacFiltered.at(4));
    // Announcements follow the records, so a number used twice is announced twice.
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
    std::vector<std::string> lines = splitLines(dump(*file));
    // Two head lines, three lines for each channel (record, MAC filter, own MAC) and the closing
    // line make 9. Both channels print the filters found under number 4, which are those of the
    // first.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], "[INFO] MAC filter: 00:00:00:00:00:01");
    EXPECT_EQ(lines[4], "[INFO] own MAC is filtered");
    EXPECT_EQ(lines[6], "[INFO] MAC filter: 00:00:00:00:00:01");
    EXPECT_EQ(lines[7], "[INFO] own MAC is filtered");
}

// ---------------------------------------------------------------------------------------
// Addresses

TEST_F(EthernetFileTest, AddressesAsIpv4OrIpv6) {
    struct Case {
        std::string inner;
        std::string ip;
        // The expected lines on standard output, in order and complete. An empty list means the
        // address is taken, or left out, without a word.
        std::vector<std::string> log;
    };
    const std::string ipv4Error = "[ERROR] EthConfFile::endElement() invalid IPv4 address: ";
    const std::string ipv6Error = "[ERROR] EthConfFile::endElement() invalid IPv6 address: ";
    // A zero or empty address leaves the default in place silently, while a malformed one leaves
    // it with an error. The IPv4 form is strict: a leading zero, a blank or a number above 255 is
    // refused. IPv6 text is stored in its short lower-case form, so 2001:DB8:0:0:0:0:0:1 becomes
    // 2001:db8::1, and a zone such as %eth0 is refused.
    const Case cases[] = {
        {"<ip><ipv4>10.0.0.1</ipv4></ip>", "10.0.0.1", {}},
        {"<ip><ipv4>0.0.0.0</ipv4></ip>", "192.168.1.101", {}},
        {"<ip><ipv4></ipv4></ip>", "192.168.1.101", {}},
        {"<ip/>", "192.168.1.101", {}},
        {"<ip><ipv4>300.1.1.1</ipv4></ip>", "192.168.1.101", {ipv4Error + "300.1.1.1"}},
        {"<ip><ipv4>192.168.01.1</ipv4></ip>", "192.168.1.101", {ipv4Error + "192.168.01.1"}},
        {"<ip><ipv4> 10.0.0.1</ipv4></ip>", "192.168.1.101", {ipv4Error + " 10.0.0.1"}},
        {"<ip><ipv4>::1</ipv4></ip>", "192.168.1.101", {ipv4Error + "::1"}},
        {"<ip><ipv6>::1</ipv6></ip>", "::1", {}},
        {"<ip><ipv6>0:0:0:0:0:0:0:1</ipv6></ip>", "::1", {}},
        {"<ip><ipv6>2001:DB8:0:0:0:0:0:1</ipv6></ip>", "2001:db8::1", {}},
        {"<ip><ipv6>::ffff:192.0.2.1</ipv6></ip>", "::ffff:192.0.2.1", {}},
        {"<ip><ipv6>0:0:0:0:0:0:0:0</ipv6></ip>", "192.168.1.101", {}},
        {"<ip><ipv6>10.0.0.1</ipv6></ip>", "192.168.1.101", {ipv6Error + "10.0.0.1"}},
        {"<ip><ipv6>fe80::1%eth0</ipv6></ip>", "192.168.1.101", {ipv6Error + "fe80::1%eth0"}},
        // Only the first address of an address element counts.
        {"<ip><ipv4>10.0.0.1</ipv4><ipv4>10.0.0.2</ipv4></ip>",
         "10.0.0.1",
         {"[WARNING] EthConfFile::endElement() missing IPv4 address for ipv4"}},
        {"<ip><ipv6>::2</ipv6><ipv4>10.0.0.2</ipv4></ip>",
         "::2",
         {"[WARNING] EthConfFile::endElement() missing IPv4 address for ipv4"}},
        {"<ip><ipv4>10.0.0.1</ipv4><ipv6>::2</ipv6></ip>",
         "10.0.0.1",
         {"[WARNING] EthConfFile::endElement() missing IPv6 address for ipv6"}},
        {"<ip><ipv4>300.1.1.1</ipv4><ipv4>10.0.0.2</ipv4></ip>",
         "192.168.1.101",
         {ipv4Error + "300.1.1.1", "[WARNING] EthConfFile::endElement() missing IPv4 address for ipv4"}},
        // A zero address uses up the element too; an empty second one says nothing.
        {"<ip><ipv4>0.0.0.0</ipv4><ipv4>10.0.0.2</ipv4></ip>",
         "192.168.1.101",
         {"[WARNING] EthConfFile::endElement() missing IPv4 address for ipv4"}},
        {"<ip><ipv4>10.0.0.1</ipv4><ipv4></ipv4></ip>", "10.0.0.1", {}},
        // The last address element wins.
        {"<ip><ipv4>10.0.0.1</ipv4></ip><ip><ipv6>::3</ipv6></ip>", "::3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        // readChannel() also expects a valid file, so a bad address costs just that one field,
        // unlike a bad keyword, which costs the whole file.
        ethernetConfig_t record = readChannel(c.inner);
        EXPECT_EQ(record.ip, c.ip);
        EXPECT_EQ(outLines, c.log);
        EXPECT_TRUE(errLines.empty());
    }
}

TEST_F(EthernetFileTest, EachAddressElementFillsItsOwnField) {
    ethernetConfig_t c = readChannel(
        "<hostIp><ipv6>FD00::00E9</ipv6></hostIp><hostMask><ipv4>255.255.255.128</ipv4></hostMask>"
        "<gateway><ipv4>1.2.3.4</ipv4></gateway><ip><ipv4>bad</ipv4></ip>");
    EXPECT_EQ(c.ip, "192.168.1.101");
    // Stored in the short form: lower case, and 00E9 without its leading zeros.
    EXPECT_EQ(c.hostIp, "fd00::e9");
    EXPECT_EQ(c.hostMask, "255.255.255.128");
    EXPECT_EQ(c.gateway, "1.2.3.4");
    EXPECT_EQ(outLines, std::vector<std::string>{"[ERROR] EthConfFile::endElement() invalid IPv4 address: bad"});
}

// ---------------------------------------------------------------------------------------
// Trace-stream announcements

TEST_F(EthernetFileTest, OneAnnouncementPerActiveChannelInFileOrder) {
    // The numbers run 3, 1, 2 so that file order differs from numeric order, and the inactive
    // channel is in the middle. The second announcement must therefore be channel 2, at index 1,
    // with no gap for channel 1.
    std::unique_ptr<EthernetConfigFile> file =
        read(channel("<channelID>3</channelID><name>B</name><active>true</active><ip><ipv4>10.0.0.3</ipv4></ip>"
                     "<hostIp><ipv6>::9</ipv6></hostIp><port>7000</port><protocol>UDPServer</protocol>"
                     "<debugLevel>258</debugLevel><containerID>55</containerID>") +
             channel("<channelID>1</channelID><active>false</active>") +
             channel("<channelID>2</channelID><name>A</name><active>true</active><debugLevel>-1</debugLevel>"));
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->getTesttoolsConfig().size(), 2u);

    const TesttoolsEthernetConfigMessage& m = ethernetMessage(*file, 0);
    EXPECT_EQ(m.getMsgId(), 147);
    EXPECT_EQ(m.getValue(), 0u);
    EXPECT_EQ(m.version, 1u);
    EXPECT_EQ(m.busId, static_cast<uint32_t>(BUSID_ETHERNET));
    EXPECT_EQ(m.channel, 3);
    EXPECT_EQ(m.active, 1);
    EXPECT_EQ(m.containerId, 55u);
    EXPECT_EQ(m.name, "B");
    EXPECT_EQ(m.streamId, 11306);
    EXPECT_EQ(m.protocol, 4u);
    EXPECT_EQ(m.debugLevel, 2);  // low 8 bits of 258
    EXPECT_EQ(m.port, 7000);
    EXPECT_EQ(m.ipAddress, "10.0.0.3");
    EXPECT_EQ(m.hostIp, "::9");

    const TesttoolsEthernetConfigMessage& n = ethernetMessage(*file, 1);
    EXPECT_EQ(n.channel, 2);
    EXPECT_EQ(n.name, "A");
    // The debug level is sent as one byte, so -1 arrives as 255. The remaining fields of this
    // channel carry the per-channel defaults, which shows that nothing is left over from channel
    // 3.
    EXPECT_EQ(n.debugLevel, 255);
    EXPECT_EQ(n.containerId, 0xFFFFFFFFu);
    EXPECT_EQ(n.port, 851);
    EXPECT_EQ(n.ipAddress, "192.168.1.101");
    EXPECT_EQ(n.hostIp, "191.168.1.233");

    OnlineStreamingConfigMessage streaming;
    // Fills a message supplied by the caller with the stream's name and number and one entry for
    // each announcement, in the same order.
    file->getOnlineStreamingConfig(streaming);
    EXPECT_EQ(streaming.streamName, "ethernet");
    EXPECT_EQ(streaming.streamId, 11306);
    ASSERT_EQ(streaming.channels.size(), 2u);
    EXPECT_EQ(streaming.channels[0].busId, 6u);
    EXPECT_EQ(streaming.channels[0].channel, 3);
    EXPECT_EQ(streaming.channels[0].active, 1);
    EXPECT_EQ(streaming.channels[1].channel, 2);
}

TEST_F(EthernetFileTest, FileWithoutActiveChannelsStillNamesTheStream) {
    // The stream's name and number do not depend on the channels; a reader of the message gets
    // them with an empty channel list.
    std::unique_ptr<EthernetConfigFile> file = read(channel("<active>false</active>"));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->getTesttoolsConfig().empty());
    OnlineStreamingConfigMessage streaming;
    file->getOnlineStreamingConfig(streaming);
    EXPECT_TRUE(streaming.channels.empty());
    EXPECT_EQ(streaming.streamName, "ethernet");
    EXPECT_EQ(streaming.streamId, 11306);
}

TEST_F(EthernetFileTest, DeletedThroughTheTraceStreamBase) {
    config.copySample("Ethernet.xml");
    // The pointer has the base type, so reset() deletes through it. That is defined behaviour only
    // while the base destructor is virtual.
    std::unique_ptr<ITraceStreamConfigFile> file;
    {
        // The capture lasts just for the construction, which is where the file is read and
        // messages may be written.
        CaptureStdout out;
        file = std::make_unique<EthernetConfigFile>();
    }
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
    file.reset();  // the sanitizer build checks that the whole object and its messages go
}

// ---------------------------------------------------------------------------------------
// Interface setup

TEST_F(EthernetFileTest, InterfaceSetupKeywords) {
    struct Case {
        const char* text;
        EthernetConfigFile::ethInterfaceSetup_t value;
    };
    // The two settings in two spellings each; the case of the letters does not matter.
    const Case cases[] = {{"eth0", EthernetConfigFile::ETH_SETUP_ETH0},
                          {"ETH0", EthernetConfigFile::ETH_SETUP_ETH0},
                          {"eth0_eth1", EthernetConfigFile::ETH_SETUP_ETH0_ETH1},
                          {"Eth0_Eth1", EthernetConfigFile::ETH_SETUP_ETH0_ETH1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<EthernetConfigFile> file =
            read(std::string("<EthernetCommon><ethInterfaceSetup>") + c.text + "</ethInterfaceSetup></EthernetCommon>");
        expectQuiet();
        EXPECT_TRUE(file->valid);
        EXPECT_EQ(file->ethInterfaceSetup, c.value);
    }
    // Without the keyword the setup is the one with both interfaces, the same value that rejected
    // files end with.
    std::unique_ptr<EthernetConfigFile> file = read("<EthernetCommon/>");
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(file->ethInterfaceSetup, EthernetConfigFile::ETH_SETUP_ETH0_ETH1);
}

// ---------------------------------------------------------------------------------------
// Invalid files end at the defaults

TEST_F(EthernetFileTest, RejectedKeywordEndsAtTheDefaults) {
    // Everything read before the bad keyword is dropped, filters and interface setup included.
    std::unique_ptr<EthernetConfigFile> file = read(
        "<EthernetCommon><ethInterfaceSetup>eth0</ethInterfaceSetup></EthernetCommon>"
        "<keepAwake><active>true</active><channelIDs>1</channelIDs></keepAwake>" +
        channel("<channelID>1</channelID><active>true</active><filterOwnMAC>true</filterOwnMAC>"
                "<MACFilter><active>true</active><MACADDRESS>m</MACADDRESS></MACFilter>") +
        channel("<channelID>2</channelID><active>true</active><protocol>TCP</protocol>"));
    EXPECT_EQ(errLines, std::vector<std::string>{"[ERROR] read unknown Ethernet protocol: TCP"});
    EXPECT_EQ(outLines, std::vector<std::string>{kInvalidLine});
    expectDefaults(*file);
}

TEST_F(EthernetFileTest, EachRejectedTextMakesTheFileInvalid) {
    struct Case {
        std::string body;
        std::string err;
    };
    // Keywords are compared without trimming, so "KDLogger " with its trailing blank is unknown,
    // and the message repeats the blank. "eth1" is a usable device name for a channel but not an
    // interface setup.
    const Case cases[] = {
        {channel("<protocol>KDLogger </protocol>"), "[ERROR] read unknown Ethernet protocol: KDLogger "},
        {channel("<traceStatus>enabled</traceStatus>"), "[ERROR] read unknown DLT trace status: enabled"},
        {channel("<DLTLogLevel>DLT_LOG_TRACE</DLTLogLevel>"), "[ERROR] read unknown DLT log level: DLT_LOG_TRACE"},
        {"<EthernetCommon><ethInterfaceSetup>eth1</ethInterfaceSetup></EthernetCommon>",
         "[ERROR] read unknown Ethernet interface setup: eth1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::unique_ptr<EthernetConfigFile> file = read(c.body);
        EXPECT_EQ(errLines, std::vector<std::string>{c.err});
        // A rejected keyword gives one line on each stream. The schema violations in the next test
        // differ: there the details come on standard output too, ahead of the closing message.
        EXPECT_EQ(outLines, std::vector<std::string>{kInvalidLine});
        expectDefaults(*file);
    }
}

TEST_F(EthernetFileTest, SchemaViolationsMakeTheFileInvalid) {
    const std::string cases[] = {
        // numbers outside their field
        channel("<port>70000</port>"),
        channel("<timeout>ten</timeout>"),
        channel("<debugLevel>2.5</debugLevel>"),
        channel("<vlanID>x</vlanID>"),
        channel("<containerID>-1</containerID>"),
        channel("<active>yes</active>"),
        // a filter holds only its own entry element
        channel("<MACFilter><active>true</active><IPADDRESS>10.0.0.1</IPADDRESS></MACFilter>"),
        channel("<VLANFilter><MACADDRESS>a</MACADDRESS></VLANFilter>"),
        // the channel's own settings come before its filters
        channel("<MACFilter><active>true</active></MACFilter><active>true</active>"),
        // an address element holds addresses only
        channel("<ip>10.0.0.1</ip>"),
        // element not in the file's schema
        channel("<speed>100</speed>"),
        // not well-formed
        channel("<name>open"),
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        // A good active channel comes before the bad body, so there is a record and a possible
        // announcement that must be dropped again.
        std::unique_ptr<EthernetConfigFile> file = read(channel("<channelID>1</channelID><active>1</active>") + body);
        // Stops the test before front() and back() are called on an empty list.
        ASSERT_FALSE(outLines.empty());
        EXPECT_EQ(outLines.back(), kInvalidLine);
        // rfind() with position 0 can match at the start only, so this is a test for the prefix.
        // The rest of the line is the XML parser's own wording and is not compared.
        EXPECT_EQ(outLines.front().rfind("[ERROR] ConfigFileBase::error() parsing XML configuration: ", 0), 0u)
            << outLines.front();
        expectDefaults(*file);
    }
}

TEST_F(EthernetFileTest, SetDefaultsEmptiesEverythingTheFileFilled) {
    config.copySample("Ethernet.xml");
    std::unique_ptr<EthernetConfigFile> file = readWritten();
    ASSERT_TRUE(file->valid);
    // Makes sure there is something to clear; with an empty sample the checks after setDefaults()
    // would pass without showing anything.
    ASSERT_FALSE(file->filters.empty());
    file->setDefaults();
    EXPECT_TRUE(file->configs.empty());
    EXPECT_TRUE(file->filters.empty());
    EXPECT_TRUE(file->ownMacFiltered.empty());
    EXPECT_TRUE(file->keepAwakeConfig.groups.empty());
    EXPECT_TRUE(file->keepAwakeConfig.channels.empty());
    EXPECT_EQ(file->ethInterfaceSetup, EthernetConfigFile::ETH_SETUP_ETH0_ETH1);
    // The announcements were made when the object was built; they stay.
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
}

TEST_F(EthernetFileTest, EmptyRootIsValidWithoutRecords) {
    // The root element is written without content. This is not the same as a file of zero length,
    // which counts as absent and is replaced by the default copy.
    std::unique_ptr<EthernetConfigFile> file = read("");
    expectQuiet();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(file->configs.empty());
    EXPECT_EQ(dump(*file), kDumpHead + "\n[INFO] backup archive: \n" + kDumpTail + "\n");
}

// ---------------------------------------------------------------------------------------
// Keyword parsers on their own (debug lines)

namespace {
// The outcome of one parser call. The two streams are kept apart because the debug line goes to
// standard output and the rejection to standard error.
struct ParserRun {
    bool accepted;
    uint32_t value;
    std::string out;
    std::string err;
};

// Runs one parser on one text at the given debug level. T is the type the parser writes to; it is
// uint32_t for most of them and has to be named for the interface setup, which writes an
// enumeration.
template <class P, class T = uint32_t>
ParserRun runParser(const std::string& text, uint32_t level) {
    DebugLevel debug(level);
    // 77 is not the number of any keyword tested here, so finding it afterwards shows that the
    // parser left its target alone. The parser writes through the pointer it is given, so value
    // has to outlive it.
    T value = static_cast<T>(77);
    P parser(&value);
    std::basic_string<XMLCh> xml = utf8ToXml(text);
    CaptureStderr err;
    CaptureStdout out;
    bool accepted = parser.parse(xml.c_str());
    std::string outText = out.text();
    std::string errText = err.text();
    return {accepted, static_cast<uint32_t>(value), outText, errText};
}
}  // namespace

TEST(EthernetKeywordParsers, DebugLineFromLevelOneKnownOrNot) {
    // At level 0 an accepted keyword is silent.
    ParserRun r = runParser<EthernetConfigFile::ProtocolParser>("udpSERVER", 0);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.value, 4u);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    r = runParser<EthernetConfigFile::ProtocolParser>("udpSERVER", 1);
    EXPECT_EQ(r.out, "[DEBUG] protocol: udpSERVER\n");
    EXPECT_EQ(r.err, "");

    // The debug line is written before the text is known to be good, so a refused keyword gives
    // both lines.
    r = runParser<EthernetConfigFile::ProtocolParser>("TCP", 1);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.value, 77u);  // unchanged
    EXPECT_EQ(r.out, "[DEBUG] protocol: TCP\n");
    EXPECT_EQ(r.err, "[ERROR] read unknown Ethernet protocol: TCP\n");

    // Level 2 writes the line as well, so the condition is "at least 1" and not "exactly 1".
    r = runParser<EthernetConfigFile::DLTLogLevelParser>("DLT_LOG_INFO", 2);
    EXPECT_EQ(r.value, 4u);
    EXPECT_EQ(r.out, "[DEBUG] DLT log level: DLT_LOG_INFO\n");

    r = runParser<EthernetConfigFile::DLTTraceStateParser>("OFF", 1);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.value, 0u);
    EXPECT_EQ(r.out, "[DEBUG] DLT trace status: OFF\n");

    // An empty text is not taken as "use the default"; it is refused like any unknown word, and
    // the message ends after the colon and blank.
    r = runParser<EthernetConfigFile::DLTTraceStateParser>("", 1);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.err, "[ERROR] read unknown DLT trace status: \n");

    r = runParser<EthernetConfigFile::EthInterfaceSetupParser, EthernetConfigFile::ethInterfaceSetup_t>("eth0", 1);
    EXPECT_TRUE(r.accepted);
    // The enumeration is returned as a number, and eth0 is 0 there. The 77 set beforehand shows
    // that this zero was really written.
    EXPECT_EQ(r.value, 0u);
    EXPECT_EQ(r.out, "[DEBUG] EthInterfaceSetupParser: eth0\n");
}

TEST_F(EthernetFileTest, ValidFileAtDebugLevelOneWritesTheParserLines) {
    DebugLevel debug(1);
    // The same debug lines have to appear when the parsers are run by the file reader, with the
    // text spelled as in the file.
    std::unique_ptr<EthernetConfigFile> file = read(channel("<protocol>Raw</protocol><traceStatus>On</traceStatus>"));
    EXPECT_TRUE(file->valid);
    // Searched for and not compared as a whole list, so other debug lines at this level do not
    // break the test.
    EXPECT_NE(std::find(outLines.begin(), outLines.end(), "[DEBUG] protocol: Raw"), outLines.end());
    EXPECT_NE(std::find(outLines.begin(), outLines.end(), "[DEBUG] DLT trace status: On"), outLines.end());
    EXPECT_TRUE(errLines.empty());
}
