// Attribute file access: reading values strictly, unconditional and conditional writes, list
// writes that keep the file's form, the device notification, the first-line read and the
// copying of announcements, each with its log lines on its stream.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ConfiguratorFixture.h"
#include "platform/messages/TesttoolsConfigMessage.h"
#include "platform/util/LogUtil.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
// Used for the numeric reads, whose errors arrive on the standard output. The read into a
// std::string reports under another function name and on the standard error, so its test builds a
// prefix of its own.
const std::string READ_ERROR = "[ERROR] ConfiguratorBase::readAttributeFile() ";

using Lines = std::vector<std::string>;

struct Read {
    bool ok;
    Lines out;
};

// Reads text, written into an attribute file, as a T into value.
template <class T>
Read readAs(const TempConfig& dir, const std::string& text, T& value) {
    // Each call overwrites the same file, so a case sees nothing of the text of the case before
    // it.
    dir.writeFile("attr", text);
    TestConfigurator configurator(dir.dir().c_str());
    // The capture starts after the configurator is built, so out holds the lines of the read alone
    // and a test can demand that there are none.
    CaptureStdout out;
    bool ok = configurator.readAttributeFile(dir.path("attr").c_str(), value);
    return {ok, out.lines()};
}

// Runs check in a child process that has no right to write files it does not own (root's
// rights dropped); true when check returned true there.
bool inUnprivilegedChild(const std::function<bool()>& check) {
    // Text still buffered at the fork would exist in both processes, and the child's flush below
    // would print it a second time.
    std::cout.flush();
    pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to go first: once the user id is dropped, the process no longer has the
        // right to change its group. Exit code 2 makes the helper return false if either call
        // fails, so check never runs with root's rights.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        bool ok = check();
        // _exit() does not flush C++ streams, so without this the log lines of check would be
        // lost. _exit() is used because it skips exit handlers and static destructors, which
        // belong to the parent's run of the test.
        std::cout.flush();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and counts as false, just like exit code 1
    // (check returned false) and 2 (rights not dropped).
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Messages are compared by what operator<< prints for them. The same text ends the log line of a
// failed copy, so it serves for the expected line too.
std::string text(const TesttoolsConfigMessage& message) {
    std::ostringstream printed;
    printed << message;
    return printed.str();
}

// Stands for an announcement that cannot be copied: the null result drives cloneConfiguration()
// into its error branch, while the name still shows up in the printed text.
class FailingClone : public TesttoolsConfigMessage {
public:
    TesttoolsConfigMessage* clone() const override { return nullptr; }
};
}  // namespace

// A slash is added only where none ends the path, and null counts as an empty path. Relative names
// can therefore be appended to basePath directly, but an unset directory leads to the root of the
// file system.
TEST(ConfiguratorBase, BasePathEndsInASlash) {
    EXPECT_EQ(TestConfigurator(nullptr).basePath, "/");
    EXPECT_EQ(TestConfigurator("").basePath, "/");
    EXPECT_EQ(TestConfigurator("/sys/devices/fpga0").basePath, "/sys/devices/fpga0/");
    EXPECT_EQ(TestConfigurator("/sys/devices/fpga0/").basePath, "/sys/devices/fpga0/");
}

