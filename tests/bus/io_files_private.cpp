// Missing and empty analog, digital input, digital output and ECL files: the default copy
// from /opt/quorvel/etc/ is read in their place, and without one the file falls back to
// its defaults. These tests run where /opt and /var/opt are private, empty tmpfs mounts and
// skip elsewhere.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/AnalogConfigFile.h"
#include "bus/DigitalInConfigFile.h"
#include "bus/DigitalOutConfigFile.h"
#include "bus/EclConfigFile.h"
#include "bus/IoFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {
using Channels = std::set<unsigned char>;

class IoDefaultCopyTest : public IoFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    }

    void expectCopied() const {
        EXPECT_EQ(config.readFile(current.instance), TempConfig::readSample(current.instance));
        EXPECT_EQ(linesStartingWith(log, "[ERROR]"),
                  std::vector<std::string>{"[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                           config.path(current.instance) + " does not exist or has no size"});
    }

    void expectNoCopy() const {
        EXPECT_EQ(errors().size(), 4u);
        ASSERT_GE(errors().size(), 2u);
        EXPECT_EQ(errors()[1],
                  "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default "
                  "configuration " +
                      FIXED_SCHEMA_DIR + current.instance + " to " + config.path(current.instance));
        EXPECT_EQ(errors().back(), invalidLine());
    }
};
}  // namespace

TEST_F(IoDefaultCopyTest, AnalogMissingFileIsReadFromTheDefaultCopy) {
    use(ANALOG_CLASS);
    placeDefaultCopy(current.instance);
    auto file = read<AnalogConfigFile>();
    EXPECT_TRUE(file->valid);
    expectCopied();
    ASSERT_EQ(file->analogConfig.channels.size(), 3u);
    EXPECT_EQ(file->analogConfig.channels[0].name, "Battery voltage");
    EXPECT_EQ(file->backupArchive, "factory-settings.tgz");
}

TEST_F(IoDefaultCopyTest, AnalogEmptyFileWithoutDefaultCopyGivesDefaultRecords) {
    use(ANALOG_CLASS);
    config.writeFile(current.instance, "");
    auto file = read<AnalogConfigFile>(Channels{1, 0},
                                       std::vector<AnalogConfigFile::analogInSamplingIntGroup_t>{{1000, 2000, {0, 1}}});
    EXPECT_FALSE(file->valid);
    expectNoCopy();
    ASSERT_EQ(file->analogConfig.channels.size(), 2u);
    EXPECT_EQ(file->analogConfig.channels[0].channelID, 0);
    EXPECT_EQ(file->analogConfig.channels[1].channelID, 1);
    EXPECT_EQ(file->analogConfig.channels[1].name, "Analog");
    EXPECT_EQ(file->analogConfig.channels[1].samplingInterval, 2000u);
}

TEST_F(IoDefaultCopyTest, DigitalInEmptyFileIsReplacedByTheDefaultCopy) {
    use(DIGITAL_IN_CLASS);
    placeDefaultCopy(current.instance);
    config.writeFile(current.instance, "");
    auto file = read<DigitalInConfigFile>();
    EXPECT_TRUE(file->valid);
    expectCopied();
    ASSERT_EQ(file->digitalInConfig.channels.size(), 3u);
    EXPECT_EQ(file->digitalInConfig.channels[1].name, "Door contact");
}

TEST_F(IoDefaultCopyTest, DigitalInMissingFileWithoutDefaultCopyGivesDefaultRecords) {
    use(DIGITAL_IN_CLASS);
    WakeUpConfig wake;
    wake.addWakeUpGroup(false, 0, 2);
    auto file = read<DigitalInConfigFile>(
        Channels{0, 1}, wake, wake, false,
        std::vector<DigitalInChannel::digital_in_protocol_t>{DigitalInChannel::PROTOCOL_WAKE_UP_LINE}, 0, 1000, 6000,
        6500);
    EXPECT_FALSE(file->valid);
    expectNoCopy();
    ASSERT_EQ(file->digitalInConfig.channels.size(), 2u);
    for (const DigitalInChannel& c : file->digitalInConfig.channels) {
        EXPECT_EQ(c.name, "DigitalIn");
        EXPECT_EQ(c.protocol, DigitalInChannel::PROTOCOL_WAKE_UP_LINE);
        EXPECT_EQ(c.samplingInterval, 1000u);
        EXPECT_EQ(c.threshold, 6500);
    }
    EXPECT_EQ(file->digitalInConfig.wakeUp.groups.size(), 1u);
    EXPECT_TRUE(file->digitalInConfig.wakeUp.channels.empty());
}

TEST_F(IoDefaultCopyTest, DigitalOutMissingFileIsReadFromTheDefaultCopyInModuleForm) {
    use(DIGITAL_OUT_CLASS);
    placeDefaultCopy(current.instance);
    auto file = read<DigitalOutConfigFile>(Channels{0, 1, 5});
    EXPECT_TRUE(file->valid);
    expectCopied();
    ASSERT_EQ(file->digitalOutConfig.channels.size(), 3u);
    EXPECT_EQ(file->digitalOutConfig.channels[0].name, "Status LED");
    EXPECT_EQ(file->digitalOutConfig.channels[1].name, "Camera trigger");
    EXPECT_EQ(file->digitalOutConfig.channels[2].name, "DigitalOut");
    EXPECT_EQ(file->digitalOutConfig.channels[2].channelID, 5);
}

TEST_F(IoDefaultCopyTest, DigitalOutMissingFileWithoutDefaultCopyHasNoChannel) {
    use(DIGITAL_OUT_CLASS);
    auto file = read<DigitalOutConfigFile>();
    EXPECT_FALSE(file->valid);
    expectNoCopy();
    EXPECT_TRUE(file->digitalOutConfig.channels.empty());
}

TEST_F(IoDefaultCopyTest, EclMissingFileIsReadFromTheDefaultCopy) {
    use(ECL_CLASS);
    placeDefaultCopy(current.instance);
    auto file = read<EclConfigFile>();
    EXPECT_TRUE(file->valid);
    expectCopied();
    EXPECT_EQ(file->eclConfig.eclNodeClass, 3);
    EXPECT_EQ(file->eclConfig.containerID, 13u);
}

TEST_F(IoDefaultCopyTest, EclEmptyFileWithoutDefaultCopyKeepsTheDefaults) {
    use(ECL_CLASS);
    config.writeFile(current.instance, "");
    WakeUpConfig wake;
    wake.addWakeUpGroup(false, 0);
    auto file = read<EclConfigFile>(Channels{0}, wake);
    EXPECT_FALSE(file->valid);
    expectNoCopy();
    EXPECT_TRUE(file->eclConfig.active);
    EXPECT_EQ(file->eclConfig.eclNodeClass, 0);
    EXPECT_EQ(file->eclConfig.containerID, CommonChannelConfig::DEF_CONTAINER_ID);
    ASSERT_EQ(file->eclConfig.wakeUp.groups.size(), 1u);
    EXPECT_FALSE(file->eclConfig.wakeUp.groups[0].active);
}
