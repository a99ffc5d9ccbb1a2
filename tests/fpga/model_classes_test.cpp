// Module model classes and OEM modules: class numbers, stream rows and default bus layouts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ModuleIndex.h"
#include "fpga/FPGAKConfigFile.h"
#include "fpga/FPGALConfigFile.h"
#include "fpga/FPGANConfigFile.h"
#include "fpga/FPGAX12CanFdMiscConfigFile.h"
#include "fpga/FPGAX1ConfigFile.h"
#include "fpga/FPGAX20LINConfigFile.h"
#include "fpga/FPGAX2ConfigFile.h"
#include "fpga/FPGAX3ConfigFile.h"
#include "fpga/FPGAX4CanFdMiscConfigFile.h"
#include "fpga/FPGAX4ConfigFile.h"
#include "fpga/FPGAXCanFdConfigFile.h"
#include "fpga/FPGAXFRConfigFile.h"
#include "fpga/FPGAXM150ConfigFile.h"
#include "fpga/FPGAXRCTouchConfigFile.h"
#include "fpga/FPGAXVantoRemoteConfigFile.h"
#include "fpga/FPGAXVantoTouchConfigFile.h"
#include "fpga/FPGAYAEth100ConfigFile.h"
#include "fpga/FPGAYAEth100PlusConfigFile.h"
#include "fpga/FPGAYTraceCollectorConfigFile.h"
#include "fpga/OEM0ConfigFile.h"
#include "fpga/OEM1ConfigFile.h"

namespace {
using Factory = std::function<std::unique_ptr<FPGAConfigFile>()>;

template <class T>
Factory model() {
    return [] { return std::unique_ptr<FPGAConfigFile>(new T()); };
}

Factory plain(configClass_t cls) {
    return [cls] { return std::unique_ptr<FPGAConfigFile>(new FPGAConfigFile(cls)); };
}

// Builds a module without its log lines (no class has a record in these tests).
std::unique_ptr<FPGAConfigFile> quietly(const Factory& make) {
    CaptureStdout out;
    return make();
}

// Stream name and id as the module hands them on.
OnlineStreamingConfigMessage streamOf(const FPGAConfigFile& module) {
    OnlineStreamingConfigMessage message;
    module.getOnlineStreamingConfig(message);
    return message;
}

// Numbers in ascending runs: "0-3,7"; "-" for none.
template <class C>
std::string runs(const C& numbers) {
    std::vector<unsigned> values(numbers.begin(), numbers.end());
    if (values.empty()) return "-";
    std::string text;
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
        if (!text.empty()) text += ",";
        text += std::to_string(values[i]);
        if (j > i) text += "-" + std::to_string(values[j]);
        i = j + 1;
    }
    return text;
}

std::string groups(const WakeUpConfig& config) {
    std::string text;
    for (const WakeUpGroup& group : config.groups)
        text += std::string(group.active ? "{" : "!{") + runs(group.channels) + "}";
    return text;
}

template <class R, class F>
std::string ids(const std::vector<R>& records, F field) {
    std::vector<unsigned> values;
    for (const R& record : records) values.push_back(record.*field);
    return runs(values);
}