// The prefix selects the base as in C: 0x or 0X for hexadecimal, a leading 0 for octal, otherwise
// decimal. White space before the number is skipped and reading stops at the first character that
// does not belong to it, whatever follows.
TEST(ConfiguratorBase, ReadsTheFirstNumberWithTheBaseFromTheText) {
    TempConfig dir(false);
    struct Case {
        const char* text;
        unsigned int value;
    };
    // "017" is octal, 1 * 8 + 7 = 15. "08" gives 0, since 8 is no octal digit and the number ends
    // after the 0. "12,13" gives 12, so a list read as a number yields its first entry.
    const Case cases[] = {
        {"0x1F", 31},        {"0X1f\n", 31},  {"017", 15}, {"  42\n", 42}, {"\t\n 7 8", 7},
        {"42abc", 42},       {"08", 0},       {"0", 0},    {"+9", 9},      {"4294967295", 4294967295u},
        {"0xffffffff", ~0u}, {"12,13\n", 12},
    };
    for (const Case& c : cases) {
        // No case expects 1234, so a read that reports success without storing a value is noticed.
        unsigned int value = 1234;
        Read read = readAs(dir, c.text, value);
        EXPECT_TRUE(read.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_TRUE(read.out.empty()) << c.text;
    }

    int negative = 0;
    EXPECT_TRUE(readAs(dir, "-2147483648\n", negative).ok);
    // Written as a difference because 2147483648 does not fit an int, so the minus sign would be
    // applied to a constant of a wider type.
    EXPECT_EQ(negative, -2147483647 - 1);
    // The sign comes before the base prefix and does not hide it: 0x10 is 16, hence -16.
    EXPECT_TRUE(readAs(dir, "-0x10", negative).ok);
    EXPECT_EQ(negative, -16);
    unsigned short little = 0;
    EXPECT_TRUE(readAs(dir, "65535", little).ok);
    EXPECT_EQ(little, 65535);
    bool flag = false;
    EXPECT_TRUE(readAs(dir, "1\n", flag).ok);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(readAs(dir, "0\n", flag).ok);
    EXPECT_FALSE(flag);
}

TEST(ConfiguratorBase, AValueOutsideTheTypeOrNoNumberFailsAndLeavesTheTarget) {
    TempConfig dir(false);
    const Lines failed{READ_ERROR + "failed to read attribute value from " + dir.path("attr")};
    // The type of initial picks the type that is read, so one lambda covers bool, unsigned,
    // unsigned short and int. Calls must pass a value of exactly the type meant, such as 7u or the
    // cast to unsigned short.
    auto check = [&](auto initial, const char* text) {
        auto value = initial;
        Read read = readAs(dir, text, value);
        EXPECT_FALSE(read.ok) << text;
        EXPECT_EQ(value, initial) << text;
        EXPECT_EQ(read.out, failed) << text;
    };
    // A bool takes just 0 and 1; other numbers are out of range and are not turned into true.
    check(true, "2");
    check(false, "-1");
    // A minus sign is not wrapped round into a large unsigned value, as strtoul() would do.
    check(7u, "-1");
    // One above the largest 32-bit value, 4294967295, which the test before this one reads
    // successfully. The next line gives the same number in hexadecimal, and the one after it is
    // too large even for 64 bits.
    check(7u, "4294967296");
    check(7u, "0x100000000");
    check(7u, "99999999999999999999999");
    check(static_cast<unsigned short>(7), "65536");
    check(7, "2147483648");
    check(7, "-2147483649");
    // Here "0x" without a digit is a failure, although a plain "0" is a number. In "+ 1" the blank
    // parts the sign from its digit, so that is no number either.
    for (const char* text : {"", "   \n", "abc", "0x", "0xg", "-", "+ 1", "x12"}) check(7u, text);

    unsigned int value = 5;
    TestConfigurator configurator(dir.dir().c_str());
    CaptureStdout out;
    // A file that cannot be opened gets a log line of its own, so the two causes can be told
    // apart, but the target is kept in both cases.
    EXPECT_FALSE(configurator.readAttributeFile(dir.path("missing").c_str(), value));
    EXPECT_EQ(out.lines(), Lines{READ_ERROR + "failed to open " + dir.path("missing")});
    EXPECT_EQ(value, 5u);
}

TEST(ConfiguratorBase, ReadsOneWordOfTextWithErrorsOnTheStandardError) {
    TempConfig dir(false);
    dir.writeFile("word", "  first second\n");
    dir.writeFile("empty", " \n");
    TestConfigurator configurator(dir.dir().c_str());
    const std::string prefix = "[ERROR] ConfiguratorBase::readAttributeFile<std::basic_string<char> >() ";

    std::string value = "old";
    CaptureStdout out;
    CaptureStderr err;
    EXPECT_TRUE(configurator.readAttributeFile(dir.path("word").c_str(), value));
    EXPECT_EQ(value, "first");
    // With strings the two failures differ: a file without a word empties the target, which held
    // "first", while a file that cannot be opened leaves "kept" in place. The numeric reads keep
    // the target either way.
    EXPECT_FALSE(configurator.readAttributeFile(dir.path("empty").c_str(), value));
    EXPECT_EQ(value, "");
    value = "kept";
    EXPECT_FALSE(configurator.readAttributeFile(dir.path("missing").c_str(), value));
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(err.lines(), (Lines{prefix + "failed to read attribute value from " + dir.path("empty"),
                                  prefix + "failed to open " + dir.path("missing") + ": No such file or directory"}));
    // Both streams are captured so that this can show the string read leaves the standard output
    // alone.
    EXPECT_EQ(out.text(), "");
}

TEST(ConfiguratorBase, WriteAttributeFileAlwaysWritesTheValueAndALineEnd) {
    TempConfig dir(false);
    dir.writeFile("attr", "5\n");
    TestConfigurator configurator(dir.dir().c_str());
    const std::string path = dir.path("attr");

    CaptureStdout out;
    // The file already holds 5 and the call still reports true: here the result means that the
    // write succeeded, not that the value changed, as it does for writeAttribute().
    EXPECT_TRUE(configurator.writeAttributeFile(path.c_str(), 5u));
    EXPECT_EQ(dir.readFile("attr"), "5\n");
    EXPECT_TRUE(configurator.writeAttributeFile(path.c_str(), -3));
    EXPECT_EQ(dir.readFile("attr"), "-3\n");
    EXPECT_TRUE(configurator.writeAttributeFile(path.c_str(), true));
    EXPECT_EQ(dir.readFile("attr"), "1\n");
    EXPECT_TRUE(configurator.writeAttributeFile(path.c_str(), static_cast<unsigned short>(65535)));
    EXPECT_EQ(dir.readFile("attr"), "65535\n");
    // A missing file is created, but a missing directory is not, which is the failure expected two
    // lines below.
    EXPECT_TRUE(configurator.writeAttributeFile(dir.path("new").c_str(), 0));
    EXPECT_EQ(dir.readFile("new"), "0\n");
    EXPECT_FALSE(configurator.writeAttributeFile(dir.path("no/such/dir").c_str(), 1));
    EXPECT_EQ(out.lines(),
              Lines{"[ERROR] ConfiguratorBase::writeAttributeFile() failed to open " + dir.path("no/such/dir")});
}

TEST(ConfiguratorBase, WriteAttributeFileReportsAFailedWrite) {
    struct stat st {};
    // Only the character device will do: it can be opened for writing but refuses the data with
    // "no space left". An ordinary file of that name would take the value and the test would prove
    // nothing.
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full";
    TestConfigurator configurator("/");
    CaptureStdout out;
    // The open succeeds and a short text may sit in the stream's buffer, so the error shows only
    // once the data is pushed out. Success therefore has to be judged after the flush, not after
    // the output operator.
    EXPECT_FALSE(configurator.writeAttributeFile("/dev/full", 42u));
    EXPECT_EQ(out.lines(),
              Lines{"[ERROR] ConfiguratorBase::writeAttributeFile() failed to write \"42\" into /dev/full"});
}

TEST(ConfiguratorBase, WriteAttributeWritesOnlyAValueThatDiffers) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/can", "0x3\n");
    TestConfigurator configurator((dir.dir() + "dev").c_str());

    CaptureStdout out;
    // Numbers are compared, not texts: "0x3" equals 3, so the file keeps its hexadecimal form.
    // After a real change the value stands there in decimal, as with 4098 below.
    EXPECT_FALSE(configurator.writeAttribute("wakeup-0", "can", 3u));
    EXPECT_EQ(dir.readFile("dev/wakeup-0/can"), "0x3\n");
    EXPECT_TRUE(configurator.writeAttribute("wakeup-0", "can", 4098u));
    EXPECT_EQ(dir.readFile("dev/wakeup-0/can"), "4098\n");
    // This overload takes group and name as one relative path. It reads back the 4098 just
    // written, finds no difference and so adds no log line.
    EXPECT_FALSE(configurator.writeAttribute(std::string("wakeup-0/can"), 4098u));
    EXPECT_EQ(out.lines(),
              Lines{"[INFO] ConfiguratorBase::writeAttribute: wakeup-0/can: currentValue=3, newValue=4098"});
}

