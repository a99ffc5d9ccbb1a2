// The registry of configuration classes: the class table, the index records and their
// printer, reading both index files with their rules, the queries and the dump. Each test
// runs in a process of its own (the registry is built once per process); the service-file
// rule is in registry_private.cpp.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "platform/util/FileUtil.h"
#include "support/HangGuard.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
// Checks the registry from its static class table up to the finished dump. The table and record
// tests need no files. The others fill a TempConfig with index records, point the registry at it
// with setOverrides() and then call build(), which constructs the registry and returns it with the
// lines printed on the way. The order is fixed, since getInstance() reads the index files during
// construction. Expectations cover the two record maps, the kept file lines, the valid flag and
// the exact text on both output streams.
struct ClassRow {
    unsigned number;
    const char* indexName;
    const char* displayName;
};

// The class table as the index files and the dumps know it.
const ClassRow kClassTable[] = {
    {0, nullptr, "Unknown"},
    {1, "ANALOG", "Analog"},
    {2, "CAMERA", "Camera"},
    {3, "CCPXCP", "CCP/XCP Configuration"},
    {4, "CCPXCPMEASUREMENT", "CCP/XCP Measurement"},
    {5, "CCPXCPSEQUENCE", "CCP/XCP Sequence"},
    {6, "CHANNEL_MAPPING", "ChannelMapping"},
    {7, "CLASS", "CLASS"},
    {8, "COMPLEXFILTER", "Complex Filter"},
    {9, "DBC", "DBC"},
    {10, "DIAGSEQUENCE", "DIAG Sequence"},
    {11, "DIAG_CFG", "DIAG Configuration"},
    {12, "DIGITAL_IN", "Digital In"},
    {13, "DIGITAL_OUT", "Digital Out"},
    {14, "ECL", "ECL"},
    {15, "ETHERNET", "Ethernet"},
    {16, "ETHERNET_MINI_PHY", "Ethernet phy on Vanto Mini"},
    {17, "ETHERNET_SOCKET", "Ethernet socket"},
    {18, "EXT_MEM_DEV", "External memory device"},
    {19, "FLEXRAY", "FlexRay"},
    {20, "FPGAK", "FPGA-K"},
    {21, "FPGAL", "FPGA-L"},
    {22, "FPGAN", "FPGA-N"},
    {23, "FPGAW", "FPGA-W"},
    {24, "FPGAX1", "FPGA-X1"},
    {25, "FPGAX12CANFD_MISC", "FPGA-X 12 CAN-FD misc"},
    {26, "FPGAX2", "FPGA-X2"},
    {27, "FPGAX20LIN", "FPGA-X 20 LIN"},
    {28, "FPGAX3", "FPGA-X3"},
    {29, "FPGAX4", "FPGA-X4"},
    {30, "FPGAX4CANFD_MISC", "FPGA-X 4 CAN-FD misc"},
    {31, "FPGAXCFD", "FPGA-X CAN-FD"},
    {32, "FPGAXFR", "FPGA-X-FR"},
    {33, "FPGAXM150", "FPGA-X-M150"},
    {34, "FPGAXVANTOREMOTE", "FPGA-X Vanto Remote"},
    {35, "FPGAXVANTOTOUCH", "FPGA-X Vanto Touch"},
    {36, "FPGAXRCTOUCH", "FPGA-X-RC-Touch"},
    {37, "FPGAY_A_ETH100", "FPGA-Y A Eth 100"},
    {38, "FPGAY_A_ETH100_PLUS", "FPGA-Y A-Eth 100+"},
    {39, "FPGAY_A_ETH1000_PLUS", "FPGA-Y A-Eth 1000+"},
    {40, "FPGAY_TRACE_COLLECTOR", "FPGA-Y Trace Collector"},
    {41, "FPGAYE_A_ETH100", "FPGA-YE A Eth 100"},
    {42, "FPGAYE_A_ETH100_PLUS", "FPGA-YE A-Eth 100+"},
    {43, "FPGAYE_A_ETH1000_PLUS", "FPGA-YE A-Eth 1000+"},
    {44, "FPGAYN_A_ETH100_PLUS", "FPGA-YN A-Eth 100+"},
    {45, "GENERAL", "General"},
    {46, "GPS", "GPS"},
    {47, "HS_CAN", "HS CAN"},
    {48, "LIN", "LIN"},
    {49, "LS_CAN", "LS CAN"},
    {50, "MOST150", "MOST 150"},
    {51, "MOST25", "MOST 25"},
    {52, "MT_CAN", "Multitransceiver CAN"},
    {53, "NAS", "NAS"},
    {54, "NOTIFICATION", "Notification"},
    {55, "OEM0", "OEM0"},
    {56, "OEM1", "OEM1"},
    {57, "ONLINE_STREAMING", "Online Streaming"},
    {58, "ETHERNET_100BASE-T1", "Eth 100BASE-T1"},
    {59, "ETHERNET_1000BASE-T1", "Eth 1000BASE-T1"},
    {60, "ETHERNET_RJ45", "Eth RJ45"},
    {61, "ETHERNET_SPY", "Eth Spy"},
    {62, "PBSIGNALS", "PBSignals"},
    {63, "POWERBACKUP", "PowerBackup"},
    {64, "REMOTE", "Remote"},
    {65, "SERIAL", "Serial"},
    {66, "QFX", "QFX"},
    {67, nullptr, "Service (QV internal)"},
    {68, "TRIGGER", "Trigger"},
    {69, "QMD", "QMD"},
    {70, "QRN", "QRN"},
    {71, "TTY", "TTY"},
    {72, "WAKEUPLINE", "Wake Up Line"},
    {73, "WEBAPP", "Web Application"},
    {74, "WLAN", "WLAN"},
};

