// The merged module view: which modules are loaded, how their buses merge, its queries and
// its dump. Every test builds a registry of its own (one process per test).

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ModuleIndex.h"
#include "fpga/FPGATotalConfigFiles.h"
#include "support/OutputCapture.h"

namespace {
const char* const BANNER = "[INFO] ==================== total FPGA configuration ====================\n";
const char* const END = "[INFO] ==================== End of configuration ====================\n";

std::string dump(const FPGATotalConfigFiles& total) {
    std::ostringstream text;
    total.print(text);
    return text.str();
}

template <class T>
std::string text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Builds the merged view with the standard output captured; out receives what it wrote.
std::unique_ptr<FPGATotalConfigFiles> load(std::string* out = nullptr) {
    CaptureStdout capture;
    auto total = std::make_unique<FPGATotalConfigFiles>();
    if (out) *out = capture.text();
    return total;
}

std::vector<unsigned> classesOf(const FPGATotalConfigFiles& total) {
    std::vector<unsigned> classes;
    for (const auto& module : total.configFiles) classes.push_back(module->getConfigClassOf());
    return classes;
}

bool isPlain(configClass_t cls) {
    return cls == CC_FPGAW || cls == CC_FPGAY_A_ETH1000_PLUS || cls == CC_FPGAYE_A_ETH100 ||
           cls == CC_FPGAYE_A_ETH100_PLUS || cls == CC_FPGAYE_A_ETH1000_PLUS;
}

// Known bus kinds with the sub-kinds the view understands.
const std::pair<busid_t, bussubtype_t> KNOWN_BUSES[] = {
    {BUSID_CAN, BUSSUBTYPE_NONE},    {BUSID_CAN, BUSSUBTYPE_HS_CAN},      {BUSID_CAN, BUSSUBTYPE_LS_CAN},
    {BUSID_SERIAL, BUSSUBTYPE_NONE}, {BUSID_MOST25, BUSSUBTYPE_NONE},     {BUSID_FLEXRAY, BUSSUBTYPE_NONE},
    {BUSID_LIN, BUSSUBTYPE_NONE},    {BUSID_MOST150, BUSSUBTYPE_NONE},    {BUSID_ANALOG, BUSSUBTYPE_NONE},
    {BUSID_GPIO, BUSSUBTYPE_NONE},   {BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN}, {BUSID_GPIO, BUSSUBTYPE_DIGITAL_OUT},
    {BUSID_ECL, BUSSUBTYPE_NONE},    {BUSID_MII, BUSSUBTYPE_NONE}};
}  // namespace

// ---------------------------------------------------------------------------------------
// Which modules are loaded

struct LoadCase {
    const char* name;
    std::vector<unsigned> registered;
    // Classes of the module objects, in load order.
    std::vector<unsigned> loaded;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadOrderTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadOrderTest, LoadsTheRegisteredModulesInTheFixedOrderWithTheirCompanions) {
    const LoadCase& c = GetParam();
    ModuleIndex index;
    for (unsigned cls : c.registered) index.module(configClassIndexName(cls), "");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    EXPECT_EQ(classesOf(*total), c.loaded);
    bool everyLoadedRegistered = true;
    for (size_t i = 0; i < total->configFiles.size(); ++i) {
        const FPGAConfigFile& module = *total->configFiles[i];
        const configClass_t cls = module.getConfigClassOf();
        SCOPED_TRACE(unsigned(cls));
        // Only the models without a class of their own are plain module objects.
        EXPECT_EQ(typeid(module) == typeid(FPGAConfigFile), isPlain(cls));
        const bool registered = std::count(c.registered.begin(), c.registered.end(), unsigned(cls)) > 0;
        // A companion without a record is built all the same; its file is not read.
        EXPECT_EQ(module.isValid(), registered);
        everyLoadedRegistered = everyLoadedRegistered && registered;
    }
    EXPECT_EQ(total->valid, everyLoadedRegistered);
}

