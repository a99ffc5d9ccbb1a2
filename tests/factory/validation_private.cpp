// The whole-configuration checks against the fixed directories: the sample configuration
// installed in /opt/quorvel/etc and /var/opt/quorvel/etc, default copies of empty files and
// the service file. These tests run where /opt and /var/opt are private, empty tmpfs mounts
// and skip elsewhere; each runs in a process of its own.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "factory/FactoryTest.h"
#include "framework/ConfigFileAdmin.h"
#include "support/DefaultCopy.h"
#include "support/OutputCapture.h"
#include "support/PrivateDirs.h"
#include "support/TempConfig.h"

using namespace factorytest;

namespace {
// The sample configuration installed as the device has it, no override set.
class InstalledSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        for (const std::string& name : sampleFiles()) {
            std::string text = TempConfig::readSample(name);
            writeAt(FIXED_SCHEMA_DIR + name, text);
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0 &&
                name.find("Configuration.xml") == std::string::npos) {
                writeAt(FIXED_INSTANCE_DIR + name, text);
            }
        }
    }
    TempConfig candidate{false};
};
}  // namespace

TEST_F(InstalledSampleTest, TheSampleValidatesClean) {
    ConfigFileAdmin& admin = quietRegistry();
    ASSERT_TRUE(admin.valid);
    copyWholeSample(candidate);
    CaptureStdout out;
    std::vector<std::string> names;
    admin.getInvalidConfigFiles(names);
    bool candidateValid = admin.validateConfiguration(candidate.dir().c_str());
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(names.empty()) << names.front();
    EXPECT_TRUE(candidateValid);
    EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
}

TEST_F(InstalledSampleTest, ARecordWithoutInstanceDirectoryIsJudgedInTheDefaultOne) {
    ConfigFileAdmin& admin = quietRegistry();
    ConfigFileBase::debug = 1;
    CaptureStdout out;
    bool result = admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG));
    std::vector<std::string> lines = out.lines();
    ConfigFileBase::debug = 0;
    EXPECT_TRUE(result);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "[DEBUG] isValidConfigFile(): validating /var/opt/quorvel/etc/Analog.xml");
}

TEST_F(InstalledSampleTest, AnEmptyFileIsReplacedByItsDefaultCopyBeforeItIsJudged) {
    writeAt(FIXED_INSTANCE_DIR + "Analog.xml", "");
    // No default copy of the digital inputs: the empty file cannot be replaced.
    writeAt(FIXED_INSTANCE_DIR + "DigitalIn.xml", "");
    ::unlink((FIXED_SCHEMA_DIR + "DigitalIn.xml").c_str());
    ConfigFileAdmin& admin = quietRegistry();
    std::vector<std::string> names;
    CaptureStdout out;
    EXPECT_TRUE(admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG)));
    admin.getInvalidConfigFiles(names);
    out.text();
    EXPECT_EQ(readAt(FIXED_INSTANCE_DIR + "Analog.xml"), TempConfig::readSample("Analog.xml"));
    EXPECT_EQ(names, std::vector<std::string>{"DigitalIn.xml"});
}

TEST_F(InstalledSampleTest, AnEmptyCandidateFileTakesItsDefaultCopyAndTheLiveFilesStay) {
    copyWholeSample(candidate);
    candidate.writeFile("Analog.xml", "");
    const std::string live = analogNamed("live");
    writeAt(FIXED_INSTANCE_DIR + "Analog.xml", live);
    ::unlink((FIXED_INSTANCE_DIR + "DigitalIn.xml").c_str());
    ConfigFileAdmin& admin = quietRegistry();
    CaptureStdout out;
    EXPECT_TRUE(admin.validateConfiguration(candidate.dir().c_str()));
    out.text();
    EXPECT_EQ(candidate.readFile("Analog.xml"), TempConfig::readSample("Analog.xml"));
    EXPECT_EQ(readAt(FIXED_INSTANCE_DIR + "Analog.xml"), live);
    EXPECT_FALSE(existsAt(FIXED_INSTANCE_DIR + "DigitalIn.xml"));
}

TEST_F(InstalledSampleTest, APresentServiceFileIsInvalid) {
    writeAt(FIXED_INSTANCE_DIR + "Service.xml", "<ServiceConfiguration/>\n");
    ConfigFileAdmin& admin = quietRegistry();
    ASSERT_TRUE(admin.isAvailable(CC_SERVICE));
    std::vector<std::string> names;
    CaptureStdout out;
    EXPECT_FALSE(admin.isValidConfigFile(*admin.getFileInfo(CC_SERVICE)));
    admin.getInvalidConfigFiles(names);
    // A candidate without a service file passes, one with a service file does not.
    copyWholeSample(candidate);
    bool withoutService = admin.validateConfiguration(candidate.dir().c_str());
    candidate.writeFile("Service.xml", "<ServiceConfiguration/>\n");
    bool withService = admin.validateConfiguration(candidate.dir().c_str());
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(names, std::vector<std::string>{"Service.xml"});
    EXPECT_TRUE(withoutService);
    EXPECT_FALSE(withService);
    EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
}
