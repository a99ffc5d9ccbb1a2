// The Ethernet spy file: spy ports with their seven frame filters and wake-up, keep-awake and
// network-management flags, groups and port forwarding, the module form with its offset and
// base, default records, dumps and debug lines.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ethernet/EthFileFixture.h"
#include "ethernet/EthernetSpyConfigFile.h"

namespace {
using Port = EthernetSpyConfigFile::ethSpyChannel_t;
const char* kFile = "EthernetSpy";
const std::string kBanner = "[INFO] ==================== Ethernet Spy configuration ==================\n";
const std::string kEnd = "[INFO] ==================== End of configuration ====================\n";
const std::string kNoFilters =
    "macSrc: active=0x   0, whitelist=0, data=(), macDst: active=0x   0, whitelist=0, data=(), "
    "vlanId: active=0x   0, whitelist=0, data=(), ipSrc: active=0x   0, whitelist=0, data=(), "
    "ipDst: active=0x   0, whitelist=0, data=(), portSrc: active=0x   0, whitelist=0, data=(), "
    "portDst: active=0x   0, whitelist=0, data=()";

std::string port(int channel, const std::string& more = "") {
    return "<EthernetSpyChannel><channelID>" + std::to_string(channel) + "</channelID>" + more +
           "</EthernetSpyChannel>";
}

std::string group(const std::string& body) {
    return "<EthernetSpyGroup>" + body + "</EthernetSpyGroup>";
}

// channelID/logChannel of every port.
std::string numbers(const EthernetSpyConfigFile& file) {
    std::string out;
    for (const Port& p : file.channels) out += std::to_string(p.channelID) + "/" + std::to_string(p.logChannel) + " ";
    return out;
}

bool isDefaultPort(const Port& p) {
    return p.active && p.portForwarding && p.wakeUp && p.sendEnabled && !p.keepAwake && !p.nml && !p.miiLogging &&
           !p.linkManagement && !p.legacyMode && p.name.empty() && p.containerId == 0xFFFFFFFFu &&
           p.packetMaxLength == 4096 && p.macSrc.data.empty() && p.portDst.data.empty();
}
}  // namespace

TEST_F(EthFilesTest, SpyStandaloneKeepsEveryPortUnderItsNumber) {
    writeInstance(kFile, group(port(5) + port(5) + port(2, "<nml>true</nml><keepAwake>1</keepAwake>")));
    EthernetSpyConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(numbers(file), "5/5 5/5 2/2 ");
    EXPECT_TRUE(file.channels[2].nml);
    EXPECT_TRUE(file.channels[2].keepAwake);
    EXPECT_TRUE(file.channels[2].wakeUp);
    EXPECT_FALSE(file.filterFramesToCpu);
}

TEST_F(EthFilesTest, SpyModuleFormRenumbersFromTheBase) {
    writeInstance(kFile, group(port(4, "<name>four</name><wakeUp>false</wakeUp>") + port(7) + port(4)));
    EthernetSpyConfigFile file(std::set<unsigned char>{3, 4, 5}, 0, 2);
    EXPECT_TRUE(file.valid);
    // Port 4 is stored as 3 (4 + 2 - 3); 7 is dropped, and so is the second 4; 3 and 5 get
    // default records numbered 2 and 4.
    EXPECT_EQ(numbers(file), "3/4 2/3 4/5 ");
    EXPECT_EQ(file.channels[0].name, "four");
    EXPECT_FALSE(file.channels[0].wakeUp);
    EXPECT_TRUE(isDefaultPort(file.channels[1]));
    EXPECT_TRUE(isDefaultPort(file.channels[2]));

    EthernetSpyConfigFile none(std::set<unsigned char>{}, 0, 2);
    EXPECT_TRUE(none.channels.empty());
}

TEST_F(EthFilesTest, SpyModuleFormWithAnOffsetNumbersFileAndDefaultRecordsAlike) {
    // Offered 2 and 3 with offset 2: file port 0 is looked up as 2, port 1 would be 3.
    writeInstance(kFile, group(port(0, "<name>zero</name>") + port(5)));
    EthernetSpyConfigFile file(std::set<unsigned char>{2, 3}, 2, 0);
    // Both records count from the looked-up number; logChannel is the file's numbering.
    EXPECT_EQ(numbers(file), "0/0 1/1 ");
    EXPECT_EQ(file.channels[0].name, "zero");

    EthernetSpyConfigFile based(std::set<unsigned char>{2, 3}, 2, 4);
    EXPECT_EQ(numbers(based), "4/0 5/1 ");
}

