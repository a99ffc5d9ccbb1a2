// The service-file rule of the registry: "Service.xml" in /var/opt/quorvel/etc/ registers the
// service class. These tests run where /opt and /var/opt are private, empty tmpfs mounts and
// skip elsewhere; each runs in a process of its own.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/ConfigFileAdmin.h"
#include "support/DefaultCopy.h"
#include "support/OutputCapture.h"
#include "support/PrivateDirs.h"
#include "support/TempConfig.h"

namespace {
// Checks which location of the service file makes the registry list the service class. A test
// first lays out files, then calls setOverrides(), and last builds the registry through
// buildQuietly(). That order matters because getInstance() reads the files while it builds. The
// tests then look at the two record maps, the valid flag and isAvailable().
const std::string kServiceFile = FIXED_INSTANCE_DIR + "Service.xml";

// The captures are created before getInstance() so that messages printed during the build are
// swallowed. They end on return, while the reference stays good because the registry is not a
// local object.
ConfigFileAdmin& buildQuietly() {
    CaptureStderr err;
    CaptureStdout out;
    return ConfigFileAdmin::getInstance();
}

class ServiceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test body from running, so nothing is written to the
        // machine's own /var/opt.
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        // One ordinary record gives a known count: the firmware map holds 1 entry without the
        // service file.
        config.addRecord(TempConfig::Firmware, TempConfig::Record("GENERAL", "General.xsd", "General.xml"));
        config.writeIndexFiles();
    }
    TempConfig config;
    TempConfig otherInstances{false};
};
}  // namespace

TEST_F(ServiceFileTest, ServiceFileInTheFixedDirectoryRegistersTheServiceClass) {
    writeAt(kServiceFile, "<ServiceConfiguration/>\n");
    config.setOverrides();
    ConfigFileAdmin& admin = buildQuietly();
    // Checked first because at() throws when the class has no entry.
    ASSERT_EQ(admin.firmwareFileInfos.count(CC_SERVICE), 1u);
    const ConfigFileInfo& service = admin.firmwareFileInfos.at(CC_SERVICE);
    EXPECT_EQ(service.nameSpace, ConfigFileInfo::QV_XML_NAMESPACE);
    EXPECT_EQ(service.schema, "Service.xsd");
    EXPECT_EQ(service.instance, "Service.xml");
    EXPECT_EQ(service.schemaDirectory, "/opt/quorvel/etc/");
    EXPECT_EQ(service.instanceDirectory, "/var/opt/quorvel/etc/");
    EXPECT_EQ(service.configClass, CC_SERVICE);
    EXPECT_TRUE(service.devicePaths.empty());
    EXPECT_EQ(service.traceDirectory, "");
    // The service record belongs to the firmware map alone.
    EXPECT_EQ(admin.deviceFileInfos.count(CC_SERVICE), 0u);
    EXPECT_TRUE(admin.isAvailable(CC_SERVICE));
    std::ostringstream line;
    line << service;
    EXPECT_EQ(line.str(),
              "[INFO] namespace: urn:quorvel:configuration | schema: Service.xsd | instance: Service.xml | "
              "configuration class: Service (QV internal) | schema directory: /opt/quorvel/etc/ | "
              "instance directory: /var/opt/quorvel/etc/");
}

TEST_F(ServiceFileTest, InstanceOverrideDoesNotMoveTheServiceFile) {
    // The file exists in the override directory and not in the fixed one, so a lookup that
    // followed the override would find it.
    otherInstances.writeFile("Service.xml", "<ServiceConfiguration/>\n");
    config.setOverrides(config.dir(), otherInstances.dir());
    EXPECT_FALSE(buildQuietly().isAvailable(CC_SERVICE));
}

TEST_F(ServiceFileTest, ServiceFileIsFoundWhateverTheInstanceOverride) {
    writeAt(kServiceFile, "<ServiceConfiguration/>\n");
    config.setOverrides(config.dir(), otherInstances.dir());
    EXPECT_TRUE(buildQuietly().isAvailable(CC_SERVICE));
}

TEST_F(ServiceFileTest, WithoutServiceFileTheClassIsAbsent) {
    config.setOverrides();
    ConfigFileAdmin& admin = buildQuietly();
    EXPECT_FALSE(admin.isAvailable(CC_SERVICE));
    // The single entry is GENERAL from SetUp().
    EXPECT_EQ(admin.firmwareFileInfos.size(), 1u);
}

TEST_F(ServiceFileTest, InvalidFirmwareIndexStillGetsTheServiceRecord) {
    writeAt(kServiceFile, "<ServiceConfiguration/>\n");
    // One unknown class name spoils the whole index, so GENERAL is dropped too and the one
    // remaining entry is the service record.
    config.addRecord(TempConfig::Firmware, TempConfig::Record("NO_SUCH_CLASS", "No.xsd", "No.xml"));
    config.setOverrides();
    ConfigFileAdmin& admin = buildQuietly();
    // Adding the service record does not turn an invalid registry valid.
    EXPECT_FALSE(admin.valid);
    ASSERT_EQ(admin.firmwareFileInfos.size(), 1u);
    EXPECT_EQ(admin.firmwareFileInfos.begin()->first, CC_SERVICE);
}

// Does without the fixture, whose SetUp() would write index files, and so has to repeat the skip
// check itself.
TEST(ServiceFileWithoutIndex, ServiceRecordIsAddedWithoutAnyIndexFile) {
    if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    TempConfig config;
    writeAt(kServiceFile, "<ServiceConfiguration/>\n");
    config.setOverrides();
    ConfigFileAdmin& admin = buildQuietly();
    EXPECT_FALSE(admin.valid);
    EXPECT_TRUE(admin.deviceFileInfos.empty());
    EXPECT_EQ(admin.firmwareFileInfos.size(), 1u);
    EXPECT_TRUE(admin.isAvailable(CC_SERVICE));
}
