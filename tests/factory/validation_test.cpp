// The whole-configuration checks: one registered file, a candidate configuration directory,
// the list of invalid files. A file is judged at exactly the path the check computes and
// read through the record it was given; the live files beside it are never read in its
// place, replaced or deleted. Each test runs in a process of its own (one registry per
// process); the checks that need the fixed directories are in validation_private.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "factory/FactoryTest.h"
#include "framework/ConfigFileAdmin.h"
#include "support/DebugLevel.h"
#include "support/HangGuard.h"
#include "support/OutputCapture.h"
#include "support/SampleClasses.h"
#include "support/TempConfig.h"

using namespace factorytest;

namespace {
const char* kAdminInvalid = "[ERROR] configuration cannot be validated, configuration file admin isn't valid itself.";

// Live configuration: schemas and index in `live`, whose directory both overrides name;
// the candidate files lie in `candidate`.
class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Analog.xsd", "DigitalIn.xsd", "Ethernet.xsd"}) live.copySample(name);
    }
    // Registers the analog and digital input files in the device index and the Ethernet
    // file in the firmware index, with no instance directory of their own.
    void registerLiveClasses() {
        live.addRecord(TempConfig::Device, TempConfig::Record("ANALOG", "Analog.xsd", "Analog.xml"));
        live.addRecord(TempConfig::Device, TempConfig::Record("DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml"));
        live.addRecord(TempConfig::Firmware, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
    }
    ConfigFileAdmin& start() {
        live.setOverrides();
        return quietRegistry();
    }

    TempConfig live;
    TempConfig candidate{false};
};
}  // namespace

// ---------------------------------------------------------------------------------------
// isValidConfigFile

TEST_F(ValidationTest, AMissingFileIsValidAndIsNotCreated) {
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    bool result = admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG));
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(result);
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_FALSE(candidate.exists("Analog.xml"));
    EXPECT_FALSE(live.exists("Analog.xml"));
}

TEST_F(ValidationTest, AValidAndASchemaInvalidFile) {
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    live.addRecord(TempConfig::Device, record("DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", candidate.dir()));
    candidate.copySample("Analog.xml");
    candidate.writeFile("DigitalIn.xml", invalidDigitalIn());
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_TRUE(admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG)));
    EXPECT_FALSE(admin.isValidConfigFile(*admin.getFileInfo(CC_DIGITAL_IN)));
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(linesContaining(lines, "invalid configuration file \"DigitalIn.xml\"").size(), 1u);
    // Judging changed neither file.
    EXPECT_EQ(candidate.readFile("Analog.xml"), TempConfig::readSample("Analog.xml"));
    EXPECT_EQ(candidate.readFile("DigitalIn.xml"), invalidDigitalIn());
}

TEST_F(ValidationTest, TheRecordsFileIsJudgedNotTheOverridesFile) {
    // The instance-directory override names live/, where Analog.xml is invalid; the record
    // names candidate/, where it is valid (and the other way round for the digital inputs).
    live.writeFile("Analog.xml", invalidAnalog());
    live.copySample("DigitalIn.xml");
    candidate.writeFile("Analog.xml", analogNamed("candidate"));
    candidate.writeFile("DigitalIn.xml", invalidDigitalIn());
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    live.addRecord(TempConfig::Device, record("DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", candidate.dir()));
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_TRUE(admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG)));
    EXPECT_FALSE(admin.isValidConfigFile(*admin.getFileInfo(CC_DIGITAL_IN)));
    out.text();
    EXPECT_EQ(live.readFile("Analog.xml"), invalidAnalog());
    // Outside a check the override holds again.
    CaptureStdout again;
    std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(CC_ANALOG);
    again.text();
    EXPECT_EQ(file->xmlFilePath, live.path("Analog.xml"));
    EXPECT_FALSE(file->isValid());
}

TEST_F(ValidationTest, ADebugLineNamesThePathJudged) {
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    ConfigFileAdmin& admin = start();
    ConfigFileBase::debug = 1;
    CaptureStdout out;
    admin.isValidConfigFile(*admin.getFileInfo(CC_ANALOG));
    std::vector<std::string> lines = out.lines();
    ConfigFileBase::debug = 0;
    EXPECT_EQ(lines,
              std::vector<std::string>{"[DEBUG] isValidConfigFile(): validating " + candidate.path("Analog.xml")});
}