// One line per bus kind that a model's defaults may touch.
std::string layout(const FPGAConfigFile& m) {
    std::ostringstream out;
    out << "hs " << ids(m.hsCanInterfaces, &canInterface_t::channelID) << " f" << m.hsCanFilters.size() << " w"
        << groups(m.hsCanWakeUp) << " k" << groups(m.hsCanKeepAwake) << " n" << groups(m.hsCanNml) << "\n";
    out << "ls " << ids(m.lsCanInterfaces, &canInterface_t::channelID) << " f" << m.lsCanFilters.size() << " w"
        << groups(m.lsCanWakeUp) << " k" << groups(m.lsCanKeepAwake) << " n" << groups(m.lsCanNml) << "\n";
    out << "lin " << ids(m.linInterfaces, &linInterface_t::channel) << " w" << groups(m.linWakeUp) << " k"
        << groups(m.linKeepAwake) << " n" << groups(m.linNml) << "\n";
    out << "ser " << ids(m.serialInterfaces, &serialInterface_t::channelID) << " w" << groups(m.serialWakeUp) << " k"
        << groups(m.serialKeepAwake) << " n" << groups(m.serialNml) << "\n";
    out << "an " << ids(m.analogConfig.channels, &AnalogChannel::channelID) << "\n";
    out << "di " << ids(m.digitalInConfig.channels, &DigitalInChannel::channelID) << " w"
        << groups(m.digitalInConfig.wakeUp) << " k" << groups(m.digitalInConfig.keepAwake) << "\n";
    out << "do";
    for (const DigitalOutChannel& c : m.digitalOutConfig.channels)
        out << " " << unsigned(c.channelID) << ":" << c.name << (c.active ? "" : "!") << (c.initialValue ? "^" : "")
            << (c.containerID == CommonChannelConfig::DEF_CONTAINER_ID ? "" : "#");
    out << "\n";
    out << "fr " << m.flexRayConfig.controllers.size() << " w" << groups(m.flexRayConfig.wakeUp) << "\n";
    out << "m150 " << m.most150Config.containerID << " w" << groups(m.most150Config.wakeUp) << "\n";
    out << "m25 " << m.most25Config.containerID << " w" << groups(m.most25Config.wakeUp) << "\n";
    out << "ecl " << m.eclConfig.containerID << " w" << groups(m.eclConfig.wakeUp) << "\n";
    out << "present " << m.eclPresent << m.most150Present << m.most25Present << m.rcSelected << "\n";
    return out.str();
}

// A description no default layout holds, so that the layout shows what setDefaults() changed.
void prefill(FPGAConfigFile& m) {
    ConfigFileBase::addHSCANInterfaces(m.hsCanInterfaces, 99, 1);
    m.hsCanFilters.push_back({true, {CanFilter(0, 0x100)}});
    m.hsCanWakeUp.addWakeUpGroup(true, 99);
    m.hsCanKeepAwake.addWakeUpGroup(true, 99);
    m.hsCanNml.addWakeUpGroup(true, 98);
    ConfigFileBase::addLSCANInterfaces(m.lsCanInterfaces, 97, 1);
    m.lsCanFilters.push_back({false, {}});
    m.lsCanWakeUp.addWakeUpGroup(true, 97);
    m.lsCanKeepAwake.addWakeUpGroup(true, 97);
    m.lsCanNml.addWakeUpGroup(true, 96);
    m.linInterfaces.emplace_back(95, "pre", 95, true, 19200, LIN_VERSION_2_1);
    m.linWakeUp.addWakeUpGroup(true, 95);
    m.linKeepAwake.addWakeUpGroup(true, 95);
    m.linNml.addWakeUpGroup(true, 94);
    m.serialInterfaces.emplace_back(93, "pre", 9600, 8, STOPBIT_1, PARITY_NONE, SERIAL_PROTO_NONE);
    m.serialWakeUp.addWakeUpGroup(true, 93);
    m.serialKeepAwake.addWakeUpGroup(true, 93);
    m.serialNml.addWakeUpGroup(true, 92);
    m.analogConfig.channels.emplace_back();
    m.analogConfig.channels.back().channelID = 91;
    m.digitalInConfig.channels.emplace_back();
    m.digitalInConfig.channels.back().channelID = 90;
    m.digitalInConfig.wakeUp.addWakeUpGroup(true, 90);
    m.digitalInConfig.keepAwake.addWakeUpGroup(true, 89);
    m.digitalOutConfig.channels.emplace_back(88, "pre", true, false, CommonChannelConfig::DEF_CONTAINER_ID);
    m.flexRayConfig.controllers.emplace_back();
    m.flexRayConfig.wakeUp.addWakeUpGroup(true, 87);
    m.most150Config.containerID = 5;
    m.most150Config.wakeUp.clear();
    m.most25Config.containerID = 6;
    m.most25Config.wakeUp.clear();
    m.eclConfig.containerID = 7;
    m.eclConfig.wakeUp.clear();
    m.eclPresent = m.most150Present = m.most25Present = m.rcSelected = true;
}

