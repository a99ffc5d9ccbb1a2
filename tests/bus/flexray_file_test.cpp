// The FlexRay file: controllers with their filters and channels, standalone and for one
// module (offered channels only, default controllers for the channels the file leaves
// out), the records' printers and the dump.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bus/BusFileFixture.h"
#include "bus/FlexRayConfigFile.h"

namespace {
std::string controller(const std::string& body) {
    return "<Controller>" + body + "</Controller>";
}

std::vector<unsigned> channelIds(const FlexRayController& c) {
    std::vector<unsigned> ids;
    for (const FlexRayChannel& ch : c.channels) ids.push_back(ch.channelID);
    return ids;
}

// The default channel of a channel number, as the module form appends it.
void expectDefaultChannel(const FlexRayChannel& ch, unsigned id) {
    EXPECT_EQ(ch.channelID, id);
    EXPECT_EQ(ch.name, "FlexRay");
    EXPECT_TRUE(ch.active);
    EXPECT_EQ(ch.containerID, 0xFFFFFFFFu);
    EXPECT_TRUE(ch.recordNullFrames && ch.recordSyncFrames && ch.recordStartupFrames && ch.recordStaticFrames &&
                ch.recordDynamicFrames && ch.recordSymbols);
    EXPECT_FALSE(ch.whiteListFiltering);
}

// A default controller: the id, 10000 kbit/s, no filters, default channels of ids.
void expectDefaultController(const FlexRayController& c, unsigned id, const std::vector<unsigned>& ids) {
    SCOPED_TRACE("default controller " + std::to_string(id));
    EXPECT_EQ(c.controllerID, id);
    EXPECT_EQ(c.baudRate, 10000);
    EXPECT_TRUE(c.filters.empty());
    ASSERT_EQ(channelIds(c), ids);
    for (size_t i = 0; i < ids.size(); ++i) expectDefaultChannel(c.channels[i], ids[i]);
}

WakeUpConfig groups(std::initializer_list<std::set<unsigned char>> sets) {
    WakeUpConfig wake;
    for (const auto& s : sets) {
        wake.addWakeUpGroup(false);
        wake.groups.back().channels = s;
    }
    return wake;
}
}  // namespace

class FlexRayFileTest : public BusFileFixture {
protected:
    void SetUp() override { use(FLEXRAY_CLASS); }
};

// ---------------------------------------------------------------------------------------
// Records

TEST(FlexRayRecords, DefaultsOfTheRecords) {
    FlexRayChannel ch;
    expectDefaultChannel(ch, 0);
    ch.channelID = 4;
    ch.name = "x";
    ch.active = false;
    ch.containerID = 9;
    ch.recordSymbols = false;
    ch.whiteListFiltering = true;
    ch.setDefaults();
    expectDefaultChannel(ch, 0);

    FlexRayFilter filter(3, FlexRayFilter::cycleFilter_t{1, 2}, true, true);
    filter.setDefaults();
    EXPECT_EQ(filter.frameFilter, 0);
    EXPECT_EQ(filter.cycleFilter.startCycle, 0);
    EXPECT_EQ(filter.cycleFilter.cyclePeriod, 0);
    EXPECT_FALSE(filter.channelA);
    EXPECT_FALSE(filter.channelB);

    FlexRayController c;
    c.controllerID = 5;
    c.filters.push_back(filter);
    c.channels.push_back(ch);
    c.setDefaults();
    EXPECT_EQ(c.controllerID, 0);
    EXPECT_EQ(c.baudRate, 10000);
    EXPECT_TRUE(c.filters.empty() && c.channels.empty());
    c.channels.push_back(ch);
    c.clear();
    EXPECT_EQ(c.baudRate, 0);
    EXPECT_TRUE(c.channels.empty());
}

