// The ECL file: one set of settings read from "Channel" elements; standalone no wake-up
// groups, in the module form the module's groups for waking up and keeping awake, with the
// group holding channel 0 activated by the element's flags.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/EclConfigFile.h"
#include "bus/IoFileTest.h"

namespace {
using Channels = std::set<unsigned char>;

WakeUpConfig inactiveGroups(std::initializer_list<std::set<unsigned char>> sets) {
    WakeUpConfig config;
    for (const std::set<unsigned char>& s : sets) {
        config.groups.push_back(WakeUpGroup(false));
        config.groups.back().channels = s;
    }
    return config;
}

class EclFileTest : public IoFileTest {
protected:
    void SetUp() override { use(ECL_CLASS); }
};
}  // namespace

TEST_F(EclFileTest, ChannelWithoutValuesKeepsTheDefaults) {
    write(channel(""));
    auto file = read<EclConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(file->eclConfig.active);
    EXPECT_EQ(file->eclConfig.eclNodeClass, 0);
    EXPECT_EQ(file->eclConfig.containerID, CommonChannelConfig::DEF_CONTAINER_ID);
}

TEST_F(EclFileTest, ReadsTheValues) {
    write(channel("<active>false</active><eclNodeClass>65535</eclNodeClass><containerID>13</containerID>"));
    auto file = read<EclConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_FALSE(file->eclConfig.active);
    EXPECT_EQ(file->eclConfig.eclNodeClass, 65535);
    EXPECT_EQ(file->eclConfig.containerID, 13u);
}

TEST_F(EclFileTest, StandaloneEndsWithoutWakeUpGroups) {
    write(channel("<wakeUp>true</wakeUp><keepAwake>true</keepAwake>"));
    auto file = read<EclConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(file->eclConfig.wakeUp.groups.empty());
    EXPECT_TRUE(file->eclConfig.wakeUp.channels.empty());
    EXPECT_TRUE(file->eclConfig.keepAwake.groups.empty());
    EXPECT_TRUE(file->eclConfig.keepAwake.channels.empty());
    EXPECT_FALSE(file->wakeUp || file->keepAwake);
}

TEST_F(EclFileTest, ModuleFormActivatesTheFirstGroupHoldingChannelZero) {
    write(channel("<wakeUp>true</wakeUp><keepAwake>false</keepAwake>"));
    auto file = read<EclConfigFile>(Channels{0}, inactiveGroups({{0}, {0, 3}}));
    EXPECT_TRUE(file->valid);
    const ECLConfig& ecl = file->eclConfig;
    ASSERT_EQ(ecl.wakeUp.groups.size(), 2u);
    EXPECT_TRUE(ecl.wakeUp.groups[0].active);
    EXPECT_FALSE(ecl.wakeUp.groups[1].active);
    EXPECT_EQ(ecl.wakeUp.channels, std::set<unsigned char>{0});
    ASSERT_EQ(ecl.keepAwake.groups.size(), 2u);
    EXPECT_FALSE(ecl.keepAwake.groups[0].active);
    EXPECT_FALSE(ecl.keepAwake.groups[1].active);
    EXPECT_TRUE(ecl.keepAwake.channels.empty());
}

TEST_F(EclFileTest, LaterChannelElementsOverwriteAndEachAppliesItsFlags) {
    write(channel("<active>false</active><eclNodeClass>4</eclNodeClass><wakeUp>true</wakeUp>") +
          channel("<eclNodeClass>9</eclNodeClass><keepAwake>true</keepAwake>"));
    auto file = read<EclConfigFile>(Channels{0}, inactiveGroups({{1}, {0, 2}}));
    EXPECT_FALSE(file->eclConfig.active);
    EXPECT_EQ(file->eclConfig.eclNodeClass, 9);
    EXPECT_EQ(file->eclConfig.wakeUp.channels, (std::set<unsigned char>{0, 2}));
    EXPECT_EQ(file->eclConfig.keepAwake.channels, (std::set<unsigned char>{0, 2}));
    EXPECT_FALSE(file->eclConfig.wakeUp.groups[0].active);
}

