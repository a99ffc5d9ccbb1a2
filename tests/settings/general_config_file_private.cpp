// The general settings file with the fixed directories and mounts: a missing or empty
// instance file is replaced by the default copy from /opt/quorvel/etc/, and a stored file
// that cannot be replaced (a mount point) stays as it was. These tests run in a private mount
// namespace where /opt and /var/opt are empty tmpfs mounts, and skip elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

#include "platform/util/FileUtil.h"
#include "settings/GeneralFileFixture.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {
// Whether this process has a mount namespace other than its parent's (the test runner's), so
// that a mount made here never reaches the host.
bool ownMountNamespace() {
    char own[64] = {};
    char parent[64] = {};
    const std::string parentLink = "/proc/" + std::to_string(::getppid()) + "/ns/mnt";
    ssize_t a = ::readlink("/proc/self/ns/mnt", own, sizeof own - 1);
    ssize_t b = ::readlink(parentLink.c_str(), parent, sizeof parent - 1);
    return a > 0 && b > 0 && std::string(own) != std::string(parent);
}

class GeneralDefaultCopyTest : public GeneralFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        GeneralFileTest::SetUp();
    }

    std::string missingLine() const {
        return "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("General.xml") +
               " does not exist or has no size";
    }
};
}  // namespace

TEST_F(GeneralDefaultCopyTest, AMissingOrEmptyFileIsReadFromTheDefaultCopy) {
    const std::string sample = placeDefaultCopy("General.xml");
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        makeMissingOrEmpty(config, "General.xml", empty);
        auto file = readFile();
        EXPECT_TRUE(file->valid);
        EXPECT_EQ(log, (std::vector<std::string>{
                           missingLine(),
                           "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                               FIXED_SCHEMA_DIR + "General.xml",
                       }));
        EXPECT_EQ(file->generalConfig.name, "Test vehicle 07");
        EXPECT_EQ(config.readFile("General.xml"), sample);
    }
}

TEST_F(GeneralDefaultCopyTest, WithoutADefaultCopyTheInvalidFilesDefaultsApply) {
    auto file = readOn(21);
    EXPECT_FALSE(file->valid);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), missingLine());
    EXPECT_EQ(log.back(), invalidLine());
    EXPECT_EQ(*file->fileLines, invalidNotice());
    EXPECT_EQ(printed(file->powerManagement),
              "[sleepMessageTimeout=60,sleepNetworkTimeout=3600,deactivateAutomaticShutdown=false,"
              "clamp15keepAwake=true,clamp15wakeUp=true,rtcWakeUp=false,customRestartActive=false,waitingTime=120]");
    EXPECT_EQ(file->networkConfig, GeneralConfigFile::NetworkConfiguration());
}

TEST_F(GeneralDefaultCopyTest, AStoredFileThatCannotBeRenamedOverStaysAsItWas) {
    if (!ownMountNamespace()) GTEST_SKIP() << "not in a mount namespace of its own";
    writeSample();
    auto file = readFile();
    ASSERT_TRUE(file->valid);
    const std::string path = file->xmlFilePath;
    // A file mounted over the stored file: it reads as usual, but nothing can be renamed over it.
    TempConfig mounted(false);
    mounted.copySample("General.xml");
    ASSERT_EQ(::mount(mounted.path("General.xml").c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0);
    std::vector<std::string> lines = rewrite(*file, network("10.0.0.9", "255.0.0.0", DHCP_OFF));
    ASSERT_EQ(::umount2(path.c_str(), MNT_DETACH), 0);

    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix =
        "[ERROR] GCF::setNetworkConfig() failed to move " + config.path(".General.xml") + TEMP_FILE_MARK;
    const std::string suffix = " to " + path;
    EXPECT_EQ(lines[0].compare(0, prefix.size(), prefix), 0) << lines[0];
    EXPECT_EQ(lines[0].size(), prefix.size() + 6 + suffix.size()) << lines[0];
    EXPECT_EQ(lines[0].compare(lines[0].size() - suffix.size(), suffix.size(), suffix), 0) << lines[0];
    EXPECT_EQ(mounted.readFile("General.xml"), TempConfig::readSample("General.xml"));
    EXPECT_EQ(config.readFile("General.xml"), TempConfig::readSample("General.xml"));
    for (const std::string& name : TempConfig::entriesOf(config.dir())) EXPECT_NE(name[0], '.') << name;
    EXPECT_EQ(file->networkConfig.ip, "10.0.0.9");
}