TEST(ConfiguratorBase, WriteAttributeNeverWritesAFileItCannotRead) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/lin", "none\n");
    TestConfigurator configurator((dir.dir() + "dev/").c_str());

    CaptureStdout out;
    // Without a current value there is nothing to compare with, so the result is false and no file
    // is created, unlike with writeAttributeFile().
    EXPECT_FALSE(configurator.writeAttribute("wakeup-0", "can", 1u));
    EXPECT_FALSE(dir.exists("dev/wakeup-0/can"));
    EXPECT_FALSE(configurator.writeAttribute("wakeup-0", "lin", 1u));
    EXPECT_EQ(dir.readFile("dev/wakeup-0/lin"), "none\n");
    EXPECT_EQ(out.lines(), (Lines{READ_ERROR + "failed to open " + dir.path("dev/wakeup-0/can"),
                                  READ_ERROR + "failed to read attribute value from " + dir.path("dev/wakeup-0/lin")}));
}

// The result tells that the value differed, not that it reached the file. Callers that count
// changes therefore count this one, and only the error line shows that the old value is still
// there.
TEST(ConfiguratorBase, WriteAttributeCountsAChangeWhoseWriteFails) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/rtc", "1\n");
    // The file can be read but not written by the child below.
    ASSERT_EQ(::chmod(dir.dir().c_str(), 0755), 0);
    // Mode 0444 stops even the owner from writing, but not root. The call below therefore runs in
    // a child without root's rights, for which the directory is opened with 0755 so that it can
    // still reach the file.
    ASSERT_EQ(::chmod(dir.path("dev/wakeup-0/rtc").c_str(), 0444), 0);
    TestConfigurator configurator((dir.dir() + "dev").c_str());

    CaptureStdout out;
    bool changed = inUnprivilegedChild([&] { return configurator.writeAttribute("wakeup-0", "rtc", 0); });
    Lines lines = out.lines();
    EXPECT_TRUE(changed);
    EXPECT_EQ(lines,
              (Lines{"[INFO] ConfiguratorBase::writeAttribute: wakeup-0/rtc: currentValue=1, newValue=0",
                     "[ERROR] ConfiguratorBase::writeAttributeFile() failed to open " + dir.path("dev/wakeup-0/rtc")}));
    EXPECT_EQ(dir.readFile("dev/wakeup-0/rtc"), "1\n");
}

