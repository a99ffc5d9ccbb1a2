// The power backup file: defaults of a root-only file, the fields and their element names, the
// dump and the record lines (the record printers write the whole line, label included), the
// constructor's debug dump and its exception guard, and the separate schema of this class
// beside the power-backup signal file's root of the same name.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/PBConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
// The complete dump of an object holding only defaults, compared character by character. The
// record lines carry no "[INFO]" and PowerManagementConfig separates its fields by a comma without
// a space, so the text has to follow the printers exactly. A changed default must be changed here
// too, as several tests share this constant.
const std::string kDefaultDump =
    "[INFO] ================== PowerBackup configuration ==================\n"
    "[INFO] backup archive: \n"
    "[MessageConfig=[transmitVoltages1=false, transmitVoltages2=false, transmitTemperatures=false]]\n"
    "[WakeUpConfig=[cl15Wake=true, canWake=true]]\n"
    "[PowerManagementConfig=[cl15KeepAlive=true,qvtpKeepAlive=true,disableSleep=true,standbyDelay=30]]\n"
    "[PowerBackupConfig=[backupOnThreshold=4000, backupOffThreshold=5500, shutdownStartThreshold=6000, "
    "shutdownStartDelay=11]]\n"
    "[INFO] ==================== End of configuration ====================\n";

// Sets every field of three records, apart from MessageConfig, which has no element here. All
// values but canWake differ from the defaults, so a field that was not filled stands out. Booleans
// are given both as words and as 0 or 1, and 65535 is the largest standbyDelay accepted. The
// element clamp15keepAlive fills the field cl15KeepAlive.
const std::string kFullFile =
    "<WakeUp><cl15Wake>false</cl15Wake><canWake>1</canWake></WakeUp>"
    "<PowerManagement><clamp15keepAlive>0</clamp15keepAlive><qvtpKeepAlive>false</qvtpKeepAlive>"
    "<disableSleep>false</disableSleep><standbyDelay>65535</standbyDelay></PowerManagement>"
    "<PowerBackupConfig><backupOnThreshold>1</backupOnThreshold><backupOffThreshold>2</backupOffThreshold>"
    "<shutdownStartThreshold>3</shutdownStartThreshold><shutdownStartDelay>0</shutdownStartDelay></PowerBackupConfig>";

// The guard of the constructors, as a deriving class uses it.
struct Guard : ConfigFileBase {
    using ConfigFileBase::runGuarded;
};
}  // namespace

class PowerBackupFileTest : public ClassFileTest {
protected:
    // Makes the power backup class the one that write() and read() use; it has to run before
    // either of them.
    void SetUp() override { use(POWERBACKUP_CLASS); }
};

// An empty body is valid, because no element is required. The read must log nothing, and the
// single comparison of the dump covers all fields at once.
TEST_F(PowerBackupFileTest, ARootOnlyFileGivesEveryDefault) {
    write("");
    auto file = read<PBConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dump(*file), kDefaultDump);
}

TEST_F(PowerBackupFileTest, EveryElementFillsItsField) {
    write(kFullFile);
    auto file = read<PBConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->wakeUpConfig.cl15Wake);
    EXPECT_TRUE(file->wakeUpConfig.canWake);
    EXPECT_FALSE(file->powerManagementConfig.cl15KeepAlive);
    EXPECT_FALSE(file->powerManagementConfig.qvtpKeepAlive);
    EXPECT_FALSE(file->powerManagementConfig.disableSleep);
    EXPECT_EQ(file->powerManagementConfig.standbyDelay, 65535);
    EXPECT_EQ(file->powerBackupConfig.backupOnThreshold, 1);
    EXPECT_EQ(file->powerBackupConfig.backupOffThreshold, 2);
    EXPECT_EQ(file->powerBackupConfig.shutdownStartThreshold, 3);
    EXPECT_EQ(file->powerBackupConfig.shutdownStartDelay, 0);
    // The text has no element for this record, so its three switches must keep their default,
    // false.
    EXPECT_FALSE(file->messageConfig.transmitVoltages1);
    EXPECT_FALSE(file->messageConfig.transmitVoltages2);
    EXPECT_FALSE(file->messageConfig.transmitTemperatures);

    // Resets an object that was filled from a file. Nearly every field differs from its default at
    // this point, so a field forgotten in setDefaults() would show in the dump.
    file->setDefaults();
    EXPECT_EQ(dump(*file), kDefaultDump);
}

