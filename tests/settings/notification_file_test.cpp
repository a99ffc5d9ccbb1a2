// The notification file: level keywords per bus kind (exact), the ignored input levels, the
// disk-usage and power-source warnings, the subject table, the printers and the dump.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/NotificationConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
using File = NotificationConfigFile;

std::string levels(const std::string& body) {
    return "<NotificationLevel>" + body + "</NotificationLevel>";
}

// Checks the state of a file that set nothing: NL_NONE for every subject, 75 and 95 as the two
// disk levels, both switches off. It leaves the valid flag to the caller, since the same values
// must hold after a rejected file and after a valid one whose elements have no effect.
void expectDefaults(const File& file) {
    for (unsigned s = 0; s < File::SUBJECT_COUNT; ++s) EXPECT_EQ(file.notificationLevels[s], File::NL_NONE) << s;
    EXPECT_FALSE(file.diskUsageActive);
    EXPECT_EQ(file.warningLevel, 75);
    EXPECT_EQ(file.errorLevel, 95);
    EXPECT_FALSE(file.twoPowerSources);
}
}  // namespace

class NotificationFileTest : public ClassFileTest {
protected:
    // Selects the sample class before the test body runs, because write() and read() in each test
    // work on the class chosen here.
    void SetUp() override { use(NOTIFICATION_CLASS); }
};

// Gives each of the seven bus elements a level and checks the whole array, so a level stored under
// a neighbouring subject would show. The disk and power values all differ from the defaults that
// expectDefaults() lists.
TEST_F(NotificationFileTest, EachBusElementSetsTheLevelOfItsSubject) {
    write(levels("<can>debug</can><ethernet>error</ethernet><flexRay>debug</flexRay><lin>none</lin>"
                 "<most>error</most><serial>debug</serial><camera>error</camera>") +
          "<DiskUsage><active>1</active><warningLevel>60</warningLevel><errorLevel>90</errorLevel></DiskUsage>"
          "<PowerManagement><twoPowerSources>true</twoPowerSources></PowerManagement>");
    auto file = read<File>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(errors().empty());
    // Indexed by subject number: none, CAN, Ethernet, FlexRay, LIN, MOST, Serial, Camera. Entry 0
    // has no element of its own and stays NL_NONE. The array needs an entry for every value below
    // SUBJECT_COUNT, as the loop reads that far.
    const File::notificationLevel_t expected[] = {File::NL_NONE, File::NL_DEBUG, File::NL_ERROR, File::NL_DEBUG,
                                                  File::NL_NONE, File::NL_ERROR, File::NL_DEBUG, File::NL_ERROR};
    for (unsigned s = 0; s < File::SUBJECT_COUNT; ++s) EXPECT_EQ(file->notificationLevels[s], expected[s]) << s;
    EXPECT_TRUE(file->diskUsageActive);
    EXPECT_EQ(file->warningLevel, 60);
    EXPECT_EQ(file->errorLevel, 90);
    EXPECT_TRUE(file->twoPowerSources);
}

// One capital letter is enough to reject the file: "Debug" is not taken as "debug". The outcome is
// an invalid object with default values, exactly one error line, and the notice in fileLines in
// place of the file's text.
TEST_F(NotificationFileTest, LevelKeywordsCompareExactly) {
    write(levels("<can>Debug</can>"));
    auto file = read<File>();
    EXPECT_FALSE(file->valid);
    expectDefaults(*file);
    EXPECT_EQ(errors(), std::vector<std::string>{invalidLine()});
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

// These five elements take any text, even an empty one. "Debug" under "ecl" leaves the file valid,
// while the same word under "can" makes it invalid. Even a proper keyword such as "debug" under
// "digitalIn" changes no subject's level.
TEST_F(NotificationFileTest, LevelsOfInputsAreAcceptedWithoutEffect) {
    write(
        levels("<analog>anything</analog><digitalIn>debug</digitalIn><digitalOut></digitalOut>"
               "<ecl>Debug</ecl><wakeUpLine>error</wakeUpLine>"));
    auto file = read<File>();
    ASSERT_TRUE(file->valid);
    expectDefaults(*file);
}

// A level is cut to eight bits without an error: 300 = 256 + 44, so 44 is stored. Text that is no
// number gives 0, not the default 95, and the file still counts as valid.
TEST_F(NotificationFileTest, DiskUsageLevelsKeepTheLowByte) {
    write("<DiskUsage><warningLevel>300</warningLevel><errorLevel>x</errorLevel></DiskUsage>");
    auto file = read<File>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->warningLevel, 44);
    EXPECT_EQ(file->errorLevel, 0);
}

TEST_F(NotificationFileTest, TheKeywordParserLogsLevelsByTheirNames) {
    write(levels("<camera>debug</camera>"));
    // Declared outside the inner block so that the object outlives the debug level, which applies
    // only while the file is read.
    std::unique_ptr<File> file;
    {
        DebugLevel debug(2);
        file = read<File>();
    }
    // Exactly one parser line is expected for the one keyword in the file, and the parsed value
    // appears as the word "debug" rather than as its enum number.
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] StringMapParser"),
              std::vector<std::string>{"[DEBUG] StringMapParser::parse() from XML: debug, parsed: debug"});
}

