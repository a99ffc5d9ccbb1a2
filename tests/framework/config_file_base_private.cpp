// Reading with the fixed directories: the default copy of a missing or empty instance file
// from /opt/quorvel/etc/, and reading without any directory override. These tests run where
// /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/LoopbackListener.h"
#include "support/OutputCapture.h"
#include "support/PrivateDirs.h"

namespace {
class DefaultCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        addTestClass(config);
        config.setOverrides();
        ConfigFileAdmin::getInstance();
    }
    TempConfig config;
};
}  // namespace

TEST_F(DefaultCopyTest, MissingInstanceIsReplacedByTheDefaultCopy) {
    const std::string text = testInstance("<name>from the default copy</name>");
    writeAt(FIXED_SCHEMA_DIR + "Test.xml", text);
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                           " does not exist or has no size",
                       "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                           FIXED_SCHEMA_DIR + "Test.xml",
                   }));
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "from the default copy");
    EXPECT_EQ(config.readFile("Test.xml"), text);
    EXPECT_EQ(*file.fileLines, splitLines(text));
}

TEST_F(DefaultCopyTest, EmptyInstanceIsDeletedAndReplacedByTheDefaultCopy) {
    const std::string text = testInstance("<name>replaced</name>");
    writeAt(FIXED_SCHEMA_DIR + "Test.xml", text);
    config.writeFile("Test.xml", "");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                          " does not exist or has no size");
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "replaced");
    EXPECT_EQ(config.readFile("Test.xml"), text);
}

TEST_F(DefaultCopyTest, MissingInstanceWithoutDefaultCopyIsInvalid) {
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                          " does not exist or has no size");
    EXPECT_EQ(log[1], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default configuration " +
                          FIXED_SCHEMA_DIR + "Test.xml to " + config.path("Test.xml"));
    EXPECT_EQ(log[2].rfind("[ERROR] ConfigFileBase::error() parsing XML configuration: ", 0), 0u) << log[2];
    EXPECT_EQ(log[3],
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults");
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(file.setDefaultsCalls, 1);
    EXPECT_EQ(*file.fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    EXPECT_FALSE(config.exists("Test.xml"));
}

TEST_F(DefaultCopyTest, FailedCopyLeavesNothingBehind) {
    // A default "copy" that cannot be read (here a directory) fails without leaving a
    // partial or temporary file in the instance directory.
    ASSERT_EQ(::mkdir((FIXED_SCHEMA_DIR + "Test.xml").c_str(), 0755), 0);
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default configuration " +
                          FIXED_SCHEMA_DIR + "Test.xml to " + config.path("Test.xml"));
    std::vector<std::string> left;
    if (DIR* dir = ::opendir(config.dir().c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            if (std::string(entry->d_name).rfind("Test.xml", 0) == 0) left.push_back(entry->d_name);
        }
        ::closedir(dir);
    }
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST(FixedDirectories, WithoutOverridesEverythingComesFromTheDefaultDirectories) {
    if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    for (const char* name : {"Configuration.xsd", "Globals.xsd", "CANTypes.xsd"}) {
        writeAt(FIXED_SCHEMA_DIR + name, TempConfig::readSample(name));
    }
    writeAt(FIXED_SCHEMA_DIR + "Test.xsd", testSchema());
    writeAt(FIXED_SCHEMA_DIR + "DeviceConfiguration.xml",
            "<Configuration xmlns=\"urn:quorvel:configuration\"><ConfigurationFile><schema>Test.xsd</schema>"
            "<instance>Test.xml</instance><configurationClass>GPS</configurationClass></ConfigurationFile>"
            "</Configuration>\n");
    writeAt(FIXED_SCHEMA_DIR + "FirmwareConfiguration.xml", "<Configuration xmlns=\"urn:quorvel:configuration\"/>\n");
    writeAt(FIXED_INSTANCE_DIR + "Test.xml", testInstance("<name>installed</name>"));

    TestConfigFile file;
    EXPECT_TRUE(ConfigFileAdmin::getInstance().valid);
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "installed");
    EXPECT_EQ(file.xmlFilePath, FIXED_INSTANCE_DIR + "Test.xml");
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    EXPECT_EQ(file.schemaLocation(), ns + " " + FIXED_SCHEMA_DIR + "Test.xsd " + ns + " " + FIXED_SCHEMA_DIR +
                                         "Globals.xsd " + ns + " " + FIXED_SCHEMA_DIR + "CANTypes.xsd");
    EXPECT_FALSE(existsAt(FIXED_SCHEMA_DIR + "Test.xml"));
    EXPECT_EQ(readAt(FIXED_INSTANCE_DIR + "Test.xml"), testInstance("<name>installed</name>"));
}

TEST(FixedDirectories, InstanceDirectoryThatLooksLikeAUrlIsTakenAsALocalPath) {
    if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    LoopbackListener server;
    TempConfig config;
    addTestClass(config, server.url("/"));
    config.setOverrides(config.dir(), "");
    CaptureStderr err;
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    err.text();
    EXPECT_EQ(file.xmlFilePath, server.url("/Test.xml"));
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(server.connections(), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults");
}
