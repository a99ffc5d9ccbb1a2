// The sample configuration (etc/): its index files read cleanly, the index schema accepts
// what the index format allows, and the types of the common schemas are enforced in a class
// schema that includes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
// Reads the configuration index and small instance files against the sample schemas and checks
// what is accepted. The first two tests call setOverrides to choose the directories, then
// ConfigFileAdmin::getInstance, and inspect the records it holds. The fixture's SetUp writes one
// class schema built from the common types, and its valid helper then writes an instance and reads
// it through TestConfigFile. In the tests that write their own schemas or index files, these are
// in place before the overrides are set and getInstance is called.
const std::string kNs = ConfigFileInfo::QV_XML_NAMESPACE;
}

TEST(SampleConfiguration, IndexFilesReadCleanly) {
    TempConfig instances(false);
    instances.setOverrides(QVTEST_SAMPLE_DIR, instances.dir());
    // Both captures must exist before getInstance runs, or messages printed while reading would
    // escape the two checks for empty output.
    CaptureStderr err;
    CaptureStdout out;
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    std::vector<std::string> outLines = out.lines();
    std::vector<std::string> errLines = err.lines();

    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty vector.
    EXPECT_TRUE(outLines.empty()) << outLines.front();
    EXPECT_TRUE(errLines.empty()) << errLines.front();
    EXPECT_TRUE(admin.valid);
    EXPECT_FALSE(admin.deviceFileInfos.empty());
    EXPECT_FALSE(admin.firmwareFileInfos.empty());
    EXPECT_FALSE(admin.xsdVersion.empty());
    for (const ConfigFileInfo& info : admin.getAllFileInfos(true, true)) {
        SCOPED_TRACE(info.schema);
        EXPECT_NE(info.configClass, CC_NONE);
        EXPECT_FALSE(info.schema.empty());
        EXPECT_FALSE(info.instance.empty());
        EXPECT_EQ(info.nameSpace, kNs);
    }
    std::vector<std::string> components;
    admin.getFWComponentNames(components);
    EXPECT_FALSE(components.empty());
    for (const std::string& line : *admin.fileLines) EXPECT_EQ(line.find("Invalid"), std::string::npos) << line;
}

TEST(SampleConfiguration, IndexSchemaTakesTheTopLevelElementsInAnyOrder) {
    TempConfig config;
    // FirmwareComponents occurs twice, once empty, and XSDVersion stands between the two records.
    // The second record also carries the optional elements, with devicePath repeated.
    config.writeFile(
        "DeviceConfiguration.xml",
        "<Configuration xmlns=\"" + kNs +
            "\">\n"
            "  <FirmwareComponents/>\n"
            "  <ConfigurationFile><schema>A.xsd</schema><instance>A.xml</instance>"
            "<configurationClass>analog</configurationClass></ConfigurationFile>\n"
            "  <XSDVersion>3.1</XSDVersion>\n"
            "  <ConfigurationFile><namespace>urn:x</namespace><schema>L.xsd</schema><instance>L.xml</instance>"
            "<schemaDirectory>/s/</schemaDirectory><instanceDirectory>/i/</instanceDirectory>"
            "<configurationClass>LIN</configurationClass><devicePath>/dev/a</devicePath>"
            "<devicePath>/dev/b</devicePath><traceDirectory>/t/</traceDirectory></ConfigurationFile>\n"
            "  <FirmwareComponents><component>a</component></FirmwareComponents>\n"
            "</Configuration>\n");
    // A record needs its schema, instance and class.
    config.writeFile("FirmwareConfiguration.xml",
                     "<Configuration xmlns=\"" + kNs +
                         "\"><ConfigurationFile><schema>G.xsd</schema>"
                         "<configurationClass>GENERAL</configurationClass></ConfigurationFile></Configuration>\n");
    config.setOverrides();
    CaptureStderr err;
    CaptureStdout out;
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    // The captured text is dropped, because this test judges the resulting records and not the
    // messages.
    out.text();
    err.text();
    EXPECT_EQ(admin.deviceFileInfos.size(), 2u);
    EXPECT_EQ(admin.xsdVersion, "3.1");
    // ASSERT ends the test if the LIN record is missing, so at(CC_LIN) below is reached only with
    // the key present.
    ASSERT_EQ(admin.deviceFileInfos.count(CC_LIN), 1u);
    EXPECT_EQ(admin.deviceFileInfos.at(CC_LIN).devicePaths, (std::vector<std::string>{"/dev/a", "/dev/b"}));
    EXPECT_TRUE(admin.firmwareFileInfos.empty());
    // One bad index is enough to make the whole admin invalid, yet the two device records checked
    // above are still there.
    EXPECT_FALSE(admin.valid);
}

