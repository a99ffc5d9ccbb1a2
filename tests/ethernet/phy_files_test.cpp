// The PHY files (100BASE-T1, 1000BASE-T1, RJ45, mini phy): records and their defaults, the
// module form (offered sockets only, the first record of a number, renumbering, default
// records, also after an invalid read), keywords, dumps and debug lines.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/EthFileFixture.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"

namespace {
using T1 = Eth100BASET1ConfigFile;
using T1000 = Eth1000BASET1ConfigFile;
using Mini = EthernetMiniPhyConfigFile;

const char* kT1 = "Ethernet100BaseT1";
const char* kT1000 = "Ethernet1000BaseT1";
const char* kRJ45 = "EthernetRJ45";
const char* kMini = "EthernetMiniPhy";
const std::string kEnd = "[INFO] ==================== End of configuration ====================\n";

std::string t1Socket(int channel, const std::string& more = "") {
    return "<Socket100BaseT1><channelID>" + std::to_string(channel) + "</channelID>" + more + "</Socket100BaseT1>";
}

// channelID:brrMode:cableLength:txAmplitude of every record.
std::string t1Records(const T1& file) {
    std::ostringstream out;
    for (const T1::eth100BaseT1Channel_t& c : file.channels) {
        out << "[" << unsigned(c.channelID) << ":" << unsigned(c.brrMode) << ":" << unsigned(c.cableLength) << ":"
            << c.txAmplitude << "]";
    }
    return out.str();
}

std::string numbersOf(const std::vector<unsigned char>& numbers) {
    std::string out;
    for (unsigned char n : numbers) out += std::to_string(n) + " ";
    return out;
}

template <class File>
std::string channelNumbers(const File& file) {
    std::vector<unsigned char> numbers;
    for (const auto& c : file.channels) numbers.push_back(c.channelID);
    return numbersOf(numbers);
}
}  // namespace

TEST_F(EthFilesTest, T1ListPrinterWritesEveryRecordAndALineEnd) {
    copySampleInstance(kT1);
    std::vector<std::string> log;
    auto file = ethReadCaptured<T1>(log);
    ASSERT_TRUE(file->valid);
    std::ostringstream list;
    list << file->channels;
    EXPECT_EQ(list.str(),
              "[INFO] Ethernet channel #0: \n"
              "[INFO] brrMode: master; cableLength: up to 15m; txAmplitude: 1000\n"
              "[INFO] Ethernet channel #1: \n"
              "[INFO] brrMode: slave; cableLength: more than 15m; txAmplitude: 850\n");
}

TEST_F(EthFilesTest, T1RecordStartsFromItsDefaultsAndKeywordsIgnoreCase) {
    writeInstance(
        kT1,
        t1Socket(0, "<mode>SLAVE</mode><cableLength>MORE_THAN_15M</cableLength><txAmplitude>7</txAmplitude>") +
            t1Socket(1) + "<Socket100BaseT1/>",
        "qvzl:backupArchive=\"backup-2026.tar\"");
    T1 file;
    EXPECT_TRUE(file.valid);
    // A record without mode and txAmplitude is master with 1000; without channelID it is 0.
    EXPECT_EQ(t1Records(file), "[0:0:1:7][1:1:0:1000][0:1:0:1000]");
    EXPECT_NE(dumpOf(file).find("[INFO] backup archive: backup-2026.tar\n"), std::string::npos);
}

TEST_F(EthFilesTest, T1UnknownCableLengthIsRejectedWithItsErrorLine) {
    writeInstance(kT1, t1Socket(0) + t1Socket(1, "<cableLength>15m</cableLength>"));
    std::vector<std::string> log;
    auto file = ethReadCaptured<T1>(log);
    EXPECT_FALSE(file->valid);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "[ERROR] Eth100BT1ConfFile::parse() read unknown cable length type 15m");
    // Standalone, an invalid file leaves no record.
    EXPECT_TRUE(file->channels.empty());
    EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
}