// The second argument of write() supplies the backupArchive attribute that the dump prints first.
// The subjects without an element, and the two disk levels left out here, show their defaults.
TEST_F(NotificationFileTest, DumpHasNoInfoPrefixAndLeavesBooleansAsWordsAndTheBaseAsItWas) {
    write(levels("<can>debug</can><most>error</most>") + "<DiskUsage><active>true</active></DiskUsage>",
          "qvzl:backupArchive=\"backup-7.tgz\"");
    auto file = read<File>();
    ASSERT_TRUE(file->valid);
    std::ostringstream out;
    // Set before the dump for two checks: the levels must still come out as the decimal 75 and 95,
    // and the 255 written afterwards must come out as "ff", so print() may change the base only
    // for its own output.
    out << std::hex;
    file->print(out);
    // Booleans stay words; the number base is the caller's again.
    out << false << ' ' << 255;
    EXPECT_EQ(out.str(),
              "==================== Notification configuration ===================\n"
              "backupArchive=backup-7.tgz\n"
              "can=debug, ethernet=none, flexray=none, lin=none, most=error, serial=none, camera=none\n"
              "disk usage warnings: active=true, warningLevel=75, errorLevel=95\n"
              "power management warnings: twoPowerSources=false\n"
              "==================== End of configuration ====================\n"
              "false ff");
}

// The unknown element stands last, after "active" and a level of 10 were given. The dump must
// still show false and 75, so values read before the failure do not survive it.
TEST_F(NotificationFileTest, AnInvalidFileDumpsTheDefaults) {
    write("<DiskUsage><active>true</active><warningLevel>10</warningLevel></DiskUsage><bogus/>");
    auto file = read<File>();
    EXPECT_FALSE(file->valid);
    // The leading line end in the searched text pins the start of the line, so a prefix before
    // "disk usage warnings" would fail the test.
    EXPECT_NE(dump(*file).find("\ndisk usage warnings: active=false, warningLevel=75, errorLevel=95\n"),
              std::string::npos);
}

TEST(NotificationSubjects, EveryBusKindHasItsSubject) {
    // The position is the bus id and the value its subject. Several ids may share one: 3, 8 and 9
    // all lead to MOST, 6 and 19 to Ethernet. Ids without a notification level lead to NS_NONE, so
    // a lookup for them still gives a usable index. A change in the numbering of the bus ids has
    // to be followed here and in the table.
    const File::notificationSubject_t expected[21] = {
        File::NS_NONE,     File::NS_CAN,      File::NS_SERIAL, File::NS_MOST, File::NS_FLEXRAY, File::NS_LIN,
        File::NS_ETHERNET, File::NS_CAMERA,   File::NS_MOST,   File::NS_MOST, File::NS_NONE,    File::NS_NONE,
        File::NS_NONE,     File::NS_NONE,     File::NS_NONE,   File::NS_NONE, File::NS_NONE,    File::NS_NONE,
        File::NS_NONE,     File::NS_ETHERNET, File::NS_NONE};
    for (unsigned bus = 0; bus < 21; ++bus) {
        EXPECT_EQ(File::NOTIFICATION_SUBJECT_FOR_BUSID[bus], expected[bus]) << bus;
    }
    // Checks through the named ids as well, so that renumbering the constants without moving the
    // table entries is noticed; the loop above uses bare numbers only.
    EXPECT_EQ(File::NOTIFICATION_SUBJECT_FOR_BUSID[BUSID_MOST25], File::NS_MOST);
    EXPECT_EQ(File::NOTIFICATION_SUBJECT_FOR_BUSID[BUSID_MOST150], File::NS_MOST);
    EXPECT_EQ(File::NOTIFICATION_SUBJECT_FOR_BUSID[BUSID_MII], File::NS_ETHERNET);
}

TEST(NotificationPrinters, NamesOfLevelsAndSubjects) {
    EXPECT_EQ(printed(File::NL_NONE), "none");
    EXPECT_EQ(printed(File::NL_ERROR), "error");
    EXPECT_EQ(printed(File::NL_DEBUG), "debug");
    // A value past the last level prints nothing at all instead of a number or a placeholder.
    EXPECT_EQ(printed(static_cast<File::notificationLevel_t>(3)), "");
    const char* subjects[] = {"none", "CAN",    "Ethernet", "FlexRay",          "LIN",
                              "MOST", "Serial", "Camera",   "undefined subject"};
    // Number 8 lies just past Camera and still has a text of its own, "undefined subject". From 9
    // on, as the next check shows, the output is empty.
    for (unsigned s = 0; s < 9; ++s) EXPECT_EQ(printed(static_cast<File::notificationSubject_t>(s)), subjects[s]);
    EXPECT_EQ(printed(static_cast<File::notificationSubject_t>(9)), "");
}
