// The linked-logger file: the logger's own settings and channel starts, the members of the
// chain, the element "QRNId" rebound to the member at the first "Logger", the defaults after
// an invalid file (the members stay) and the dump.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/QRNConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

namespace {
std::string logger(const std::string& body) {
    return "<Logger>" + body + "</Logger>";
}

// The twelve channel starts set to 1 to 12, in field order.
const char* const kStarts =
    "<CANChannelStart>1</CANChannelStart><LINChannelStart>2</LINChannelStart>"
    "<serialChannelStart>3</serialChannelStart><ethernetChannelStart>4</ethernetChannelStart>"
    "<analogChannelStart>5</analogChannelStart><digitalInChannelStart>6</digitalInChannelStart>"
    "<digitalOutChannelStart>7</digitalOutChannelStart><fpgaWChannelStart>8</fpgaWChannelStart>"
    "<cameraChannelStart>9</cameraChannelStart><FlexRayChannelStart>10</FlexRayChannelStart>"
    "<CcpXcpChannelStart>11</CcpXcpChannelStart><MIIChannelStart>12</MIIChannelStart>";

class QRNFileTest : public ClassFileTest {
protected:
    // Sets the linked-logger class before each test, as write() and read() depend on it.
    void SetUp() override { use(QRN_CLASS); }
};

// Checks the cleared state of the logger's own settings. keepOthersAwake is the one switch that is
// on when cleared. The members are left out on purpose, because clearing does not remove them and
// each test has its own expectation for their number.
void expectCleared(const QRNConfigFile::QRNConfiguration& c) {
    EXPECT_FALSE(c.qrnActive);
    EXPECT_FALSE(c.disableFirstIface);
    EXPECT_TRUE(c.keepOthersAwake);
    EXPECT_EQ(c.qrnName, "");
    EXPECT_EQ(c.qrnId, 0);
    for (uint8_t start : {c.CANChannelStart, c.LINChannelStart, c.serialChannelStart, c.ethernetChannelStart,
                          c.analogChannelStart, c.digitalInChannelStart, c.digitalOutChannelStart, c.fpgaWChannelStart,
                          c.cameraChannelStart, c.flexrayChannelStart, c.CcpXcpChannelStart, c.MIIChannelStart}) {
        EXPECT_EQ(start, 0);
    }
    EXPECT_FALSE(c.monitoring);
}
}  // namespace

// Covers a full file: the logger's own settings first, then three members. QRNStamp takes free
// text and must cause no log line. The members give their elements in differing order and leave
// some out, to show both that the order is free and which values stand in for missing ones.
TEST_F(QRNFileTest, ReadsTheSettingsAndTheMembersInFileOrder) {
    write(
        "<QRNStamp>any text</QRNStamp><QRNActive>true</QRNActive><disableFirstIface>1</disableFirstIface>"
        "<keepOthersAwake>false</keepOthersAwake><QRNName>front</QRNName><QRNId>3</QRNId>" +
        std::string(kStarts) + "<Monitoring><active>true</active></Monitoring>" +
        logger("<QRNId>1</QRNId><name>one</name><MBDeviceCode>1A</MBDeviceCode><ExtDeviceCode>0x03</ExtDeviceCode>") +
        logger("<name>two</name><QRNId>2</QRNId><ExtDeviceCode>ff</ExtDeviceCode>") +
        logger("<QRNId>3</QRNId><name>three</name><MBDeviceCode>0</MBDeviceCode>"));
    auto file = read<QRNConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    const QRNConfigFile::QRNConfiguration& c = file->qrnConfig;
    EXPECT_TRUE(c.qrnActive);
    EXPECT_TRUE(c.disableFirstIface);
    EXPECT_FALSE(c.keepOthersAwake);
    EXPECT_EQ(c.qrnName, "front");
    EXPECT_EQ(c.qrnId, 3);  // the members' ids reach only the members
    // Each start has its own number from 1 to 12, so two swapped fields would be found. The
    // unsigned type makes a failure print numbers, where uint8_t values would be shown as
    // characters.
    const std::vector<unsigned> starts = {c.CANChannelStart,        c.LINChannelStart,    c.serialChannelStart,
                                          c.ethernetChannelStart,   c.analogChannelStart, c.digitalInChannelStart,
                                          c.digitalOutChannelStart, c.fpgaWChannelStart,  c.cameraChannelStart,
                                          c.flexrayChannelStart,    c.CcpXcpChannelStart, c.MIIChannelStart};
    EXPECT_EQ(starts, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(c.monitoring);

    ASSERT_EQ(c.members.size(), 3u);
    // Device codes are read as hexadecimal, with or without "0x": "1A" gives 26 and "0x03" gives
    // 3. A code that is left out becomes 0xFF, as in the second member's mb and the third's ext.
    // An explicit 0 stays 0 and is not mistaken for a missing code.
    const struct {
        unsigned id;
        const char* name;
        unsigned mb;
        unsigned ext;
    } expected[] = {{1, "one", 0x1A, 0x03}, {2, "two", 0xFF, 0xFF}, {3, "three", 0x00, 0xFF}};
    for (size_t i = 0; i < c.members.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.members[i].qrnId, expected[i].id);
        EXPECT_EQ(c.members[i].name, expected[i].name);
        EXPECT_EQ(c.members[i].MBDeviceCode, expected[i].mb);
        EXPECT_EQ(c.members[i].ExtDeviceCode, expected[i].ext);
    }
}