TEST(FlexRayRecords, ChannelPrintsOneLinePerFlag) {
    FlexRayChannel ch(2, "FR-1", false, 17, true, false, true, true, true, false, true);
    std::ostringstream out;
    out << std::hex << ch;
    EXPECT_EQ(out.str(),
              "\"FR-1\", channel=2, not active, containerId=17\n"
              "[INFO] recording null frames\n"
              "[INFO] not recording sync frames\n"
              "[INFO] recording startup frames\n"
              "[INFO] recording static frames\n"
              "[INFO] recording dynamic frames\n"
              "[INFO] not recording symbols\n"
              "[INFO] using white list filtering");
}

TEST(FlexRayRecords, FilterAndControllerPrinters) {
    FlexRayFilter filter(300, FlexRayFilter::cycleFilter_t{12, 64}, true, false);
    EXPECT_EQ(printed(filter.cycleFilter), "start cycle: 12, cycle period: 64");
    EXPECT_EQ(printed(filter),
              "frame filter: 300, cycle filter: start cycle: 12, cycle period: 64, channel filter A is set, "
              "channel filter B is not set");

    FlexRayController c;
    c.controllerID = 7;
    c.baudRate = 2500;
    c.filters.push_back(filter);
    c.filters.push_back(FlexRayFilter());
    c.channels.emplace_back(1, "A", true, 0xFFFFFFFF, true, true, true, true, true, true, false);
    EXPECT_EQ(printed(c),
              "[INFO] controller ID: 7\n"
              "[INFO] baud rate [kbits/s]: 2500\n"
              "[INFO] FlexRayFilter #0: frame filter: 300, cycle filter: start cycle: 12, cycle period: 64, "
              "channel filter A is set, channel filter B is not set\n"
              "[INFO] FlexRayFilter #1: frame filter: 0, cycle filter: start cycle: 0, cycle period: 0, "
              "channel filter A is not set, channel filter B is not set\n"
              "[INFO] FlexRayChannel #0: \"A\", channel=1, active, containerId=4294967295\n"
              "[INFO] recording null frames\n"
              "[INFO] recording sync frames\n"
              "[INFO] recording startup frames\n"
              "[INFO] recording static frames\n"
              "[INFO] recording dynamic frames\n"
              "[INFO] recording symbols\n"
              "[INFO] not using white list filtering\n");
}

TEST(FlexRayRecords, ConfigPrintsGroupsThenControllers) {
    FlexRayConfig config;
    config.wakeUp.addWakeUpGroup(true, 0, 2);
    config.keepAwake.addWakeUpGroup(false, 3);
    config.nml.addWakeUpGroup(true, 4);
    config.controllers.emplace_back();
    config.controllers.back().controllerID = 2;
    EXPECT_EQ(printed(config),
              "[INFO] Wake-Up: active, channels: 0 1\n"
              "[INFO] Keep-Awake: inactive, channels: 3\n"
              "[INFO] NML: active, channels: 4\n"
              "[INFO] FlexRayController #0: \n"
              "[INFO] controller ID: 2\n"
              "[INFO] baud rate [kbits/s]: 10000\n");
}

TEST(FlexRayRecords, GetChannelsAppendsAndSetDefaultsKeepsNml) {
    FlexRayConfig config;
    config.controllers.resize(2);
    config.controllers[0].channels.emplace_back(1, "a", true, 0, true, true, true, true, true, true, false);
    config.controllers[0].channels.emplace_back(2, "b", true, 0, true, true, true, true, true, true, false);
    config.controllers[1].channels.emplace_back(3, "c", true, 0, true, true, true, true, true, true, false);
    EXPECT_EQ(config.getChannelCount(), 3u);

    std::vector<FlexRayChannel> out(1);  // kept: getChannels does not clear
    config.getChannels(out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].name, "a");
    EXPECT_EQ(out[2].name, "b");
    EXPECT_EQ(out[3].name, "c");

    config.wakeUp.addWakeUpGroup(true, 1);
    config.keepAwake.addWakeUpGroup(true, 2);
    config.nml.addWakeUpGroup(true, 3);
    config.setDefaults();
    EXPECT_TRUE(config.controllers.empty());
    EXPECT_TRUE(config.wakeUp.groups.empty() && config.wakeUp.channels.empty());
    EXPECT_TRUE(config.keepAwake.groups.empty() && config.keepAwake.channels.empty());
    EXPECT_EQ(config.nml.groups.size(), 1u);
    EXPECT_EQ(config.nml.channels, (std::set<unsigned char>{3}));
    EXPECT_EQ(config.getChannelCount(), 0u);
}