// The prefilled layout, line by line.
const char* const HS = "hs 99 f1 w{99} k{99} n{98}\n";
const char* const LS = "ls 97 f1 w{97} k{97} n{96}\n";
const char* const LIN = "lin 95 w{95} k{95} n{94}\n";
const char* const SER = "ser 93 w{93} k{93} n{92}\n";
const char* const AN = "an 91\n";
const char* const DI = "di 90 w{90} k{89}\n";
const char* const DO = "do 88:pre\n";
const char* const FR = "fr 1 w{87}\n";
const char* const M150 = "m150 5 w\n";
const char* const M25 = "m25 6 w\n";
const char* const ECL = "ecl 7 w\n";
const char* const PRESENT = "present 1111\n";
// The lines of the layout steps that recur.
const char* const LS_EMPTIED = "ls - f0 w k n{96}\n";
const char* const AN_EMPTY = "an -\n";
const char* const DI_EMPTY = "di - w k{89}\n";
const char* const DO_2 = "do 0:DigitalOut-1 1:DigitalOut-2\n";
const char* const SER_X1 = "ser 0-4 w{93}{0-1}{2-3}{0-3} k{93}{0-1}{2-3}{4} n{92}\n";
const char* const FR_EMPTY = "fr 0 w\n";
const char* const M150_DEFAULT = "m150 4294967295 w{0}\n";
const char* const M25_DEFAULT = "m25 4294967295 w{0}\n";
const char* const ECL_DEFAULT = "ecl 4294967295 w{0}\n";

std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text += part;
    return text;
}

struct Model {
    const char* name;
    Factory make;
    configClass_t cls;
    // The layout after prefill() and setDefaults().
    std::string layout;
};

const std::string GENERIC =
    lines({"hs - f0 w k n\n", "ls - f0 w k n\n", "lin - w k n\n", "ser - w k n\n", AN_EMPTY, DI_EMPTY, "do\n", FR_EMPTY,
           M150_DEFAULT, M25_DEFAULT, ECL_DEFAULT, "present 0000\n"});
const std::string UNCHANGED = lines({HS, LS, LIN, SER, AN, DI, DO, FR, M150, M25, ECL, PRESENT});