TEST_F(QRNFileTest, AnIdAfterTheFirstMemberNeverReachesTheLoggersOwnId) {
    // Outside the "Logger" elements, after the first of them, "QRNId" changes only the
    // member being read, which the next "Logger" resets.
    write("<QRNId>5</QRNId>" + logger("<QRNId>1</QRNId><name>one</name>") + "<QRNId>9</QRNId>" +
          logger("<MBDeviceCode>2</MBDeviceCode>"));
    auto file = read<QRNConfigFile>();
    ASSERT_TRUE(file->valid);
    // Of the three ids, the logger keeps 5. The 1 goes to the first member. The 9 comes when QRNId
    // already points at the member being read, so it does not reach the logger's own field.
    EXPECT_EQ(file->qrnConfig.qrnId, 5);
    ASSERT_EQ(file->qrnConfig.members.size(), 2u);
    // The first member was stored when its element ended, so the later 9 cannot change it.
    EXPECT_EQ(file->qrnConfig.members[0].qrnId, 1);
    EXPECT_EQ(file->qrnConfig.members[0].name, "one");
    // The second "Logger" has no id and begins with a reset, which wipes the 9. The result is 0,
    // and the name is empty instead of "one".
    EXPECT_EQ(file->qrnConfig.members[1].qrnId, 0);
    EXPECT_EQ(file->qrnConfig.members[1].name, "");
    EXPECT_EQ(file->qrnConfig.members[1].MBDeviceCode, 2);
    EXPECT_EQ(file->qrnConfig.members[1].ExtDeviceCode, 0xFF);
}

TEST_F(QRNFileTest, AFileWithoutSettingsKeepsTheClearedValues) {
    write("");
    auto file = read<QRNConfigFile>();
    ASSERT_TRUE(file->valid);
    expectCleared(file->qrnConfig);  // linking off, keepOthersAwake on
    EXPECT_TRUE(file->qrnConfig.members.empty());
}

// The unknown element "Chain" comes last, after every setting and two members were read. Clearing
// then resets the switches, name, id, starts and monitoring, but leaves the member list alone.
// Code that uses this object must therefore not take a filled list as a sign of a valid file.
TEST_F(QRNFileTest, AnInvalidFileClearsTheSettingsAndKeepsTheMembersRead) {
    write("<QRNActive>true</QRNActive><keepOthersAwake>false</keepOthersAwake><QRNName>front</QRNName>" +
          std::string(kStarts) + "<Monitoring><active>true</active></Monitoring>" + logger("<name>one</name>") +
          logger("<name>two</name>") + "<Chain/>");
    auto file = read<QRNConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    expectCleared(file->qrnConfig);
    ASSERT_EQ(file->qrnConfig.members.size(), 2u);
    EXPECT_EQ(file->qrnConfig.members[1].name, "two");
}

// Pins the whole line of settings. The file's device codes "1A" and "3" print as 0x1a and 0x3, in
// lower case and without padding, while ids and starts print in decimal. The second member has no
// codes and shows 0xff twice. Two blanks follow "(not active):" because the text ends with one and
// each member begins with another.
TEST_F(QRNFileTest, Dump) {
    write("<QRNActive>true</QRNActive><QRNName>rear</QRNName><QRNId>2</QRNId>" + std::string(kStarts) +
              logger("<QRNId>1</QRNId><name>front</name><MBDeviceCode>1A</MBDeviceCode>"
                     "<ExtDeviceCode>3</ExtDeviceCode>") +
              logger("<QRNId>2</QRNId><name>rear</name>"),
          "qvzl:backupArchive=\"qrn.tgz\"");
    auto file = read<QRNConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== QRN configuration ===================\n"
              "[INFO] backup archive: qrn.tgz\n"
              "[INFO] QRN: qrnActive = true, disableFirstIface = false, keepOthersAwake = true, qrnName = rear, "
              "qrnId = 2, CANChannelStart = 1, LINChannelStart = 2, serialChannelStart = 3, ethernetChannelStart = 4, "
              "analogChannelStart = 5, digitalInChannelStart = 6, digitalOutChannelStart = 7, fpgaWChannelStart = 8, "
              "cameraChannelStart = 9, flexrayChannelStart = 10, CcpXcpChannelStart = 11, MIIChannelStart = 12, "
              "monitoring (not active):  [Logger qrnId=1, name=front, mbDevCode=0x1a, extDevCode=0x3] "
              "[Logger qrnId=2, name=rear, mbDevCode=0xff, extDevCode=0xff]\n"
              "[INFO] ==================== End of configuration ====================\n");
}

// Prints a configuration and a member directly, without reading a file, and writes a plain value
// after each to see what state the stream is left in.
TEST_F(QRNFileTest, PrintersLeaveTheStreamNumericAndDecimal) {
    QRNConfigFile::QRNConfiguration config;
    config.monitoring = true;
    std::ostringstream out;
    // The caller's uppercase setting must not reach the hexadecimal codes, which are expected as
    // "0xab" below. The "true" after the configuration must print as 1, although the printer
    // writes its own booleans as words.
    out << std::uppercase << config << '|' << true << '|';
    QRNConfigFile::QrnChainMember member;
    member.MBDeviceCode = 0xAB;
    out << member << '|' << 26;
    const std::string text = out.str();
    // With no members, the line ends right after the blank that follows the colon, so the
    // separator comes next.
    EXPECT_NE(text.find(", monitoring (active): |1|"), std::string::npos) << text;
    // extDevCode was never set and shows 0xff, the value a new member starts with. The 26 must not
    // appear as "1a", which would mean that the hexadecimal base had stayed on.
    EXPECT_NE(text.find("mbDevCode=0xab, extDevCode=0xff]|26"), std::string::npos) << text;
}
