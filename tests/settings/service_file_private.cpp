// The service file as the device has it: "Service.xml" in /var/opt/quorvel/etc/ registers the
// service class, and ServiceConfigFile reads it from there with "Service.xsd" from
// /opt/quorvel/etc/ (no directory override). These tests run where /opt and /var/opt are
// private, empty tmpfs mounts and skip elsewhere; each runs in a process of its own.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "settings/ServiceConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DefaultCopy.h"
#include "support/OutputCapture.h"
#include "support/PrivateDirs.h"
#include "support/TempConfig.h"

namespace {
// Checks how the service file is read from the fixed directories, from registration to dump. SetUp
// installs the schemas and two empty index files, a test writes its own Service.xml or leaves it
// out, and read() builds the registry before the object, which takes its file path from there.
// Each read leaves its standard output in log, so a test can compare the fields, the dump and the
// error lines of the same read. A test must write its file before it calls read().
const std::string kServiceFile = FIXED_INSTANCE_DIR + "Service.xml";

std::string serviceFile(const std::string& body) {
    return TempConfig::instance("ServiceConfiguration", body);
}

// The codes go in as finished markup, so a test can pass several faultCode elements, duplicates or
// a text that is no number.
std::string faultCodes(const std::string& codes) {
    return "<FaultManagement><faultIgnoreList>" + codes + "</faultIgnoreList></FaultManagement>";
}

class ServiceConfigFileTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp, so without private mounts none of the writes below touches
    // the real /opt or /var/opt. The mounts start empty, which is why the schemas have to be put
    // there first.
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        // The installed schemas and an index without records.
        for (const char* name : {"Configuration.xsd", "Globals.xsd", "CANTypes.xsd", "Service.xsd"}) {
            writeAt(FIXED_SCHEMA_DIR + name, TempConfig::readSample(name));
        }
        for (const char* name : {"DeviceConfiguration.xml", "FirmwareConfiguration.xml"}) {
            writeAt(FIXED_SCHEMA_DIR + name,
                    std::string("<Configuration xmlns=\"") + ConfigFileInfo::QV_XML_NAMESPACE + "\"/>\n");
        }
    }

    // Builds the registry, then the file, with the standard output captured into log.
    std::unique_ptr<ServiceConfigFile> read() {
        // The registry is built before the object because the object looks up its XML path there.
        // The text on the standard error is dropped, while log gets the standard output of both
        // steps; the [ERROR] lines that the tests compare arrive there.
        CaptureStdout out;
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
        err.text();
        auto file = std::make_unique<ServiceConfigFile>();
        log = out.lines();
        return file;
    }

    std::vector<std::string> log;
};
}  // namespace

TEST_F(ServiceConfigFileTest, FaultCodesAndThePowerManagementSwitch) {
    writeAt(kServiceFile, serviceFile(faultCodes("<faultCode>12</faultCode><faultCode>3</faultCode>"
                                                 "<faultCode>12</faultCode>") +
                                      "<PowerManagement><disablePowerManagement>1</disablePowerManagement>"
                                      "</PowerManagement>"));
    auto file = read();
    ASSERT_TRUE(file->valid);
    // The streamed log.front() is evaluated just when the check fails, and then log holds at least
    // one line.
    EXPECT_TRUE(linesStartingWith(log, "[ERROR]").empty()) << log.front();
    EXPECT_EQ(file->xmlFilePath, kServiceFile);
    // The file lists 12, 3 and 12 again. The set keeps each code once and in ascending order, so
    // two entries remain and the dump prints 3 before 12.
    EXPECT_EQ(file->faultManagement.ignoredFaultCodes, (std::set<faultCode_t>{FC_TEMPERATURE, FC_CONFIGURATION}));
    EXPECT_TRUE(file->powerManagement.disablePowerManagement);
    EXPECT_EQ(dumpOf(*file),
              "[INFO] ==================== Service configuration ====================\n"
              "[INFO]\n"
              "[INFO] -------------------- Fault Management -------------------------\n"
              "[INFO] ignored fault codes: \n"
              "[INFO]    3: temperature out of range\n"
              "[INFO]   12: configuration invalid\n"
              "[INFO]\n"
              "[INFO] -------------------- Power Management -------------------------\n"
              "[INFO] power management is disabled\n"
              "[INFO]\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(ServiceConfigFileTest, TheSampleReadsAndAFileWithoutCodesIgnoresNone) {
    writeAt(kServiceFile, TempConfig::readSample("Service.xml.sample"));
    auto sample = read();
    ASSERT_TRUE(sample->valid);
    EXPECT_EQ(sample->faultManagement.ignoredFaultCodes.size(), 3u);
    EXPECT_FALSE(sample->powerManagement.disablePowerManagement);

    // An empty faultIgnoreList is valid and gives an empty set, which the dump words as "all fault
    // codes are active". PowerManagement is left out here, so its switch keeps the default.
    writeAt(kServiceFile, serviceFile("<FaultManagement><faultIgnoreList/></FaultManagement>"));
    auto file = read();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->faultManagement.ignoredFaultCodes.empty());
    const std::string text = dumpOf(*file);
    EXPECT_NE(text.find("\n[INFO] all fault codes are active\n[INFO]\n"), std::string::npos);
    EXPECT_NE(text.find("\n[INFO] power management is enabled\n"), std::string::npos);
}

TEST_F(ServiceConfigFileTest, AFaultCodeThatIsNoNumberTurnsTheFileToDefaults) {
    // Code 4 is good and stands before the bad text, and the power switch after it is good too.
    // Both must be back at their defaults, so one bad value discards the whole file.
    writeAt(kServiceFile, serviceFile(faultCodes("<faultCode>4</faultCode><faultCode>four</faultCode>") +
                                      "<PowerManagement><disablePowerManagement>true</disablePowerManagement>"
                                      "</PowerManagement>"));
    auto file = read();
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->faultManagement.ignoredFaultCodes.empty());
    EXPECT_FALSE(file->powerManagement.disablePowerManagement);
    EXPECT_EQ(
        linesStartingWith(log, "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file"),
        std::vector<std::string>{
            "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Service.xml\", using defaults"});
}

// Nothing writes Service.xml here, so the class has no registry entry and no path. The single
// error line names the missing meta data, not a bad file, and xmlFilePath stays empty.
TEST_F(ServiceConfigFileTest, WithoutServiceXmlTheClassIsUnknownAndTheObjectKeepsItsDefaults) {
    auto file = read();
    EXPECT_FALSE(ConfigFileAdmin::getInstance().isAvailable(CC_SERVICE));
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->faultManagement.ignoredFaultCodes.empty());
    EXPECT_FALSE(file->powerManagement.disablePowerManagement);
    EXPECT_EQ(file->faultCode, 0);
    EXPECT_TRUE(file->xmlFilePath.empty());
    EXPECT_EQ(linesStartingWith(log, "[ERROR]"),
              std::vector<std::string>{"[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for Service (QV "
                                       "internal), no meta data (i.e. XML file path) available"});
    // The factory builds no object for the class.
    EXPECT_EQ(ConfigFileAdmin::getInstance().getConfigFile(CC_SERVICE), nullptr);
}