// ---------------------------------------------------------------------------------------
// Standalone form

TEST_F(FlexRayFileTest, SampleRecordFlagsActivateNothingStandalone) {
    // The sample's first channel asks for wake-up; standalone there are no groups, so the
    // flag only gets lowered (the dump is the golden one).
    writeSample();
    auto file = read<FlexRayConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_FALSE(file->wakeUp || file->keepAwake || file->nml);
}

TEST_F(FlexRayFileTest, StandaloneKeepsEveryRecordAsWritten) {
    write(controller("<controllerID>4</controllerID><baudRate>2.5</baudRate>"
                     "<Filter><frameFilter>65535</frameFilter><cycleFilter><startCycle>3</startCycle>"
                     "<cyclePeriod>16</cyclePeriod></cycleFilter><channelFilter><channelB>1</channelB>"
                     "</channelFilter></Filter>"
                     "<Filter><channelFilter><channelA>true</channelA></channelFilter></Filter>" +
                     channel(7,
                             "<active>false</active><name>FR-7</name><containerID>12</containerID>"
                             "<recordNullFrames>false</recordNullFrames><recordSyncFrames>false</recordSyncFrames>"
                             "<recordStartupFrames>false</recordStartupFrames>"
                             "<recordStaticFrames>false</recordStaticFrames>"
                             "<recordDynamicFrames>false</recordDynamicFrames>"
                             "<recordSymbols>false</recordSymbols><whiteListFiltering>true</whiteListFiltering>") +
                     channel(7)) +
          controller(channel(200)));
    auto file = read<FlexRayConfigFile>();
    ASSERT_TRUE(file->valid);
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 2u);

    const FlexRayController& c = controllers[0];
    EXPECT_EQ(c.controllerID, 4);
    EXPECT_EQ(c.baudRate, 2500);
    ASSERT_EQ(c.filters.size(), 2u);
    EXPECT_EQ(c.filters[0].frameFilter, 65535);
    EXPECT_EQ(c.filters[0].cycleFilter.startCycle, 3);
    EXPECT_EQ(c.filters[0].cycleFilter.cyclePeriod, 16);
    EXPECT_FALSE(c.filters[0].channelA);
    EXPECT_TRUE(c.filters[0].channelB);
    // Each filter starts from zero.
    EXPECT_EQ(c.filters[1].frameFilter, 0);
    EXPECT_EQ(c.filters[1].cycleFilter.cyclePeriod, 0);
    EXPECT_TRUE(c.filters[1].channelA);
    EXPECT_FALSE(c.filters[1].channelB);

    // A repeated channel number is kept standalone; each channel starts from the defaults.
    ASSERT_EQ(channelIds(c), (std::vector<unsigned>{7, 7}));
    const FlexRayChannel& first = c.channels[0];
    EXPECT_FALSE(first.active);
    EXPECT_EQ(first.name, "FR-7");
    EXPECT_EQ(first.containerID, 12u);
    EXPECT_FALSE(first.recordNullFrames || first.recordSyncFrames || first.recordStartupFrames ||
                 first.recordStaticFrames || first.recordDynamicFrames || first.recordSymbols);
    EXPECT_TRUE(first.whiteListFiltering);
    expectDefaultChannel(c.channels[1], 7);

    // The second controller starts from the defaults: id 0, 10000 kbit/s, no filters.
    EXPECT_EQ(controllers[1].controllerID, 0);
    EXPECT_EQ(controllers[1].baudRate, 10000);
    EXPECT_TRUE(controllers[1].filters.empty());
    EXPECT_EQ(channelIds(controllers[1]), (std::vector<unsigned>{200}));
    EXPECT_EQ(file->flexRayConfig.getChannelCount(), 3u);
}