TEST_F(EthFilesTest, SpyModuleFormAfterAnInvalidReadHasADefaultForEveryOfferedPort) {
    writeInstance(kFile, group(port(0, "<name>a</name>") + port(1, "<phyMode>legacy a0</phyMode>")));
    std::vector<std::string> log;
    auto file = ethReadCaptured<EthernetSpyConfigFile>(log, std::set<unsigned char>{0, 1, 2}, 0, 0);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(numbers(*file), "0/0 1/1 2/2 ");
    for (const Port& p : file->channels) EXPECT_TRUE(isDefaultPort(p));
}

TEST_F(EthFilesTest, SpyPortForwardingHoldsForTheGroup) {
    writeInstance(kFile, group("<portForwarding>false</portForwarding>" + port(0) + port(1)) +
                             group(port(2) + port(3, "<portForwarding>false</portForwarding>") + port(4)));
    EthernetSpyConfigFile file;
    ASSERT_EQ(file.channels.size(), 5u);
    EXPECT_FALSE(file.channels[0].portForwarding);
    EXPECT_FALSE(file.channels[1].portForwarding);
    EXPECT_TRUE(file.channels[2].portForwarding);
    EXPECT_FALSE(file.channels[3].portForwarding);
    // Read inside a port, it still holds for the group's later ports.
    EXPECT_FALSE(file.channels[4].portForwarding);
}

TEST_F(EthFilesTest, SpySevenFiltersWithTheirMasksAndModes) {
    std::string many;
    for (int i = 0; i < 20; ++i) many += std::to_string(1000 + i) + " ";
    writeInstance(kFile,
                  group(port(0,
                             "<MACFilterSource><active>true</active><MACADDRESS>a b c</MACADDRESS></MACFilterSource>"
                             "<MACFilterDest><active>false</active><MACADDRESS>a b c</MACADDRESS></MACFilterDest>"
                             "<IPFilterSource><IPADDRESS>1.2.3.4</IPADDRESS></IPFilterSource>"
                             "<IPFilterDest><active>True</active><filterMode>blacklist</filterMode>"
                             "<IPADDRESS>1.2.3.4</IPADDRESS></IPFilterDest>"
                             "<VLANFilter><active>1</active><VLANNETWORK>10</VLANNETWORK></VLANFilter>"
                             "<PortFilterSource><active>true</active><PORT>" +
                                 many +
                                 "</PORT></PortFilterSource>"
                                 "<PortFilterDest><active>true</active><PORT>1 2</PORT></PortFilterDest>"
                                 "<PortFilterDest><active>true</active><PORT>3</PORT></PortFilterDest>")));
    EthernetSpyConfigFile file;
    ASSERT_TRUE(file.valid);
    ASSERT_EQ(file.channels.size(), 1u);
    const Port& p = file.channels[0];
    EXPECT_EQ(p.macSrc.active, 0x0007);
    EXPECT_TRUE(p.macSrc.whitelist);
    EXPECT_EQ(p.macDst.active, 0);
    EXPECT_EQ(p.macDst.data.size(), 3u);
    // Without "active" the mask is 0, without "filterMode" a filter is a whitelist.
    EXPECT_EQ(p.ipSrc.active, 0);
    EXPECT_TRUE(p.ipSrc.whitelist);
    EXPECT_EQ(p.ipSrc.data.size(), 1u);
    EXPECT_EQ(p.ipDst.active, 0x0001);
    EXPECT_FALSE(p.ipDst.whitelist);
    EXPECT_EQ(p.vlanId.active, 0x0001);
    // More than 16 entries: all kept, every mask bit set.
    EXPECT_EQ(p.portSrc.active, 0xFFFF);
    ASSERT_EQ(p.portSrc.data.size(), 20u);
    EXPECT_EQ(p.portSrc.data[19].value, 1019);
    // A second filter element of one name replaces the first.
    EXPECT_EQ(p.portDst.active, 0x0001);
    ASSERT_EQ(p.portDst.data.size(), 1u);
    EXPECT_EQ(p.portDst.data[0].value, 3);
}

TEST_F(EthFilesTest, SpyActiveOutsideAFilterSwitchesThePort) {
    writeInstance(kFile, group(port(0,
                                    "<active>false</active><VLANFilter><active>true</active>"
                                    "<VLANNETWORK>5</VLANNETWORK></VLANFilter>") +
                               port(1,
                                    "<VLANFilter><active>true</active><VLANNETWORK>5</VLANNETWORK></VLANFilter>"
                                    "<active>false</active>") +
                               port(2, "<active>false</active><VLANFilter/><active>true</active>")));
    EthernetSpyConfigFile file;
    ASSERT_EQ(file.channels.size(), 3u);
    EXPECT_FALSE(file.channels[0].active);
    EXPECT_EQ(file.channels[0].vlanId.active, 0x0001);
    EXPECT_FALSE(file.channels[1].active);
    EXPECT_EQ(file.channels[1].vlanId.active, 0x0001);
    EXPECT_TRUE(file.channels[2].active);
    EXPECT_TRUE(file.channels[2].vlanId.data.empty());
}