TEST_F(PowerBackupFileTest, ANumberOutOfItsTypeTurnsTheFileToDefaults) {
    // The three ways to miss the range 0 to 65535: no number, one above the top, and one below
    // zero. Unlike the disk levels of the notification file, where 300 becomes 44, a bad number
    // here rejects the whole file.
    for (const char* delay : {"abc", "65536", "-1"}) {
        SCOPED_TRACE(delay);
        // The faulty element follows a complete set of good values. The dump must then equal the
        // defaults, which shows that the values already read are thrown away too.
        write(kFullFile + "<PowerManagement><standbyDelay>" + delay + "</standbyDelay></PowerManagement>");
        auto file = read<PBConfigFile>();
        EXPECT_FALSE(file->valid);
        ASSERT_FALSE(errors().empty());
        // Only the last error line is fixed; other error lines may come before it.
        EXPECT_EQ(errors().back(), invalidLine());
        EXPECT_EQ(dump(*file), kDefaultDump);
    }
}

TEST_F(PowerBackupFileTest, DumpAndRecordLines) {
    write(
        "<WakeUp><canWake>false</canWake></WakeUp><PowerBackupConfig><shutdownStartDelay>7</shutdownStartDelay>"
        "</PowerBackupConfig>",
        "qvzl:backupArchive=\"pb.tgz\"");
    auto file = read<PBConfigFile>();
    ASSERT_TRUE(file->valid);
    std::ostringstream out;
    // With the stream set to hex, the thresholds and delays must still print in decimal, and the
    // 255 after the object must print as "ff": the printer restores the base that it found.
    out << std::hex << *file << 255;
    EXPECT_EQ(out.str(),
              "[INFO] ================== PowerBackup configuration ==================\n"
              "[INFO] backup archive: pb.tgz\n"
              "[MessageConfig=[transmitVoltages1=false, transmitVoltages2=false, transmitTemperatures=false]]\n"
              "[WakeUpConfig=[cl15Wake=true, canWake=false]]\n"
              "[PowerManagementConfig=[cl15KeepAlive=true,qvtpKeepAlive=true,disableSleep=true,standbyDelay=30]]\n"
              "[PowerBackupConfig=[backupOnThreshold=4000, backupOffThreshold=5500, shutdownStartThreshold=6000, "
              "shutdownStartDelay=7]]\n"
              "[INFO] ==================== End of configuration ====================\n"
              "ff");
    // Each record printer writes its whole line without a line end and leaves the stream's
    // flags as they were.
    std::ostringstream record;
    // The record writes its booleans as words, yet the "true" that follows prints as 1. The word
    // format therefore ends with the record, and a printer that left it switched on would turn the
    // 1 into "true".
    record << file->wakeUpConfig << ' ' << true;
    EXPECT_EQ(record.str(), "[WakeUpConfig=[cl15Wake=true, canWake=false]] 1");
    EXPECT_EQ(printed(file->messageConfig),
              "[MessageConfig=[transmitVoltages1=false, transmitVoltages2=false, transmitTemperatures=false]]");
    EXPECT_EQ(printed(file->powerManagementConfig),
              "[PowerManagementConfig=[cl15KeepAlive=true,qvtpKeepAlive=true,disableSleep=true,standbyDelay=30]]");
    EXPECT_EQ(printed(file->powerBackupConfig),
              "[PowerBackupConfig=[backupOnThreshold=4000, backupOffThreshold=5500, shutdownStartThreshold=6000, "
              "shutdownStartDelay=7]]");
}