TEST_F(FlexRayFileTest, BaudRateKeywords) {
    const struct {
        const char* element;
        uint16_t expected;
    } cases[] = {
        {"", 10000},
        {"<baudRate>2.5</baudRate>", 2500},
        {"<baudRate>5</baudRate>", 5000},
        {"<baudRate>10</baudRate>", 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        write(controller(c.element));
        auto file = read<FlexRayConfigFile>();
        ASSERT_TRUE(file->valid);
        ASSERT_EQ(file->flexRayConfig.controllers.size(), 1u);
        EXPECT_EQ(file->flexRayConfig.controllers[0].baudRate, c.expected);
    }
}

TEST_F(FlexRayFileTest, UnknownBaudRateMakesTheFileInvalid) {
    write(controller("<controllerID>1</controllerID>" + channel(0)) + controller("<baudRate>7</baudRate>"));
    auto file = read<FlexRayConfigFile>();
    EXPECT_FALSE(file->valid);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[0], "[ERROR] ConfigFileBase::parse() read unknown FlexRay baud rate: 7");
    EXPECT_EQ(errors()[1], invalidLine());
    // Standalone defaults: nothing of the file survives, no controller is added.
    EXPECT_TRUE(file->flexRayConfig.controllers.empty());
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

TEST_F(FlexRayFileTest, SchemaViolationGivesTheDefaults) {
    write(controller(channel(0, "<active>yes</active>")));
    auto file = read<FlexRayConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    EXPECT_TRUE(file->flexRayConfig.controllers.empty());
}

TEST_F(FlexRayFileTest, EmptyRootHasNoController) {
    write("");
    auto file = read<FlexRayConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(file->flexRayConfig.controllers.empty());
    // The configuration text is empty, so the keep-awake line follows "[INFO] " on its line.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== FlexRay configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] nml: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(FlexRayFileTest, StandaloneDump) {
    write(controller("<controllerID>1</controllerID><baudRate>5</baudRate>"
                     "<Filter><frameFilter>7</frameFilter><cycleFilter><startCycle>2</startCycle>"
                     "<cyclePeriod>8</cyclePeriod></cycleFilter><channelFilter><channelA>true</channelA>"
                     "<channelB>true</channelB></channelFilter></Filter>" +
                     channel(3,
                             "<name>FR</name><containerID>5</containerID><recordSymbols>false</recordSymbols>"
                             "<whiteListFiltering>true</whiteListFiltering><wakeUp>true</wakeUp>")),
          "qvzl:backupArchive=\"arch.tgz\"");
    auto file = read<FlexRayConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== FlexRay configuration ==================\n"
              "[INFO] backup archive: arch.tgz\n"
              "[INFO] [INFO] FlexRayController #0: \n"
              "[INFO] controller ID: 1\n"
              "[INFO] baud rate [kbits/s]: 5000\n"
              "[INFO] FlexRayFilter #0: frame filter: 7, cycle filter: start cycle: 2, cycle period: 8, "
              "channel filter A is set, channel filter B is set\n"
              "[INFO] FlexRayChannel #0: \"FR\", channel=3, active, containerId=5\n"
              "[INFO] recording null frames\n"
              "[INFO] recording sync frames\n"
              "[INFO] recording startup frames\n"
              "[INFO] recording static frames\n"
              "[INFO] recording dynamic frames\n"
              "[INFO] not recording symbols\n"
              "[INFO] using white list filtering\n"
              "[INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] nml: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

// ---------------------------------------------------------------------------------------
// Module form

TEST_F(FlexRayFileTest, ModuleKeepsOfferedChannelsAndAddsDefaultControllers) {
    // Controller 2 holds channels 0 and 9; the module offers 0 to 4.
    write(controller("<controllerID>2</controllerID><baudRate>2.5</baudRate>" + channel(0, "<name>mine</name>") +
                     channel(9)));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{0, 1, 2, 3, 4}, WakeUpConfig());
    ASSERT_TRUE(file->valid);
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 3u);
    EXPECT_EQ(controllers[0].controllerID, 2);
    EXPECT_EQ(controllers[0].baudRate, 2500);
    ASSERT_EQ(channelIds(controllers[0]), (std::vector<unsigned>{0}));
    EXPECT_EQ(controllers[0].channels[0].name, "mine");
    expectDefaultController(controllers[1], 3, {1, 2});
    expectDefaultController(controllers[2], 4, {3, 4});
    // The numbers no record took are left in the set.
    EXPECT_EQ(file->moduleChannels, (std::set<unsigned char>{1, 2, 3, 4}));
}

