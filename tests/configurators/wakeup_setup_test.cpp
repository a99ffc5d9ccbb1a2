// The wake-up configurator's set-up: an explicit device directory, the device found through
// the device index and udev, the platform table that chooses the records and the chip
// switches, and the error paths. Each test builds a registry of its own (one process per
// test); the devices resolved are the host's /dev/null and /dev/zero, read only.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ConfiguratorFixture.h"
#include "support/OutputCapture.h"
#include "support/PlatformOverride.h"
#include "support/TempConfig.h"

namespace {
using Lines = std::vector<std::string>;

// setupLine() puts the path straight after this text, so the closing space is part of the
// comparison.
const std::string SETUP = "[INFO] WakeUpConfigurator::WakeUpConfigurator() devicePath = ";
// Character device 1:3 is /dev/null and 1:5 is /dev/zero on Linux. Both directories end in a slash
// because basePath is compared with them unchanged.
const char* const NULL_SYSFS = "/sys/devices/virtual/mem/null/";
const char* const ZERO_SYSFS = "/sys/devices/virtual/mem/zero/";

// Precondition of the tests that resolve a real node. Where sysfs or the nodes are absent, as in
// some containers, those tests skip instead of failing on the host's set-up.
bool memoryDevicesInSysfs() {
    struct stat st {};
    // The order of the chain matters: each S_ISCHR looks at the st filled by the stat() just
    // before it, and a failed stat() stops the chain before stale data is tested.
    return ::stat("/sys/dev/char/1:3", &st) == 0 && ::stat("/sys/dev/char/1:5", &st) == 0 &&
           ::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode) && ::stat("/dev/zero", &st) == 0 && S_ISCHR(st.st_mode);
}

// Gives the one line a completed set-up logs. The path must already carry its closing slash, and
// the flags appear as words, which fits the boolalpha the constructor sets on std::cout.
std::string setupLine(const std::string& path, bool nml, bool sbc) {
    return SETUP + path + ", supportsNML = " + (nml ? "true" : "false") +
           ", configureSBC = " + (sbc ? "true" : "false");
}

// Expected when a qualifying record has no usable device path. The file name is derived from the
// record's class, so two such records give two different warnings.
std::string noPathWarning(configClass_t cls) {
    return std::string(
               "[WARNING] WakeUpConfigurator::WakeUpConfigurator() no device path configured for "
               "configuration file \"") +
           configClassIndexName(cls) + ".xml\".";
}

// Builds the configurator from the device index with the standard output captured.
struct Built {
    // Handed back alive so that a test can still check basePath and the flags after the capture
    // has ended.
    std::unique_ptr<TestWakeUpConfigurator> configurator;
    Lines out;
};

// The null path selects the search through the device index. The constructor does the whole
// search, so registerDevices() and any PlatformOverride must come before this call.
Built lookUp() {
    CaptureStdout out;
    auto configurator = std::make_unique<TestWakeUpConfigurator>(nullptr);
    // Braced initialisers are evaluated left to right, and the lines are copied out before the
    // capture is destroyed on return.
    return {std::move(configurator), out.lines()};
}

class WakeUpSetup : public ::testing::Test {
protected:
    // A set-up that reaches its log line leaves boolalpha on std::cout, which is shared by the
    // whole process, so the flags are saved here and put back in TearDown().
    void SetUp() override { savedFlags = std::cout.flags(); }
    void TearDown() override { std::cout.flags(savedFlags); }

    TempConfig config;
    std::ios::fmtflags savedFlags{};
};
}  // namespace

TEST(WakeUpConfigurator, ConstantsNameTheChipAndTheGroups) {
    EXPECT_STREQ(WakeUpConfigurator::SYSFS_SBC, "/sys/class/misc/qvsbc/");
    EXPECT_STREQ(WakeUpConfigurator::SYSFS_GROUP_PREFIX_WAKEUP, "wakeup-0");
    EXPECT_STREQ(WakeUpConfigurator::SYSFS_GROUP_PREFIX_WAKEUP_SRC, "wakesrc-0");
    EXPECT_STREQ(WakeUpConfigurator::SYSFS_GROUP_PREFIX_ACTIVE, "active-0");
    EXPECT_STREQ(WakeUpConfigurator::SYSFS_GROUP_PREFIX_NML, "nml-0");
}