INSTANTIATE_TEST_SUITE_P(
    MergedView, LoadOrderTest,
    ::testing::Values(LoadCase{"Nothing", {}, {}}, LoadCase{"KWithItsCompanionL", {20, 21}, {20, 21}},
                      LoadCase{"KWithoutL", {20}, {20, 21}}, LoadCase{"N", {22}, {22}},
                      LoadCase{"OEM0HidesOEM1", {55, 56}, {55}}, LoadCase{"OEM1", {56}, {56}},
                      LoadCase{"X1", {24}, {24}}, LoadCase{"X12CanFdMisc", {25, 31}, {25, 31}},
                      LoadCase{"X2", {26}, {26}}, LoadCase{"X20LIN", {27}, {27}}, LoadCase{"X3", {28, 33}, {28, 33}},
                      LoadCase{"X4", {29, 32}, {29, 32}}, LoadCase{"X4CanFdMisc", {30, 23}, {30, 23}},
                      LoadCase{"X4CanFdMiscWithoutItsCompanion", {30}, {30, 23}}, LoadCase{"XVantoRemote", {34}, {34}},
                      LoadCase{"XVantoTouch", {35}, {35}}, LoadCase{"YAEth100", {37}, {37}},
                      LoadCase{"YAEth100Plus", {38, 42}, {38, 42}}, LoadCase{"YAEth1000Plus", {39, 43}, {39, 43}},
                      LoadCase{"YTraceCollector", {40}, {40}}, LoadCase{"OnlyFirstMainModule", {37, 24}, {24}},
                      LoadCase{"FirstOfTheListNotOfTheIndex", {40, 39, 43}, {39, 43}},
                      LoadCase{"NeverLoadedAlone", {21, 23, 31, 32, 33, 36, 41, 42, 43, 44}, {}},
                      LoadCase{"EveryGroup", {24, 56, 22, 21, 20, 55}, {20, 21, 22, 55, 24}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The empty view, queries and their error lines

TEST(MergedView, WithoutModulesTheViewIsEmpty) {
    ModuleIndex index;
    index.build();
    std::string out;
    std::unique_ptr<FPGATotalConfigFiles> total = load(&out);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(total->configFiles.empty());
    EXPECT_TRUE(total->valid);
    CaptureStdout log;
    for (const auto& bus : KNOWN_BUSES) EXPECT_FALSE(total->hasBusType(bus.first, bus.second)) << bus.first;
    EXPECT_FALSE(total->isActive(BUSID_CAN, 0));
    EXPECT_FALSE(total->isActive(BUSID_ECL, 0));
    const std::string dumped = dump(*total);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(dumped, std::string(BANNER) + "Remote control deselected\n" + END);
    // The initial records.
    EXPECT_FALSE(total->eclConfig.active);
    EXPECT_TRUE(total->eclConfig.wakeUp.groups.empty());
    EXPECT_TRUE(total->eclConfig.keepAwake.groups.empty());
    EXPECT_EQ(total->rcChannel, 0);
    EXPECT_FALSE(total->rcSelected);
    EXPECT_FALSE(total->rcActivated);
    MOST150Config defaults;
    EXPECT_EQ(text(total->mostConfig), text(defaults));
}

TEST(MergedView, UnknownBusKindsAndSubKindsAreReported) {
    ModuleIndex index;
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    const struct {
        busid_t bus;
        bussubtype_t sub;
        const char* line;
    } cases[] = {
        {BUSID_CAN, bussubtype_t(3), "[ERROR] FPGATotalCfg::hasBusType() Invalid sub type for CAN: unknown value 3"},
        {BUSID_CAN, BUSSUBTYPE_DIGITAL_IN, "[ERROR] FPGATotalCfg::hasBusType() Invalid sub type for CAN: digital in"},
        {BUSID_GPIO, BUSSUBTYPE_HS_CAN, "[ERROR] FPGATotalCfg::hasBusType() Invalid sub type for GPIO: HS CAN"},
        {BUSID_ETHERNET, BUSSUBTYPE_NONE, "[ERROR] FPGATotalCfg::hasBusType() Invalid busID: Ethernet"},
        {BUSID_WAKEUPLINE, BUSSUBTYPE_NONE, "[ERROR] FPGATotalCfg::hasBusType() Invalid busID: WakeUpLine"},
        {BUSID_NONE, BUSSUBTYPE_NONE, "[ERROR] FPGATotalCfg::hasBusType() Invalid busID: unknown value 0"},
        {busid_t(21), BUSSUBTYPE_NONE, "[ERROR] FPGATotalCfg::hasBusType() Invalid busID: unknown value 21"},
    };
    for (const auto& c : cases) {
        CaptureStdout out;
        const bool answer = total->hasBusType(c.bus, c.sub);
        EXPECT_FALSE(answer);
        EXPECT_EQ(out.lines(), std::vector<std::string>{c.line});
    }
    CaptureStdout out;
    const bool active = total->isActive(BUSID_WAKEUPLINE, 0);
    EXPECT_FALSE(active);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"[ERROR] FPGATotalCfg::hasBusType() Invalid busID: WakeUpLine"});
}

// ---------------------------------------------------------------------------------------
// Merging

namespace {
// High-speed CAN records: L offers 0 and 1, N offers 12 and 13 (both at offset 0).
const char* const HS_CAN_FILE =
    "<Channel><channelID>0</channelID><name>L0</name><active>false</active><wakeUp>true</wakeUp></Channel>"
    "<Channel><channelID>1</channelID><name>L1</name><active>true</active><nml>true</nml></Channel>"
    "<Channel><channelID>12</channelID><name>N12</name><active>true</active><wakeUp>true</wakeUp>"
    "<CANFilter><active>true</active><CANID>256</CANID></CANFilter></Channel>"
    "<Channel><channelID>13</channelID><name>N13</name><active>false</active></Channel>";
}  // namespace

TEST(MergedView, CanInterfacesAndGroupsAccumulateInLoadOrder) {
    ModuleIndex index;
    index.bus("HS_CAN", "HsCan.xsd", "HsCan.xml", TempConfig::instance("HsCanConfiguration", HS_CAN_FILE));
    index.module("FPGAK", "");
    index.module("FPGAL",
                 "<HighSpeedCAN><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup>"
                 "<nmlChannels>1</nmlChannels></HighSpeedCAN>");
    index.module("FPGAN",
                 "<HighSpeedCAN><channels>12 13</channels><wakeUpGroup>12</wakeUpGroup>"
                 "<wakeUpGroup>13</wakeUpGroup></HighSpeedCAN>");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    ASSERT_EQ(classesOf(*total), (std::vector<unsigned>{20, 21, 22}));
    EXPECT_TRUE(total->valid);

    std::vector<std::string> names;
    std::vector<unsigned> channels;
    for (const canInterface_t& i : total->hsCanInterfaces) {
        names.push_back(i.name);
        channels.push_back(i.channel);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"L0", "L1", "N12", "N13"}));
    // The channel field is the index within each module's own list.
    EXPECT_EQ(channels, (std::vector<unsigned>{0, 1, 0, 1}));
    EXPECT_EQ(total->hsCanFilters.size(),
              total->configFiles[1]->hsCanFilters.size() + total->configFiles[2]->hsCanFilters.size());
    ASSERT_EQ(total->hsCanWakeUp.groups.size(), 3u);
    EXPECT_EQ(total->hsCanWakeUp.groups[0].channels, (std::set<unsigned char>{0, 1}));
    EXPECT_EQ(total->hsCanWakeUp.groups[1].channels, (std::set<unsigned char>{12}));
    EXPECT_EQ(total->hsCanWakeUp.channels, (std::set<unsigned char>{0, 1, 12}));
    EXPECT_EQ(total->hsCanNml.channels, (std::set<unsigned char>{1}));
    EXPECT_TRUE(total->lsCanInterfaces.empty());

    CaptureStdout out;
    // The first interface whose channel field matches answers: L0 (inactive), not N12.
    EXPECT_FALSE(total->isActive(BUSID_CAN, 0));
    EXPECT_TRUE(total->isActive(BUSID_CAN, 1));
    EXPECT_FALSE(total->isActive(BUSID_CAN, 12));
    EXPECT_TRUE(total->hasBusType(BUSID_CAN, BUSSUBTYPE_NONE));
    EXPECT_TRUE(total->hasBusType(BUSID_CAN, BUSSUBTYPE_HS_CAN));
    EXPECT_FALSE(total->hasBusType(BUSID_CAN, BUSSUBTYPE_LS_CAN));
    EXPECT_EQ(out.text(), "");
}

