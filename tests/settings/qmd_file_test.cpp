// The add-on module file: the switch, the installed modules in file order, the defaults
// after an invalid file and the dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/QMDConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

namespace {
std::string module(const std::string& body) {
    return "<QMDModule>" + body + "</QMDModule>";
}

class QMDFileTest : public ClassFileTest {
protected:
    // Chooses the class whose file and schema the tests of this fixture write and read.
    void SetUp() override { use(QMD_CLASS); }
};
}  // namespace

// The second module lists its elements in another order and omits minFWVersion, and the third
// omits architecture. Elements inside a module may thus come in any order, and a missing one
// leaves an empty string.
TEST_F(QMDFileTest, ReadsTheModulesInFileOrder) {
    write("<active>true</active>" +
          module("<name>gateway</name><version>1.2</version><minFWVersion>3.0</minFWVersion>"
                 "<architecture>i686</architecture>") +
          module("<architecture>x</architecture><name>overlay</name><version>0.9</version>") +
          module("<name>logger-sync</name><version>2.0</version><minFWVersion>3.1</minFWVersion>"));
    auto file = read<QMDConfigFile>();
    ASSERT_TRUE(file->valid);
    // The message is evaluated only when the check fails, so log.front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(file->active);
    // Has to be an ASSERT: the lines below index the vector and must not run if a module is
    // missing.
    ASSERT_EQ(file->modules.size(), 3u);
    EXPECT_EQ(file->modules[0].name, "gateway");
    EXPECT_EQ(file->modules[0].version, "1.2");
    EXPECT_EQ(file->modules[0].minFWVersion, "3.0");
    EXPECT_EQ(file->modules[0].architecture, "i686");
    // Nothing of a module reaches the next one.
    EXPECT_EQ(file->modules[1].minFWVersion, "");
    EXPECT_EQ(file->modules[2].name, "logger-sync");
    // The first two modules have an architecture, so a value carried over from either of them
    // would appear here.
    EXPECT_EQ(file->modules[2].architecture, "");
}

// The unknown element sits in the second module, when the switch and a complete first module have
// been read. Both are dropped. The linked-logger file differs in this point and keeps the members
// it has read.
TEST_F(QMDFileTest, AnInvalidFileLeavesTheSwitchOffAndNoModule) {
    write("<active>true</active>" + module("<name>gateway</name>") + module("<size>3</size>"));
    auto file = read<QMDConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    EXPECT_FALSE(file->active);
    EXPECT_TRUE(file->modules.empty());
}

TEST_F(QMDFileTest, DumpWithModules) {
    // The empty module is deliberate: it still counts as an entry and prints as "[]". The dump
    // shows a module by its name alone, so version 1.2 does not appear.
    write("<active>true</active>" + module("<name>gateway</name><version>1.2</version>") + module(""),
          "qvzl:backupArchive=\"qmd.tgz\"");
    auto file = read<QMDConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->modules.size(), 2u);
    const std::string expected =
        "[INFO] ==================== QMD configuration ====================\n"
        "[INFO] backup archive: qmd.tgz\n"
        "[INFO] active = true\n"
        "[INFO] installed QMD modules:\n"
        "[INFO] [gateway]\n"
        "[INFO] []\n"
        "[INFO] ==================== End of configuration ====================\n";
    EXPECT_EQ(dump(*file), expected);
    // The two helpers must give the same text, so both ways of printing the object are held to one
    // expected string.
    EXPECT_EQ(printed(*file), expected);
}

// With an empty list, one line replaces both the heading "installed QMD modules:" and the entries.
TEST_F(QMDFileTest, DumpWithoutModules) {
    write("<active>false</active>");
    auto file = read<QMDConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== QMD configuration ====================\n"
              "[INFO] backup archive: \n"
              "[INFO] active = false\n"
              "[INFO] no qmd Configurations available\n"
              "[INFO] ==================== End of configuration ====================\n");
}