TEST(ConfiguratorBase, AnEmptyGroupNamesAFileInTheDeviceDirectory) {
    TempConfig dir(false);
    dir.writeFile("dev/remote_active", "0\n");
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    CaptureStdout out;
    // The log joins group and name with a slash, so an empty group shows up as "/remote_active".
    // The file is still the one directly below the device directory, not one in the root.
    EXPECT_TRUE(configurator.writeAttribute("", "remote_active", 1));
    EXPECT_EQ(dir.readFile("dev/remote_active"), "1\n");
    EXPECT_EQ(out.lines(),
              Lines{"[INFO] ConfiguratorBase::writeAttribute: /remote_active: currentValue=0, newValue=1"});
}

TEST(ConfiguratorBase, ValuesPrintAsTheStandardOutputPrintsThem) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/most", "0\n");
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    // The flags belong to the whole process. They are put back before the checks, so that a
    // failure message or a later test does not print in this format.
    const std::ios::fmtflags saved = std::cout.flags();
    std::cout << std::boolalpha;
    CaptureStdout out;
    EXPECT_TRUE(configurator.writeAttribute("wakeup-0", "most", true));
    Lines lines = out.lines();
    std::cout.flags(saved);
    EXPECT_EQ(lines,
              Lines{"[INFO] ConfiguratorBase::writeAttribute: wakeup-0/most: currentValue=false, newValue=true"});
    // The format of the standard output has no influence on the file, which gets the digit 1
    // although the log says true.
    EXPECT_EQ(dir.readFile("dev/wakeup-0/most"), "1\n");
}