TEST(MergedView, SerialAccumulatesWhileOtherRecordsComeFromTheLastModule) {
    ModuleIndex index;
    const char* analog =
        "<Analog><channels>%</channels><samplingIntervalGroup><channels>%</channels>"
        "<min>1000</min><max>100000</max></samplingIntervalGroup></Analog>";
    auto section = [](std::string text, const std::string& channels) {
        for (size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, channels);
        return text;
    };
    index.module("FPGAK", "<Serial><channels>0 1</channels></Serial><LIN><channels>0</channels></LIN>" +
                              section(analog, "0 1") + "<DigitalOut><channels>0</channels></DigitalOut>");
    index.module("FPGAL", "");
    index.module("FPGAX1", "<Serial><channels>2</channels></Serial><LIN><channels>1</channels></LIN>" +
                               section(analog, "5") + "<DigitalIn><channels>0 1</channels></DigitalIn>");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    ASSERT_EQ(classesOf(*total), (std::vector<unsigned>{20, 21, 24}));
    const FPGAConfigFile& k = *total->configFiles[0];
    const FPGAConfigFile& x1 = *total->configFiles[2];
    ASSERT_EQ(k.serialInterfaces.size(), 2u);
    ASSERT_EQ(x1.serialInterfaces.size(), 1u);

    std::vector<unsigned> serial;
    for (const serialInterface_t& s : total->serialInterfaces) serial.push_back(s.channelID);
    EXPECT_EQ(serial, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(total->linInterfaces.size(), k.linInterfaces.size() + x1.linInterfaces.size());
    ASSERT_EQ(total->analogConfig.channels.size(), 1u);
    EXPECT_EQ(total->analogConfig.channels[0].channelID, 5);
    // Only K offers digital outputs, only X1 digital inputs: each is kept.
    EXPECT_EQ(total->digitalOutConfig.channels.size(), 1u);
    EXPECT_EQ(total->digitalInConfig.channels.size(), 2u);

    CaptureStdout out;
    EXPECT_TRUE(total->isActive(BUSID_SERIAL, 2));
    EXPECT_FALSE(total->isActive(BUSID_SERIAL, 3));
    EXPECT_FALSE(total->isActive(BUSID_ANALOG, 0));
    EXPECT_EQ(total->isActive(BUSID_ANALOG, 5), total->analogConfig.channels[0].active);
    EXPECT_TRUE(total->hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN));
    EXPECT_TRUE(total->hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_OUT));
    EXPECT_FALSE(total->isActive(BUSID_GPIO, 0));
    EXPECT_EQ(out.text(), "");
}