// Returns the dump as one string, so that comparisons also cover line breaks and the blanks at
// line ends.
std::string dump(const ConfigFileAdmin& admin) {
    std::ostringstream out;
    admin.print(out);
    return out.str();
}

// The record printer ends without a line break; the dump adds one after each record.
std::string recordLine(const ConfigFileInfo& info) {
    std::ostringstream out;
    out << info;
    return out.str();
}

TempConfig::Record record(const std::string& cls, const std::string& schema, const std::string& instance) {
    return TempConfig::Record(cls, schema, instance);
}

// Builds the registry with both outputs captured.
struct Built {
    // Points at the registry that getInstance() returns and does not own it. Being a pointer, it
    // leaves Built assignable, which the FIFO test needs to fill its result inside an inner scope.
    ConfigFileAdmin* admin;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

// Call this before anything else touches getInstance(): a registry that already exists is not read
// again, and the captured lines would be empty.
Built build() {
    CaptureStderr err;
    CaptureStdout out;
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    // Both line lists are taken while the captures are still alive, and Built carries them out as
    // its own vectors.
    std::vector<std::string> outLines = out.lines();
    return Built{&admin, outLines, err.lines()};
}

const std::string kNs = ConfigFileInfo::QV_XML_NAMESPACE;
}  // namespace

// ---------------------------------------------------------------------------------------
// Classes and records

TEST(ConfigClasses, TableHoldsTheSeventyThreeIndexNamesWithTheirNumbers) {
    // 75 rows are the numbers 0 to 74: 73 classes with an index name, plus 0 and 67, which have
    // none.
    ASSERT_EQ(sizeof(kClassTable) / sizeof(kClassTable[0]), 75u);
    size_t named = 0;
    for (const ClassRow& row : kClassTable) {
        // Adds the row number to a failure message, because the checks below look the same for
        // each row.
        SCOPED_TRACE(row.number);
        // Rows 0 and 67 can be printed but not named in an index file, so there is nothing to look
        // up.
        if (!row.indexName) continue;
        ++named;
        auto it = ConfigFileBase::classes.find(row.indexName);
        // Must stop the test here, since the next check dereferences the iterator.
        ASSERT_NE(it, ConfigFileBase::classes.end());
        EXPECT_EQ(static_cast<unsigned>(it->second), row.number);
        // The lookup function has to agree with the map it stands beside.
        EXPECT_EQ(static_cast<unsigned>(ConfigFileBase::getConfigClass(row.indexName)), row.number);
    }
    EXPECT_EQ(named, 73u);
    // The loop found all 73 names in the map, so an equal size means that the map holds no name
    // the table lacks. A new class therefore needs a row here as well as raised counts.
    EXPECT_EQ(ConfigFileBase::classes.size(), 73u);
    // No index name may lead to the "none" value or to the service class, so a record in an index
    // file cannot claim either through this map.
    for (const auto& entry : ConfigFileBase::classes) {
        EXPECT_NE(entry.second, CC_NONE);
        EXPECT_NE(entry.second, CC_SERVICE);
    }
}