TEST(ConfiguratorBase, DebugLinesNameEveryPathAndValue) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/lin", "2\n");
    dir.writeFile("dev/wakesrc-0/can", "0x10\n");
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    const std::string base = dir.dir() + "dev/";

    ConfiguratorDebug debug(1);
    CaptureStdout out;
    EXPECT_FALSE(configurator.writeAttribute("wakeup-0", "lin", 2u));
    unsigned int value = 7;
    EXPECT_TRUE(configurator.readAttribute("wakesrc-0", "can", value));
    EXPECT_EQ(value, 16u);
    // The read's debug line is written before the file is read, so it shows 7, the value the
    // caller passed in, and not the 16 that comes back. The write's line appears even though 2
    // equals the stored value and nothing is written.
    EXPECT_EQ(out.lines(),
              (Lines{"[DEBUG] ConfiguratorBase::writeAttribute: attrPath=" + base + "wakeup-0/lin | attrValue=2",
                     "[DEBUG] ConfiguratorBase::readAttribute() attrPath=" + base + "wakesrc-0/can | attrValue=7"}));
}

TEST(ConfiguratorBase, InfoAndDebugLinesAreWrittenWithoutTheLogMutex) {
    TempConfig dir(false);
    dir.writeFile("dev/wakeup-0/can", "1\n");
    dir.writeFile("dev/filters/ids", "5\n");
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    const std::string base = dir.dir() + "dev/";

    ConfiguratorDebug debug(1);
    CaptureStdout out;
    // This thread holds the mutex while another one logs. The calls need a thread of their own,
    // since a lock taken by them here would block the very thread that has to release it.
    std::unique_lock<std::mutex> held(LogUtil::logMutex);
    std::future<void> done = std::async(std::launch::async, [&configurator] {
        configurator.writeAttribute("wakeup-0", "can", 2u);
        unsigned int value = 0;
        configurator.readAttribute("wakeup-0", "can", value);
        const unsigned long long values[] = {1, 2};
        configurator.writeArrayAttribute("filters", "ids", values, 2);
    });
    // The time limit turns a blocked worker into a failed check instead of a test that hangs.
    const bool finished = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The mutex must be free before the wait below, or a worker blocked on it could never end.
    held.unlock();
    done.wait();
    Lines lines = out.lines();
    EXPECT_TRUE(finished);
    EXPECT_EQ(lines, (Lines{"[DEBUG] ConfiguratorBase::writeAttribute: attrPath=" + base + "wakeup-0/can | attrValue=2",
                            "[INFO] ConfiguratorBase::writeAttribute: wakeup-0/can: currentValue=1, newValue=2",
                            "[DEBUG] ConfiguratorBase::readAttribute() attrPath=" + base + "wakeup-0/can | attrValue=0",
                            "[INFO] ConfiguratorBase::writeArrayAttribute: changed: ids: current=\"5\", new=\"1,2\""}));
}

