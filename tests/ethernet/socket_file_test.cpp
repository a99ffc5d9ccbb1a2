// The Ethernet socket file: sockets with their five frame filters, the switched "active"
// element, the module form with its offset and default records, dumps and debug lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ethernet/EthFileFixture.h"
#include "ethernet/EthernetSocketConfigFile.h"

namespace {
using Socket = EthernetSocketConfigFile::ethSocketConfig_t;
const char* kFile = "EthernetSocket";

std::string socket(int id, const std::string& more = "") {
    return "<Socket><socketID>" + std::to_string(id) + "</socketID>" + more + "</Socket>";
}

std::string ids(const EthernetSocketConfigFile& file) {
    std::string out;
    for (const Socket& s : file.sockets) {
        out += std::to_string(s.socketID) + "/" + std::to_string(s.ethernetChannel) + " ";
    }
    return out;
}

// The dump lines of the file, printed to the standard output (where its filter lines go).
std::vector<std::string> dumpLines(const EthernetSocketConfigFile& file) {
    CaptureStdout out;
    file.print(std::cout);
    return out.lines();
}

std::vector<std::string> defaultFilterLines() {
    std::vector<std::string> lines;
    for (const char* name : {"macSrc", "macDst", "vlanId", "ipSrc", "ipDst"}) {
        lines.push_back(std::string("[INFO] : \t") + name + ": active=0x   0, whitelist=0");
        lines.push_back(std::string("[INFO] : \t") + name + ": addr/mask=()");
    }
    return lines;
}
}  // namespace

TEST_F(EthFilesTest, SocketRecordDumpAtItsDefaults) {
    Socket record;
    std::ostringstream os;
    CaptureStdout out;
    record.print(os);
    std::vector<std::string> log = out.lines();
    EXPECT_EQ(os.str(),
              "Name: , socket: none, BRR: master, Socket ID 0, not active, don't keepAwake, channel 100, MII disabled, "
              "TAP disabled, switch enabled, speed=auto\n"
              "\tpacketMaxLength=4096, containerId=4294967295\n");
    EXPECT_EQ(log, defaultFilterLines());
}

TEST_F(EthFilesTest, SocketModuleFormLooksUpNumberPlusOffsetAndNeverRenumbers) {
    writeInstance(kFile, socket(0, "<name>kept</name>") + socket(5) + socket(0, "<name>second</name>"));
    EthernetSocketConfigFile file(std::set<unsigned char>{2, 3}, 2);
    EXPECT_TRUE(file.valid);
    // 0 + 2 is offered and kept as 0; 5 + 2 is not; the second 0 is dropped; 3 - 2 = 1 gets a
    // default record on channel 101.
    EXPECT_EQ(ids(file), "0/100 1/101 ");
    EXPECT_EQ(file.sockets[0].name, "kept");
    const Socket& def = file.sockets[1];
    EXPECT_EQ(def.name, "");
    EXPECT_EQ(def.socketType, ConfigFileBase::SOCKET_NONE);
    EXPECT_EQ(def.brrMode, ConfigFileBase::BRR_MASTER);
    EXPECT_FALSE(def.active);
    EXPECT_TRUE(def.switchMode);
    EXPECT_EQ(def.packetMaxLength, 4096);
    EXPECT_EQ(def.containerId, 0xFFFFFFFFu);

    // A set number below the offset wraps.
    writeInstance(kFile, "");
    EthernetSocketConfigFile low(std::set<unsigned char>{1}, 2);
    EXPECT_EQ(ids(low), "255/99 ");
}

TEST_F(EthFilesTest, SocketStandaloneKeepsEverySocketAsRead) {
    writeInstance(kFile, socket(4) + socket(4) + socket(0, "<ethernetChannel>7</ethernetChannel>"));
    EthernetSocketConfigFile file;
    EXPECT_EQ(ids(file), "4/100 4/100 0/7 ");
}

TEST_F(EthFilesTest, SocketModuleFormAfterAnInvalidReadHasADefaultForEveryOfferedNumber) {
    writeInstance(kFile, socket(0, "<name>a</name>") + socket(1, "<speed>fast</speed>"));
    std::vector<std::string> log;
    auto file = ethReadCaptured<EthernetSocketConfigFile>(log, std::set<unsigned char>{0, 1, 2}, 0);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(ids(*file), "0/100 1/101 2/102 ");
    for (const Socket& s : file->sockets) EXPECT_EQ(s.name, "");
}