TEST(ConfigClasses, PrinterWritesTheDisplayNameOrTheUnknownValue) {
    for (const ClassRow& row : kClassTable) {
        std::ostringstream out;
        out << static_cast<configClass_t>(row.number);
        EXPECT_EQ(out.str(), row.displayName) << row.number;
    }
    // 75 is the first number after the table; the other two lie well beyond it.
    for (unsigned value : {75u, 200u, 255u}) {
        std::ostringstream expected;
        // The expected text comes from the shared helper, so this test does not depend on its
        // wording.
        printUnknownEnum(expected, static_cast<int>(value));
        std::ostringstream out;
        out << static_cast<configClass_t>(value);
        EXPECT_EQ(out.str(), expected.str());
        // Without this check, two empty strings would compare equal and pass.
        EXPECT_NE(out.str(), "");
    }
}

TEST(ConfigFileInfo, PrinterWritesOneLineWithTheOptionalPartsWhenSet) {
    ConfigFileInfo info;
    info.nameSpace = kNs;
    info.schema = "Analog.xsd";
    info.instance = "Analog.xml";
    info.configClass = CC_ANALOG;
    // Namespace, schema, instance and class are printed in any case. The directories, device paths
    // and trace directory are still empty here and leave no trace in the line.
    EXPECT_EQ(recordLine(info), "[INFO] namespace: " + kNs +
                                    " | schema: Analog.xsd | instance: Analog.xml | "
                                    "configuration class: Analog");

    info.schemaDirectory = "/s/";
    info.instanceDirectory = "/i/";
    // Each path gets a "device path" part of its own, in list order.
    info.devicePaths = {"/dev/a", "/dev/b"};
    info.traceDirectory = "/t/";
    EXPECT_EQ(recordLine(info), "[INFO] namespace: " + kNs +
                                    " | schema: Analog.xsd | instance: Analog.xml | "
                                    "configuration class: Analog | schema directory: /s/ | instance directory: /i/ | "
                                    "device path: /dev/a | device path: /dev/b | trace directory: /t/");

    // Taken before reset() to show that a copy keeps its own device paths when the source is
    // cleared.
    ConfigFileInfo copy = info;
    info.reset();
    EXPECT_EQ(copy.devicePaths.size(), 2u);
    EXPECT_EQ(info.nameSpace, "");
    EXPECT_EQ(info.schema, "");
    EXPECT_EQ(info.instance, "");
    EXPECT_EQ(info.schemaDirectory, "");
    EXPECT_EQ(info.instanceDirectory, "");
    EXPECT_EQ(info.configClass, CC_NONE);
    EXPECT_TRUE(info.devicePaths.empty());
    EXPECT_EQ(info.traceDirectory, "");
    // The four fixed parts stay after a reset, with nothing between the label and the separator,
    // hence the two blanks in a row.
    EXPECT_EQ(recordLine(info), "[INFO] namespace:  | schema:  | instance:  | configuration class: Unknown");
}

TEST(ConfigFileInfo, SetSchemaDirEscapesBlanksAndAddsNoSlash) {
    ConfigFileInfo info;
    info.setSchemaDir("/data/my schema dir");
    // Each blank turns into "%20", and the result ends in "dir" as given. A caller that joins a
    // file name to this directory has to pass the final slash itself.
    EXPECT_EQ(info.schemaDirectory, "/data/my%20schema%20dir");
    // An empty argument replaces the earlier value instead of being ignored.
    info.setSchemaDir("");
    EXPECT_EQ(info.schemaDirectory, "");
}

// ---------------------------------------------------------------------------------------
// Reading the index files

class RegistryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so records added in one do not reach another.
    // setOverrides() alone leaves an index file absent when nothing was added for it, while
    // writeIndexFiles() produces both; the tests for absent files rely on that difference.
    TempConfig config;
};