TEST_F(EthFilesTest, T1ModuleFormKeepsOfferedSocketsRenumberedFromZero) {
    struct Case {
        const char* what;
        std::set<unsigned char> offered;
        std::string body;
        const char* numbers;
    } cases[] = {
        {"5 kept as 1, 7 dropped, default 0 after", {4, 5}, t1Socket(5) + t1Socket(7), "1 0 "},
        {"file holds 11 only", {10, 11, 12}, t1Socket(11), "1 0 2 "},
        {"second record of a number dropped", {3}, t1Socket(3, "<txAmplitude>1</txAmplitude>") + t1Socket(3), "0 "},
        {"empty set keeps nothing", {}, t1Socket(0) + t1Socket(1), ""},
        {"no records at all", {2, 9}, "", "0 7 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInstance(kT1, c.body);
        T1 file(c.offered);
        EXPECT_TRUE(file.valid);
        EXPECT_EQ(channelNumbers(file), c.numbers);
    }
    // The first record of a number wins; the default records carry the record defaults.
    writeInstance(kT1, t1Socket(3, "<mode>slave</mode><txAmplitude>1</txAmplitude>") + t1Socket(3));
    T1 file(std::set<unsigned char>{3, 4});
    EXPECT_EQ(t1Records(file), "[0:0:0:1][1:1:0:1000]");
}

TEST_F(EthFilesTest, T1StandaloneKeepsEveryRecordWithItsNumber) {
    writeInstance(kT1, t1Socket(3) + t1Socket(3) + t1Socket(200));
    T1 file;
    EXPECT_EQ(channelNumbers(file), "3 3 200 ");
}

TEST_F(EthFilesTest, T1ModuleFormAfterAnInvalidReadHasADefaultForEveryOfferedSocket) {
    // Socket 4 is committed before the bad text of socket 5 makes the file invalid.
    writeInstance(kT1, t1Socket(4, "<txAmplitude>5</txAmplitude>") + t1Socket(5, "<cableLength>long</cableLength>"));
    std::vector<std::string> log;
    auto file = ethReadCaptured<T1>(log, std::set<unsigned char>{4, 5, 6});
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(t1Records(*file), "[0:1:0:1000][1:1:0:1000][2:1:0:1000]");
}

TEST_F(EthFilesTest, T1SchemaRejectsAnAmplitudeOutside16Bits) {
    writeInstance(kT1, t1Socket(0, "<txAmplitude>70000</txAmplitude>"));
    std::vector<std::string> log;
    auto file = ethReadCaptured<T1>(log, std::set<unsigned char>{0});
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(t1Records(*file), "[0:1:0:1000]");
}

TEST_F(EthFilesTest, T1DumpWithoutRecords) {
    writeInstance(kT1, "");
    T1 file;
    EXPECT_EQ(dumpOf(file),
              "[INFO] ==================== Ethernet 100BASE-T1  configuration ==================\n"
              "[INFO] backup archive: \n" +
                  kEnd);
}

TEST_F(EthFilesTest, T1DebugLinesFromLevel1) {
    writeInstance(kT1, t1Socket(3, "<cableLength>more_than_15m</cableLength>"));
    std::vector<std::string> log;
    {
        DebugLevel debug(1);
        ethReadCaptured<T1>(log);
    }
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] Eth100BT1ConfFile::"),
              (std::vector<std::string>{
                  "[DEBUG] Eth100BT1ConfFile::startElement() startElement",
                  "[DEBUG] Eth100BT1ConfFile::startElement() startElement",
                  "[DEBUG] Eth100BT1ConfFile::startElement() startElement",
                  "[DEBUG] Eth100BT1ConfFile::endElement() endElement: elementName=channelID, currentChannel=3, "
                  "currentBrrMode=master, currentCableLength=up to 15m, currentTxAmplitude=1000",
                  "[DEBUG] Eth100BT1ConfFile::startElement() startElement",
                  "[DEBUG] Eth100BT1ConfFile::parse() virtual bool "
                  "Eth100BASET1ConfigFile::CableLengthTypeParser::parse(const XMLCh*)(more_than_15m)",
                  "[DEBUG] Eth100BT1ConfFile::endElement() endElement: elementName=cableLength, currentChannel=3, "
                  "currentBrrMode=master, currentCableLength=more than 15m, currentTxAmplitude=1000",
                  "[DEBUG] Eth100BT1ConfFile::endElement() endElement: elementName=Socket100BaseT1, currentChannel=3, "
                  "currentBrrMode=master, currentCableLength=more than 15m, currentTxAmplitude=1000",
                  "[DEBUG] Eth100BT1ConfFile::endElement() endElement: elementName=Ethernet100BaseT1Configuration, "
                  "currentChannel=3, currentBrrMode=master, currentCableLength=more than 15m, currentTxAmplitude=1000",
              }));
    // Level 0 writes none of them.
    ethReadCaptured<T1>(log);
    EXPECT_TRUE(log.empty());
}