namespace {
struct VerdictRow {
    unsigned cls;
    bool valid;
};
// Existing files of classes without an object: a fixed verdict, the file is never read.
const VerdictRow kFixedVerdicts[] = {
    {0, false}, {6, true},   {7, false},  {9, true},  {10, false}, {11, false},
    {44, true}, {67, false}, {75, false}, {76, true}, {200, true}, {255, true},
};
}  // namespace

TEST_F(ValidationTest, ClassesWithoutAnObjectHaveFixedVerdicts) {
    ConfigFileAdmin& admin = start();
    candidate.writeFile("Present.xml", "not even XML");
    for (const VerdictRow& row : kFixedVerdicts) {
        SCOPED_TRACE("class " + std::to_string(row.cls));
        CaptureStdout out;
        bool result =
            admin.isValidConfigFile(info(static_cast<configClass_t>(row.cls), "Present.xml", candidate.dir()));
        std::vector<std::string> lines = out.lines();
        EXPECT_EQ(result, row.valid);
        EXPECT_TRUE(lines.empty()) << lines.front();
        // Absent, the same classes pass.
        EXPECT_TRUE(admin.isValidConfigFile(info(static_cast<configClass_t>(row.cls), "Absent.xml", candidate.dir())));
    }
    EXPECT_EQ(candidate.readFile("Present.xml"), "not even XML");
}

// ---------------------------------------------------------------------------------------
// validateConfiguration

TEST_F(ValidationTest, ACandidateIsJudgedOnItsOwnFilesAndTheLiveOnesStayUntouched) {
    registerLiveClasses();
    // Live: a valid analog file, an invalid Ethernet file, an empty digital input file.
    live.writeFile("Analog.xml", analogNamed("live"));
    live.writeFile("Ethernet.xml", TempConfig::instance("EthernetConfiguration", "<bogus/>"));
    live.writeFile("DigitalIn.xml", "");
    // Candidate: an invalid analog file only.
    candidate.writeFile("Analog.xml", invalidAnalog());
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_FALSE(admin.validateConfiguration(candidate.dir().c_str()));
    out.text();
    EXPECT_EQ(live.readFile("Analog.xml"), analogNamed("live"));
    EXPECT_EQ(live.readFile("DigitalIn.xml"), "");
    EXPECT_EQ(candidate.readFile("Analog.xml"), invalidAnalog());
    EXPECT_FALSE(candidate.exists("DigitalIn.xml"));
    EXPECT_FALSE(candidate.exists("Ethernet.xml"));
}

TEST_F(ValidationTest, AValidCandidatePassesWhateverTheLiveFiles) {
    registerLiveClasses();
    live.writeFile("Analog.xml", invalidAnalog());
    live.writeFile("DigitalIn.xml", "");
    candidate.writeFile("Analog.xml", analogNamed("candidate"));
    candidate.copySample("DigitalIn.xml");
    candidate.copySample("Ethernet.xml");
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    // Without a trailing '/' too.
    std::string dir = candidate.dir().substr(0, candidate.dir().size() - 1);
    bool result = admin.validateConfiguration(dir.c_str());
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(result);
    EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
    EXPECT_EQ(live.readFile("Analog.xml"), invalidAnalog());
    EXPECT_EQ(live.readFile("DigitalIn.xml"), "");
    EXPECT_FALSE(live.exists("Ethernet.xml"));
}

TEST_F(ValidationTest, AModuleBeingJudgedLeavesTheLiveBusFilesAlone) {
    // The module reads its bus files as usual while it is judged, but an empty or missing
    // live bus file is not replaced by its default copy.
    copyWholeSample(live);
    live.writeFile("DigitalIn.xml", "");
    live.removeFile("HsCan.xml");
    candidate.copySample("FPGAX1.xml");
    ConfigFileAdmin& admin = start();
    ASSERT_TRUE(admin.isAvailable(CC_FPGAX1));
    CaptureStdout out;
    EXPECT_TRUE(admin.validateConfiguration(candidate.dir().c_str()));
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(linesContaining(lines, "does not exist or has no size").empty());
    EXPECT_EQ(live.readFile("DigitalIn.xml"), "");
    EXPECT_FALSE(live.exists("HsCan.xml"));
    EXPECT_EQ(candidate.readFile("FPGAX1.xml"), TempConfig::readSample("FPGAX1.xml"));
}

