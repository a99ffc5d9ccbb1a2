// The MOST records (MOSTConfig, MOST150Config) with their defaults and printers, and the
// MOST25 and MOST150 files: recorded message kinds, MDP and MEP channels with their filter
// entries, wake-up and keep-awake groups, standalone and module form, and the dumps.

#include <gtest/gtest.h>

#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bus/BusFileFixture.h"
#include "bus/MOST150ConfigFile.h"
#include "bus/MOST25ConfigFile.h"

namespace {
const char* const kDefaultMostText =
    "[INFO] Wake-Up: active, channels: 0\n"
    "[INFO] Keep-Awake: active, channels: 0\n"
    "[INFO] Vestra testtools container ID: 4294967295\n"
    "[INFO] network status is recorded\n"
    "[INFO] control messages are recorded\n"
    "[INFO] packet messages are not recorded\n"
    "[INFO] MDP messages are not recorded\n"
    "[INFO] MDP messages are not limited in length (limit is: 3)\n"
    "[INFO] the MDP filter is not active";

std::string mdpEntry(unsigned source, unsigned target) {
    return "<MDPFilterSourceEntry>" + std::to_string(source) + "</MDPFilterSourceEntry><MDPFilterTargetEntry>" +
           std::to_string(target) + "</MDPFilterTargetEntry>";
}

WakeUpConfig inactiveGroup(unsigned char channel) {
    WakeUpConfig wake;
    wake.addWakeUpGroup(false, channel);
    return wake;
}

void expectMdpDefaults(const MOSTConfig::mdpChannel_t& mdp) {
    EXPECT_FALSE(mdp.active);
    EXPECT_FALSE(mdp.msgLengthLimitActive);
    EXPECT_EQ(mdp.msgLength, 3);
    EXPECT_FALSE(mdp.filterActive);
    EXPECT_TRUE(mdp.filters.empty());
}

// The record defaults apart from the wake-up configurations.
void expectMostDefaults(const MOSTConfig& most) {
    EXPECT_TRUE(most.recordNetworkStatus);
    EXPECT_TRUE(most.controlChannelActive);
    EXPECT_FALSE(most.packetChannelActive);
    expectMdpDefaults(most.mdp);
    EXPECT_EQ(most.containerID, 0xFFFFFFFFu);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Records

TEST(MostRecords, DefaultsOfBothRecords) {
    MOSTConfig most;
    expectMostDefaults(most);
    for (const WakeUpConfig* wake : {&most.wakeUp, &most.keepAwake}) {
        ASSERT_EQ(wake->groups.size(), 1u);
        EXPECT_TRUE(wake->groups[0].active);
        EXPECT_EQ(wake->groups[0].channels, (std::set<unsigned char>{0}));
        EXPECT_EQ(wake->channels, (std::set<unsigned char>{0}));
    }
    expectMdpDefaults(MOSTConfig::DEF_MOST_MDP_CHANNEL_CONFIG);

    MOST150Config most150;
    expectMostDefaults(most150);
    EXPECT_FALSE(most150.synchronousActive);
    EXPECT_FALSE(most150.allocMessagesOnly);
    const MOST150Config::mepChannel_t& def = MOST150Config::DEF_MOST150_MEP_CHANNEL_CONFIG;
    EXPECT_FALSE(def.active || def.msgLengthLimitActive || def.filterActive);
    EXPECT_EQ(def.msgLength, 3);
    EXPECT_TRUE(def.targets.empty());
    EXPECT_EQ(most150.mep.msgLength, 3);
    EXPECT_TRUE(most150.mep.targets.empty());
}

TEST(MostRecords, SetDefaultsResetsEveryField) {
    MOST150Config most;
    most.wakeUp.addWakeUpGroup(true, 5);
    most.keepAwake.clear();
    most.recordNetworkStatus = false;
    most.controlChannelActive = false;
    most.packetChannelActive = true;
    most.mdp.active = true;
    most.mdp.msgLength = 99;
    most.mdp.filters.push_back({1, 2});
    most.containerID = 4;
    most.synchronousActive = true;
    most.allocMessagesOnly = true;
    most.mep.filterActive = true;
    most.mep.targets.push_back(8);
    most.setDefaults();
    expectMostDefaults(most);
    EXPECT_EQ(most.wakeUp.groups.size(), 1u);
    EXPECT_EQ(most.wakeUp.channels, (std::set<unsigned char>{0}));
    EXPECT_EQ(most.keepAwake.channels, (std::set<unsigned char>{0}));
    EXPECT_FALSE(most.synchronousActive || most.allocMessagesOnly || most.mep.filterActive);
    EXPECT_TRUE(most.mep.targets.empty());
}

TEST(MostRecords, AssignmentCopiesEveryFieldOfTheMost25Part) {
    MOST150Config source;
    source.wakeUp.clear();
    source.wakeUp.addWakeUpGroup(true, 2, 4);
    source.keepAwake.addWakeUpGroup(false, 9);
    source.recordNetworkStatus = false;
    source.packetChannelActive = true;
    source.mdp.active = true;
    source.mdp.msgLengthLimitActive = true;
    source.mdp.msgLength = 40;
    source.mdp.filterActive = true;
    source.mdp.filters.push_back({0x12, 0x34});
    source.containerID = 77;
    source.synchronousActive = true;
    source.mep.targets.push_back(5);

    MOSTConfig most25;
    most25 = source;
    EXPECT_EQ(most25.wakeUp.channels, (std::set<unsigned char>{2, 3}));
    EXPECT_EQ(most25.keepAwake.groups.size(), 2u);
    EXPECT_FALSE(most25.recordNetworkStatus);
    EXPECT_TRUE(most25.packetChannelActive);
    EXPECT_TRUE(most25.mdp.active && most25.mdp.msgLengthLimitActive && most25.mdp.filterActive);
    EXPECT_EQ(most25.mdp.msgLength, 40);
    ASSERT_EQ(most25.mdp.filters.size(), 1u);
    EXPECT_EQ(most25.mdp.filters[0].target, 0x34);
    EXPECT_EQ(most25.containerID, 77u);

    // Assigning the MOST25 part of a MOST150 record keeps its MOST150 fields.
    MOST150Config target;
    target.allocMessagesOnly = true;
    static_cast<MOSTConfig&>(target) = most25;
    EXPECT_EQ(target.containerID, 77u);
    EXPECT_TRUE(target.allocMessagesOnly);
    EXPECT_FALSE(target.synchronousActive);
    EXPECT_TRUE(target.mep.targets.empty());
}

TEST(MostRecords, DefaultRecordsPrint) {
    EXPECT_EQ(printed(MOSTConfig()), kDefaultMostText);
    EXPECT_EQ(printed(MOST150Config()), std::string(kDefaultMostText) +
                                            "\n"
                                            "[INFO] MEP messages are not recorded\n"
                                            "[INFO] MEP messages are not limited in length (limit is: 3)\n"
                                            "[INFO] the MEP filter is not active\n"
                                            "[INFO] synchronous messages are not recorded, not only allocation "
                                            "messages.");
}

TEST(MostRecords, FilterEntriesPrintInZeroPaddedLowerCaseHex) {
    MOSTConfig::mdpChannel_t mdp;
    mdp.active = true;
    mdp.msgLengthLimitActive = true;
    mdp.msgLength = 1000;
    mdp.filterActive = true;
    mdp.filters.push_back({0x12, 0xABCD});
    mdp.filters.push_back({0xFFFF, 0});
    EXPECT_EQ(printed(mdp),
              "[INFO] MDP messages are recorded\n"
              "[INFO] MDP messages are limited in length (limit is: 1000)\n"
              "[INFO] the MDP filter is active\n"
              "[INFO] MDP filter[0]: source: 0x0012 | target: 0xabcd\n"
              "[INFO] MDP filter[1]: source: 0xffff | target: 0x0000");

    MOST150Config::mepChannel_t mep;
    mep.targets = {1, 0xFEDCBA9876543210ull};
    EXPECT_EQ(printed(mep),
              "[INFO] MEP messages are not recorded\n"
              "[INFO] MEP messages are not limited in length (limit is: 3)\n"
              "[INFO] the MEP filter is not active\n"
              "[INFO] MEP filter[0]: target: 0x0000000000000001\n"
              "[INFO] MEP filter[1]: target: 0xfedcba9876543210");
}

TEST(MostRecords, PrintersRestoreTheStreamsFormat) {
    MOST150Config most;
    most.mdp.filters.push_back({1, 2});
    most.mep.targets.push_back(3);
    most.containerID = 20;
    std::ostringstream out;
    out << std::hex << std::uppercase << std::setfill('*');
    const std::ios::fmtflags before = out.flags();
    out << most;
    EXPECT_EQ(out.flags(), before);
    EXPECT_EQ(out.fill(), '*');
    // Numbers are decimal whatever the stream was set to.
    EXPECT_NE(out.str().find("container ID: 20\n"), std::string::npos);
    EXPECT_NE(out.str().find("source: 0x0001 | target: 0x0002"), std::string::npos);
    out << std::setw(4) << 10;
    EXPECT_EQ(out.str().substr(out.str().size() - 4), "***A");
}

// ---------------------------------------------------------------------------------------
// MOST25 file

class Most25FileTest : public BusFileFixture {
protected:
    void SetUp() override { use(MOST25_CLASS); }
};

TEST_F(Most25FileTest, StandaloneReadsTheBusSettings) {
    write(
        channel("<recordNetworkStatus>false</recordNetworkStatus><controlChannelActive>0</controlChannelActive>"
                "<packetChannelActive>1</packetChannelActive><containerID>12</containerID>"
                "<MDPChannelActive>true</MDPChannelActive><MDPMsgLengthLimitActive>true</MDPMsgLengthLimitActive>"
                "<MDPMsgLength>512</MDPMsgLength><MDPFilterActive>true</MDPFilterActive>"
                "<MOST25Filter>" +
                mdpEntry(1, 2) + mdpEntry(3, 4) + "</MOST25Filter><wakeUp>true</wakeUp><keepAwake>true</keepAwake>"));
    auto file = read<MOST25ConfigFile>();
    ASSERT_TRUE(file->valid);
    const MOSTConfig& most = file->mostConfig;
    EXPECT_FALSE(most.recordNetworkStatus);
    EXPECT_FALSE(most.controlChannelActive);
    EXPECT_TRUE(most.packetChannelActive);
    EXPECT_EQ(most.containerID, 12u);
    EXPECT_TRUE(most.mdp.active && most.mdp.msgLengthLimitActive && most.mdp.filterActive);
    EXPECT_EQ(most.mdp.msgLength, 512);
    ASSERT_EQ(most.mdp.filters.size(), 2u);
    EXPECT_EQ(most.mdp.filters[0].source, 1);
    EXPECT_EQ(most.mdp.filters[0].target, 2);
    EXPECT_EQ(most.mdp.filters[1].source, 3);
    EXPECT_EQ(most.mdp.filters[1].target, 4);
    // Standalone: the file's configurations are empty, and so are the record's (not the
    // default group holding channel 0).
    EXPECT_TRUE(most.wakeUp.groups.empty() && most.wakeUp.channels.empty());
    EXPECT_TRUE(most.keepAwake.groups.empty() && most.keepAwake.channels.empty());
    EXPECT_TRUE(file->moduleChannels.empty());
}

TEST_F(Most25FileTest, TargetEntryWithoutSourceCarriesThePreviousSource) {
    write(channel("<MOST25Filter>" + mdpEntry(7, 8) + "<MDPFilterTargetEntry>9</MDPFilterTargetEntry>" +
                  "<MDPFilterSourceEntry>5</MDPFilterSourceEntry><MDPFilterSourceEntry>6</MDPFilterSourceEntry>"
                  "<MDPFilterTargetEntry>10</MDPFilterTargetEntry></MOST25Filter>"));
    auto file = read<MOST25ConfigFile>();
    ASSERT_TRUE(file->valid);
    const auto& filters = file->mostConfig.mdp.filters;
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].source, 7);
    EXPECT_EQ(filters[1].source, 7);
    EXPECT_EQ(filters[1].target, 9);
    EXPECT_EQ(filters[2].source, 6);
    EXPECT_EQ(filters[2].target, 10);
}