TEST(CableLength, ParserAndPrinter) {
    T1::cableLength_t length = T1::CABLE_UP_TO_15M;
    T1::CableLengthTypeParser parser(&length);
    EXPECT_TRUE(parser.parse(utf8ToXml("More_Than_15m").c_str()));
    EXPECT_EQ(length, T1::CABLE_MORE_THAN_15M);
    {
        CaptureStdout out;
        EXPECT_FALSE(parser.parse(utf8ToXml("up to 15m").c_str()));
        EXPECT_EQ(out.lines(), std::vector<std::string>{
                                   "[ERROR] Eth100BT1ConfFile::parse() read unknown cable length type up to 15m"});
    }
    EXPECT_EQ(length, T1::CABLE_MORE_THAN_15M);
    EXPECT_TRUE(parser.parse(utf8ToXml("UP_TO_15M").c_str()));
    EXPECT_EQ(length, T1::CABLE_UP_TO_15M);

    std::ostringstream out;
    out << T1::CABLE_UP_TO_15M << "|" << T1::CABLE_MORE_THAN_15M << "|" << static_cast<T1::cableLength_t>(7);
    EXPECT_EQ(out.str(), "up to 15m|more than 15m|unknown cable length");
}

TEST_F(EthFilesTest, T1000ModuleForm) {
    writeInstance(kT1000, "<Socket1000BaseT1><channelID>7</channelID><speed>10g</speed></Socket1000BaseT1>");
    T1000 module(std::set<unsigned char>{6, 7});
    ASSERT_EQ(module.channels.size(), 2u);
    EXPECT_EQ(module.channels[0].channelID, 1);
    EXPECT_EQ(module.channels[0].speed, ConfigFileBase::ETH_SPEED_10G);
    EXPECT_EQ(module.channels[1].channelID, 0);
    EXPECT_EQ(module.channels[1].brrMode, ConfigFileBase::BRR_MASTER);
    EXPECT_EQ(module.channels[1].speed, ConfigFileBase::ETH_SPEED_AUTO);
    EXPECT_TRUE(module.channels[1].autoNegEnabled);
}

TEST_F(EthFilesTest, T1000UnknownSpeedMakesTheFileInvalid) {
    writeInstance(kT1000, "<Socket1000BaseT1><channelID>0</channelID><speed>5G</speed></Socket1000BaseT1>");
    std::vector<std::string> log;
    auto file = ethReadCaptured<T1000>(log, std::set<unsigned char>{0});
    EXPECT_FALSE(file->valid);
    EXPECT_NE(std::find(log.begin(), log.end(), "[ERROR] read unknown ethernet speed: 5G"), log.end());
    ASSERT_EQ(file->channels.size(), 1u);
    EXPECT_EQ(file->channels[0].speed, ConfigFileBase::ETH_SPEED_AUTO);
}

TEST_F(EthFilesTest, T1000DebugEndLine) {
    writeInstance(kT1000,
                  "<Socket1000BaseT1><channelID>2</channelID><autoNegEnabled>0</autoNegEnabled></Socket1000BaseT1>");
    std::vector<std::string> log;
    DebugLevel debug(1);
    ethReadCaptured<T1000>(log);
    std::vector<std::string> ends = linesStartingWith(log, "[DEBUG] Eth1000BT1ConfFile::endElement() ");
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(ends[2],
              "[DEBUG] Eth1000BT1ConfFile::endElement() endElement: elementName=Socket1000BaseT1, "
              "currentChannel=2, currentBrrMode=master, currentSpeed=auto, currentAutoNegEnabled=0");
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] Eth1000BT1ConfFile::startElement() startElement").size(), 4u);
}

TEST_F(EthFilesTest, RJ45StandaloneKeepsTheNumberModuleAddsTheOffset) {
    auto rj45 = [](int channel) {
        return "<SocketRJ45><channelID>" + std::to_string(channel) + "</channelID><speed>100M</speed></SocketRJ45>";
    };
    writeInstance(kRJ45, rj45(3));
    EthRJ45ConfigFile standalone;
    EXPECT_EQ(channelNumbers(standalone), "3 ");

    // Two automotive sockets before it: offset 2.
    writeInstance(kRJ45, rj45(1) + rj45(0));
    EthRJ45ConfigFile both(std::set<unsigned char>{0, 1}, 2);
    EXPECT_EQ(channelNumbers(both), "3 2 ");

    writeInstance(kRJ45, rj45(1));
    EthRJ45ConfigFile one(std::set<unsigned char>{0, 1}, 2);
    EXPECT_EQ(channelNumbers(one), "3 2 ");
    EXPECT_EQ(one.channels[0].speed, ConfigFileBase::ETH_SPEED_100M);
    EXPECT_EQ(one.channels[1].speed, ConfigFileBase::ETH_SPEED_AUTO);
    EXPECT_TRUE(one.channels[1].autoNegEnabled);

    // The lookup uses the file's own number, without the offset; numbers wrap at 256.
    writeInstance(kRJ45, rj45(5) + rj45(6));
    EthRJ45ConfigFile wrapped(std::set<unsigned char>{5, 6}, 250);
    EXPECT_EQ(channelNumbers(wrapped), "250 251 ");
    EthRJ45ConfigFile high(std::set<unsigned char>{6}, 255);
    EXPECT_EQ(channelNumbers(high), "255 ");
}

