// The notification, external memory device, GPS, NAS, power backup, online streaming, remote
// control and QFX files when their instance file is missing or empty: the default copy from
// /opt/quorvel/etc/ is read, and without one the files give their defaults. These tests run
// where /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/ExtMemDevConfigFile.h"
#include "settings/GPSConfigFile.h"
#include "settings/NasConfigFile.h"
#include "settings/NotificationConfigFile.h"
#include "settings/OnlineStreamingConfigFile.h"
#include "settings/PBConfigFile.h"
#include "settings/QFXConfigFile.h"
#include "settings/RemoteConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PlatformOverride.h"
#include "support/PrivateDirs.h"
#include "support/SampleClasses.h"

namespace {
// One class: reads it and checks it against what its sample instance holds (sample true) or
// against its defaults.
struct SettingsCase {
    ClassFiles cls;
    std::function<void(bool sample)> readAndCheck;
};

template <class F>
std::unique_ptr<F> build(bool sample) {
    auto file = std::make_unique<F>();
    EXPECT_EQ(file->valid, sample);
    if (!sample) {
        EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    }
    return file;
}

const std::vector<SettingsCase>& cases() {
    static const std::vector<SettingsCase> all = {
        {NOTIFICATION_CLASS,
         [](bool sample) {
             auto f = build<NotificationConfigFile>(sample);
             EXPECT_EQ(f->notificationLevels[NotificationConfigFile::NS_FLEXRAY],
                       sample ? NotificationConfigFile::NL_DEBUG : NotificationConfigFile::NL_NONE);
             EXPECT_EQ(f->warningLevel, sample ? 80 : 75);
         }},
        {EXT_MEM_DEV_CLASS,
         [](bool sample) {
             auto f = build<ExtMemDevConfigFile>(sample);
             EXPECT_EQ(f->configUpdateMode, sample ? 2u : 1u);
             EXPECT_EQ(f->externalLoggingMode, sample ? EXT_LOG_NAS : EXT_LOG_OFF);
         }},
        {GPS_CLASS, [](bool sample) { EXPECT_EQ(build<GPSConfigFile>(sample)->active, sample); }},
        {NAS_CLASS,
         [](bool sample) {
             EXPECT_EQ(build<NasConfigFile>(sample)->mode,
                       sample ? NasConfigFile::NAS_DOWNLOAD_STATION : NasConfigFile::NAS_COLLECTOR);
         }},
        {ONLINE_STREAMING_CLASS,
         [](bool sample) { EXPECT_EQ(build<OnlineStreamingConfigFile>(sample)->writeToDisk, !sample); }},
        {POWERBACKUP_CLASS,
         [](bool sample) {
             EXPECT_EQ(build<PBConfigFile>(sample)->powerManagementConfig.standbyDelay, sample ? 60 : 30);
         }},
        {REMOTE_CLASS,
         [](bool sample) { EXPECT_EQ(build<RemoteConfigFile>(sample)->rcVoice.recordLength, sample ? 90 : 120); }},
        {QFX_CLASS, [](bool sample) { EXPECT_FALSE(build<QFXConfigFile>(sample)->active); }},
    };
    return all;
}
}  // namespace

class MissingSettingsFileTest : public ClassFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        std::vector<ClassFiles> classes;
        for (const SettingsCase& c : cases()) classes.push_back(c.cls);
        use(classes);
    }
    PlatformOverride platform{0};
};

TEST_F(MissingSettingsFileTest, MissingOrEmptyInstanceIsReplacedByTheDefaultCopy) {
    for (bool empty : {false, true}) {
        for (const SettingsCase& c : cases()) {
            SCOPED_TRACE(std::string(c.cls.instance) + (empty ? " empty" : " missing"));
            const std::string sample = placeDefaultCopy(c.cls.instance);
            makeMissingOrEmpty(config, c.cls.instance, empty);
            {
                CaptureStdout out;
                c.readAndCheck(true);
                log = out.lines();
            }
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(errors()[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                       config.path(c.cls.instance) + " does not exist or has no size");
            EXPECT_EQ(config.readFile(c.cls.instance), sample);
        }
    }
}

TEST_F(MissingSettingsFileTest, WithoutDefaultCopyTheFilesGiveTheirDefaults) {
    for (const SettingsCase& c : cases()) {
        SCOPED_TRACE(c.cls.instance);
        CaptureStdout out;
        c.readAndCheck(false);
        out.text();
        EXPECT_FALSE(config.exists(c.cls.instance));
    }
}