TEST_F(FlexRayFileTest, ModuleWithoutControllersGetsDefaultControllersFromIdZero) {
    write("");
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{5, 6, 7}, WakeUpConfig());
    ASSERT_TRUE(file->valid);
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 2u);
    expectDefaultController(controllers[0], 0, {5, 6});
    expectDefaultController(controllers[1], 1, {7});
}

TEST_F(FlexRayFileTest, DroppedChannelsLeaveTheirControllerCommitted) {
    // Controller 6's only channel is not offered; the repeated channel 1 is dropped.
    write(controller("<controllerID>6</controllerID>" + channel(8)) +
          controller("<controllerID>3</controllerID>" + channel(1, "<name>first</name>") +
                     channel(1, "<name>second</name>")));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{1, 2}, WakeUpConfig());
    ASSERT_TRUE(file->valid);
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 3u);
    EXPECT_EQ(controllers[0].controllerID, 6);
    EXPECT_TRUE(controllers[0].channels.empty());
    EXPECT_EQ(controllers[1].controllerID, 3);
    ASSERT_EQ(channelIds(controllers[1]), (std::vector<unsigned>{1}));
    EXPECT_EQ(controllers[1].channels[0].name, "first");
    // The next id follows the running highest id: 6 + 1 (controller 3 is below it).
    expectDefaultController(controllers[2], 7, {2});
}

TEST_F(FlexRayFileTest, NextControllerIdAfterIdTwoHundredFiftyFiveIsZero) {
    write(controller("<controllerID>255</controllerID>"));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{0, 1, 2}, WakeUpConfig());
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 3u);
    expectDefaultController(controllers[1], 0, {0, 1});
    expectDefaultController(controllers[2], 1, {2});
}

TEST_F(FlexRayFileTest, ChannelFlagsActivateTheFirstGroupOfTheirChannel) {
    // The module's groups serve as keep-awake, wake-up and nml groups alike.
    WakeUpConfig wake = groups({{0, 1}, {2}, {1, 3}});
    write(controller(channel(1, "<wakeUp>true</wakeUp><nml>1</nml>") + channel(2, "<keepAwake>true</keepAwake>") +
                     channel(3, "<wakeUp>true</wakeUp><wakeUp>false</wakeUp>")));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{0, 1, 2, 3}, wake);
    ASSERT_TRUE(file->valid);
    const FlexRayConfig& fr = file->flexRayConfig;

    EXPECT_EQ(fr.wakeUp.channels, (std::set<unsigned char>{0, 1}));
    EXPECT_TRUE(fr.wakeUp.groups[0].active);
    EXPECT_FALSE(fr.wakeUp.groups[1].active);
    EXPECT_FALSE(fr.wakeUp.groups[2].active);  // channel 1 is in the first group; "false" came last for 3

    EXPECT_EQ(fr.keepAwake.channels, (std::set<unsigned char>{2}));
    EXPECT_TRUE(fr.keepAwake.groups[1].active);
    EXPECT_EQ(fr.nml.channels, (std::set<unsigned char>{0, 1}));

    // The record's configurations are copies of the file's.
    EXPECT_EQ(file->wakeUpConfig.channels, fr.wakeUp.channels);
    EXPECT_EQ(file->keepAwakeConfig.channels, fr.keepAwake.channels);
    EXPECT_EQ(file->nmlConfig.channels, fr.nml.channels);
    EXPECT_FALSE(file->wakeUp || file->keepAwake || file->nml);
}