TEST_F(EthFilesTest, RJ45RecordPrinterAndDebugLine) {
    copySampleInstance(kRJ45);
    std::vector<std::string> log;
    std::unique_ptr<EthRJ45ConfigFile> file;
    {
        DebugLevel debug(1);
        file = ethReadCaptured<EthRJ45ConfigFile>(log);
    }
    std::ostringstream record;
    record << file->channels[1];
    EXPECT_EQ(record.str(), "[INFO] Ethernet channel #1: \n[INFO] speed: 100 MBit/s; autoNegotiation: disabled");
    // The record printer's line end stays inside the debug line, escaped.
    EXPECT_NE(
        std::find(log.begin(), log.end(),
                  "[DEBUG] EthRJ45ConfFile::endElement() endElement: elementName=SocketRJ45, "
                  "currentConfig=[INFO] Ethernet channel #1: \\n[INFO] speed: 100 MBit/s; autoNegotiation: disabled"),
        log.end());
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] EthRJ45ConfFile::startElement() startElement").size(), 9u);
}

TEST_F(EthFilesTest, MiniPhyModuleFormSocketTypesAndDump) {
    writeInstance(kMini, "<SocketMini><channelID>2</channelID><socketType>1000Base-T1</socketType></SocketMini>");
    Mini fromFile(std::set<unsigned char>{2});
    ASSERT_EQ(fromFile.channels.size(), 1u);
    EXPECT_EQ(fromFile.channels[0].channelID, 0);
    EXPECT_EQ(fromFile.channels[0].socketType, ConfigFileBase::SOCKET_1000BASE_T1);

    writeInstance(kMini, "");
    Mini defaults(std::set<unsigned char>{2});
    EXPECT_EQ(dumpOf(defaults),
              "[INFO] ==================== Ethernet Mini phy configuration ==================\n"
              "[INFO] backup archive: \n"
              "Channel #0: socketType: RJ45, brrMode: master, speed: auto\n" +
                  kEnd);

    writeInstance(kMini,
                  "<SocketMini><socketType>BroadR-Reach</socketType></SocketMini>"
                  "<SocketMini><socketType>100base-t1</socketType><mode>slave</mode></SocketMini>"
                  "<SocketMini><socketType>MINI</socketType><speed>1G</speed></SocketMini>");
    Mini types;
    EXPECT_TRUE(types.valid);
    ASSERT_EQ(types.channels.size(), 3u);
    EXPECT_EQ(types.channels[0].socketType, 2);
    EXPECT_EQ(types.channels[1].socketType, 2);
    EXPECT_EQ(types.channels[2].socketType, ConfigFileBase::SOCKET_MINI_PHY);
    std::ostringstream list;
    list << types.channels;
    EXPECT_EQ(list.str(),
              "Channel #0: socketType: ST 100Base-T1, brrMode: master, speed: auto\n"
              "Channel #0: socketType: ST 100Base-T1, brrMode: slave, speed: auto\n"
              "Channel #0: socketType: Vanto Mini phy, brrMode: master, speed: 1 GBit/s\n");
}

TEST_F(EthFilesTest, MiniPhyDebugLineAndInvalidModuleRead) {
    writeInstance(kMini,
                  "<SocketMini><channelID>1</channelID></SocketMini>"
                  "<SocketMini><channelID>2</channelID><socketType>USB</socketType></SocketMini>");
    std::vector<std::string> log;
    std::unique_ptr<Mini> file;
    {
        DebugLevel debug(1);
        file = ethReadCaptured<Mini>(log, std::set<unsigned char>{1, 2});
    }
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(channelNumbers(*file), "0 1 ");
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "[DEBUG] EthConfFile::endElement() endElement: elementName=SocketMini, "
                        "currentConfig: Channel #1: socketType: RJ45, brrMode: master, speed: auto"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "[ERROR] ConfigFileBase::parse() read unknown socket type USB"),
              log.end());
}