TEST_F(Most25FileTest, ASecondChannelResetsTheRecord) {
    write(channel("<packetChannelActive>true</packetChannelActive><MDPChannelActive>true</MDPChannelActive>"
                  "<MOST25Filter>" +
                  mdpEntry(1, 2) + "</MOST25Filter>") +
          channel("<containerID>3</containerID>"));
    auto file = read<MOST25ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->mostConfig.packetChannelActive);
    EXPECT_EQ(file->mostConfig.containerID, 3u);
    expectMdpDefaults(file->mostConfig.mdp);
}

TEST_F(Most25FileTest, ModuleFormActivatesTheGroupOfChannelZero) {
    write(channel("<wakeUp>true</wakeUp>"));
    auto file = read<MOST25ConfigFile>(std::set<unsigned char>{0}, inactiveGroup(0));
    ASSERT_TRUE(file->valid);
    const MOSTConfig& most = file->mostConfig;
    ASSERT_EQ(most.wakeUp.groups.size(), 1u);
    EXPECT_TRUE(most.wakeUp.groups[0].active);
    EXPECT_EQ(most.wakeUp.channels, (std::set<unsigned char>{0}));
    // Keep-awake acts on a copy of its own, which the file did not ask for.
    ASSERT_EQ(most.keepAwake.groups.size(), 1u);
    EXPECT_FALSE(most.keepAwake.groups[0].active);
    EXPECT_TRUE(most.keepAwake.channels.empty());
    // One bus, one record: no channel is claimed and no default record added.
    EXPECT_EQ(file->moduleChannels, (std::set<unsigned char>{0}));
    EXPECT_TRUE(file->nmlConfig.groups.empty());
}