TEST_F(EthFilesTest, SocketActiveInsideAFilterSwitchesTheFilterOnly) {
    writeInstance(kFile, socket(0,
                                "<active>true</active>"
                                "<MACFilterSource><active>false</active><MACADDRESS>001122334455</MACADDRESS>"
                                "</MACFilterSource>") +
                             socket(1,
                                    "<active>true</active><MACFilterSource><active>1</active>"
                                    "<MACADDRESS>001122334455</MACADDRESS></MACFilterSource>"
                                    "<active>false</active>"));
    EthernetSocketConfigFile file;
    ASSERT_EQ(file.sockets.size(), 2u);
    EXPECT_TRUE(file.sockets[0].active);
    EXPECT_EQ(file.sockets[0].macSrc.active, 0);
    EXPECT_EQ(file.sockets[0].macSrc.data.size(), 1u);
    // "active" after the filter element switches the socket again.
    EXPECT_FALSE(file.sockets[1].active);
    EXPECT_EQ(file.sockets[1].macSrc.active, 0x0001);
}

TEST_F(EthFilesTest, SocketFiveFiltersTakeTheirOwnLists) {
    writeInstance(kFile, socket(0,
                                "<MACFilterSource><active>TRUE</active><filterMode>blacklist</filterMode>"
                                "<MACADDRESS>00:11:22:33:44:55</MACADDRESS><MACADDRESS>00:11:22:33:44:*6</MACADDRESS>"
                                "</MACFilterSource>"
                                "<MACFilterDest><active>true</active></MACFilterDest>"
                                "<IPFilterSource><active>true</active><IPADDRESS>10.0.0.1 10.0.0.2 10.*.*.*</IPADDRESS>"
                                "</IPFilterSource>"
                                "<IPFilterDest><IPADDRESS>192.168.1.1</IPADDRESS></IPFilterDest>"
                                "<VLANFilter><active>5</active><filterMode>whitelist</filterMode>"
                                "<VLANNETWORK>100 0x65</VLANNETWORK></VLANFilter>") +
                             socket(1));
    EthernetSocketConfigFile file;
    ASSERT_TRUE(file.valid);
    ASSERT_EQ(file.sockets.size(), 2u);
    const Socket& s = file.sockets[0];
    // Two MAC elements in one filter append to one list; blacklist clears the whitelist flag.
    EXPECT_EQ(s.macSrc.active, 0x0003);
    EXPECT_FALSE(s.macSrc.whitelist);
    ASSERT_EQ(s.macSrc.data.size(), 2u);
    EXPECT_EQ(s.macSrc.data[1].mask, 0xFFFFFFFFFF0FULL);
    // The MAC list was taken whole: the next MAC filter starts empty.
    EXPECT_EQ(s.macDst.active, 0);
    EXPECT_TRUE(s.macDst.whitelist);
    EXPECT_TRUE(s.macDst.data.empty());
    EXPECT_EQ(s.ipSrc.active, 0x0007);
    EXPECT_EQ(s.ipSrc.data.size(), 3u);
    // Without "active" a filter is off; its entries remain.
    EXPECT_EQ(s.ipDst.active, 0);
    EXPECT_EQ(s.ipDst.data.size(), 1u);
    EXPECT_EQ(s.vlanId.active, 0x0003);
    EXPECT_TRUE(s.vlanId.whitelist);
    ASSERT_EQ(s.vlanId.data.size(), 2u);
    EXPECT_EQ(s.vlanId.data[1].value, 101);
    // The next socket starts with empty filters.
    const Socket& next = file.sockets[1];
    for (const auto* f : {&next.macSrc, &next.macDst, &next.ipSrc, &next.ipDst}) {
        EXPECT_TRUE(f->data.empty());
        EXPECT_EQ(f->active, 0);
    }
    EXPECT_TRUE(next.vlanId.data.empty());
}

