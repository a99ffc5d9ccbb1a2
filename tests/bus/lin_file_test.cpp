// LIN file, read standalone and for one FPGA module, against the schema shipped in etc/.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/CanLinSerialFileTest.h"
#include "bus/LinConfigFile.h"

namespace {
using Channels = std::set<unsigned char>;
using LinFileTest = CanLinSerialTest;

std::vector<unsigned> channelIDs(const std::vector<linInterface_t>& records) {
    std::vector<unsigned> ids;
    for (const linInterface_t& r : records) ids.push_back(r.channelID);
    return ids;
}

const char* DEFAULT_RECORD_TAIL =
    ", active, baudRate=19200, version=dontcare, containerID=4294967295, samplePosition=8";
}  // namespace

TEST_F(LinFileTest, RecordFields) {
    write(LIN_CLASS, channel("<channelID>6</channelID><name>Door</name><active>false</active>"
                             "<baudRate>9600</baudRate><samplePosition>12</samplePosition>"
                             "<version>DONTCARE</version><containerID>5</containerID>") +
                         channel("<version>1.3</version>"));
    auto file = read<LinConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->linInterfaces.size(), 2u);
    const linInterface_t& door = file->linInterfaces[0];
    EXPECT_EQ(door.channelID, 6);
    EXPECT_EQ(door.channel, 0);  // no element writes it
    EXPECT_EQ(door.name, "Door");
    EXPECT_FALSE(door.active);
    EXPECT_EQ(door.baudRate, 9600u);
    EXPECT_EQ(door.samplePosition, 12);
    EXPECT_EQ(door.version, LIN_VERSION_DONTCARE);
    EXPECT_EQ(door.containerID, 5u);
    // Each record starts from the defaults.
    const linInterface_t& second = file->linInterfaces[1];
    EXPECT_EQ(second.version, LIN_VERSION_1_3);
    EXPECT_EQ(second.name, "");
    EXPECT_TRUE(second.active);
    EXPECT_EQ(second.samplePosition, 8);
    EXPECT_EQ(second.containerID, 0xFFFFFFFFu);
}

TEST_F(LinFileTest, ModuleFormTakesOfferedChannelsOnceAsNumbered) {
    write(LIN_CLASS, channel("<channelID>3</channelID><name>taken</name>") +
                         channel("<channelID>0</channelID><name>not offered</name>") +
                         channel("<channelID>3</channelID><name>again</name>"));
    auto file = read<LinConfigFile>(Channels{2, 3}, WakeUpConfig(), WakeUpConfig());
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(channelIDs(file->linInterfaces), (std::vector<unsigned>{3, 2}));
    EXPECT_EQ(file->linInterfaces[0].name, "taken");
    EXPECT_EQ(printed(file->linInterfaces[1]), std::string("name=\"\", channel=0, channelID=2") + DEFAULT_RECORD_TAIL);
    EXPECT_EQ(file->moduleChannels, (Channels{2}));  // the channels no record took
}

TEST_F(LinFileTest, StandaloneKeepsRepeatedChannels) {
    write(LIN_CLASS, channel("<channelID>3</channelID>") + channel("<channelID>3</channelID>"));
    auto file = read<LinConfigFile>();
    EXPECT_EQ(channelIDs(file->linInterfaces), (std::vector<unsigned>{3, 3}));
}

TEST_F(LinFileTest, WakeGroupsOfTheModule) {
    write(LIN_CLASS, channel("<channelID>2</channelID><wakeUp>true</wakeUp>") +
                         channel("<channelID>1</channelID><keepAwake>true</keepAwake><nml>true</nml>"));
    auto file = read<LinConfigFile>(Channels{0, 1, 2}, groupsOf({{0, 2}, {2, 3}}), groupsOf({{1, 2}}));
    ASSERT_TRUE(file->valid);
    // The wake-up groups serve keep-awake and wake-up, as two copies.
    EXPECT_EQ(file->wakeUpConfig.channels, (Channels{2}));
    EXPECT_EQ(file->keepAwakeConfig.channels, (Channels{0, 1}));
    EXPECT_EQ(file->nmlConfig.channels, (Channels{1}));
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== LIN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] name=\"\", channel=0, channelID=2" +
                  std::string(DEFAULT_RECORD_TAIL) +
                  "\n"
                  "[INFO] name=\"\", channel=0, channelID=1" +
                  DEFAULT_RECORD_TAIL +
                  "\n"
                  "[INFO] name=\"\", channel=0, channelID=0" +
                  DEFAULT_RECORD_TAIL +
                  "\n"
                  "[INFO] keep awake: active, channels: 0 1\n"
                  "inactive, channels: 2\n"
                  "active channels: 0 1 \n"
                  "[INFO] wake up: inactive, channels: 0 1\n"
                  "active, channels: 2\n"
                  "active channels: 2 \n"
                  "[INFO] nml: active, channels: 1\n"
                  "active channels: 1 \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(LinFileTest, FlagsOfADroppedRecordDoNotReachTheNextRecord) {
    write(LIN_CLASS, channel("<channelID>9</channelID><wakeUp>true</wakeUp><nml>true</nml>") +
                         channel("<channelID>0</channelID>"));
    auto file = read<LinConfigFile>(Channels{0}, groupsOf({{0, 1}}), groupsOf({{0, 1}}));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->wakeUpConfig.channels.empty());
    EXPECT_TRUE(file->nmlConfig.channels.empty());
    EXPECT_FALSE(file->wakeUpConfig.groups[0].active);
}

TEST_F(LinFileTest, UnknownVersionMakesTheFileInvalid) {
    write(LIN_CLASS, channel("<channelID>0</channelID><name>stored</name>") +
                         channel("<channelID>1</channelID><version>3.0</version>"));
    CaptureStderr err;
    auto file = read<LinConfigFile>();
    std::vector<std::string> errLines = err.lines();
    EXPECT_EQ(errLines, std::vector<std::string>{"[ERROR] read unknown LIN version: 3.0"});
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->linInterfaces.empty());
    EXPECT_EQ(linesStartingWith(log, "[ERROR] ConfigFileBase::readConfigFile()"),
              std::vector<std::string>{invalidLine(LIN_CLASS)});
}

TEST_F(LinFileTest, InvalidModuleFileGivesEveryOfferedChannelItsDefaultRecord) {
    write(LIN_CLASS, channel("<channelID>0</channelID><name>stored</name>") +
                         channel("<channelID>1</channelID><version>3.0</version>"));
    CaptureStderr err;
    auto file = read<LinConfigFile>(Channels{0, 1, 2}, WakeUpConfig(), WakeUpConfig());
    err.lines();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(channelIDs(file->linInterfaces), (std::vector<unsigned>{0, 1, 2}));
    for (const linInterface_t& r : file->linInterfaces) EXPECT_EQ(r.name, "");
}
