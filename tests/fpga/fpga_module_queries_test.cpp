// Queries of an FPGA module (bus kinds, socket types, remote-control connection), its class
// table, the empty description and the dump.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fpga/ModuleFileFixture.h"

namespace {
using Lines = std::vector<std::string>;

const char* const EMPTY_DUMP_TAIL =
    "[INFO] Remote control not selected\n"
    "[INFO] --------------------       Testtool Config  ---------------------\n"
    "[INFO] testtoolConfig is empty\n"
    "[INFO] ==================== End of configuration ====================\n";

class ModuleQueriesTest : public ModuleFileTest {};
}  // namespace

TEST_F(ModuleQueriesTest, HasBusTypeAnswersPerBusKind) {
    writeModule(
        "<LowSpeedCAN><channels>0</channels></LowSpeedCAN>"
        "<DigitalOut><channels>0</channels></DigitalOut>"
        // A socket type without ports: the module still counts as having MII.
        "<EthernetSpy><socketRange><socket>RJ45</socket></socketRange></EthernetSpy>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    ASSERT_TRUE(module->ethernetSpyChannels.empty());
    const struct {
        unsigned bus;
        unsigned sub;
        bool answer;
    } cases[] = {{1, 0, true},  {1, 6, false},  {1, 7, true},  {2, 0, false},  {3, 0, false}, {4, 0, false},
                 {5, 0, false}, {6, 0, false},  {8, 0, false}, {10, 0, false}, {12, 0, true}, {12, 8, false},
                 {12, 9, true}, {14, 0, false}, {19, 0, true}, {20, 0, false}};
    CaptureStdout capture;
    for (const auto& c : cases) {
        EXPECT_EQ(module->hasBusType(static_cast<busid_t>(c.bus), static_cast<bussubtype_t>(c.sub)), c.answer)
            << c.bus << "/" << c.sub;
    }
    EXPECT_EQ(capture.lines(), Lines{});
}

TEST_F(ModuleQueriesTest, HasBusTypeRejectsUnsupportedKindsWithAnErrorLine) {
    writeModule("<HighSpeedCAN><channels>0</channels></HighSpeedCAN><DigitalIn><channels>0</channels></DigitalIn>");
    auto module = read();
    const struct {
        unsigned bus;
        unsigned sub;
        const char* line;
    } cases[] = {{1, 5, "[ERROR] FPGAConfigFile::hasBusType() Invalid sub type for CAN."},
                 {12, 6, "[ERROR] FPGAConfigFile::hasBusType() Invalid sub type for GPIO."},
                 {0, 0, "[ERROR] FPGAConfigFile::hasBusType() Invalid busID."},
                 {7, 0, "[ERROR] FPGAConfigFile::hasBusType() Invalid busID."},
                 {9, 0, "[ERROR] FPGAConfigFile::hasBusType() Invalid busID."},
                 {21, 0, "[ERROR] FPGAConfigFile::hasBusType() Invalid busID."}};
    for (const auto& c : cases) {
        CaptureStdout capture;
        bool answer = module->hasBusType(static_cast<busid_t>(c.bus), static_cast<bussubtype_t>(c.sub));
        EXPECT_EQ(capture.lines(), Lines{c.line});
        EXPECT_FALSE(answer) << c.bus << "/" << c.sub;
    }
}

TEST_F(ModuleQueriesTest, HasSocketTypeAnswersFromThePhyRecords) {
    writeModule(
        "<EthernetSpy>"
        "<socketRange><socket>BroadR-Reach</socket><channels>0</channels></socketRange>"
        "<socketRange><socket>mini</socket><channels>1</channels></socketRange>"
        "</EthernetSpy>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    CaptureStdout capture;
    EXPECT_FALSE(module->hasSocketType(ConfigFileBase::SOCKET_NONE));
    EXPECT_FALSE(module->hasSocketType(ConfigFileBase::SOCKET_RJ45));
    EXPECT_TRUE(module->hasSocketType(ConfigFileBase::SOCKET_100BASE_T1));
    EXPECT_FALSE(module->hasSocketType(ConfigFileBase::SOCKET_1000BASE_T1));
    EXPECT_TRUE(module->hasSocketType(ConfigFileBase::SOCKET_MINI_PHY));
    EXPECT_FALSE(module->hasSocketType(static_cast<ConfigFileBase::socketType_t>(5)));
    EXPECT_EQ(capture.lines(), Lines{});
}

TEST_F(ModuleQueriesTest, RemoteControlConnectionByClass) {
    const std::set<unsigned> withConnection{24, 25, 26, 27, 28, 29, 30, 38, 39};
    for (unsigned cls = 20; cls <= 44; ++cls) {
        auto module = read(static_cast<configClass_t>(cls));  // no record: nothing is read
        EXPECT_EQ(module->hasRcConnection(), withConnection.count(cls) == 1) << cls;
    }
}

TEST_F(ModuleQueriesTest, ClassTableGivesStreamIdAndDeviceName) {
    const auto& table = FPGAConfigFile::fpgaCharacteristicsForConfigClass;
    const struct {
        unsigned first;
        unsigned last;
        uint16_t id;
        const char* name;
    } rows[] = {{0, 19, 0, ""},
                {20, 20, 11301, "fpgak"},
                {21, 21, 11302, "fpgal"},
                {22, 22, 11303, "fpgan"},
                {23, 23, 11307, "fpgaw"},
                {24, 30, 11301, "fpgax"},
                {31, 31, 11302, "fpgaxcfd"},
                {32, 32, 11303, "fpgaxfr"},
                {33, 33, 11302, "fpgaxm150"},
                {34, 35, 11301, "fpgax"},
                {36, 36, 0, "fpgax"},
                {37, 39, 11301, "fpgax"},
                {40, 40, 0, "fpgax"},
                {41, 43, 11307, "fpgaxe"},
                {44, 54, 0, ""},
                {55, 55, 11304, "oem0"},
                {56, 56, 11305, "oem2"},
                {57, 74, 0, ""}};
    for (const auto& row : rows) {
        for (unsigned cls = row.first; cls <= row.last; ++cls) {
            ASSERT_NE(table[cls].deviceName, nullptr) << cls;
            EXPECT_EQ(table[cls].id, row.id) << cls;
            EXPECT_STREQ(table[cls].deviceName, row.name) << cls;
        }
    }
}

TEST_F(ModuleQueriesTest, ClassNumberOutsideTheTableReadsRowZero) {
    for (unsigned cls : {75u, 200u, 255u}) {
        auto module = read(static_cast<configClass_t>(cls));
        EXPECT_FALSE(module->valid);
        OnlineStreamingConfigMessage online;
        module->getOnlineStreamingConfig(online);
        EXPECT_EQ(online.streamName, "");
        EXPECT_EQ(online.streamId, 0);
        EXPECT_FALSE(module->hasRcConnection());
        EXPECT_EQ(&FPGAConfigFile::characteristicsOf(cls), &FPGAConfigFile::fpgaCharacteristicsForConfigClass[0]);
    }
}

TEST_F(ModuleQueriesTest, InvalidModuleDumpsTheEmptyDescription) {
    writeModule("<LIN><channels>0</channels></LIN><Serial><ttlCompatible>yes</ttlCompatible></Serial>");
    auto module = read();
    EXPECT_FALSE(module->valid);
    EXPECT_EQ(dumpOf(*module), std::string("[INFO] ==================== FPGA-X1 configuration ====================\n"
                                           "[INFO] backup archive: \n") +
                                   EMPTY_DUMP_TAIL);
}

TEST_F(ModuleQueriesTest, MissingModuleFileLeavesTheEmptyDescription) {
    registerModule("FPGAX2", "Missing.xml");
    auto module = read(CC_FPGAX2);
    EXPECT_FALSE(module->valid);
    EXPECT_EQ(dumpOf(*module), std::string("[INFO] ==================== FPGA-X2 configuration ====================\n"
                                           "[INFO] backup archive: \n") +
                                   EMPTY_DUMP_TAIL);
}

TEST_F(ModuleQueriesTest, InvalidFileAfterASocketElementStillAnswersForMii) {
    writeModule(
        "<EthernetSpy><socketRange><socket>RJ45</socket><channels>0</channels></socketRange></EthernetSpy>"
        "<LIN><channels>0</channels></LIN><Serial><ttlCompatible>yes</ttlCompatible></Serial>");
    auto module = read();
    EXPECT_FALSE(module->valid);
    EXPECT_TRUE(module->ethernetSpyChannels.empty());
    EXPECT_TRUE(module->rj45Channels.empty());
    EXPECT_TRUE(module->linInterfaces.empty());
    // The socket type read before the fault is kept by the defaults.
    EXPECT_TRUE(module->hasBusType(BUSID_MII, BUSSUBTYPE_NONE));
}

TEST_F(ModuleQueriesTest, SetDefaultsKeepsTheAnnouncementsAndTheReadingState) {
    writeModule(
        "<LIN><channels>0</channels></LIN><ECL><channels>0</channels></ECL>"
        "<DigitalIn><channels>0</channels><enhancedWakeUpConfiguration>true</enhancedWakeUpConfiguration></DigitalIn>"
        "<EthernetSpy><ieeeCompliant>true</ieeeCompliant>"
        "<socketRange><socket>RJ45</socket><channels>0</channels></socketRange></EthernetSpy>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    const Lines before = announcements(*module);
    ASSERT_FALSE(before.empty());
    module->setDefaults();
    EXPECT_EQ(announcements(*module), before);
    EXPECT_TRUE(module->linInterfaces.empty());
    EXPECT_TRUE(module->digitalInConfig.channels.empty());
    EXPECT_TRUE(module->ethernetSpyChannels.empty());
    EXPECT_FALSE(module->eclPresent);
    EXPECT_TRUE(module->enhancedWakeUpConfiguration);
    EXPECT_TRUE(module->ieeeCompliant);
    EXPECT_TRUE(module->hasBusType(BUSID_MII, BUSSUBTYPE_NONE));
}

TEST_F(ModuleQueriesTest, RemoteControlLine) {
    registerBusOnly(LS_CAN_CLASS);
    const struct {
        const char* record;
        const char* line;
    } cases[] = {
        {"<channelID>0</channelID>", "[INFO] Remote control not selected"},
        {"<channelID>0</channelID><rcInterface>true</rcInterface><active>false</active>",
         "[INFO] Remote control selected but deactivated"},
        {"<channelID>0</channelID><rcInterface>true</rcInterface>", "[INFO] Remote control selected and activated"},
    };
    writeModule("<LowSpeedCAN><channels>0</channels></LowSpeedCAN>");
    for (const auto& c : cases) {
        writeBus(LS_CAN_CLASS, channel(c.record));
        auto module = read();
        ASSERT_TRUE(module->valid);
        Lines lines = splitLines(dumpOf(*module));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.line);
    }
}

TEST_F(ModuleQueriesTest, DumpWritesOneBlockPerOfferedBusInAFixedOrder) {
    registerBus(HS_CAN_CLASS,
                channel("<channelID>0</channelID><name>H0</name><wakeUp>true</wakeUp>"
                        "<CANFilter><active>true</active><CANID>16</CANID><CANID>17</CANID></CANFilter>") +
                    channel("<channelID>1</channelID><name>H1</name>"
                            "<CANFilter><active>false</active><CANID>32</CANID></CANFilter>"));
    registerBus(LS_CAN_CLASS, channel("<channelID>0</channelID><name>L0</name><keepAwake>true</keepAwake>"));
    registerBus(LIN_CLASS, channel("<channelID>0</channelID><name>N0</name>"));
    registerBus(SERIAL_CLASS, channel("<channelID>0</channelID><name>S0</name>"));
    registerBus(ETH_SOCKET_CLASS, "<Socket><name>E0</name><socketID>0</socketID><active>true</active></Socket>");
    registerBus(ETH_SPY_CLASS,
                "<EthernetSpyGroup><EthernetSpyChannel><channelID>0</channelID><name>P0</name>"
                "</EthernetSpyChannel></EthernetSpyGroup>");
    writeModule(
        "<EthernetSpy><socketRange><socket>100Base-T1</socket><channels>0</channels></socketRange>"
        "<socketRange><socket>1000Base-T1</socket><channels>1</channels></socketRange>"
        "<socketRange><socket>RJ45</socket><channels>2</channels></socketRange>"
        "<socketRange><socket>Mini</socket><channels>3</channels></socketRange></EthernetSpy>"
        "<EthernetSocket><channels>0</channels></EthernetSocket>"
        "<WakeUpLine><channels>0</channels></WakeUpLine>"
        "<DigitalOut><channels>0</channels></DigitalOut>"
        "<DigitalIn><channels>0</channels><wakeUpGroup>0</wakeUpGroup></DigitalIn>"
        "<Analog><channels>0</channels><samplingIntervalGroup><channels>0</channels><min>0</min><max>100000</max>"
        "</samplingIntervalGroup></Analog>"
        "<Serial><channels>0</channels><keepAwakeGroup>0</keepAwakeGroup><wakeUpGroup>0</wakeUpGroup>"
        "<nmlChannels>0</nmlChannels><baudRates>115200</baudRates></Serial>"
        "<LIN><channels>0</channels><wakeUpGroup>0</wakeUpGroup><nmlChannels>0</nmlChannels></LIN>"
        "<FlexRay><channels>0</channels></FlexRay>"
        "<ECL><channels>0</channels></ECL>"
        "<MOST25><channels>0</channels></MOST25>"
        "<MOST150><channels>0</channels></MOST150>"
        "<LowSpeedCAN><channels>1</channels><configOffset>1</configOffset><wakeUpGroup>1</wakeUpGroup></LowSpeedCAN>"
        "<HighSpeedCAN><channels>0 1</channels><wakeUpGroup>0</wakeUpGroup><wakeUpGroup>1</wakeUpGroup>"
        "<nmlChannels>1</nmlChannels><baudRates>500000</baudRates></HighSpeedCAN>",
        "qvzl:backupArchive=\"saved.tgz\"");
    auto module = read();
    ASSERT_TRUE(module->valid);
    const FPGAConfigFile& m = *module;

    std::string sockets;
    std::string dump;
    {
        // A socket writes its filter lines to the log, not to the dump's stream.
        CaptureStdout capture;
        std::ostringstream text;
        for (const auto& s : m.ethernetSockets) s.print(text);
        sockets = text.str();
        dump = dumpOf(m);
    }
    // The dump as the module's Part lays it out; the socket's filter lines go to the log.
    const std::string expected =
        "[INFO] ==================== FPGA-X1 configuration ====================\n"
        "[INFO] backup archive: saved.tgz\n"
        "[INFO] Remote control not selected\n"
        "[INFO] --------------------   high speed CAN   -----------------------\n"
        "[INFO] Wake-Up: active, channels: 0\n"
        "[INFO] Wake-Up: inactive, channels: 1\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 1\n"
        "[INFO] NML: inactive, channels: 1\n"
        "[INFO] HSCAN#0: name=\"H0\", channel=0, channelID=0, active, baudRate=500000, highSpeed=true, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] HSCAN#1: name=\"H1\", channel=1, channelID=1, active, baudRate=500000, highSpeed=true, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] HSCAN#0 filter active\n"
        "[INFO]   channel=0, id=0x10\n"
        "[INFO]   channel=0, id=0x11\n"
        "[INFO] HSCAN#1 filter inactive\n"
        "[INFO] --------------------   low speed CAN   -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 1\n"
        "[INFO] Keep-Awake: active, channels: 1\n"
        "[INFO] LSCAN#0: name=\"L0\", channel=0, channelID=1, active, baudRate=100000, highSpeed=false, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=100000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] --------------------       MOST150       -----------------------\n"
        "[INFO] Vestra testtools container ID: 4294967295\n"
        "[INFO] network status is recorded\n"
        "[INFO] control messages are recorded\n"
        "[INFO] packet messages are not recorded\n"
        "[INFO] MDP messages are not recorded\n"
        "[INFO] MDP messages are not limited in length (limit is: 3)\n"
        "[INFO] the MDP filter is not active\n"
        "[INFO] MEP messages are not recorded\n"
        "[INFO] MEP messages are not limited in length (limit is: 3)\n"
        "[INFO] the MEP filter is not active\n"
        "[INFO] synchronous messages are not recorded, not only allocation messages.\n"
        "[INFO] --------------------       MOST25        -----------------------\n"
        "[INFO] Vestra testtools container ID: 4294967295\n"
        "[INFO] network status is recorded\n"
        "[INFO] control messages are recorded\n"
        "[INFO] packet messages are not recorded\n"
        "[INFO] MDP messages are not recorded\n"
        "[INFO] MDP messages are not limited in length (limit is: 3)\n"
        "[INFO] the MDP filter is not active\n"
        "[INFO] --------------------       ECL           -----------------------\n"
        "[INFO] ECL logging is enabled\n"
        "[INFO] ECL node class is 0\n"
        "[INFO] Vestra testtools container ID is 4294967295\n"
        "[INFO] --------------------       FlexRay       -----------------------\n"
        "[INFO] FlexRayController #0: \n"
        "[INFO] controller ID: 0\n"
        "[INFO] baud rate [kbits/s]: 10000\n"
        "[INFO] FlexRayChannel #0: \"FlexRay\", channel=0, active, containerId=4294967295\n"
        "[INFO] recording null frames\n"
        "[INFO] recording sync frames\n"
        "[INFO] recording startup frames\n"
        "[INFO] recording static frames\n"
        "[INFO] recording dynamic frames\n"
        "[INFO] recording symbols\n"
        "[INFO] not using white list filtering\n"
        "[INFO] --------------------         LIN         -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] NML: inactive, channels: 0\n"
        "[INFO] LIN #0: name=\"N0\", channel=0, channelID=0, active, baudRate=19200, version=dontcare, "
        "containerID=4294967295, samplePosition=8\n"
        "[INFO] --------------------       Serial        -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] NML: inactive, channels: 0\n"
        "[INFO] Serial#0: name=\"S0\", channelID=0, active, baudRate=115200, dataBits=8, stopBits=1, parity=none, "
        "protocol=none, transceiver=RS232, containerID=4294967295, ECUID=ECU1\n"
        "[INFO] --------------------       Analog        -----------------------\n"
        "[INFO] Analog#0: \"Analog\", channel=0, active, containerId=4294967295, canId=0, canType=standard, "
        "pseudoId=4294967295, pseudoName=noChannel, direction=in, sampling interval=10000µs\n"
        "[INFO] --------------------       Digital In    -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0\n"
        "[INFO] DigitalIn#0: \"DigitalIn\", channel=0, active, containerId=4294967295, canId=0, canType=standard, "
        "pseudoId=4294967295, pseudoName=noChannel, sample mode=timing, sample interval=0 [ms], threshold=7000 [mV], "
        "protocol=Digital In, polarity=active high, minimum wake duration=0ms, wake up line out channel=0, don't "
        "forward pulse, forward delay=10ms\n"
        "[INFO] Without enhanced wake up configuration.\n"
        "[INFO] --------------------       Digital Out   -----------------------\n"
        "[INFO] DigitalOut#0: \"DigitalOut\", channel=0, active, containerId=4294967295, initially on=false\n"
        "[INFO] --------------------       Wake up line   -----------------------\n"
        "[INFO] \"WakeUpLine\", channel=0, active, containerId=4294967295, amplitude: 7000mV, duration: 1000ms, pause "
        "duration: 1000ms, count: 1, rec own pulse: false\n"
        "[INFO] --------------------       Ethernet socket   -----------------------\n"
        "Name: E0, socket: none, BRR: master, Socket ID 0, active, don't keepAwake, channel 100, MII disabled, TAP "
        "disabled, switch enabled, speed=auto\n"
        "\tpacketMaxLength=4096, containerId=4294967295\n"
        "[INFO] --------------------       Ethernet Spy   -----------------------\n"
        "[INFO] ieeeCompliant = false\n"
        "[INFO] Channel #0: name: P0, logChannel:0, containerId: 4294967295, active: true, portForwarding: true, "
        "keepAwake: false, wakeUp: true, nml: false, miiLogging: false, sendEnabled: true, linkManagement: false, "
        "legacyMode: false, macSrc: active=0x   0, whitelist=0, data=(), macDst: active=0x   0, whitelist=0, data=(), "
        "vlanId: active=0x   0, whitelist=0, data=(), ipSrc: active=0x   0, whitelist=0, data=(), ipDst: active=0x   "
        "0, whitelist=0, data=(), portSrc: active=0x   0, whitelist=0, data=(), portDst: active=0x   0, whitelist=0, "
        "data=(), packetMaxLength=4096\n"
        "[INFO] Channel #1: name: , logChannel:1, containerId: 4294967295, active: true, portForwarding: true, "
        "keepAwake: false, wakeUp: true, nml: false, miiLogging: false, sendEnabled: true, linkManagement: false, "
        "legacyMode: false, macSrc: active=0x   0, whitelist=0, data=(), macDst: active=0x   0, whitelist=0, data=(), "
        "vlanId: active=0x   0, whitelist=0, data=(), ipSrc: active=0x   0, whitelist=0, data=(), ipDst: active=0x   "
        "0, whitelist=0, data=(), portSrc: active=0x   0, whitelist=0, data=(), portDst: active=0x   0, whitelist=0, "
        "data=(), packetMaxLength=4096\n"
        "[INFO] Channel #2: name: , logChannel:2, containerId: 4294967295, active: true, portForwarding: true, "
        "keepAwake: false, wakeUp: true, nml: false, miiLogging: false, sendEnabled: true, linkManagement: false, "
        "legacyMode: false, macSrc: active=0x   0, whitelist=0, data=(), macDst: active=0x   0, whitelist=0, data=(), "
        "vlanId: active=0x   0, whitelist=0, data=(), ipSrc: active=0x   0, whitelist=0, data=(), ipDst: active=0x   "
        "0, whitelist=0, data=(), portSrc: active=0x   0, whitelist=0, data=(), portDst: active=0x   0, whitelist=0, "
        "data=(), packetMaxLength=4096\n"
        "[INFO] Channel #2: name: , logChannel:3, containerId: 4294967295, active: true, portForwarding: true, "
        "keepAwake: false, wakeUp: true, nml: false, miiLogging: false, sendEnabled: true, linkManagement: false, "
        "legacyMode: false, macSrc: active=0x   0, whitelist=0, data=(), macDst: active=0x   0, whitelist=0, data=(), "
        "vlanId: active=0x   0, whitelist=0, data=(), ipSrc: active=0x   0, whitelist=0, data=(), ipDst: active=0x   "
        "0, whitelist=0, data=(), portSrc: active=0x   0, whitelist=0, data=(), portDst: active=0x   0, whitelist=0, "
        "data=(), packetMaxLength=4096\n"
        "[INFO] --------------------       Ethernet RJ45   -----------------------\n"
        "[INFO] Ethernet channel #2: \n"
        "[INFO] speed: auto; autoNegotiation: enabled\n"
        "[INFO] --------------------       Ethernet 100BASE-T1   -----------------------\n"
        "[INFO] Ethernet channel #0: \n"
        "[INFO] brrMode: master; cableLength: up to 15m; txAmplitude: 1000\n"
        "[INFO] --------------------       Ethernet 1000BASE-T1   -----------------------\n"
        "[INFO] Ethernet channel #0: \n"
        "[INFO] brrMode: master; speed: auto; autoNegotiation: enabled\n"
        "[INFO] --------------------       Ethernet phy on Vanto Mini   -----------------------\n"
        "Channel #0: socketType: RJ45, brrMode: master, speed: auto\n"
        "[INFO] --------------------       Testtool Config  ---------------------\n"
        "msgId=147, version=1, busId=CAN, channel=0, active=1, containerId=4294967295, name=\"H0\", streamId=11301\n"
        "msgId=147, version=1, busId=CAN, channel=1, active=1, containerId=4294967295, name=\"H1\", streamId=11301\n"
        "msgId=147, version=1, busId=CAN, channel=1, active=1, containerId=4294967295, name=\"L0\", streamId=11301\n"
        "msgId=147, version=1, busId=Serial, channel=0, active=1, containerId=4294967295, name=\"S0\", streamId=11301, "
        "protocol=0\n"
        "msgId=147, version=1, busId=LIN, channel=0, active=1, containerId=4294967295, name=\"N0\", streamId=11301\n"
        "msgId=147, version=1, busId=Analog, channel=0, active=1, containerId=4294967295, name=\"Analog\", "
        "streamId=11301, canId=0, extendedId=false, pseudoContainerId=4294967295, pseudoChannelName=\"noChannel\"\n"
        "msgId=147, version=1, busId=GPIO, channel=0, active=1, containerId=4294967295, name=\"DigitalIn\", "
        "streamId=11301, canId=0, extendedId=false, pseudoContainerId=4294967295, pseudoChannelName=\"noChannel\"\n"
        "msgId=147, version=1, busId=MOST150, channel=1, active=1, containerId=4294967295, name=\"MOST150-CTRL\", "
        "streamId=11301\n"
        "msgId=147, version=1, busId=MOST150, channel=5, active=1, containerId=4294967295, name=\"MOST150-STATUS\", "
        "streamId=11301\n"
        "msgId=147, version=1, busId=ECL, channel=0, active=1, containerId=4294967295, name=\"ECL-0\", streamId=11301\n"
        "msgId=147, version=1, busId=FlexRay, channel=0, active=1, containerId=4294967295, name=\"FlexRay\", "
        "streamId=11301\n"
        "[INFO] ==================== End of configuration ====================\n";
    EXPECT_EQ(dump, expected);
    EXPECT_EQ(m.ethernetSpyChannels.size(), 4u);
    EXPECT_NE(sockets.find("Name: E0"), std::string::npos);
    EXPECT_EQ(sockets.find("macSrc"), std::string::npos);
}

TEST_F(ModuleQueriesTest, DumpStatesEnhancedWakeUpAndLeavesTheStreamDecimal) {
    writeModule(
        "<DigitalIn><channels>0</channels><enhancedWakeUpConfiguration>true</enhancedWakeUpConfiguration></DigitalIn>"
        "<LIN><channels>0</channels></LIN>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    std::ostringstream text;
    text << std::hex;
    module->print(text);
    const Lines lines = splitLines(text.str());
    EXPECT_EQ(linesStartingWith(lines, "[INFO] With"), Lines{"[INFO] With enhanced wake up configuration."});
    EXPECT_EQ(linesStartingWith(lines, "[INFO] LIN #0: ").size(), 1u);
    text.str("");
    text << 26;
    EXPECT_EQ(text.str(), "26");
}