// Reads the same file twice: at the normal debug level the constructor logs nothing, at level 1 it
// logs the whole object once.
TEST_F(PowerBackupFileTest, TheConstructorDumpsTheObjectFromDebugLevelOne) {
    write("", "qvzl:backupArchive=\"pb.tgz\"");
    read<PBConfigFile>();
    EXPECT_TRUE(log.empty());

    {
        DebugLevel debug(1);
        read<PBConfigFile>();
    }
    const std::string first = "[DEBUG] PBConfigFile::PBConfigFile() ";
    // Other lines may precede the constructor's line, so the comparison starts where it is found.
    // A result of 0 from rfind with position 0 means that the line begins with the searched text.
    auto start = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    ASSERT_NE(start, log.end());
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] PBConfigFile").size(), 1u);
    std::string expectedDump = kDefaultDump;
    // Puts the archive name into the default dump without replacing anything. "archive: " has 9
    // characters, so adding 9 to its position gives the place right after the blank.
    expectedDump.replace(expectedDump.find("archive: ") + 9, 0, "pb.tgz");
    // The prefix and the first line of the dump share one log line, which therefore starts with
    // the constructor's name followed by "[INFO] ====". The later lines of the dump have no debug
    // prefix.
    std::vector<std::string> expected = splitLines(first + expectedDump);
    expected.push_back("");  // the line end after the dump
    // Makes sure that enough lines follow; without it, start + expected.size() below could run
    // past the end of the log.
    ASSERT_GE(static_cast<size_t>(log.end() - start), expected.size());
    EXPECT_EQ(std::vector<std::string>(start, start + expected.size()), expected);
}

// runGuarded() must stop an exception, log it and return false. The name passed in appears twice
// in the line, as class and as constructor. The output is captured first because the messages go
// to standard output.
TEST(PowerBackupGuard, ExceptionsLeavingTheReadAreLogged) {
    CaptureStdout out;
    EXPECT_FALSE(Guard::runGuarded("PBConfigFile", [] { throw std::out_of_range("vector"); }));
    // An int is not derived from std::exception, so it takes the second path, whose message cannot
    // name a cause.
    EXPECT_FALSE(Guard::runGuarded("PBConfigFile", [] { throw 1; }));
    std::vector<std::string> lines = out.lines();
    EXPECT_EQ(lines, (std::vector<std::string>{"[ERROR] PBConfigFile::PBConfigFile() STL exception received: vector",
                                               "[ERROR] PBConfigFile::PBConfigFile() unknown exception received"}));
}

// Class 62 has a root of the same name and a schema of its own; a read of class 63 knows only
// PowerBackup.xsd.
TEST(PowerBackupSchema, TheSignalFilesSchemaIsNotPartOfTheRead) {
    // Registers two classes whose files have the same root element but different schemas. Both
    // records are needed before the read, since the test is about the other class's schema being
    // present and still not used.
    TempConfig config;
    config.copySample(POWERBACKUP_CLASS.schema);
    config.writeClassSchema("PBSignals.xsd", "PowerBackupConfiguration",
                            TempConfig::anyOf("<xs:element name=\"PBSignalsConfiguration\" type=\"xs:string\"/>"));
    config.addRecord(TempConfig::Firmware, {"POWERBACKUP", "PowerBackup.xsd", "PowerBackup.xml"});
    config.addRecord(TempConfig::Firmware, {"PBSIGNALS", "PBSignals.xsd", "PBSignals.xml"});
    config.setOverrides();
    config.writeFile("PBSignals.xml", TempConfig::instance("PowerBackupConfiguration",
                                                           "<PBSignalsConfiguration>x</PBSignalsConfiguration>"));
    config.writeFile("PowerBackup.xml", TempConfig::readSample("PowerBackup.xml"));
    CaptureStdout out;
    // The object reads PowerBackup.xml as it is constructed, so the order counts: this one sees
    // the sample, and the next one sees the text written over it.
    PBConfigFile sample;
    // Puts the signal file's content under the name that PBConfigFile reads. Its root name fits,
    // but PBSignalsConfiguration is declared only in PBSignals.xsd, so the read has to fail.
    config.writeFile("PowerBackup.xml", config.readFile("PBSignals.xml"));
    PBConfigFile signalSection;
    out.text();
    EXPECT_TRUE(sample.valid);
    // 4200 comes from the sample and differs from the default 4000, which proves that the file was
    // really read. The invalid result below is thus due to the content and not to the setup.
    EXPECT_EQ(sample.powerBackupConfig.backupOnThreshold, 4200);
    EXPECT_FALSE(signalSection.valid);
}