namespace {
const char* const ECL_FILE =
    "<Channel><active>true</active><eclNodeClass>3</eclNodeClass>"
    "<containerID>13</containerID><wakeUp>true</wakeUp></Channel>";
const char* const MOST25_FILE =
    "<Channel><MDPChannelActive>true</MDPChannelActive>"
    "<containerID>25</containerID></Channel>";
}  // namespace

TEST(MergedView, Most25EclFlexRayAndSpyPorts) {
    ModuleIndex index;
    index.bus("ECL", "ECL.xsd", "ECL.xml", TempConfig::instance("EclConfiguration", ECL_FILE));
    index.bus("MOST25", "MOST25.xsd", "MOST25.xml", TempConfig::instance("MOST25Configuration", MOST25_FILE));
    index.module("OEM1",
                 "<MOST25><channels>0</channels><wakeUpGroup>0</wakeUpGroup></MOST25>"
                 "<ECL><channels>0</channels><wakeUpGroup>0</wakeUpGroup></ECL>"
                 "<FlexRay><channels>0 1</channels></FlexRay>");
    index.module("FPGAX1",
                 "<EthernetSpy><socketRange><socket>100Base-T1</socket><channels>0 1</channels>"
                 "</socketRange></EthernetSpy>");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    ASSERT_EQ(classesOf(*total), (std::vector<unsigned>{56, 24}));
    EXPECT_TRUE(total->valid);
    const FPGAConfigFile& oem1 = *total->configFiles[0];
    const FPGAConfigFile& x1 = *total->configFiles[1];

    EXPECT_TRUE(total->most25Present);
    EXPECT_FALSE(total->most150Present);
    EXPECT_EQ(total->mostConfig.containerID, 25u);
    EXPECT_TRUE(total->mostConfig.mdp.active);
    // The MOST150 part keeps its defaults.
    EXPECT_EQ(text(total->mostConfig.mep), text(MOST150Config().mep));
    EXPECT_TRUE(total->eclPresent);
    EXPECT_EQ(total->eclConfig.containerID, 13u);
    EXPECT_EQ(total->eclConfig.eclNodeClass, 3);
    EXPECT_EQ(total->flexRayConfig.controllers.size(), oem1.flexRayConfig.controllers.size());
    ASSERT_EQ(x1.ethernetSpyChannels.size(), 2u);
    EXPECT_EQ(total->ethernetSpyChannels.size(), 2u);

    CaptureStdout out;
    EXPECT_TRUE(total->hasBusType(BUSID_MOST25, BUSSUBTYPE_NONE));
    EXPECT_FALSE(total->hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE));
    EXPECT_TRUE(total->isActive(BUSID_MOST25, 0));
    EXPECT_FALSE(total->isActive(BUSID_MOST25, 1));
    EXPECT_FALSE(total->isActive(BUSID_MOST150, 0));
    EXPECT_TRUE(total->isActive(BUSID_ECL, 7));
    EXPECT_TRUE(total->hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE));
    std::vector<FlexRayChannel> flexRay;
    total->flexRayConfig.getChannels(flexRay);
    ASSERT_FALSE(flexRay.empty());
    EXPECT_EQ(total->isActive(BUSID_FLEXRAY, flexRay[0].channelID), flexRay[0].active);
    EXPECT_FALSE(total->isActive(BUSID_FLEXRAY, 200));
    EXPECT_TRUE(total->hasBusType(BUSID_MII, BUSSUBTYPE_NONE));
    EXPECT_EQ(total->isActive(BUSID_MII, total->ethernetSpyChannels[1].channelID),
              total->ethernetSpyChannels[1].active);
    EXPECT_FALSE(total->isActive(BUSID_MII, 200));
    const std::string dumped = dump(*total);
    EXPECT_EQ(out.text(), "");

    const std::string expected =
        "[INFO] ==================== total FPGA configuration ====================\n"
        "Remote control deselected\n"
        "[INFO] --------------------       MOST25        -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] Vestra testtools container ID: 25\n"
        "[INFO] network status is recorded\n"
        "[INFO] control messages are recorded\n"
        "[INFO] packet messages are not recorded\n"
        "[INFO] MDP messages are recorded\n"
        "[INFO] MDP messages are not limited in length (limit is: 3)\n"
        "[INFO] the MDP filter is not active\n"
        "[INFO] --------------------       ECL           -----------------------\n"
        "[INFO] Wake-Up: active, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] ECL logging is enabled\n"
        "[INFO] ECL node class is 3\n"
        "[INFO] Vestra testtools container ID is 13\n"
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
        "[INFO] FlexRayChannel #1: \"FlexRay\", channel=1, active, containerId=4294967295\n"
        "[INFO] recording null frames\n"
        "[INFO] recording sync frames\n"
        "[INFO] recording startup frames\n"
        "[INFO] recording static frames\n"
        "[INFO] recording dynamic frames\n"
        "[INFO] recording symbols\n"
        "[INFO] not using white list filtering\n"
        "\n"
        "[INFO] --------------------       Ethernet Spy    -----------------------\n"
        "[INFO] Channel #0: name: , logChannel:0, containerId: 4294967295, active: true, portForwarding: true, "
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
        "\n"
        "[INFO] ==================== End of configuration ====================\n";
    EXPECT_EQ(dumped, expected);
}