TEST_F(FlexRayFileTest, FlagsOfADroppedChannelDoNotActOnTheNextChannel) {
    WakeUpConfig wake = groups({{1}});
    write(controller(channel(9, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake><nml>true</nml>") + channel(1)));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{1}, wake);
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->flexRayConfig.wakeUp.channels.empty());
    EXPECT_TRUE(file->flexRayConfig.keepAwake.channels.empty());
    EXPECT_TRUE(file->flexRayConfig.nml.channels.empty());
    EXPECT_FALSE(file->flexRayConfig.wakeUp.groups[0].active);
}

TEST_F(FlexRayFileTest, InvalidModuleFileGivesEveryOfferedChannelADefaultController) {
    // Channels 0 and 1 are taken before the error; they get default controllers too.
    write(controller("<controllerID>4</controllerID>" + channel(0) + channel(1)) +
          controller("<baudRate>fast</baudRate>"));
    WakeUpConfig wake = groups({{0}});
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{0, 1, 2}, wake);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    const auto& controllers = file->flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 2u);
    expectDefaultController(controllers[0], 0, {0, 1});
    expectDefaultController(controllers[1], 1, {2});
    // The module's groups are still handed on.
    EXPECT_EQ(file->flexRayConfig.wakeUp.groups.size(), 1u);
    EXPECT_EQ(file->flexRayConfig.nml.groups.size(), 1u);
}

TEST_F(FlexRayFileTest, ModuleDumpShowsTheGroups) {
    WakeUpConfig wake = groups({{3}});
    write(controller("<controllerID>1</controllerID>" + channel(3, "<name>FR</name><wakeUp>true</wakeUp>")));
    auto file = read<FlexRayConfigFile>(std::set<unsigned char>{3}, wake);
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== FlexRay configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] Wake-Up: active, channels: 3\n"
              "[INFO] Keep-Awake: inactive, channels: 3\n"
              "[INFO] NML: inactive, channels: 3\n"
              "[INFO] FlexRayController #0: \n"
              "[INFO] controller ID: 1\n"
              "[INFO] baud rate [kbits/s]: 10000\n"
              "[INFO] FlexRayChannel #0: \"FR\", channel=3, active, containerId=4294967295\n"
              "[INFO] recording null frames\n"
              "[INFO] recording sync frames\n"
              "[INFO] recording startup frames\n"
              "[INFO] recording static frames\n"
              "[INFO] recording dynamic frames\n"
              "[INFO] recording symbols\n"
              "[INFO] not using white list filtering\n"
              "[INFO] keep awake: inactive, channels: 3\n"
              "active channels: \n"
              "[INFO] wake up: active, channels: 3\n"
              "active channels: 3 \n"
              "[INFO] nml: inactive, channels: 3\n"
              "active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(FlexRayFileWithoutRecord, ModuleFormStillGetsDefaultControllers) {
    TempConfig config;
    config.writeIndexFiles();
    config.setOverrides();
    CaptureStdout out;
    FlexRayConfigFile standalone;
    FlexRayConfigFile module(std::set<unsigned char>{1, 2, 3}, WakeUpConfig());
    std::vector<std::string> log = out.lines();
    ASSERT_EQ(linesStartingWith(log, "[ERROR]").size(), 2u);
    EXPECT_EQ(log.back(),
              "[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for FlexRay, no meta data (i.e. XML "
              "file path) available");
    EXPECT_FALSE(standalone.valid);
    EXPECT_TRUE(standalone.flexRayConfig.controllers.empty());
    ASSERT_EQ(module.flexRayConfig.controllers.size(), 2u);
    expectDefaultController(module.flexRayConfig.controllers[0], 0, {1, 2});
    expectDefaultController(module.flexRayConfig.controllers[1], 1, {3});
}