// Judges single records without a registry or device. The three answers are independent: a record
// can fail to qualify for the device path and still set a switch.
TEST(WakeUpConfigurator, ThePlatformTableJudgesEveryRecord) {
    struct Case {
        int platform;
        configClass_t cls;
        bool qualifies;
        bool sbc;
        bool nml;
    };
    // Class and platform count together. CC_FPGAY_A_ETH100 is refused on 16, qualifies and sets
    // configureSBC on 112, and qualifies without the chip on 2. CC_FPGAYN_A_ETH100_PLUS sets
    // supportsNML on 16, 112 and 2 without qualifying, but does nothing on 6.
    const Case cases[] = {
        {1, CC_FPGAL, true, false, false},
        {6, CC_FPGAL, true, false, false},
        {1, CC_FPGAK, false, false, false},
        {1, CC_FPGAX4CANFD_MISC, false, false, false},
        {6, CC_FPGAYN_A_ETH100_PLUS, false, false, false},
        {16, CC_FPGAX1, true, false, false},
        {16, CC_FPGAX4, true, false, false},
        {16, CC_FPGAX4CANFD_MISC, true, true, false},
        {16, CC_FPGAXVANTOREMOTE, true, false, false},
        {16, CC_FPGAXRCTOUCH, true, false, false},
        {16, CC_FPGAL, false, false, false},
        {16, CC_FPGAXCFD, false, false, false},
        {16, CC_FPGAY_A_ETH100, false, false, false},
        {16, CC_FPGAYN_A_ETH100_PLUS, false, false, true},
        {112, CC_FPGAY_A_ETH100, true, true, false},
        {112, CC_FPGAY_A_ETH1000_PLUS, true, true, false},
        {112, CC_FPGAY_TRACE_COLLECTOR, true, true, false},
        {112, CC_FPGAYE_A_ETH100, false, false, false},
        {112, CC_FPGAX4CANFD_MISC, false, false, false},
        {112, CC_FPGAYN_A_ETH100_PLUS, false, false, true},
        {0, CC_ANALOG, true, false, false},
        {2, CC_FPGAL, true, false, false},
        {2, CC_FPGAX4CANFD_MISC, true, true, false},
        {2, CC_FPGAY_A_ETH100, true, false, false},
        {2, CC_FPGAYN_A_ETH100_PLUS, false, false, true},
    };
    for (const Case& c : cases) {
        TestWakeUpConfigurator::RecordJudgement judged = TestWakeUpConfigurator::judgeRecord(c.cls, c.platform);
        const std::string what = "platform " + std::to_string(c.platform) + ", class " + std::to_string(c.cls);
        EXPECT_EQ(judged.qualifies, c.qualifies) << what;
        EXPECT_EQ(judged.setsConfigureSBC, c.sbc) << what;
        EXPECT_EQ(judged.setsSupportsNML, c.nml) << what;
    }
}

TEST_F(WakeUpSetup, AnExplicitDirectoryIsUsedAsItIs) {
    // Given without a closing slash, which the constructor has to add. The test does not create
    // the directory, so its existence is no precondition.
    const std::string dev = config.dir() + "fpga0";
    CaptureStdout out;
    CaptureStderr err;
    TestWakeUpConfigurator configurator(dev.c_str());
    Lines errors = err.lines();
    Lines lines = out.lines();
    // The registry is never built: it would report the missing index files.
    EXPECT_EQ(errors, Lines{});
    EXPECT_EQ(lines, Lines{setupLine(dev + "/", false, false)});
    EXPECT_EQ(configurator.basePath, dev + "/");
    EXPECT_EQ(configurator.sbcPath, "/sys/class/misc/qvsbc/");
    EXPECT_TRUE(std::cout.flags() & std::ios::boolalpha);
}

// With no device the base path is the closing slash alone. The set-up ends before its usual log
// line, so boolalpha is still off.
TEST_F(WakeUpSetup, AnEmptyDeviceIndexLeavesNothingToConfigure) {
    registerDevices(config, {});
    Built built = lookUp();
    EXPECT_EQ(built.out, Lines{"[INFO] WakeUpConfigurator::WakeUpConfigurator() there are no devices to configure"});
    EXPECT_EQ(built.configurator->basePath, "/");
    EXPECT_FALSE(std::cout.flags() & std::ios::boolalpha);
}

TEST_F(WakeUpSetup, ADeviceNodeIsResolvedThroughUdev) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(1);
    // One record with two nodes: the first is the one resolved, so the result is /dev/null's
    // directory although /dev/zero is listed too.
    registerDevices(config, {deviceRecord(CC_FPGAL, {"/dev/null", "/dev/zero"})});
    Built built = lookUp();
    EXPECT_EQ(built.configurator->basePath, NULL_SYSFS);
    EXPECT_EQ(built.out, Lines{setupLine(NULL_SYSFS, false, false)});
}

TEST_F(WakeUpSetup, OnPlatform16OnlyItsModulesQualify) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(16);
    registerDevices(config, {deviceRecord(CC_FPGAL, {"/dev/zero"}), deviceRecord(CC_FPGAX4, {"/dev/null"})});
    Built built = lookUp();
    EXPECT_EQ(built.configurator->basePath, NULL_SYSFS);
    // CC_FPGAX4 supplies the device path on this platform but leaves the chip off; compare the CAN
    // FD class in the next test.
    EXPECT_FALSE(built.configurator->configureSBC);
    EXPECT_EQ(built.out, Lines{setupLine(NULL_SYSFS, false, false)});
}