TEST_F(ValidationTest, ABusFileThatIsNotARegularFileIsRefusedWithoutWaiting) {
    // The module judged reads its bus files; a FIFO in place of one would block that read.
    copyWholeSample(live);
    live.removeFile("HsCan.xml");
    ASSERT_EQ(::mkfifo(live.path("HsCan.xml").c_str(), 0644), 0);
    candidate.copySample("FPGAX1.xml");
    ConfigFileAdmin& admin = start();
    ASSERT_TRUE(admin.isAvailable(CC_FPGAX1));
    std::vector<std::string> lines;
    {
        HangGuard guard;
        CaptureStdout out;
        admin.validateConfiguration(candidate.dir().c_str());
        lines = out.lines();
    }
    EXPECT_EQ(
        linesContaining(lines, "cannot read the file: not a regular file (FIFO) in file " + live.path("HsCan.xml"))
            .size(),
        1u);
    struct stat st {};
    ASSERT_EQ(::lstat(live.path("HsCan.xml").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ValidationTest, ALinkThatLeadsNowhereIsNotAMissingFile) {
    // The link's medium is not mounted: the file cannot be read, so the candidate cannot pass.
    registerLiveClasses();
    ASSERT_EQ(::symlink(candidate.path("medium/Analog.xml").c_str(), candidate.path("Analog.xml").c_str()), 0);
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_FALSE(admin.validateConfiguration(candidate.dir().c_str()));
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(linesContaining(lines, "cannot read the file: dangling symbolic link").size(), 1u);
    struct stat st {};
    ASSERT_EQ(::lstat(candidate.path("Analog.xml").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(ValidationTest, TheCandidateMustBeAnExistingDirectory) {
    // A medium not mounted or a mistyped path holds no configuration that could pass.
    registerLiveClasses();
    candidate.writeFile("plain-file", "");
    ConfigFileAdmin& admin = start();
    struct Case {
        std::string dir;
        bool valid;
    };
    const Case cases[] = {
        {candidate.path("not-mounted"), false},
        {candidate.path("not-mounted/"), false},
        {candidate.path("plain-file"), false},
        {"", false},
        {candidate.dir(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        CaptureStdout out;
        bool result = admin.validateConfiguration(c.dir.c_str());
        std::vector<std::string> lines = out.lines();
        EXPECT_EQ(result, c.valid);
        if (c.valid) {
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"[ERROR] CFA::validateConfiguration() candidate directory " +
                                                      c.dir + " is not an existing directory"});
        }
    }
}

namespace {
// A stream buffer that runs a hook, once, while the first text holding a mark is written
// to it (the writer holds the log mutex then).
class HookedBuffer : public std::stringbuf {
public:
    HookedBuffer(std::string mark, std::function<void()> hook) : mark(std::move(mark)), hook(std::move(hook)) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (!fired && std::string(s, static_cast<size_t>(n)).find(mark) != std::string::npos) {
            fired = true;
            hook();
        }
        return std::stringbuf::xsputn(s, n);
    }

private:
    std::string mark;
    std::function<void()> hook;
    bool fired = false;
};
}  // namespace

TEST_F(ValidationTest, AnotherThreadReadsTheLiveFilesWhileACandidateIsJudged) {
    registerLiveClasses();
    live.writeFile("Analog.xml", analogNamed("live"));
    candidate.writeFile("Analog.xml", analogNamed("candidate"));
    ConfigFileAdmin& admin = start();
    // While the candidate's analog file is being read, another thread reads the analog file.
    std::string otherPath;
    bool otherValid = false;
    HookedBuffer buffer("parsing XML file Analog.xml", [&] {
        uint32_t level = ConfigFileBase::debug;
        ConfigFileBase::debug = 0;  // the other read writes no line while this one is written
        std::thread other([&] {
            std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(CC_ANALOG);
            otherPath = file->xmlFilePath;
            otherValid = file->isValid();
        });
        other.join();
        ConfigFileBase::debug = level;
    });
    bool result = true;
    {
        HangGuard guard;
        DebugLevel debug(1);
        std::streambuf* saved = std::cout.rdbuf(&buffer);
        result = admin.validateConfiguration(candidate.dir().c_str());
        std::cout.rdbuf(saved);
    }
    EXPECT_TRUE(result);
    EXPECT_EQ(otherPath, live.path("Analog.xml"));
    EXPECT_TRUE(otherValid);
}

TEST_F(ValidationTest, ADirectoryHoldingNoneOfTheFilesIsValid) {
    registerLiveClasses();
    live.writeFile("Analog.xml", invalidAnalog());
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_TRUE(admin.validateConfiguration(candidate.dir().c_str()));
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(ValidationTest, TheFirstInvalidFileEndsTheWalk) {
    // Device records come first: the invalid firmware file is never read.
    registerLiveClasses();
    candidate.writeFile("DigitalIn.xml", invalidDigitalIn());
    candidate.writeFile("Ethernet.xml", TempConfig::instance("EthernetConfiguration", "<bogus/>"));
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_FALSE(admin.validateConfiguration(candidate.dir().c_str()));
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(linesContaining(lines, "invalid configuration file").size(), 1u);
    EXPECT_EQ(linesContaining(lines, "invalid configuration file \"DigitalIn.xml\"").size(), 1u);
}

TEST_F(ValidationTest, ANullDirectoryIsRefused) {
    registerLiveClasses();
    ConfigFileAdmin& admin = start();
    CaptureStdout out;
    EXPECT_FALSE(admin.validateConfiguration(nullptr));
    EXPECT_EQ(out.lines(),
              std::vector<std::string>{"[ERROR] CFA::validateConfiguration() no configuration directory given"});
}

TEST_F(ValidationTest, AnInvalidRegistryValidatesNothing) {
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    live.writeFile("FirmwareConfiguration.xml", "<Configuration");
    candidate.writeFile("Analog.xml", invalidAnalog());
    ConfigFileAdmin& admin = start();
    ASSERT_FALSE(admin.valid);
    ASSERT_EQ(admin.deviceFileInfos.size(), 1u);
    {
        CaptureStdout out;
        EXPECT_FALSE(admin.validateConfiguration(candidate.dir().c_str()));
        EXPECT_EQ(out.lines(), std::vector<std::string>{kAdminInvalid});
    }
    // The list names both index files first, then the records that fail.
    std::vector<std::string> names{"kept"};
    CaptureStdout out;
    admin.getInvalidConfigFiles(names);
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(names,
              (std::vector<std::string>{"kept", "DeviceConfiguration.xml", "FirmwareConfiguration.xml", "Analog.xml"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kAdminInvalid);
}

// ---------------------------------------------------------------------------------------
// getInvalidConfigFiles

TEST_F(ValidationTest, TheListAppendsTheInstancesOfFailingRecords) {
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    live.addRecord(TempConfig::Device, record("DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", candidate.dir()));
    live.addRecord(TempConfig::Firmware, record("ETHERNET", "Ethernet.xsd", "Ethernet.xml", candidate.dir()));
    candidate.writeFile("Analog.xml", invalidAnalog());
    candidate.copySample("DigitalIn.xml");
    candidate.writeFile("Ethernet.xml", TempConfig::instance("EthernetConfiguration", "<bogus/>"));
    ConfigFileAdmin& admin = start();
    std::vector<std::string> names{"earlier.xml"};
    CaptureStdout out;
    admin.getInvalidConfigFiles(names);
    out.text();
    EXPECT_EQ(names, (std::vector<std::string>{"earlier.xml", "Analog.xml", "Ethernet.xml"}));
}

TEST_F(ValidationTest, AClassInBothIndexesIsJudgedOnEachRecordsFile) {
    // The device record's file is valid, the firmware record's (another file) is not: each
    // record is judged on its own file, and a failing one is listed once per record.
    live.addRecord(TempConfig::Device, record("ANALOG", "Analog.xsd", "Analog.xml", candidate.dir()));
    live.addRecord(TempConfig::Firmware, record("ANALOG", "Analog.xsd", "AnalogFw.xml", candidate.dir()));
    candidate.copySample("Analog.xml");
    candidate.writeFile("AnalogFw.xml", invalidAnalog());
    ConfigFileAdmin& admin = start();
    std::vector<std::string> names;
    {
        CaptureStdout out;
        admin.getInvalidConfigFiles(names);
    }
    EXPECT_EQ(names, std::vector<std::string>{"AnalogFw.xml"});

    candidate.writeFile("Analog.xml", invalidAnalog());
    names.clear();
    {
        CaptureStdout out;
        admin.getInvalidConfigFiles(names);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Analog.xml", "AnalogFw.xml"}));
}

TEST_F(ValidationTest, TheSampleConfigurationValidates) {
    // A copy of the sample as candidate; its index and schemas as the live configuration.
    copyWholeSample(live);
    copyWholeSample(candidate);
    ConfigFileAdmin& admin = start();
    ASSERT_TRUE(admin.valid);
    CaptureStdout out;
    bool result = admin.validateConfiguration(candidate.dir().c_str());
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(result);
    EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
    for (const std::string& name : sampleFiles()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(candidate.readFile(name), TempConfig::readSample(name));
    }
}

namespace {
// The text with an element that no schema knows first inside the root element: well-formed,
// refused by the class's schema.
std::string withUnknownElement(const std::string& text, const std::string& root) {
    std::string::size_type start = text.find("<" + root);
    while (start != std::string::npos &&
           std::string(" \t\r\n>").find(text[start + 1 + root.size()]) == std::string::npos) {
        start = text.find("<" + root, start + 1);
    }
    if (start == std::string::npos) return std::string();
    std::string::size_type end = text.find('>', start);
    return text.substr(0, end + 1) + "<qvUnknownElement/>" + text.substr(end + 1);
}

// The fixed verdict of a class without an object, if it has one.
const VerdictRow* fixedVerdictOf(unsigned cls) {
    for (const VerdictRow& row : kFixedVerdicts) {
        if (row.cls == cls) return &row;
    }
    return nullptr;
}

// How a file is corrupted: well-formed but refused by its schema, or not XML at all.
enum class Corruption { UnknownElement, NotXml };

std::string corrupted(Corruption how, const ClassFiles& cls) {
    if (how == Corruption::NotXml) return "this is not XML";
    return withUnknownElement(TempConfig::readSample(cls.instance), cls.root);
}

class CorruptedSampleTest : public ValidationTest, public ::testing::WithParamInterface<Corruption> {};
}  // namespace

TEST_P(CorruptedSampleTest, EachCorruptedFileIsReportedByName) {
    // Live: the sample's schemas and files, its records naming the candidate directory, so
    // that the list of invalid files judges the candidate's files as validation does.
    copyWholeSample(live);
    for (const ClassFiles& cls : SAMPLE_CLASSES) {
        live.addRecord(cls.index, record(cls.indexName, cls.schema, cls.instance, candidate.dir()));
    }
    copyWholeSample(candidate);
    ConfigFileAdmin& admin = start();
    ASSERT_TRUE(admin.valid);
    ASSERT_EQ(admin.deviceFileInfos.size() + admin.firmwareFileInfos.size(), SAMPLE_CLASSES.size());

    // One class's file corrupted at a time, the others as in the sample.
    for (const ClassFiles& cls : SAMPLE_CLASSES) {
        SCOPED_TRACE(cls.indexName);
        const std::string text = corrupted(GetParam(), cls);
        ASSERT_FALSE(text.empty()) << "no root element " << cls.root;
        candidate.writeFile(cls.instance, text);
        std::vector<std::string> lines;
        bool result = true;
        {
            CaptureStdout out;
            result = admin.validateConfiguration(candidate.dir().c_str());
            lines = out.lines();
        }
        std::vector<std::string> names;
        {
            CaptureStdout out;
            admin.getInvalidConfigFiles(names);
        }
        candidate.copySample(cls.instance);

        if (const VerdictRow* fixed = fixedVerdictOf(ConfigFileBase::classes.at(cls.indexName))) {
            // Judged by its class alone, whatever the file holds.
            EXPECT_EQ(result, fixed->valid);
            EXPECT_EQ(names.empty(), fixed->valid);
            EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
            continue;
        }
        EXPECT_FALSE(result);
        EXPECT_EQ(linesContaining(lines, "invalid configuration file"),
                  std::vector<std::string>{"[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"" +
                                           std::string(cls.instance) + "\", using defaults"});
        EXPECT_EQ(names, std::vector<std::string>{cls.instance});
    }
}

INSTANTIATE_TEST_SUITE_P(Validation, CorruptedSampleTest,
                         ::testing::Values(Corruption::UnknownElement, Corruption::NotXml),
                         [](const ::testing::TestParamInfo<Corruption>& info) {
                             return info.param == Corruption::NotXml ? "NotXml" : "UnknownElement";
                         });
