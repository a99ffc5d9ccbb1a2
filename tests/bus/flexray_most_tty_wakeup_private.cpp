// The FlexRay, MOST25, MOST150, TTY and wake-up line files when their instance file is
// missing or empty: the default copy from /opt/quorvel/etc/ is read, and without one the
// files give their defaults. These tests run where /opt and /var/opt are private, empty
// tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>

#include "bus/BusFileFixture.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/MOST150ConfigFile.h"
#include "bus/MOST25ConfigFile.h"
#include "bus/TTYConfigFile.h"
#include "bus/WakeUpLineConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {

// One class with a check of what its sample instance holds.
struct SampleCase {
    ClassFiles cls;
    // Reads the class standalone, expects it valid and holding what the sample holds.
    std::function<void()> readAndCheck;
};

const std::vector<SampleCase>& sampleCases() {
    static const std::vector<SampleCase> cases = {
        {FLEXRAY_CLASS,
         [] {
             FlexRayConfigFile file;
             EXPECT_TRUE(file.valid);
             ASSERT_EQ(file.flexRayConfig.controllers.size(), 1u);
             EXPECT_EQ(file.flexRayConfig.controllers[0].channels.size(), 2u);
         }},
        {MOST25_CLASS,
         [] {
             MOST25ConfigFile file;
             EXPECT_TRUE(file.valid);
             EXPECT_EQ(file.mostConfig.mdp.filters.size(), 2u);
         }},
        {MOST150_CLASS,
         [] {
             MOST150ConfigFile file;
             EXPECT_TRUE(file.valid);
             EXPECT_TRUE(file.most150Config.synchronousActive);
         }},
        {TTY_CLASS,
         [] {
             TTYConfigFile file;
             EXPECT_TRUE(file.valid);
             EXPECT_EQ(file.ttyInterfaces.size(), 2u);
         }},
        {WAKEUPLINE_CLASS,
         [] {
             WakeUpLineConfigFile file;
             EXPECT_TRUE(file.valid);
             EXPECT_EQ(file.wakeUpLineConfig.channels.size(), 2u);
         }},
    };
    return cases;
}
}  // namespace

class MissingBusFileTest : public BusFileFixture {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        use({FLEXRAY_CLASS, MOST25_CLASS, MOST150_CLASS, TTY_CLASS, WAKEUPLINE_CLASS});
    }
};

TEST_F(MissingBusFileTest, MissingInstanceIsReplacedByTheDefaultCopy) {
    for (const SampleCase& c : sampleCases()) {
        SCOPED_TRACE(c.cls.instance);
        const std::string sample = placeDefaultCopy(c.cls.instance);
        ASSERT_FALSE(config.exists(c.cls.instance));
        {
            CaptureStdout out;
            c.readAndCheck();
            log = out.lines();
        }
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                   config.path(c.cls.instance) + " does not exist or has no size");
        EXPECT_EQ(config.readFile(c.cls.instance), sample);
    }
}

TEST_F(MissingBusFileTest, EmptyInstanceIsReplacedByTheDefaultCopy) {
    for (const SampleCase& c : sampleCases()) {
        SCOPED_TRACE(c.cls.instance);
        const std::string sample = placeDefaultCopy(c.cls.instance);
        config.writeFile(c.cls.instance, "");
        {
            CaptureStdout out;
            c.readAndCheck();
            log = out.lines();
        }
        EXPECT_EQ(errors().size(), 1u);
        EXPECT_EQ(config.readFile(c.cls.instance), sample);
    }
}

TEST_F(MissingBusFileTest, WithoutDefaultCopyTheFilesGiveTheirDefaults) {
    CaptureStdout out;
    FlexRayConfigFile flexRay(std::set<unsigned char>{0, 1, 2}, WakeUpConfig());
    MOST25ConfigFile most25;
    MOST150ConfigFile most150(std::set<unsigned char>{0});
    TTYConfigFile tty;
    WakeUpLineConfigFile wakeUpLine(std::set<unsigned char>{1, 3});
    log = out.lines();

    for (const ConfigFileBase* file :
         std::initializer_list<const ConfigFileBase*>{&flexRay, &most25, &most150, &tty, &wakeUpLine}) {
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(*file->fileLines, invalidNotice());
    }
    for (const SampleCase& c : sampleCases()) {
        EXPECT_FALSE(config.exists(c.cls.instance)) << c.cls.instance;
        EXPECT_FALSE(existsAt(FIXED_SCHEMA_DIR + c.cls.instance)) << c.cls.instance;
    }

    // FlexRay: default controllers for every offered channel, two channels each.
    const auto& controllers = flexRay.flexRayConfig.controllers;
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers[0].controllerID, 0);
    EXPECT_EQ(controllers[0].channels.size(), 2u);
    EXPECT_EQ(controllers[1].controllerID, 1);
    ASSERT_EQ(controllers[1].channels.size(), 1u);
    EXPECT_EQ(controllers[1].channels[0].channelID, 2);
    EXPECT_EQ(controllers[1].channels[0].name, "FlexRay");

    // MOST: the record defaults with the file's groups, no default records.
    EXPECT_TRUE(most25.mostConfig.recordNetworkStatus);
    EXPECT_FALSE(most25.mostConfig.packetChannelActive);
    EXPECT_EQ(most25.mostConfig.mdp.msgLength, 3);
    EXPECT_TRUE(most25.mostConfig.wakeUp.groups.empty());
    EXPECT_FALSE(most150.most150Config.synchronousActive);
    EXPECT_EQ(most150.most150Config.mep.msgLength, 3);
    EXPECT_EQ(most150.moduleChannels, (std::set<unsigned char>{0}));

    // TTY: no interface.
    EXPECT_TRUE(tty.ttyInterfaces.empty());

    // Wake-up line: a default pulse per offered channel.
    ASSERT_EQ(wakeUpLine.wakeUpLineConfig.channels.size(), 2u);
    EXPECT_EQ(wakeUpLine.wakeUpLineConfig.channels[0].channelID, 1);
    EXPECT_EQ(wakeUpLine.wakeUpLineConfig.channels[1].channelID, 3);
    EXPECT_EQ(wakeUpLine.wakeUpLineConfig.channels[1].amplitude, 7000);
}
