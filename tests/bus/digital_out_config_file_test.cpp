// The digital output file: records as written standalone; in the module form only offered
// channels, each once, and default records for the offered channels the file leaves out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/DigitalOutConfigFile.h"
#include "bus/IoFileTest.h"

namespace {
using Channels = std::set<unsigned char>;

class DigitalOutFileTest : public IoFileTest {
protected:
    void SetUp() override { use(DIGITAL_OUT_CLASS); }

    static std::vector<int> ids(const DigitalOutConfigFile& file) {
        std::vector<int> out;
        for (const DigitalOutChannel& c : file.digitalOutConfig.channels) out.push_back(c.channelID);
        return out;
    }
    static void expectDefaultRecord(const DigitalOutChannel& c, int channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(c.channelID, channel);
        EXPECT_EQ(c.name, "DigitalOut");
        EXPECT_TRUE(c.active);
        EXPECT_FALSE(c.initialValue);
        EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
    }
};
}  // namespace

TEST_F(DigitalOutFileTest, StandaloneKeepsEveryRecordAsWritten) {
    write(channel(4,
                  "<name>Lamp</name><active>false</active><initialValue>1</initialValue><containerID>3</containerID>") +
          channel(1) + channel(4));
    auto file = read<DigitalOutConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    ASSERT_EQ(ids(*file), (std::vector<int>{4, 1, 4}));
    const DigitalOutChannel& lamp = file->digitalOutConfig.channels[0];
    EXPECT_EQ(lamp.name, "Lamp");
    EXPECT_FALSE(lamp.active);
    EXPECT_TRUE(lamp.initialValue);
    EXPECT_EQ(lamp.containerID, 3u);
    // Records without a name are all named "DigitalOut"; nothing carries over from the first.
    expectDefaultRecord(file->digitalOutConfig.channels[1], 1);
    expectDefaultRecord(file->digitalOutConfig.channels[2], 4);
}

TEST_F(DigitalOutFileTest, ModuleFormKeepsOfferedChannelsAndAddsDefaults) {
    write(channel(1, "<name>one</name>") + channel(5, "<name>five</name>") + channel(1, "<name>again</name>"));
    auto file = read<DigitalOutConfigFile>(Channels{0, 1});
    EXPECT_TRUE(file->valid);
    ASSERT_EQ(ids(*file), (std::vector<int>{1, 0}));
    EXPECT_EQ(file->digitalOutConfig.channels[0].name, "one");
    expectDefaultRecord(file->digitalOutConfig.channels[1], 0);
}

TEST_F(DigitalOutFileTest, WakeFlagsOfAnOutputChangeNothing) {
    write(channel(0, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake><nml>true</nml>"));
    auto file = read<DigitalOutConfigFile>(Channels{0});
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(file->wakeUpConfig.groups.empty() && file->wakeUpConfig.channels.empty());
    EXPECT_TRUE(file->keepAwakeConfig.groups.empty() && file->keepAwakeConfig.channels.empty());
    EXPECT_TRUE(file->nmlConfig.groups.empty());
    EXPECT_FALSE(file->wakeUp || file->keepAwake || file->nml);
}

TEST_F(DigitalOutFileTest, InitialValueIsTrueOnlyForTrueOrOne) {
    write(channel(0, "<initialValue>1</initialValue>") + channel(1, "<initialValue>true</initialValue>") +
          channel(2, "<initialValue>0</initialValue>"));
    auto file = read<DigitalOutConfigFile>();
    ASSERT_EQ(file->digitalOutConfig.channels.size(), 3u);
    EXPECT_NE(printed(file->digitalOutConfig.channels[0]).find(", initially on=true"), std::string::npos);
    EXPECT_TRUE(file->digitalOutConfig.channels[1].initialValue);
    EXPECT_FALSE(file->digitalOutConfig.channels[2].initialValue);

    // "yes" is no flag: the file is invalid and keeps no record.
    write(channel(0, "<initialValue>yes</initialValue>"));
    auto yes = read<DigitalOutConfigFile>();
    EXPECT_FALSE(yes->valid);
    EXPECT_TRUE(yes->digitalOutConfig.channels.empty());
}

TEST_F(DigitalOutFileTest, InvalidModuleFileGivesEveryOfferedChannelItsDefaultRecord) {
    write(channel(2, "<name>two</name><initialValue>true</initialValue>") + channel(0, "<containerID>x</containerID>"));
    auto file = read<DigitalOutConfigFile>(Channels{0, 1, 2});
    EXPECT_FALSE(file->valid);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), invalidLine());
    ASSERT_EQ(ids(*file), (std::vector<int>{0, 1, 2}));
    for (const DigitalOutChannel& c : file->digitalOutConfig.channels) expectDefaultRecord(c, c.channelID);
}

TEST_F(DigitalOutFileTest, DumpOfTwoChannels) {
    write(channel(0, "<name>Status LED</name><initialValue>true</initialValue><containerID>12</containerID>") +
              channel(3, "<active>false</active>"),
          "qvzl:backupArchive=\"outputs.tgz\"");
    auto file = read<DigitalOutConfigFile>();
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Digital Output configuration ==================\n"
              "[INFO] backup archive: outputs.tgz\n"
              "[INFO] [INFO] DigitalOut#0: \"Status LED\", channel=0, active, containerId=12, initially on=true\n"
              "[INFO] DigitalOut#1: \"DigitalOut\", channel=3, not active, containerId=4294967295, initially on=false\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(DigitalOutFileTest, DumpOfNoChannel) {
    write("");
    auto file = read<DigitalOutConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Digital Output configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] \n"
              "[INFO] ==================== End of configuration ====================\n");
}

namespace {
class DigitalOutWithoutIndexRecordTest : public IoFileTest {
protected:
    void SetUp() override { useNoRecord(DIGITAL_OUT_CLASS); }
};
}  // namespace

TEST_F(DigitalOutWithoutIndexRecordTest, ModuleFormStillGivesEveryOfferedChannelARecord) {
    auto file = read<DigitalOutConfigFile>(Channels{3, 1});
    EXPECT_FALSE(file->valid);
    ASSERT_EQ(file->digitalOutConfig.channels.size(), 2u);
    EXPECT_EQ(file->digitalOutConfig.channels[0].channelID, 1);
    EXPECT_EQ(file->digitalOutConfig.channels[1].channelID, 3);
}

TEST(DigitalOutRecords, FieldWiseConstructorAndDefaults) {
    DigitalOutChannel c(2, "DigitalOut-3", false, true, 17);
    EXPECT_EQ(c.channelID, 2);
    EXPECT_EQ(c.name, "DigitalOut-3");
    EXPECT_FALSE(c.active);
    EXPECT_TRUE(c.initialValue);
    EXPECT_EQ(c.containerID, 17u);
    c.setDefaults();
    EXPECT_EQ(c.channelID, 0);
    EXPECT_EQ(c.name, DigitalOutChannel::DEF_DIGITAL_OUT_CHANNEL_NAME);
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.initialValue, DigitalOutChannel::DEF_DIGITAL_OUT_INITIAL_VALUE);
    EXPECT_EQ(c.containerID, CommonChannelConfig::DEF_CONTAINER_ID);
}