TEST_F(WakeUpSetup, OnPlatform16TheCanFdMiscModuleTurnsTheChipOn) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(16);
    // The path and configureSBC come from the middle record. The last one sets supportsNML but
    // does not qualify, so its /dev/zero does not replace /dev/null.
    registerDevices(config, {deviceRecord(CC_FPGAL, {"/dev/zero"}), deviceRecord(CC_FPGAX4CANFD_MISC, {"/dev/null"}),
                             deviceRecord(CC_FPGAYN_A_ETH100_PLUS, {"/dev/zero"})});
    Built built = lookUp();
    EXPECT_EQ(built.out, Lines{setupLine(NULL_SYSFS, true, true)});
}

// The record's switch takes effect although it has no device path. The set-up warns, carries on
// and logs "/" as the directory. No node is resolved, so no skip is needed.
TEST_F(WakeUpSetup, OnPlatform112ARecordWithoutDevicePathStillTurnsTheChipOn) {
    PlatformOverride platform(112);
    registerDevices(config, {deviceRecord(CC_FPGAY_A_ETH1000_PLUS)});
    Built built = lookUp();
    EXPECT_EQ(built.out, (Lines{noPathWarning(CC_FPGAY_A_ETH1000_PLUS), setupLine("/", false, true)}));
    EXPECT_EQ(built.configurator->basePath, "/");
    EXPECT_TRUE(built.configurator->configureSBC);
    EXPECT_FALSE(built.configurator->supportsNML);
}

TEST_F(WakeUpSetup, OnPlatform1TheNmlModuleIsNotExamined) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(1);
    // The second record would set supportsNML on platform 16, 112 or 2. Here it changes neither
    // the flag nor the path, which stays with /dev/zero from the first record.
    registerDevices(config,
                    {deviceRecord(CC_FPGAL, {"/dev/zero"}), deviceRecord(CC_FPGAYN_A_ETH100_PLUS, {"/dev/null"})});
    Built built = lookUp();
    EXPECT_EQ(built.out, Lines{setupLine(ZERO_SYSFS, false, false)});
}

TEST_F(WakeUpSetup, OnAnyOtherPlatformEveryRecordQualifiesAndTheLastDeviceWins) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(3);
    // An empty string counts as no device path and gives the same warning as a record without one.
    TempConfig::Record emptyPath = deviceRecord(CC_FPGAXCFD, {""});
    // Traced in order: CC_ANALOG warns, CC_FPGAK gives /dev/null, CC_FPGAL replaces it with
    // /dev/zero, and the empty path warns but keeps /dev/zero. The last record sets supportsNML
    // and, as it does not qualify, brings no warning about its missing path.
    registerDevices(config, {deviceRecord(CC_ANALOG), deviceRecord(CC_FPGAK, {"/dev/null"}),
                             deviceRecord(CC_FPGAL, {"/dev/zero"}), emptyPath, deviceRecord(CC_FPGAYN_A_ETH100_PLUS)});
    Built built = lookUp();
    EXPECT_EQ(built.out,
              (Lines{noPathWarning(CC_ANALOG), noPathWarning(CC_FPGAXCFD), setupLine(ZERO_SYSFS, true, false)}));
}

TEST_F(WakeUpSetup, AUdevFailureEndsTheSetUpWithTheDirectoryEndedInASlash) {
    if (!memoryDevicesInSysfs()) GTEST_SKIP() << "no /dev/null and /dev/zero in this machine's sysfs";
    PlatformOverride platform(3);
    const std::string missing = config.path("no-such-device");
    // The first record resolves, the second names a file that does not exist, and the third would
    // set both a new path and configureSBC if the search went on. The failure is logged twice,
    // first with its cause and then with the device's name, and the usual set-up line is not
    // logged.
    registerDevices(config, {deviceRecord(CC_FPGAK, {"/dev/null"}), deviceRecord(CC_FPGAL, {missing}),
                             deviceRecord(CC_FPGAX4CANFD_MISC, {"/dev/zero"})});
    Built built = lookUp();
    EXPECT_EQ(built.out,
              (Lines{"[ERROR] WakeUpConfigurator::WakeUpConfigurator() cannot read the status of " + missing +
                         " (error 2: No such file or directory)",
                     "[ERROR] WakeUpConfigurator::WakeUpConfigurator() failed to configure device urn:test:FPGAL"}));
    // The earlier record's device stays; later records are not judged.
    EXPECT_EQ(built.configurator->basePath, NULL_SYSFS);
    EXPECT_FALSE(built.configurator->configureSBC);
}

TEST_F(WakeUpSetup, AUdevFailureOnTheFirstDeviceLeavesTheRootDirectory) {
    PlatformOverride platform(1);
    // The path names a regular file, so reading its status succeeds and the check for a device
    // node fails instead, with ENODEV (19) in place of ENOENT (2).
    registerDevices(config, {deviceRecord(CC_FPGAL, {config.path("DeviceConfiguration.xml")})});
    Built built = lookUp();
    // Must be an ASSERT, since the next check indexes the lines and would run past the end of a
    // shorter list.
    ASSERT_EQ(built.out.size(), 2u);
    EXPECT_EQ(built.out[0], "[ERROR] WakeUpConfigurator::WakeUpConfigurator() " +
                                config.path("DeviceConfiguration.xml") +
                                " is no device node (error 19: No such device)");
    EXPECT_EQ(built.configurator->basePath, "/");
}