std::vector<Model> models() {
    return {
        {"K", model<FPGAKConfigFile>(), CC_FPGAK,
         lines({HS, LS, "lin 0-7 w{0-1}{2-3}{4-5}{6-7} k{0-1}{2-3}{4-5}{6-7} n{94}\n",
                "ser 0-5 w{93}{0}{1}{2}{3}{4}{5} k{93}{0}{1}{2}{3}{4}{5} n{92}\n", AN_EMPTY, DI_EMPTY,
                "do 0:DigitalOut-1\n", FR, M150, M25, ECL, PRESENT})},
        {"L", model<FPGALConfigFile>(), CC_FPGAL,
         lines({"hs 0-11 f0 w{0-9}{10}{11} k{0-9}{10}{11} n{98}\n", "ls 12-13 f0 w{12-13} k{12-13} n{96}\n", LIN, SER,
                AN, DI, DO, FR, M150, M25, ECL, PRESENT})},
        {"N", model<FPGANConfigFile>(), CC_FPGAN,
         lines({"hs 12-21 f0 w{12-21} k{12-21} n{98}\n", LS, LIN, SER, AN, DI, DO, FR, M150, M25, ECL, PRESENT})},
        {"X1", model<FPGAX1ConfigFile>(), CC_FPGAX1,
         lines({"hs 0-7 f0 w{0}{1}{2}{3}{4}{5}{6}{7} k{0}{1}{2}{3}{4}{5}{6}{7} n{98}\n", LS_EMPTIED,
                "lin 0-1 w{0}{1} k{0}{1} n{94}\n", SER_X1, AN_EMPTY, DI_EMPTY, DO_2, FR, M150, M25, ECL, PRESENT})},
        {"X12CanFdMisc", model<FPGAX12CanFdMiscConfigFile>(), CC_FPGAX12CANFD_MISC,
         lines({HS, LS_EMPTIED, LIN, "ser 0-1 w{93}{0-1} k{93}{0-1} n{92}\n", AN_EMPTY, DI_EMPTY, DO_2, FR, M150, M25,
                ECL, PRESENT})},
        {"X2", model<FPGAX2ConfigFile>(), CC_FPGAX2,
         lines({"hs 0-1 f0 w{0}{1} k{0}{1} n{98}\n", LS_EMPTIED,
                "lin 0-7 w{0}{1}{2}{3}{4}{5}{6}{7} k{0}{1}{2}{3}{4}{5}{6}{7} n{94}\n", SER_X1, AN_EMPTY, DI_EMPTY, DO_2,
                FR, M150, M25, ECL, PRESENT})},
        {"X20LIN", model<FPGAX20LINConfigFile>(), CC_FPGAX20LIN,
         lines({"hs 0 f0 w{0} k{0} n{98}\n", "ls 1 f0 w{1} k{1} n{96}\n",
                "lin 0-19 w{0}{1}{2}{3}{4}{5}{6}{7}{8}{9}{10}{11}{12}{13}{14}{15}{16}{17}{18}{19} "
                "k{0}{1}{2}{3}{4}{5}{6}{7}{8}{9}{10}{11}{12}{13}{14}{15}{16}{17}{18}{19} n{94}\n",
                SER, AN, DI, "do 0:DigitalOut-1\n", FR, M150, M25, ECL, PRESENT})},
        {"X3", model<FPGAX3ConfigFile>(), CC_FPGAX3,
         lines({"hs 0-1 f0 w{0}{1} k{0}{1} n{98}\n", "ls - f0 w{2} k{2} n{96}\n", LIN,
                "ser 0-3 w{93}{0-1}{2-3} k{93}{0-1}{2-3} n{92}\n", AN_EMPTY, DI_EMPTY, DO, FR, M150, M25, ECL,
                PRESENT})},
        {"X4", model<FPGAX4ConfigFile>(), CC_FPGAX4,
         lines({"hs 0-3 f0 w{0}{1}{2}{3} k{0}{1}{2}{3} n{98}\n", LS_EMPTIED, "lin 0-1 w{0}{1} k{0}{1} n{94}\n", SER_X1,
                AN_EMPTY, DI_EMPTY, DO_2, FR_EMPTY, M150, M25, ECL, PRESENT})},
        {"X4CanFdMisc", model<FPGAX4CanFdMiscConfigFile>(), CC_FPGAX4CANFD_MISC,
         lines({HS, LS_EMPTIED, "lin 0-1 w{0}{1} k{0}{1} n{94}\n", SER_X1, AN_EMPTY, DI_EMPTY, DO_2, FR, M150, M25, ECL,
                PRESENT})},
        {"XCanFd", model<FPGAXCanFdConfigFile>(), CC_FPGAXCFD, GENERIC},
        {"XFR", model<FPGAXFRConfigFile>(), CC_FPGAXFR,
         lines({HS, LS, LIN, SER, AN, DI, DO, FR_EMPTY, M150, M25, ECL, PRESENT})},
        {"XM150", model<FPGAXM150ConfigFile>(), CC_FPGAXM150,
         lines({HS, LS, LIN, SER, AN, DI, DO, FR, M150_DEFAULT, M25, ECL_DEFAULT, PRESENT})},
        {"XVantoRemote", model<FPGAXVantoRemoteConfigFile>(), CC_FPGAXVANTOREMOTE,
         lines({"hs 0-1 f0 w{0}{1} k{0}{1} n{98}\n", LS_EMPTIED, "lin 0 w{0} k{0} n{94}\n",
                "ser 0-1 w{0-1} k{0-1} n{92}\n", AN_EMPTY, DI_EMPTY, DO, FR, M150, M25, ECL, PRESENT})},
        {"XVantoTouch", model<FPGAXVantoTouchConfigFile>(), CC_FPGAXVANTOTOUCH, UNCHANGED},
        {"XRCTouch", model<FPGAXRCTouchConfigFile>(), CC_FPGAXRCTOUCH, UNCHANGED},
        {"YAEth100", model<FPGAYAEth100ConfigFile>(), CC_FPGAY_A_ETH100,
         lines({HS, LS, LIN, SER, "an 0-1\n", DI_EMPTY, DO_2, FR, M150, M25, ECL, PRESENT})},
        {"YAEth100Plus", model<FPGAYAEth100PlusConfigFile>(), CC_FPGAY_A_ETH100_PLUS, GENERIC},
        {"YTraceCollector", model<FPGAYTraceCollectorConfigFile>(), CC_FPGAY_TRACE_COLLECTOR, UNCHANGED},
        {"OEM0", model<OEM0ConfigFile>(), CC_OEM0,
         lines({HS, LS, LIN, SER, AN_EMPTY, DI_EMPTY, "do 1:DigitalOut-2 2:DigitalOut-3\n", FR_EMPTY, M150_DEFAULT, M25,
                ECL_DEFAULT, PRESENT})},
        {"OEM1", model<OEM1ConfigFile>(), CC_OEM1,
         lines({HS, LS, LIN, SER, AN_EMPTY, DI_EMPTY, "do 1:DigitalOut-2 2:DigitalOut-3\n", FR_EMPTY, M150, M25_DEFAULT,
                ECL, PRESENT})},
    };
}