TEST_F(EthFilesTest, SpyPhyModeAndOtherRejectedTexts) {
    writeInstance(kFile, group(port(0, "<phyMode>Legacy A0</phyMode>") + port(1, "<phyMode>IEEE</phyMode>")));
    EthernetSpyConfigFile modes;
    ASSERT_TRUE(modes.valid);
    EXPECT_TRUE(modes.channels[0].legacyMode);
    EXPECT_FALSE(modes.channels[1].legacyMode);

    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"phyMode in another case", group(port(0, "<phyMode>legacy a0</phyMode>"))},
        {"phyMode unknown", group(port(0, "<phyMode>auto</phyMode>"))},
        {"filterMode unknown", group(port(0, "<PortFilterSource><filterMode>all</filterMode></PortFilterSource>"))},
        {"filter switch not a number", group(port(0, "<MACFilterDest><active>on</active></MACFilterDest>"))},
        {"filterMaxLength not a number", group(port(0, "<filterMaxLength>long</filterMaxLength>"))},
        {"PORT inside a MAC filter", group(port(0, "<MACFilterSource><PORT>80</PORT></MACFilterSource>"))},
        {"MAC entries inside a port filter",
         group(port(0, "<PortFilterDest><MACADDRESS>a</MACADDRESS></PortFilterDest>"))},
        {"port outside a group", port(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInstance(kFile,
                      "<EthernetSpyCommon><filterFramesToCpu>true</filterFramesToCpu></EthernetSpyCommon>" + c.body);
        std::vector<std::string> log;
        auto file = ethReadCaptured<EthernetSpyConfigFile>(log);
        EXPECT_FALSE(file->valid);
        EXPECT_TRUE(file->channels.empty());
        // An invalid file leaves filterFramesToCpu at its default too.
        EXPECT_FALSE(file->filterFramesToCpu);
    }
}

TEST_F(EthFilesTest, SpyDumpOfTheCpuLineAndAfterSetDefaults) {
    writeInstance(kFile,
                  "<EthernetSpyCommon><filterFramesToCpu>true</filterFramesToCpu></EthernetSpyCommon>" + group(port(0)),
                  "qvzl:backupArchive=\"spy.tar\"");
    EthernetSpyConfigFile file;
    EXPECT_EQ(dumpOf(file), kBanner +
                                "[INFO] backup archive: spy.tar\n[INFO] filter frames to CPU\n"
                                "[INFO] Channel #0: name: , logChannel:0, containerId: 4294967295, active: true, "
                                "portForwarding: true, keepAwake: false, wakeUp: true, nml: false, "
                                "miiLogging: false, sendEnabled: true, linkManagement: false, legacyMode: false, " +
                                kNoFilters + ", packetMaxLength=4096\n" + kEnd);
    file.setDefaults();
    EXPECT_TRUE(file.channels.empty());
    EXPECT_FALSE(file.filterFramesToCpu);
    EXPECT_EQ(dumpOf(file), kBanner + "[INFO] backup archive: spy.tar\n[INFO] Do not filter frames to CPU\n" + kEnd);
}

TEST_F(EthFilesTest, SpyRecordPrinterLeavesTheStreamDecimalWithoutBoolalpha) {
    Port p;
    p.channelID = 12;
    p.logChannel = 200;
    p.macSrc.active = 1;
    p.macSrc.data = {{0x001122334455ULL, 0xFFFFFFFFFFFFULL}};
    std::ostringstream out;
    out << std::hex << std::boolalpha;
    std::vector<Port> list{p, Port()};
    out << list << true << " " << 255;
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("[INFO] Channel #12: name: , logChannel:200, containerId: 4294967295, active: true, ", 0), 0u);
    EXPECT_NE(text.find("macSrc: active=0x   1, whitelist=0, data=(73588229205/281474976710655), "), std::string::npos);
    EXPECT_NE(text.find("packetMaxLength=4096\n[INFO] Channel #0: "), std::string::npos);
    const std::string tail = "packetMaxLength=4096\n1 255";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(EthFilesTest, SpyStartDebugLineFromLevel1) {
    writeInstance(kFile, group(port(0)));
    std::vector<std::string> log;
    DebugLevel debug(1);
    ethReadCaptured<EthernetSpyConfigFile>(log);
    // Root, group, port and channelID.
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] EthConfFile::startElement() startElement"),
              std::vector<std::string>(4, "[DEBUG] EthConfFile::startElement() startElement"));
}