TEST_F(Most25FileTest, InvalidFileGivesTheRecordDefaults) {
    write(channel("<packetChannelActive>true</packetChannelActive><MDPMsgLength>70000</MDPMsgLength>"));
    auto file = read<MOST25ConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    expectMostDefaults(file->mostConfig);
    // The record's groups are the file's again: none standalone.
    EXPECT_TRUE(file->mostConfig.wakeUp.groups.empty());
    EXPECT_TRUE(file->mostConfig.keepAwake.groups.empty());
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

TEST_F(Most25FileTest, StandaloneDump) {
    write(channel("<containerID>7</containerID><MDPFilterActive>true</MDPFilterActive><MOST25Filter>" +
                  mdpEntry(0x12, 0xABCD) + "</MOST25Filter>"),
          "qvzl:backupArchive=\"backup-3.tgz\"");
    auto file = read<MOST25ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== MOST 25 configuration ==================\n"
              "[INFO] backup archive: backup-3.tgz\n"
              "[INFO] [INFO] Vestra testtools container ID: 7\n"
              "[INFO] network status is recorded\n"
              "[INFO] control messages are recorded\n"
              "[INFO] packet messages are not recorded\n"
              "[INFO] MDP messages are not recorded\n"
              "[INFO] MDP messages are not limited in length (limit is: 3)\n"
              "[INFO] the MDP filter is active\n"
              "[INFO] MDP filter[0]: source: 0x0012 | target: 0xabcd\n"
              "[INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(Most25FileTest, ModuleDumpShowsTheGroups) {
    write(channel("<wakeUp>true</wakeUp>"));
    auto file = read<MOST25ConfigFile>(std::set<unsigned char>{0}, inactiveGroup(0));
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== MOST 25 configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] Wake-Up: active, channels: 0\n"
              "[INFO] Keep-Awake: inactive, channels: 0\n"
              "[INFO] Vestra testtools container ID: 4294967295\n"
              "[INFO] network status is recorded\n"
              "[INFO] control messages are recorded\n"
              "[INFO] packet messages are not recorded\n"
              "[INFO] MDP messages are not recorded\n"
              "[INFO] MDP messages are not limited in length (limit is: 3)\n"
              "[INFO] the MDP filter is not active\n"
              "[INFO] keep awake: inactive, channels: 0\n"
              "active channels: \n"
              "[INFO] wake up: active, channels: 0\n"
              "active channels: 0 \n"
              "[INFO] ==================== End of configuration ====================\n");
}