TEST(MergedView, MostOfALaterMost150ModuleReplacesTheRecord) {
    ModuleIndex index;
    index.module("OEM0", "<MOST150><channels>0</channels></MOST150>");
    index.module("FPGAX3", "");
    index.module("FPGAXM150", "<MOST25><channels>0</channels></MOST25>");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    ASSERT_EQ(classesOf(*total), (std::vector<unsigned>{55, 28, 33}));
    EXPECT_TRUE(total->most150Present);
    EXPECT_TRUE(total->most25Present);
    const std::string dumped = dump(*total);
    // Both sections print the one record.
    EXPECT_NE(dumped.find("[INFO] --------------------       MOST150       -----------------------\n"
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
                          "[INFO] synchronous messages are not recorded, not only allocation messages.\n"),
              std::string::npos);
    EXPECT_NE(dumped.find("[INFO] --------------------       MOST25        -----------------------\n"
                          "[INFO] Vestra testtools container ID: 4294967295\n"
                          "[INFO] network status is recorded\n"
                          "[INFO] control messages are recorded\n"
                          "[INFO] packet messages are not recorded\n"
                          "[INFO] MDP messages are not recorded\n"
                          "[INFO] MDP messages are not limited in length (limit is: 3)\n"
                          "[INFO] the MDP filter is not active\n"),
              std::string::npos);
}