// A registry that knows no class: every module keeps the state its constructor gave it.
class ModelClassTest : public ::testing::Test {
protected:
    void SetUp() override { index.build(); }
    ModuleIndex index;
};
}  // namespace

TEST_F(ModelClassTest, EveryModelClassHasItsClassNumberAndStreamRow) {
    for (const Model& m : models()) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<FPGAConfigFile> module = quietly(m.make);
        EXPECT_EQ(module->getConfigClassOf(), m.cls);
        EXPECT_EQ(streamOf(*module).streamId, FPGAConfigFile::fpgaCharacteristicsForConfigClass[m.cls].id);
        EXPECT_EQ(streamOf(*module).streamName, FPGAConfigFile::fpgaCharacteristicsForConfigClass[m.cls].deviceName);
        EXPECT_NE(typeid(*module), typeid(FPGAConfigFile));
    }
    std::unique_ptr<FPGAConfigFile> x1 = quietly(model<FPGAX1ConfigFile>());
    std::unique_ptr<FPGAConfigFile> oem1 = quietly(model<OEM1ConfigFile>());
    EXPECT_EQ(streamOf(*x1).streamId, 11301);
    EXPECT_EQ(streamOf(*x1).streamName, "fpgax");
    EXPECT_EQ(streamOf(*oem1).streamId, 11305);
    EXPECT_EQ(streamOf(*oem1).streamName, "oem2");
}

TEST_F(ModelClassTest, ModelsWithoutAClassOfTheirOwnArePlainModules) {
    const struct {
        configClass_t cls;
        uint16_t id;
        const char* name;
    } plainModels[] = {{CC_FPGAW, 11307, "fpgaw"},
                       {CC_FPGAY_A_ETH1000_PLUS, 11301, "fpgax"},
                       {CC_FPGAYE_A_ETH100, 11307, "fpgaxe"},
                       {CC_FPGAYE_A_ETH100_PLUS, 11307, "fpgaxe"},
                       {CC_FPGAYE_A_ETH1000_PLUS, 11307, "fpgaxe"}};
    for (const auto& p : plainModels) {
        SCOPED_TRACE(int(p.cls));
        std::unique_ptr<FPGAConfigFile> module = quietly(plain(p.cls));
        EXPECT_EQ(typeid(*module), typeid(FPGAConfigFile));
        EXPECT_EQ(module->getConfigClassOf(), p.cls);
        EXPECT_EQ(streamOf(*module).streamId, p.id);
        EXPECT_EQ(streamOf(*module).streamName, p.name);
        prefill(*module);
        module->setDefaults();
        EXPECT_EQ(layout(*module), GENERIC);
    }
}