TEST_F(EthFilesTest, SocketFilterKeywordsAndSchemaRejections) {
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"unknown filterMode", socket(0, "<MACFilterSource><filterMode>greylist</filterMode></MACFilterSource>")},
        {"filterMode compares exactly", socket(0, "<VLANFilter><filterMode>Whitelist</filterMode></VLANFilter>")},
        {"filter switch yes", socket(0, "<IPFilterSource><active>yes</active></IPFilterSource>")},
        {"IP entries in a MAC filter", socket(0, "<MACFilterSource><IPADDRESS>10.0.0.1</IPADDRESS></MACFilterSource>")},
        {"VLAN entries in an IP filter", socket(0, "<IPFilterDest><VLANNETWORK>1</VLANNETWORK></IPFilterDest>")},
        {"port filter in a socket", socket(0, "<PortFilterSource/>")},
        {"socket active as a number", socket(0, "<active>2</active>")},
        {"unknown socket type", socket(0, "<socketType>USB</socketType>")},
        {"unknown BRR mode", socket(0, "<BroadR-ReachMode>boss</BroadR-ReachMode>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInstance(kFile, c.body);
        std::vector<std::string> log;
        auto file = ethReadCaptured<EthernetSocketConfigFile>(log);
        EXPECT_FALSE(file->valid);
        EXPECT_TRUE(file->sockets.empty());
    }
}

TEST_F(EthFilesTest, SocketTypeCarriesOverTheNameDoesNot) {
    writeInstance(kFile, socket(9, "<name>dropped</name><socketType>RJ45</socketType>") + socket(0) +
                             socket(1, "<socketType>Mini</socketType><name>x</name>") + socket(2));
    EthernetSocketConfigFile file(std::set<unsigned char>{0, 1, 2}, 0);
    ASSERT_EQ(file.sockets.size(), 3u);
    EXPECT_EQ(file.sockets[0].name, "");
    EXPECT_EQ(file.sockets[0].socketType, ConfigFileBase::SOCKET_RJ45);
    EXPECT_EQ(file.sockets[1].name, "x");
    EXPECT_EQ(file.sockets[2].name, "");
    EXPECT_EQ(file.sockets[2].socketType, ConfigFileBase::SOCKET_MINI_PHY);
    // A dropped socket's filters do not reach the next socket either.
    writeInstance(kFile,
                  socket(9, "<VLANFilter><active>true</active><VLANNETWORK>7</VLANNETWORK></VLANFilter>") + socket(0));
    EthernetSocketConfigFile module(std::set<unsigned char>{0}, 0);
    ASSERT_EQ(module.sockets.size(), 1u);
    EXPECT_TRUE(module.sockets[0].vlanId.data.empty());
    EXPECT_EQ(module.sockets[0].vlanId.active, 0);
}

TEST_F(EthFilesTest, SocketSetDefaultsEmptiesTheListOnly) {
    copySampleInstance(kFile);
    EthernetSocketConfigFile file;
    file.setDefaults();
    EXPECT_TRUE(file.sockets.empty());
    EXPECT_EQ(dumpLines(file), (std::vector<std::string>{
                                   "[INFO] ==================== EthernetSocket configuration ====================",
                                   "[INFO] backup archive: ",
                                   "[INFO] ==================== End of configuration ====================",
                               }));
}

TEST_F(EthFilesTest, SocketDebugLinesFromLevel2) {
    writeInstance(kFile, socket(0,
                                "<MACFilterSource><active>true</active><MACADDRESS>001122334455</MACADDRESS>"
                                "</MACFilterSource>"));
    std::vector<std::string> log;
    {
        DebugLevel debug(1);
        ethReadCaptured<EthernetSocketConfigFile>(log);
        EXPECT_TRUE(linesStartingWith(log, "[DEBUG] EthSockC").empty());
    }
    DebugLevel debug(2);
    ethReadCaptured<EthernetSocketConfigFile>(log);
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] EthSockC: startElement").size(), 6u);
    std::vector<std::string> ends = linesStartingWith(log, "[DEBUG] EthSockC: endElement");
    ASSERT_EQ(ends.size(), 6u);
    EXPECT_EQ(ends[2],
              "[DEBUG] EthSockC: endElement: elementName=MACADDRESS, "
              "currentMac=(00:00:00:11:22:33:44:55/00:00:ff:ff:ff:ff:ff:ff), currentVlanId=(), "
              "currentFilterActive=0xf, currentWhitelist=1, currentIp=()");
    // The state line comes before the filter takes the list over.
    EXPECT_EQ(ends[3],
              "[DEBUG] EthSockC: endElement: elementName=MACFilterSource, "
              "currentMac=(00:00:00:11:22:33:44:55/00:00:ff:ff:ff:ff:ff:ff), currentVlanId=(), "
              "currentFilterActive=0xf, currentWhitelist=1, currentIp=()");
    EXPECT_EQ(ends[4],
              "[DEBUG] EthSockC: endElement: elementName=Socket, currentMac=(), currentVlanId=(), "
              "currentFilterActive=0xf, currentWhitelist=1, currentIp=()");
}