namespace {
const char* const LS_CAN_FILE =
    "<Channel><channelID>0</channelID><name>Comfort</name><active>true</active><wakeUp>true</wakeUp>"
    "<CANFilter><active>true</active><CANID>1280</CANID></CANFilter></Channel>"
    "<Channel><channelID>1</channelID><name>Remote control</name><active>%</active>"
    "<rcInterface>true</rcInterface></Channel>";

std::string lsCanFile(bool rcActive) {
    std::string body = LS_CAN_FILE;
    body.replace(body.find('%'), 1, rcActive ? "true" : "false");
    return TempConfig::instance("LsCanConfiguration", body);
}

void remoteControlScenario(ModuleIndex& index, bool rcActive) {
    index.bus("LS_CAN", "LsCan.xsd", "LsCan.xml", lsCanFile(rcActive));
    index.module("FPGAK", "");
    index.module("FPGAL", "<LowSpeedCAN><channels>0 1</channels><wakeUpGroup>0</wakeUpGroup></LowSpeedCAN>");
    index.build();
}
}  // namespace

TEST(MergedView, RemoteControlInterfaceActivated) {
    ModuleIndex index;
    remoteControlScenario(index, true);
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    const FPGAConfigFile& l = *total->configFiles[1];
    ASSERT_TRUE(l.rcSelected);
    EXPECT_TRUE(total->rcSelected);
    EXPECT_TRUE(total->rcActivated);
    EXPECT_EQ(total->rcChannel, l.rcChannel);
    {
        CaptureStdout quiet;
        // No high-speed interface: the low-speed list answers.
        EXPECT_TRUE(total->isActive(BUSID_CAN, total->lsCanInterfaces.at(0).channel));
    }

    CaptureStdout out;
    const std::string dumped = dump(*total);
    EXPECT_EQ(out.text(), "");
    ASSERT_EQ(total->lsCanInterfaces.size(), 1u);
    ASSERT_EQ(total->lsCanFilters.size(), 1u);
    // The exact dump: low-speed section with its groups, interfaces and filter lists.
    const std::string expected =
        "[INFO] ==================== total FPGA configuration ====================\n"
        "Remote control selected and activated\n"
        "[INFO] --------------------   low speed CAN   -----------------------\n"
        "[INFO] Wake-Up: active, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] LSCAN#0: name=\"Comfort\", channel=0, channelID=0, active, baudRate=100000, highSpeed=false, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=100000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] LSCAN#0 filter active\n"
        "[INFO]   channel=0, id=0x500\n"
        "[INFO] ==================== End of configuration ====================\n";
    EXPECT_EQ(dumped, expected);
    EXPECT_EQ(total->lsCanWakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_EQ(total->lsCanFilters[0].second.size(), 1u);
}

TEST(MergedView, RemoteControlInterfaceDeactivated) {
    ModuleIndex index;
    remoteControlScenario(index, false);
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    EXPECT_TRUE(total->rcSelected);
    EXPECT_FALSE(total->rcActivated);
    const std::vector<std::string> lines = splitLines(dump(*total));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Remote control selected but deactivated");
}

TEST(MergedView, InvalidModuleFileMakesTheViewInvalidAndAddsNothing) {
    ModuleIndex index;
    index.module("FPGAK", "<Serial><channels>0 1</channels></Serial>");
    index.module("FPGAL", "<LIN><channels>0</channels></LIN><Serial><nonsense/></Serial>");
    index.build();
    std::string out;
    std::unique_ptr<FPGATotalConfigFiles> total = load(&out);
    ASSERT_EQ(total->configFiles.size(), 2u);
    EXPECT_TRUE(total->configFiles[0]->isValid());
    EXPECT_FALSE(total->configFiles[1]->isValid());
    EXPECT_FALSE(total->valid);
    // K's serial lines are merged; L's LIN section was dropped with its file.
    EXPECT_EQ(total->serialInterfaces.size(), 2u);
    EXPECT_TRUE(total->linInterfaces.empty());
}

TEST(MergedView, DumpOfEveryInterfaceBus) {
    ModuleIndex index;
    index.bus("HS_CAN", "HsCan.xsd", "HsCan.xml", TempConfig::instance("HsCanConfiguration", HS_CAN_FILE));
    index.module("FPGAK",
                 "<LIN><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup><nmlChannels>1</nmlChannels>"
                 "</LIN><Serial><channels>0</channels><keepAwakeGroup>0</keepAwakeGroup>"
                 "<wakeUpGroup>0</wakeUpGroup><nmlChannels>0</nmlChannels></Serial>"
                 "<Analog><channels>0</channels><samplingIntervalGroup><channels>0</channels>"
                 "</samplingIntervalGroup></Analog>"
                 "<DigitalIn><channels>0</channels></DigitalIn><DigitalOut><channels>0</channels></DigitalOut>");
    index.module("FPGAL",
                 "<HighSpeedCAN><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup>"
                 "<nmlChannels>1</nmlChannels></HighSpeedCAN>");
    index.build();
    std::unique_ptr<FPGATotalConfigFiles> total = load();
    EXPECT_TRUE(total->valid);
    ASSERT_EQ(total->hsCanInterfaces.size(), 2u);
    ASSERT_EQ(total->linInterfaces.size(), 2u);
    ASSERT_EQ(total->serialInterfaces.size(), 1u);
    ASSERT_FALSE(total->linNml.groups.empty());
    ASSERT_FALSE(total->serialNml.groups.empty());

    std::ostringstream os;
    os << std::hex;
    total->print(os);
    // LIN and serial without their NML groups.
    const std::string expected =
        "[INFO] ==================== total FPGA configuration ====================\n"
        "Remote control deselected\n"
        "[INFO] --------------------   high speed CAN   -----------------------\n"
        "[INFO] Wake-Up: active, channels: 0 1\n"
        "[INFO] Keep-Awake: inactive, channels: 0 1\n"
        "[INFO] NML: active, channels: 1\n"
        "[INFO] HSCAN#0: name=\"L0\", channel=0, channelID=0, not active, baudRate=500000, highSpeed=true, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] HSCAN#1: name=\"L1\", channel=1, channelID=1, active, baudRate=500000, highSpeed=true, "
        "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
        "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
        "[INFO] HSCAN#0 filter active\n"
        "[INFO]   channel=12, id=0x100\n"
        "[INFO] --------------------         LIN         -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0 1\n"
        "[INFO] Keep-Awake: inactive, channels: 0 1\n"
        "[INFO] LIN #0: name=\"\", channel=0, channelID=0, active, baudRate=19200, version=dontcare, "
        "containerID=4294967295, samplePosition=8\n"
        "[INFO] LIN #1: name=\"\", channel=0, channelID=1, active, baudRate=19200, version=dontcare, "
        "containerID=4294967295, samplePosition=8\n"
        "[INFO] --------------------       Serial        -----------------------\n"
        "[INFO] Wake-Up: inactive, channels: 0\n"
        "[INFO] Keep-Awake: inactive, channels: 0\n"
        "[INFO] Serial#0: name=\"Serial\", channelID=0, active, baudRate=115200, dataBits=8, stopBits=1, parity=none, "
        "protocol=none, transceiver=RS232, containerID=4294967295, ECUID=ECU1\n"
        "[INFO] --------------------       Analog        -----------------------\n"
        "[INFO] Analog#0: \"Analog\", channel=0, active, containerId=4294967295, canId=0, canType=standard, "
        "pseudoId=4294967295, pseudoName=noChannel, direction=in, sampling interval=0µs\n"
        "[INFO] --------------------       Digital In    -----------------------\n"
        "[INFO] DigitalIn#0: \"DigitalIn\", channel=0, active, containerId=4294967295, canId=0, canType=standard, "
        "pseudoId=4294967295, pseudoName=noChannel, sample mode=timing, sample interval=0 [ms], threshold=7000 [mV], "
        "protocol=Digital In, polarity=active high, minimum wake duration=0ms, wake up line out channel=0, don't "
        "forward pulse, forward delay=10ms\n"
        "[INFO] --------------------       Digital Out   -----------------------\n"
        "[INFO] DigitalOut#0: \"DigitalOut\", channel=0, active, containerId=4294967295, initially on=false\n"
        "[INFO] ==================== End of configuration ====================\n";
    EXPECT_EQ(os.str(), expected);
    // The positions were written in decimal, and the stream stays so.
    EXPECT_TRUE(os.flags() & std::ios::dec);
}

// ---------------------------------------------------------------------------------------
// The sample configuration's modules

TEST(MergedView, SampleConfigurationModules) {
    TempConfig config;
    DIR* sample = opendir(QVTEST_SAMPLE_DIR);
    ASSERT_NE(sample, nullptr);
    while (const dirent* entry = readdir(sample)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 &&
            (name.compare(name.size() - 4, 4, ".xml") == 0 || name.compare(name.size() - 4, 4, ".xsd") == 0))
            config.copySample(name);
    }
    closedir(sample);
    config.setOverrides();
    std::string out;
    std::unique_ptr<FPGATotalConfigFiles> total = load(&out);
    EXPECT_EQ(linesStartingWith(splitLines(out), "[ERROR]"), std::vector<std::string>{});
    EXPECT_EQ(classesOf(*total), (std::vector<unsigned>{CC_FPGAK, CC_FPGAL, CC_OEM0, CC_FPGAX1}));
    EXPECT_TRUE(total->valid);
    CaptureStdout quiet;
    for (busid_t bus : {BUSID_CAN, BUSID_LIN, BUSID_SERIAL, BUSID_ANALOG, BUSID_GPIO, BUSID_MOST150, BUSID_ECL,
                        BUSID_FLEXRAY, BUSID_MII})
        EXPECT_TRUE(total->hasBusType(bus, BUSSUBTYPE_NONE)) << bus;
    // Module L's low-speed file holds the remote-control interface.
    EXPECT_TRUE(total->rcSelected);
    // The LIN interfaces of K, then those of X1.
    ASSERT_GE(total->linInterfaces.size(), 2u);
    EXPECT_EQ(total->linInterfaces[0].channelID, 2);
}