// A class schema that includes the sample's Globals.xsd and CANTypes.xsd enforces their types.
class CommonTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        addTestClass(config);
        // Element names don't match the types they carry: password has canBaudRateType and value
        // has containerIdType. To exercise a type, look up its element here.
        config.writeFile("Test.xsd", TempConfig::classSchema(TestConfigFile::TAG_ROOT, TempConfig::anyOf(R"(
            <xs:element name="name" type="qvzl:nameType"/>
            <xs:element name="active" type="qvzl:booleanType"/>
            <xs:element name="count" type="qvzl:uint16Type"/>
            <xs:element name="channels" type="qvzl:channelListType"/>
            <xs:element name="label" type="qvzl:channelIdType"/>
            <xs:element name="value" type="qvzl:containerIdType"/>
            <xs:element name="canId" type="qvzl:canIdType"/>
            <xs:element name="password" type="qvzl:canBaudRateType"/>
            <xs:element name="unknown" type="qvzl:canIdKindType"/>)")));
        config.setOverrides();
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
    }

    // Replaces Test.xml on each call, so several calls in one test don't build on each other.
    // Constructing TestConfigFile does the reading, so the file must be written first.
    bool valid(const std::string& body, const std::string& attributes = "") {
        config.writeFile("Test.xml", testInstance(body, attributes));
        CaptureStdout out;
        TestConfigFile file;
        out.text();
        return file.valid;
    }

    // GoogleTest builds a new fixture object for each test, so the directory set up here is not
    // shared between tests.
    TempConfig config;
};

TEST_F(CommonTypesTest, GlobalsTypesAreEnforced) {
    EXPECT_TRUE(valid("<active>true</active><active>false</active><active>1</active><active>0</active>"));
    EXPECT_FALSE(valid("<active>yes</active>"));
    EXPECT_FALSE(valid("<active>TRUE</active>"));
    // Plain xs:boolean would collapse the leading blank and accept this text, so the rejection
    // shows a stricter rule.
    EXPECT_FALSE(valid("<active> true</active>"));
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value; the next two lines step just
    // outside the range at either end.
    EXPECT_TRUE(valid("<value>4294967295</value>"));
    EXPECT_FALSE(valid("<value>4294967296</value>"));
    EXPECT_FALSE(valid("<value>-1</value>"));
    EXPECT_TRUE(valid("<count>65535</count>"));
    EXPECT_FALSE(valid("<count>65536</count>"));
    // Texts the parsers judge stay strings.
    EXPECT_TRUE(valid("<channels> 1  2\t3 </channels><label>300</label><name> any text </name>"));
}

TEST_F(CommonTypesTest, CanTypesAreEnforced) {
    // 2047 is the largest 11-bit CAN identifier and 536870911 (2^29 - 1) the largest 29-bit one;
    // the next value up must fail.
    EXPECT_TRUE(valid("<canId>0</canId><canId>2047</canId><canId>536870911</canId>"));
    EXPECT_FALSE(valid("<canId>536870912</canId>"));
    EXPECT_FALSE(valid("<canId>0x7FF</canId>"));
    EXPECT_TRUE(valid("<password>500000</password>"));
    EXPECT_FALSE(valid("<password>fast</password>"));
    EXPECT_TRUE(valid("<unknown>EXTENDED</unknown>"));  // keywords are judged by their parser
}

TEST_F(CommonTypesTest, RootAcceptsTheBackupArchiveAttribute) {
    EXPECT_TRUE(valid("", "qvzl:backupArchive=\"archive.tgz\""));
    // Same prefix, different name: the root admits particular attributes, not whatever comes from
    // the namespace.
    EXPECT_FALSE(valid("", "qvzl:otherAttribute=\"x\""));
}