// The current text decides the form of the new one. If it starts with 0x or 0X, each value is
// written with 0x and 16 lowercase digits, so 255 becomes 0x00000000000000ff; otherwise decimal is
// used. Equal lists leave the file untouched, even one without a line end.
TEST(ConfiguratorBase, ArrayWritesKeepTheFileForm) {
    struct Case {
        const char* file;
        std::vector<unsigned long long> values;
        bool changed;
        const char* written;
    };
    const Case cases[] = {
        {"0x0000000000000001\n", {1, 2}, true, "0x0000000000000001,0x0000000000000002\n"},
        {"0X5", {255, 0xFFFFFFFFFFFFFFFFULL}, true, "0x00000000000000ff,0xffffffffffffffff\n"},
        {"5\n", {1, 2}, true, "1,2\n"},
        {"0\n", {18446744073709551615ULL}, true, "18446744073709551615\n"},
        {"7\n", {}, true, "\n"},
        {"1,2\n", {1, 2}, false, "1,2\n"},
        {"0x0000000000000001,0x0000000000000002", {1, 2}, false, "0x0000000000000001,0x0000000000000002"},
    };
    TempConfig dir(false);
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    for (const Case& c : cases) {
        dir.writeFile("dev/filters/ids", c.file);
        CaptureStdout out;
        const unsigned long long none = 0;  // a list of no values still needs a pointer
        const unsigned long long* values = c.values.empty() ? &none : c.values.data();
        EXPECT_EQ(configurator.writeArrayAttribute("filters", "ids", values, c.values.size()), c.changed) << c.file;
        Lines lines = out.lines();
        EXPECT_EQ(dir.readFile("dev/filters/ids"), c.written) << c.file;
        // The log shows the lists without their line end, so both texts are cut there. Where a
        // text has none, find() gives npos and substr() keeps the whole of it.
        std::string current(c.file);
        current = current.substr(0, current.find('\n'));
        std::string written(c.written);
        written = written.substr(0, written.find('\n'));
        EXPECT_EQ(lines, c.changed ? Lines{"[INFO] ConfiguratorBase::writeArrayAttribute: changed: ids: current=\"" +
                                           current + "\", new=\"" + written + "\""}
                                   : Lines{})
            << c.file;
    }
}

TEST(ConfiguratorBase, ArrayWritesRefuseANullListAndAnUnreadableFile) {
    TempConfig dir(false);
    dir.writeFile("dev/filters/empty", "");
    TestConfigurator configurator((dir.dir() + "dev").c_str());
    const unsigned long long values[] = {1};

    CaptureStdout out;
    CaptureStderr err;
    // The type is spelled out because a null pointer offers none to deduce. The file "ids" does
    // not exist, yet no open error is expected: the pointer is refused before the file is touched.
    EXPECT_FALSE(configurator.writeArrayAttribute<unsigned long long>("filters", "ids", nullptr, 1));
    // The file has to offer a first line, from which the form is taken. An empty file gives none
    // and stays empty, whereas in the test above a file with one line accepts even an empty list.
    EXPECT_FALSE(configurator.writeArrayAttribute("filters", "empty", values, 1));
    EXPECT_FALSE(configurator.writeArrayAttribute("filters", "missing", values, 1));
    EXPECT_EQ(err.lines(), (Lines{"[ERROR] ConfiguratorBase::readLine() failed to read attribute values from " +
                                      dir.path("dev/filters/empty"),
                                  "[ERROR] ConfiguratorBase::readLine() failed to open " +
                                      dir.path("dev/filters/missing") + ": No such file or directory"}));
    EXPECT_EQ(out.lines(), Lines{"[ERROR] ConfiguratorBase::writeArrayAttribute() cannot write null pointer into " +
                                 dir.path("dev/filters/ids")});
    EXPECT_EQ(dir.readFile("dev/filters/empty"), "");
    EXPECT_FALSE(dir.exists("dev/filters/missing"));
}