// ---------------------------------------------------------------------------------------
// MOST150 file

class Most150FileTest : public BusFileFixture {
protected:
    void SetUp() override { use(MOST150_CLASS); }
};

TEST_F(Most150FileTest, StandaloneReadsStreamingMdpAndMepSettings) {
    write(
        channel("<StreamingChannel><active>true</active><allocMessagesOnly>true</allocMessagesOnly>"
                "</StreamingChannel><MDPChannelActive>true</MDPChannelActive><MDPMsgLength>9</MDPMsgLength>"
                "<MEPChannelActive>true</MEPChannelActive><MEPMsgLengthLimitActive>1</MEPMsgLengthLimitActive>"
                "<MEPMsgLength>1500</MEPMsgLength><MEPFilterActive>true</MEPFilterActive>"
                "<MOST150Filter>" +
                mdpEntry(0x10, 0x20) +
                "<MEPFilterTargetEntry>18446744073709551615</MEPFilterTargetEntry>"
                "<MEPFilterTargetEntry>1</MEPFilterTargetEntry></MOST150Filter><containerID>4</containerID>"));
    auto file = read<MOST150ConfigFile>();
    ASSERT_TRUE(file->valid);
    const MOST150Config& most = file->most150Config;
    EXPECT_TRUE(most.synchronousActive);
    EXPECT_TRUE(most.allocMessagesOnly);
    EXPECT_TRUE(most.mdp.active);
    EXPECT_EQ(most.mdp.msgLength, 9);
    ASSERT_EQ(most.mdp.filters.size(), 1u);
    EXPECT_EQ(most.mdp.filters[0].source, 0x10);
    EXPECT_TRUE(most.mep.active && most.mep.msgLengthLimitActive && most.mep.filterActive);
    EXPECT_EQ(most.mep.msgLength, 1500);
    EXPECT_EQ(most.mep.targets, (std::vector<unsigned long long>{18446744073709551615ull, 1}));
    EXPECT_EQ(most.containerID, 4u);
    EXPECT_TRUE(most.wakeUp.groups.empty() && most.keepAwake.groups.empty());
}