TEST_F(RegistryTest, ReadsBothIndexFilesIntoTheirMaps) {
    TempConfig::Record analog = record("ANALOG", "Analog.xsd", "Analog.xml");
    analog.schemaDirectory = "/data/schemas/";
    analog.instanceDirectory = "/data/instances/";
    analog.devicePaths = {"/dev/qvfpga0", "/dev/qvfpga1"};
    analog.traceDirectory = "/data/trace/";
    // Repeats a class within the same file with different values, so that the checks can tell
    // which record was kept.
    TempConfig::Record secondAnalog = record("ANALOG", "Other.xsd", "Other.xml");
    secondAnalog.devicePaths = {"/dev/other"};
    // The two index files carry different versions to show which one the registry ends up with.
    config.setXsdVersion(TempConfig::Device, "1.0");
    config.addRecord(TempConfig::Device, analog);
    config.addRecord(TempConfig::Device, record("hs_can", "HsCan.xsd", "HsCan.xml"));
    config.addRecord(TempConfig::Device, secondAnalog);
    config.setXsdVersion(TempConfig::Firmware, "2.0");
    config.addRecord(TempConfig::Firmware, record("GENERAL", "General.xsd", "General.xml"));
    // The same class in the other file is no duplicate: each file fills its own map, and both
    // entries stay.
    config.addRecord(TempConfig::Firmware, record("ANALOG", "FwAnalog.xsd", "FwAnalog.xml"));
    config.addComponent("kernel-5.10");
    config.addComponent("rootfs-3.2");
    config.setOverrides();

    Built built = build();
    ConfigFileAdmin& admin = *built.admin;
    // A clean read prints nothing on either stream.
    EXPECT_TRUE(built.out.empty());
    EXPECT_TRUE(built.err.empty());
    EXPECT_TRUE(admin.valid);
    // A second call returns the same object and reads nothing anew.
    EXPECT_EQ(&admin, &ConfigFileAdmin::getInstance());

    // First record of a class in a file wins, device paths included; the second is dropped.
    ASSERT_EQ(admin.deviceFileInfos.size(), 2u);
    const ConfigFileInfo& a = admin.deviceFileInfos.at(CC_ANALOG);
    EXPECT_EQ(a.nameSpace, kNs);
    EXPECT_EQ(a.schema, "Analog.xsd");
    EXPECT_EQ(a.instance, "Analog.xml");
    EXPECT_EQ(a.schemaDirectory, "/data/schemas/");
    EXPECT_EQ(a.instanceDirectory, "/data/instances/");
    EXPECT_EQ(a.configClass, CC_ANALOG);
    EXPECT_EQ(a.devicePaths, (std::vector<std::string>{"/dev/qvfpga0", "/dev/qvfpga1"}));
    EXPECT_EQ(a.traceDirectory, "/data/trace/");
    EXPECT_EQ(admin.deviceFileInfos.at(CC_HS_CAN).schema, "HsCan.xsd");  // "hs_can" upper-cased
    ASSERT_EQ(admin.firmwareFileInfos.size(), 2u);
    EXPECT_EQ(admin.firmwareFileInfos.at(CC_ANALOG).schema, "FwAnalog.xsd");
    EXPECT_EQ(admin.xsdVersion, "2.0");  // the firmware index, read second, replaces it

    // Queries.
    EXPECT_EQ(admin.getFileInfo(CC_ANALOG), &admin.deviceFileInfos.at(CC_ANALOG));
    // GENERAL is absent from the device map, so the search goes on to the firmware map.
    EXPECT_EQ(admin.getFileInfo(CC_GENERAL), &admin.firmwareFileInfos.at(CC_GENERAL));
    EXPECT_EQ(admin.getFileInfo(CC_LIN), nullptr);
    // A number outside the class table is treated like a class without a record: the result is
    // null and no error is raised. Callers must test for null.
    EXPECT_EQ(admin.getFileInfo(static_cast<configClass_t>(200)), nullptr);
    EXPECT_TRUE(admin.isAvailable(CC_ANALOG));
    EXPECT_TRUE(admin.isAvailable(CC_HS_CAN));
    EXPECT_TRUE(admin.isAvailable(CC_GENERAL));
    EXPECT_FALSE(admin.isAvailable(CC_LIN));
    EXPECT_FALSE(admin.isAvailable(CC_NONE));

    // The schema names all differ in this test, so a name shows both the record and the file it
    // came from.
    auto schemas = [](const std::vector<ConfigFileInfo>& infos) {
        std::vector<std::string> names;
        for (const ConfigFileInfo& info : infos) names.push_back(info.schema);
        return names;
    };
    // Device records come first, and within a map the order follows the class number, not the
    // file. In the firmware index GENERAL (45) was added before ANALOG (1), yet FwAnalog.xsd is
    // listed first.
    EXPECT_EQ(schemas(admin.getAllFileInfos(true, true)),
              (std::vector<std::string>{"Analog.xsd", "HsCan.xsd", "FwAnalog.xsd", "General.xsd"}));
    // The first flag selects the device records and the second the firmware records.
    EXPECT_EQ(schemas(admin.getAllFileInfos(true, false)), (std::vector<std::string>{"Analog.xsd", "HsCan.xsd"}));
    EXPECT_EQ(schemas(admin.getAllFileInfos(false, true)), (std::vector<std::string>{"FwAnalog.xsd", "General.xsd"}));
    EXPECT_TRUE(admin.getAllFileInfos(false, false).empty());
    EXPECT_EQ(admin.getAllFileInfos(true, true)[0].devicePaths, a.devicePaths);  // copies

    // The leftover entry shows that the function replaces the contents of the vector rather than
    // appending to it.
    std::vector<std::string> names = {"stale"};
    admin.getFWComponentNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kernel-5.10", "rootfs-3.2"}));

    // The text lines of both files, device file first.
    std::vector<std::string> lines = splitLines(config.readFile("DeviceConfiguration.xml"));
    // The raw text is kept without any separator between the two files, so the expected list is a
    // plain concatenation.
    std::vector<std::string> firmware = splitLines(config.readFile("FirmwareConfiguration.xml"));
    lines.insert(lines.end(), firmware.begin(), firmware.end());
    EXPECT_EQ(*admin.fileLines, lines);

    // The comparison is exact, so any change to a heading, its dash count or the section order
    // shows up here. Optional parts appear just for the ANALOG device record, the one record kept
    // that sets them.
    EXPECT_EQ(
        dump(admin),
        "[INFO] ==================== Configuration meta data ==================\n"
        "[INFO] XSD version: 2.0\n"
        "[INFO]\n"
        "[INFO] -------------------- Device Configuration ---------------------\n"
        "[INFO] namespace: " +
            kNs +
            " | schema: Analog.xsd | instance: Analog.xml | configuration class: Analog"
            " | schema directory: /data/schemas/ | instance directory: /data/instances/ | device path: /dev/qvfpga0"
            " | device path: /dev/qvfpga1 | trace directory: /data/trace/\n"
            "[INFO] namespace: " +
            kNs +
            " | schema: HsCan.xsd | instance: HsCan.xml | configuration class: HS CAN\n"
            "[INFO]\n"
            "[INFO] -------------------- Firmware Configuration -------------------\n"
            "[INFO] namespace: " +
            kNs +
            " | schema: FwAnalog.xsd | instance: FwAnalog.xml | configuration class: Analog\n"
            "[INFO] namespace: " +
            kNs +
            " | schema: General.xsd | instance: General.xml | configuration class: General\n"
            "[INFO]\n"
            "[INFO] -------------------- Firmware Components ---------------------\n"
            "[INFO] kernel-5.10 rootfs-3.2\n"
            "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(RegistryTest, EmptyOrAbsentNamespaceBecomesTheConfigurationNamespace) {
    // The three records cover no namespace element, an empty one and a filled one. The first two
    // must end up the same.
    TempConfig::Record absent = record("ANALOG", "Analog.xsd", "Analog.xml");
    TempConfig::Record empty = record("GPS", "Gps.xsd", "Gps.xml");
    // The namespace text stays empty, but the element is written all the same.
    empty.writeNamespace = true;
    TempConfig::Record own = record("LIN", "Lin.xsd", "Lin.xml");
    // A namespace given in the index is kept as it is.
    own.nameSpace = "urn:example:lin";
    config.addRecord(TempConfig::Device, absent);
    config.addRecord(TempConfig::Device, empty);
    config.addRecord(TempConfig::Device, own);
    config.writeIndexFiles();
    config.setOverrides();
    ConfigFileAdmin& admin = *build().admin;
    EXPECT_EQ(admin.deviceFileInfos.at(CC_ANALOG).nameSpace, kNs);
    EXPECT_EQ(admin.deviceFileInfos.at(CC_GPS).nameSpace, kNs);
    EXPECT_EQ(admin.deviceFileInfos.at(CC_LIN).nameSpace, "urn:example:lin");
}

TEST_F(RegistryTest, UnknownClassNameEmptiesThatIndexFile) {
    config.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml"));
    // Sits between two good records to show that neither the one before it nor the one after it
    // survives. The name is upper-cased before the lookup, which is why the message reports
    // NOSUCHCLASS.
    config.addRecord(TempConfig::Device, record("nosuchclass", "No.xsd", "No.xml"));
    config.addRecord(TempConfig::Device, record("GPS", "Gps.xsd", "Gps.xml"));
    config.addRecord(TempConfig::Firmware, record("GENERAL", "General.xsd", "General.xml"));
    config.addComponent("kept-component");
    config.setOverrides();
    Built built = build();
    ConfigFileAdmin& admin = *built.admin;

    // The cause goes to standard output and the verdict on the file to standard error. Swapping
    // the streams would break both checks.
    EXPECT_EQ(built.out, std::vector<std::string>{"[ERROR] CFA::parse() read unknown configuration class NOSUCHCLASS"});
    EXPECT_EQ(built.err, std::vector<std::string>{"[ERROR] invalid configuration file \"" +
                                                  config.path("DeviceConfiguration.xml") + "\""});
    // ANALOG was read before the bad record and is discarded with it: a file counts as a whole or
    // not at all.
    EXPECT_TRUE(admin.deviceFileInfos.empty());
    EXPECT_EQ(admin.firmwareFileInfos.size(), 1u);
    EXPECT_TRUE(admin.valid);  // the firmware index, read last, decides
    ASSERT_FALSE(admin.fileLines->empty());
    // The notice takes the place of the file's own text, and the firmware lines follow it.
    EXPECT_EQ(admin.fileLines->front(), "Invalid device configuration file, using defaults.");
    std::vector<std::string> names;
    admin.getFWComponentNames(names);
    // Components come from the firmware index, so a bad device index does not cost them.
    EXPECT_EQ(names, std::vector<std::string>{"kept-component"});
}

TEST_F(RegistryTest, InvalidFirmwareIndexEmptiesOnlyTheFirmwareMap) {
    config.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml"));
    // The component element stands directly under the root instead of inside its list, which the
    // schema does not allow.
    config.writeFile("FirmwareConfiguration.xml", "<Configuration xmlns=\"" + kNs +
                                                      "\">\n"
                                                      "  <component>outside its list</component>\n"
                                                      "</Configuration>\n");
    config.setOverrides();
    Built built = build();
    ConfigFileAdmin& admin = *built.admin;
    // The mirror image of the preceding test: a good device index cannot make up for a bad
    // firmware index, because the flag follows the file read last.
    EXPECT_FALSE(admin.valid);
    EXPECT_EQ(admin.deviceFileInfos.size(), 1u);
    EXPECT_TRUE(admin.firmwareFileInfos.empty());
    // The notice is at the end because the lines of the device file were stored before it.
    EXPECT_EQ(admin.fileLines->back(), "Invalid firmware configuration file, using defaults.");
    EXPECT_EQ(built.err, std::vector<std::string>{"[ERROR] invalid configuration file \"" +
                                                  config.path("FirmwareConfiguration.xml") + "\""});
    ASSERT_EQ(built.out.size(), 1u);
    // rfind() with position 0 tests whether the line starts with this prefix. The rest is the
    // parser's own wording and is left out of the comparison.
    EXPECT_EQ(built.out[0].rfind("[ERROR] ConfigFileBase::error() parsing XML configuration: ", 0), 0u) << built.out[0];
}

TEST_F(RegistryTest, RecordElementsInAnotherOrderAreASchemaError) {
    // The class name and both file names would be acceptable; the one thing wrong is that instance
    // comes before schema.
    config.writeFile("DeviceConfiguration.xml",
                     "<Configuration xmlns=\"" + kNs +
                         "\"><ConfigurationFile><instance>A.xml</instance>"
                         "<schema>A.xsd</schema><configurationClass>ANALOG</configurationClass></ConfigurationFile>"
                         "</Configuration>\n");
    config.setOverrides();
    ConfigFileAdmin& admin = *build().admin;
    EXPECT_TRUE(admin.deviceFileInfos.empty());
    EXPECT_EQ(admin.fileLines->front(), "Invalid device configuration file, using defaults.");
}

TEST_F(RegistryTest, MissingDeviceIndexIsReportedAndTheFirmwareIndexStillRead) {
    // Nothing is added for the device target, so no device index is written.
    config.addRecord(TempConfig::Firmware, record("GENERAL", "General.xsd", "General.xml"));
    config.setOverrides();
    Built built = build();
    ConfigFileAdmin& admin = *built.admin;
    // Two lines belong to one failure: the path first, then the system's reason for it.
    EXPECT_EQ(built.err, (std::vector<std::string>{
                             "[ERROR] configuration: Cannot open the required configuration file " +
                                 config.path("DeviceConfiguration.xml"),
                             "[ERROR] configuration: No such file or directory",
                         }));
    // An absent file is reported before any parsing, so the parser has nothing to say on standard
    // output.
    EXPECT_TRUE(built.out.empty());
    EXPECT_TRUE(admin.deviceFileInfos.empty());
    EXPECT_EQ(admin.firmwareFileInfos.size(), 1u);
    EXPECT_TRUE(admin.valid);
    // Unlike an invalid file, an absent one leaves no notice, and the list holds just the firmware
    // lines.
    EXPECT_EQ(*admin.fileLines, splitLines(config.readFile("FirmwareConfiguration.xml")));
}

TEST_F(RegistryTest, AnIndexFileThatIsNotARegularFileIsInvalidWithoutWaiting) {
    // A FIFO in place of the device index would block a reader that opened it as a file.
    config.addRecord(TempConfig::Firmware, record("GENERAL", "General.xsd", "General.xml"));
    // If this failed, the test would run into the absent-file case instead, so it stops here. The
    // path is free because no device record was added.
    ASSERT_EQ(::mkfifo(config.path("DeviceConfiguration.xml").c_str(), 0644), 0);
    config.setOverrides();
    // Declared outside the block so that the result outlives the guard.
    Built built;
    {
        // Covers just the build, the step that could block, and ends before the checks run.
        HangGuard guard;
        built = build();
    }
    ConfigFileAdmin& admin = *built.admin;
    EXPECT_EQ(built.out, std::vector<std::string>{"[ERROR] ConfigFileBase::error() parsing XML configuration: cannot "
                                                  "read the file: not a regular file (FIFO) in file " +
                                                  config.path("DeviceConfiguration.xml") + " at line: 0"});
    // A FIFO exists, so it is reported as an invalid file and not as one that cannot be opened.
    EXPECT_EQ(built.err, std::vector<std::string>{"[ERROR] invalid configuration file \"" +
                                                  config.path("DeviceConfiguration.xml") + "\""});
    EXPECT_TRUE(admin.deviceFileInfos.empty());
    EXPECT_EQ(admin.firmwareFileInfos.size(), 1u);
    EXPECT_EQ(admin.fileLines->front(), "Invalid device configuration file, using defaults.");
}

TEST_F(RegistryTest, WithoutIndexFilesTheRegistryIsEmptyAndInvalid) {
    config.setOverrides();
    Built built = build();
    ConfigFileAdmin& admin = *built.admin;
    // The failure on the device index does not end the build; the firmware index is tried and
    // reported in the same way.
    EXPECT_EQ(built.err, (std::vector<std::string>{
                             "[ERROR] configuration: Cannot open the required configuration file " +
                                 config.path("DeviceConfiguration.xml"),
                             "[ERROR] configuration: No such file or directory",
                             "[ERROR] configuration: Cannot open the required configuration file " +
                                 config.path("FirmwareConfiguration.xml"),
                             "[ERROR] configuration: No such file or directory",
                         }));
    EXPECT_FALSE(admin.valid);
    // No notice is stored for either file.
    EXPECT_TRUE(admin.fileLines->empty());
    // Each empty section prints a "no ..." line in place of its entries. The version label stays,
    // followed by its blank and nothing else.
    EXPECT_EQ(dump(admin),
              "[INFO] ==================== Configuration meta data ==================\n"
              "[INFO] XSD version: \n"
              "[INFO]\n"
              "[INFO] -------------------- Device Configuration ---------------------\n"
              "[INFO] no device configuration files\n"
              "[INFO]\n"
              "[INFO] -------------------- Firmware Configuration -------------------\n"
              "[INFO] no firmware configuration files\n"
              "[INFO]\n"
              "[INFO] -------------------- Firmware Components ---------------------\n"
              "[INFO] no firmware components\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(RegistryTest, ComponentsPrintTenPerLine) {
    std::string expected;
    for (int i = 1; i <= 25; ++i) {
        std::string name = "c" + std::to_string(i);
        config.addComponent(name);
        // A new line starts at 1, 11 and 21, so 25 names make lines of ten, ten and five. Every
        // line but the first is preceded by a break, which keeps an empty line from opening the
        // section.
        if (i % 10 == 1) expected += (i == 1 ? "" : "\n") + std::string("[INFO]");
        expected += " " + name;
    }
    config.writeIndexFiles();
    config.setOverrides();
    std::string text = dump(*build().admin);
    const std::string head = "[INFO] -------------------- Firmware Components ---------------------\n";
    std::string::size_type at = text.find(head);
    // Guards the substr() below, which needs a real position.
    ASSERT_NE(at, std::string::npos);
    // Compares everything after the heading, so an extra line or a blank after the last name would
    // fail.
    EXPECT_EQ(text.substr(at + head.size()),
              expected + "\n[INFO] ==================== End of configuration ====================\n");
    // Checks the expected text itself: "[INFO]" has 6 characters, " c1" 3 and the next blank 1,
    // which makes 10.
    EXPECT_EQ(expected.substr(0, 10), "[INFO] c1 ");
}

TEST_F(RegistryTest, DebugLinesFromLevelOne) {
    config.addRecord(TempConfig::Device, record("analog", "Analog.xsd", "Analog.xml"));
    config.writeIndexFiles();
    config.setOverrides();
    // Has to be set before the build, because the lines are printed while the registry is
    // constructed.
    ConfigFileBase::debug = 1;
    Built built = build();
    // The level is shared by the whole class, so it is put back before the checks.
    ConfigFileBase::debug = 0;
    const std::string device = config.path("DeviceConfiguration.xml");
    const std::string firmware = config.path("FirmwareConfiguration.xml");
    // The record line shows an empty namespace because it is printed before the default one is
    // filled in. The class was written as "analog" and appears upper-cased. The firmware index has
    // no records, so just its opening and closing lines appear.
    EXPECT_EQ(built.out, (std::vector<std::string>{
                             "[DEBUG] ConfigFileBase::ConfigFileBase() Xerces successfully initialized: Unknown",
                             "[DEBUG] CFA::readConfigFile() parsing XML file " + device,
                             "[DEBUG] CFA::parse() classname=ANALOG, parseTarget=Analog",
                             "[DEBUG] CFA::endElement() parsedFileInfo [INFO] namespace:  | schema: Analog.xsd | "
                             "instance: Analog.xml | configuration class: Analog",
                             "[DEBUG] CFA::readConfigFile() parse error count: 0",
                             "[DEBUG] CFA::readConfigFile() parsing XML file " + firmware,
                             "[DEBUG] CFA::readConfigFile() parse error count: 0",
                         }));
    // Debug lines go to standard output, leaving standard error for real failures.
    EXPECT_TRUE(built.err.empty());
}

TEST_F(RegistryTest, ReadingAnIndexAgainAddsOnlyNewClasses) {
    config.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml"));
    config.writeIndexFiles();
    config.setOverrides();
    ConfigFileAdmin& admin = *build().admin;
    // Keeps the address from the first read, to compare with the entry after the second.
    const ConfigFileInfo* analog = admin.getFileInfo(CC_ANALOG);

    // Offers one class that is already registered, with new values, and one that is not.
    config.writeFile("DeviceConfiguration.xml",
                     "<Configuration xmlns=\"" + kNs +
                         "\">"
                         "<ConfigurationFile><schema>New.xsd</schema><instance>New.xml</instance>"
                         "<configurationClass>ANALOG</configurationClass></ConfigurationFile>"
                         "<ConfigurationFile><schema>Lin.xsd</schema><instance>Lin.xml</instance>"
                         "<configurationClass>LIN</configurationClass></ConfigurationFile></Configuration>\n");
    // Called directly, since getInstance() would hand back the finished registry without reading.
    // The argument true selects the device index.
    admin.readConfigFile(true);
    // Same address and old content: a second read leaves an existing entry in place, so pointers
    // obtained from getFileInfo() earlier can still be used.
    EXPECT_EQ(admin.getFileInfo(CC_ANALOG), analog);
    EXPECT_EQ(analog->schema, "Analog.xsd");
    ASSERT_NE(admin.getFileInfo(CC_LIN), nullptr);
    EXPECT_EQ(admin.getFileInfo(CC_LIN)->schema, "Lin.xsd");
}

TEST_F(RegistryTest, IndexFilesAreFoundInASchemaDirectoryWithBlanks) {
    TempConfig parent(false);
    // Ends in a slash, since setting a schema directory does not add one.
    const std::string dir = parent.path("my configuration/");
    // The schema has to lie beside the index files, as this directory takes the place of the usual
    // schema directory.
    parent.writeFile("my configuration/Configuration.xsd", TempConfig::readSample("Configuration.xsd"));
    parent.writeFile("my configuration/DeviceConfiguration.xml",
                     "<Configuration xmlns=\"" + kNs +
                         "\"><ConfigurationFile><schema>A.xsd</schema>"
                         "<instance>A.xml</instance><configurationClass>ANALOG</configurationClass>"
                         "</ConfigurationFile></Configuration>\n");
    parent.writeFile("my configuration/FirmwareConfiguration.xml", "<Configuration xmlns=\"" + kNs + "\"/>\n");
    // The first argument is the schema directory, where the index files are looked up, and the
    // second the instance directory. No index was put into config, so finding ANALOG proves that
    // the directory with blanks was read, even though blanks in a stored schema directory are
    // escaped.
    config.setOverrides(dir, config.dir());
    Built built = build();
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(built.err.empty()) << built.err.front();
    EXPECT_TRUE(built.admin->valid);
    EXPECT_TRUE(built.admin->isAvailable(CC_ANALOG));
}