TEST(ConfiguratorBase, NotifyDeviceWritesOneOrMinusOneWithoutALineEnd) {
    TempConfig dir(false);
    TestConfigurator configurator(dir.dir().c_str());
    configurator.notifyDevice(false);
    EXPECT_EQ(dir.readFile("update_config"), "-1");
    // The second notification replaces the first; appended, the file would read "-11".
    configurator.notifyDevice(true);
    EXPECT_EQ(dir.readFile("update_config"), "1");

    TestConfigurator missing((dir.dir() + "gone").c_str());
    CaptureStderr err;
    missing.notifyDevice(true);
    EXPECT_EQ(err.lines(), Lines{"[ERROR] ConfiguratorBase::notifyDevice() failed to open " + dir.path("gone/") +
                                 "update_config: No such file or directory"});
}

TEST(ConfiguratorBase, ReadLineGivesTheFirstLine) {
    TempConfig dir(false);
    dir.writeFile("two", "first line\nsecond\n");
    dir.writeFile("unended", "1,2");
    dir.writeFile("empty", "");
    std::string line = "old";
    EXPECT_TRUE(ConfiguratorBase::readLine(dir.path("two"), line));
    EXPECT_EQ(line, "first line");
    EXPECT_TRUE(ConfiguratorBase::readLine(dir.path("unended"), line));
    EXPECT_EQ(line, "1,2");

    CaptureStderr err;
    // A failed read of an empty file clears the string, so a caller cannot go on with the line of
    // an earlier file. A missing line end, as in "1,2", is no failure.
    EXPECT_FALSE(ConfiguratorBase::readLine(dir.path("empty"), line));
    EXPECT_EQ(line, "");
    EXPECT_EQ(err.lines(),
              Lines{"[ERROR] ConfiguratorBase::readLine() failed to read attribute values from " + dir.path("empty")});
}

TEST(ConfiguratorBase, CloneConfigurationCopiesEveryAnnouncement) {
    TesttoolsConfigMessage plain;
    plain.name = "HSCAN01";
    plain.streamId = 4660;
    TesttoolsSerialConfigMessage serial;
    serial.name = "SER1";
    serial.protocol = 3;
    FailingClone failing;
    failing.name = "LOST";
    TesttoolsConfigMessage earlier;

    // The vector starts with a pointer to an object on the stack. cloneConfiguration() has to drop
    // such old entries without deleting them, so freeing earlier copies is left to the caller.
    std::vector<TesttoolsConfigMessage*> target{&earlier};
    CaptureStdout out;
    ConfiguratorBase::cloneConfiguration("MyConfigurator", target, {&plain, &failing, &serial});
    Lines lines = out.lines();

    // The failed copy sits between two good ones and leaves no null entry: the results move up and
    // keep their order.
    ASSERT_EQ(target.size(), 2u);
    EXPECT_NE(target[0], &plain);
    EXPECT_EQ(text(*target[0]), text(plain));
    // The copy is made by the virtual clone(), so the serial message keeps its own type and its
    // protocol, though it is passed as a pointer to the base class.
    ASSERT_NE(dynamic_cast<TesttoolsSerialConfigMessage*>(target[1]), nullptr);
    EXPECT_EQ(text(*target[1]), text(serial));
    EXPECT_EQ(lines, Lines{"[ERROR] MyConfigurator::cloneConfiguration() failed to clone " + text(failing)});
    // The copies belong to the caller. The vector itself still holds the deleted pointers, which
    // the next call clears without using them.
    for (TesttoolsConfigMessage* copy : target) delete copy;

    CaptureStdout unnamed;
    ConfiguratorBase::cloneConfiguration("", target, {&failing});
    EXPECT_EQ(unnamed.lines(), Lines{"[ERROR] ::cloneConfiguration() failed to clone " + text(failing)});
    EXPECT_TRUE(target.empty());
}