TEST_F(Most150FileTest, WithoutStreamingChannelNoSynchronousMessages) {
    write(channel("<MEPChannelActive>true</MEPChannelActive>"));
    auto file = read<MOST150ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->most150Config.synchronousActive);

    write(channel("<StreamingChannel><active>false</active></StreamingChannel>"));
    file = read<MOST150ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->most150Config.synchronousActive);
}

TEST_F(Most150FileTest, ASecondChannelResetsTheRecordAndLosesItsEntries) {
    write(channel("<StreamingChannel><active>true</active></StreamingChannel><MOST150Filter>" + mdpEntry(1, 2) +
                  "<MEPFilterTargetEntry>3</MEPFilterTargetEntry></MOST150Filter>") +
          channel("<MEPMsgLength>5</MEPMsgLength>"));
    auto file = read<MOST150ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->most150Config.synchronousActive);
    EXPECT_TRUE(file->most150Config.mdp.filters.empty());
    EXPECT_TRUE(file->most150Config.mep.targets.empty());
    EXPECT_EQ(file->most150Config.mep.msgLength, 5);
}

TEST_F(Most150FileTest, ModuleFormsTakeTheModulesGroups) {
    WakeUpConfig wake = inactiveGroup(0);
    write(channel("<keepAwake>true</keepAwake><nml>true</nml>"));
    auto module = read<MOST150ConfigFile>(std::set<unsigned char>{0}, wake);
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(module->most150Config.keepAwake.channels, (std::set<unsigned char>{0}));
    EXPECT_TRUE(module->most150Config.keepAwake.groups[0].active);
    EXPECT_FALSE(module->most150Config.wakeUp.groups[0].active);
    EXPECT_TRUE(module->nmlConfig.groups.empty());

    // The client form: the module form without groups.
    auto client = read<MOST150ConfigFile>(std::set<unsigned char>{0, 1});
    ASSERT_TRUE(client->valid);
    EXPECT_FALSE(client->acceptAllChannels);
    EXPECT_TRUE(client->most150Config.wakeUp.groups.empty());
    EXPECT_TRUE(client->most150Config.keepAwake.groups.empty());
    EXPECT_EQ(client->moduleChannels, (std::set<unsigned char>{0, 1}));
}