TEST_F(EclFileTest, ModuleFormAddsNoRecordAndIgnoresTheChannelSet) {
    write(channel("<wakeUp>true</wakeUp>"));
    auto file = read<EclConfigFile>(Channels{1, 2}, inactiveGroups({{0}}));
    EXPECT_EQ(file->moduleChannels, (Channels{1, 2}));
    EXPECT_TRUE(file->eclConfig.wakeUp.groups[0].active);
}

TEST_F(EclFileTest, InvalidFileRestoresTheDefaultsAndKeepsTheModuleGroups) {
    write(channel("<active>false</active><eclNodeClass>7</eclNodeClass><containerID>5</containerID>") +
          channel("<eclNodeClass>70000</eclNodeClass>"));
    auto file = read<EclConfigFile>(Channels{0}, inactiveGroups({{0, 1}}));
    EXPECT_FALSE(file->valid);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), invalidLine());
    EXPECT_TRUE(file->eclConfig.active);
    EXPECT_EQ(file->eclConfig.eclNodeClass, 0);
    EXPECT_EQ(file->eclConfig.containerID, CommonChannelConfig::DEF_CONTAINER_ID);
    // The module's groups, not the record defaults' single active group.
    ASSERT_EQ(file->eclConfig.wakeUp.groups.size(), 1u);
    EXPECT_EQ(file->eclConfig.wakeUp.groups[0].channels, (std::set<unsigned char>{0, 1}));
    EXPECT_FALSE(file->eclConfig.wakeUp.groups[0].active);
}

TEST_F(EclFileTest, DumpOfAModuleForm) {
    write(channel("<eclNodeClass>3</eclNodeClass><wakeUp>true</wakeUp>"), "qvzl:backupArchive=\"ecl.tgz\"");
    auto file = read<EclConfigFile>(Channels{0}, inactiveGroups({{0}, {4}}));
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== ECL configuration ==================\n"
              "[INFO] backup archive: ecl.tgz\n"
              "[INFO] [INFO] Wake-Up: active, channels: 0\n"
              "[INFO] Wake-Up: inactive, channels: 4\n"
              "[INFO] Keep-Awake: inactive, channels: 0\n"
              "[INFO] Keep-Awake: inactive, channels: 4\n"
              "[INFO] ECL logging is enabled\n"
              "[INFO] ECL node class is 3\n"
              "[INFO] Vestra testtools container ID is 4294967295\n"
              "[INFO] keep awake: inactive, channels: 0\n"
              "inactive, channels: 4\n"
              "active channels: \n"
              "[INFO] wake up: active, channels: 0\n"
              "inactive, channels: 4\n"
              "active channels: 0 \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(EclFileTest, DumpOfAStandaloneFile) {
    write(channel("<active>false</active><containerID>13</containerID>"));
    auto file = read<EclConfigFile>();
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== ECL configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] ECL logging is disabled\n"
              "[INFO] ECL node class is 0\n"
              "[INFO] Vestra testtools container ID is 13\n"
              "[INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(EclRecords, DefaultsHoldOneActiveGroupOfChannelZero) {
    ECLConfig ecl;
    ecl.wakeUp.addWakeUpGroup(false, 3);
    ecl.keepAwake.addWakeUpGroup(true, 5);
    ecl.active = false;
    ecl.eclNodeClass = 2;
    ecl.containerID = 1;
    ecl.setDefaults();
    for (const WakeUpConfig* config : {&ecl.wakeUp, &ecl.keepAwake}) {
        ASSERT_EQ(config->groups.size(), 1u);
        EXPECT_TRUE(config->groups[0].active);
        EXPECT_EQ(config->groups[0].channels, std::set<unsigned char>{0});
        EXPECT_EQ(config->channels, std::set<unsigned char>{0});
    }
    EXPECT_TRUE(ecl.active);
    EXPECT_EQ(ecl.eclNodeClass, 0);
    EXPECT_EQ(ecl.containerID, 0xFFFFFFFFu);
}