TEST_F(ModelClassTest, DefaultLayoutChangesOnlyTheBusesOfTheModel) {
    for (const Model& m : models()) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<FPGAConfigFile> module = quietly(m.make);
        prefill(*module);
        module->setDefaults();
        EXPECT_EQ(layout(*module), m.layout);
    }
}

TEST_F(ModelClassTest, DefaultInterfacesOfAModel) {
    std::unique_ptr<FPGAConfigFile> l = quietly(model<FPGALConfigFile>());
    l->setDefaults();
    ASSERT_EQ(l->hsCanInterfaces.size(), 12u);
    EXPECT_EQ(l->hsCanInterfaces[0].name, "HSCAN01");
    EXPECT_EQ(l->hsCanInterfaces[11].channel, 11);
    ASSERT_EQ(l->lsCanInterfaces.size(), 2u);
    EXPECT_EQ(l->lsCanInterfaces[1].name, "LSCAN2");
    EXPECT_EQ(l->lsCanInterfaces[1].channel, 13);
    EXPECT_EQ(l->hsCanWakeUp.channels, (std::set<unsigned char>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(l->lsCanKeepAwake.channels, (std::set<unsigned char>{12, 13}));

    std::unique_ptr<FPGAConfigFile> n = quietly(model<FPGANConfigFile>());
    n->setDefaults();
    ASSERT_EQ(n->hsCanInterfaces.size(), 10u);
    EXPECT_EQ(n->hsCanInterfaces[0].name, "HSCAN13");
    EXPECT_EQ(n->hsCanInterfaces[9].name, "HSCAN22");
    EXPECT_EQ(n->hsCanInterfaces[9].channel, 9);
    EXPECT_EQ(n->hsCanInterfaces[9].channelID, 21);

    std::unique_ptr<FPGAConfigFile> y = quietly(model<FPGAYAEth100ConfigFile>());
    y->setDefaults();
    ASSERT_EQ(y->analogConfig.channels.size(), 2u);
    EXPECT_EQ(y->analogConfig.channels[1].name, "Analog-2");
    ASSERT_EQ(y->digitalOutConfig.channels.size(), 2u);
    EXPECT_TRUE(y->digitalOutConfig.channels[1].active);
    EXPECT_FALSE(y->digitalOutConfig.channels[1].initialValue);
}

TEST_F(ModelClassTest, SerialGroupsAreAddedAgainByEachCall) {
    std::unique_ptr<FPGAConfigFile> k = quietly(model<FPGAKConfigFile>());
    ASSERT_TRUE(k->serialWakeUp.groups.empty());
    k->setDefaults();
    k->setDefaults();
    EXPECT_EQ(k->linWakeUp.groups.size(), 4u);
    EXPECT_EQ(k->linInterfaces.size(), 8u);
    EXPECT_EQ(k->serialWakeUp.groups.size(), 12u);
    EXPECT_EQ(k->serialKeepAwake.groups.size(), 12u);
    EXPECT_EQ(k->serialInterfaces.size(), 6u);
    EXPECT_EQ(k->serialWakeUp.channels, (std::set<unsigned char>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ModelClassTest, VantoRemoteReplacesItsSerialGroups) {
    std::unique_ptr<FPGAConfigFile> remote = quietly(model<FPGAXVantoRemoteConfigFile>());
    prefill(*remote);
    remote->setDefaults();
    remote->setDefaults();
    EXPECT_EQ(remote->hsCanWakeUp.channels, (std::set<unsigned char>{0, 1}));
    ASSERT_EQ(remote->serialWakeUp.groups.size(), 1u);
    ASSERT_EQ(remote->serialKeepAwake.groups.size(), 1u);
    EXPECT_EQ(remote->serialWakeUp.groups[0].channels, (std::set<unsigned char>{0, 1}));
    EXPECT_EQ(remote->serialKeepAwake.groups[0].channels, (std::set<unsigned char>{0, 1}));
    EXPECT_EQ(remote->serialWakeUp.channels, (std::set<unsigned char>{0, 1}));
}

TEST_F(ModelClassTest, X3KeepsALowSpeedWakeUpChannelWithoutInterface) {
    std::unique_ptr<FPGAConfigFile> x3 = quietly(model<FPGAX3ConfigFile>());
    x3->setDefaults();
    EXPECT_TRUE(x3->lsCanInterfaces.empty());
    EXPECT_EQ(x3->lsCanWakeUp.channels, (std::set<unsigned char>{2}));
    EXPECT_EQ(x3->lsCanKeepAwake.channels, (std::set<unsigned char>{2}));
    CaptureStdout out;
    EXPECT_FALSE(x3->hasBusType(BUSID_CAN, BUSSUBTYPE_LS_CAN));
    EXPECT_TRUE(x3->hasBusType(BUSID_CAN, BUSSUBTYPE_HS_CAN));
}

TEST_F(ModelClassTest, MostAndEclDefaultsDoNotMakeTheBusesOffered) {
    std::unique_ptr<FPGAConfigFile> m150 = quietly(model<FPGAXM150ConfigFile>());
    m150->most150Config.containerID = 1;
    m150->setDefaults();
    EXPECT_EQ(m150->most150Config.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(m150->most150Config.wakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_TRUE(m150->eclConfig.active);
    EXPECT_FALSE(m150->hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE));
    EXPECT_FALSE(m150->hasBusType(BUSID_ECL, BUSSUBTYPE_NONE));
}

TEST_F(ModelClassTest, OemDefaults) {
    std::unique_ptr<FPGAConfigFile> oem0 = quietly(model<OEM0ConfigFile>());
    oem0->setDefaults();
    ASSERT_EQ(oem0->digitalOutConfig.channels.size(), 2u);
    EXPECT_EQ(oem0->digitalOutConfig.channels[0].channelID, 1);
    EXPECT_EQ(oem0->digitalOutConfig.channels[0].name, "DigitalOut-2");
    EXPECT_EQ(oem0->digitalOutConfig.channels[1].channelID, 2);
    EXPECT_EQ(oem0->digitalOutConfig.channels[1].name, "DigitalOut-3");
    EXPECT_EQ(oem0->most150Config.wakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_EQ(oem0->eclConfig.wakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_TRUE(oem0->flexRayConfig.wakeUp.channels.empty());
    EXPECT_TRUE(oem0->digitalInConfig.wakeUp.channels.empty());

    std::unique_ptr<FPGAConfigFile> oem1 = quietly(model<OEM1ConfigFile>());
    oem1->most150Config.containerID = 5;
    oem1->most150Config.wakeUp.clear();
    oem1->eclConfig.containerID = 6;
    oem1->most25Config.containerID = 7;
    oem1->setDefaults();
    EXPECT_EQ(oem1->most150Config.containerID, 5u);
    EXPECT_TRUE(oem1->most150Config.wakeUp.groups.empty());
    EXPECT_EQ(oem1->eclConfig.containerID, 6u);
    EXPECT_EQ(oem1->most25Config.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(oem1->most25Config.wakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_EQ(oem1->digitalOutConfig.channels.size(), 2u);
}

// Module files read against the shipped module schema; no bus class is registered, so each
// section's bus file gives the default records of the offered channels.
TEST(ModelClassFile, InvalidFileLeavesTheGenericDescriptionUntilSetDefaults) {
    ModuleIndex index;
    index.module("FPGAX1", "<HighSpeedCAN><channels>0 1</channels></HighSpeedCAN><Serial><unknown/></Serial>");
    index.build();
    std::unique_ptr<FPGAConfigFile> x1 = quietly(model<FPGAX1ConfigFile>());
    EXPECT_FALSE(x1->isValid());
    CaptureStdout out;
    EXPECT_FALSE(x1->hasBusType(BUSID_CAN, BUSSUBTYPE_NONE));
    EXPECT_FALSE(x1->hasBusType(BUSID_LIN, BUSSUBTYPE_NONE));
    EXPECT_FALSE(x1->hasBusType(BUSID_SERIAL, BUSSUBTYPE_NONE));
    x1->setDefaults();
    EXPECT_TRUE(x1->hasBusType(BUSID_CAN, BUSSUBTYPE_NONE));
    ASSERT_EQ(x1->hsCanInterfaces.size(), 8u);
    for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(x1->hsCanInterfaces[i].channel, i);
    EXPECT_EQ(x1->linInterfaces.size(), 2u);
    EXPECT_EQ(x1->serialInterfaces.size(), 5u);
    EXPECT_EQ(x1->digitalOutConfig.channels.size(), 2u);
    EXPECT_EQ(out.text(), "");
}

namespace {
std::string dump(const FPGAConfigFile& module) {
    std::ostringstream text;
    module.print(text);
    return text.str();
}
}  // namespace

TEST(ModelClassFile, VantoTouchDefaultsKeepTheDescriptionReadFromItsFile) {
    ModuleIndex index;
    index.module("FPGAXVANTOTOUCH",
                 "<HighSpeedCAN><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup></HighSpeedCAN>"
                 "<Serial><channels>0</channels></Serial><LIN><channels>3</channels></LIN>");
    index.build();
    std::unique_ptr<FPGAConfigFile> touch = quietly(model<FPGAXVantoTouchConfigFile>());
    ASSERT_TRUE(touch->isValid());
    ASSERT_EQ(touch->hsCanInterfaces.size(), 2u);
    ASSERT_EQ(touch->serialInterfaces.size(), 1u);
    ASSERT_EQ(touch->linInterfaces.size(), 1u);
    const std::string before = dump(*touch);
    const std::string layoutBefore = layout(*touch);
    touch->setDefaults();
    EXPECT_EQ(dump(*touch), before);
    EXPECT_EQ(layout(*touch), layoutBefore);
}

TEST(ModelClassFile, X20LinDefaultsKeepTheInputsReadFromItsFile) {
    ModuleIndex index;
    index.module("FPGAX20LIN",
                 "<Analog><channels>0 1 2</channels><samplingIntervalGroup><channels>0 1 2</channels>"
                 "<min>1000</min><max>100000</max></samplingIntervalGroup></Analog>"
                 "<DigitalIn><channels>0 1</channels><supportedProtocols>digital_in</supportedProtocols></DigitalIn>"
                 "<DigitalOut><channels>0 1 2 3</channels></DigitalOut>");
    index.build();
    std::unique_ptr<FPGAConfigFile> x20 = quietly(model<FPGAX20LINConfigFile>());
    ASSERT_TRUE(x20->isValid());
    ASSERT_EQ(x20->analogConfig.channels.size(), 3u);
    ASSERT_EQ(x20->digitalInConfig.channels.size(), 2u);
    x20->setDefaults();
    EXPECT_EQ(x20->analogConfig.channels.size(), 3u);
    EXPECT_EQ(x20->digitalInConfig.channels.size(), 2u);
    ASSERT_EQ(x20->digitalOutConfig.channels.size(), 1u);
    EXPECT_EQ(x20->digitalOutConfig.channels[0].name, "DigitalOut-1");
    EXPECT_EQ(x20->linInterfaces.size(), 20u);
    EXPECT_EQ(x20->hsCanInterfaces.size(), 1u);
    EXPECT_EQ(x20->lsCanInterfaces.size(), 1u);
}