TEST_F(Most150FileTest, InvalidFileGivesTheRecordDefaults) {
    write(
        channel("<StreamingChannel><active>true</active></StreamingChannel><MOST150Filter>"
                "<MEPFilterTargetEntry>-1</MEPFilterTargetEntry></MOST150Filter>"));
    auto file = read<MOST150ConfigFile>(std::set<unsigned char>{0}, inactiveGroup(0));
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    const MOST150Config& most = file->most150Config;
    expectMostDefaults(most);
    EXPECT_FALSE(most.synchronousActive);
    EXPECT_TRUE(most.mep.targets.empty());
    // The module's groups are handed on as they are.
    ASSERT_EQ(most.wakeUp.groups.size(), 1u);
    EXPECT_FALSE(most.wakeUp.groups[0].active);
}

TEST_F(Most150FileTest, StandaloneDump) {
    write(
        channel("<StreamingChannel><active>true</active></StreamingChannel><MEPChannelActive>true</MEPChannelActive>"
                "<MOST150Filter><MEPFilterTargetEntry>1</MEPFilterTargetEntry></MOST150Filter>"));
    auto file = read<MOST150ConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== MOST 150 configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] Vestra testtools container ID: 4294967295\n"
              "[INFO] network status is recorded\n"
              "[INFO] control messages are recorded\n"
              "[INFO] packet messages are not recorded\n"
              "[INFO] MDP messages are not recorded\n"
              "[INFO] MDP messages are not limited in length (limit is: 3)\n"
              "[INFO] the MDP filter is not active\n"
              "[INFO] MEP messages are recorded\n"
              "[INFO] MEP messages are not limited in length (limit is: 3)\n"
              "[INFO] the MEP filter is not active\n"
              "[INFO] MEP filter[0]: target: 0x0000000000000001\n"
              "[INFO] synchronous messages are recorded, not only allocation messages.\n"
              "[INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(MostFilesWithoutRecord, RecordsKeepTheirConstructedDefaults) {
    TempConfig config;
    config.writeIndexFiles();
    config.setOverrides();
    CaptureStdout out;
    MOST25ConfigFile most25(std::set<unsigned char>{0}, WakeUpConfig());
    MOST150ConfigFile most150;
    out.text();
    EXPECT_FALSE(most25.valid);
    EXPECT_FALSE(most150.valid);
    expectMostDefaults(most25.mostConfig);
    expectMostDefaults(most150.most150Config);
    // The groups are the file's (none) after the read.
    EXPECT_TRUE(most25.mostConfig.wakeUp.groups.empty());
    EXPECT_TRUE(most150.most150Config.keepAwake.groups.empty());
}
