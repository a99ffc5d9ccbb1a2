// The utility layer: file helpers, hex dump, stored-password decryption and log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/util/DES.h"
#include "platform/util/FileUtil.h"
#include "platform/util/LogUtil.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// getFileSize

TEST(GetFileSize, SizeFromTheFileStatus) {
    TempConfig dir(false);
    dir.writeFile("five", "12345");
    dir.writeFile("empty", "");
    EXPECT_EQ(getFileSize(dir.path("five")), 5);
    EXPECT_EQ(getFileSize(dir.path("empty")), 0);
    EXPECT_EQ(getFileSize(dir.path("missing")), 0);
    EXPECT_EQ(getFileSize(""), 0);

    // A file that cannot be read still has its size (it must never look empty).
    ASSERT_EQ(::chmod(dir.path("five").c_str(), 0), 0);
    EXPECT_EQ(getFileSize(dir.path("five")), 5);
}

TEST(GetFileSize, FilesBeyondTwoGigabytesOnEveryAbi) {
    TempConfig dir(false);
    const std::string path = dir.path("large");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_LARGEFILE, 0644);
    ASSERT_GE(fd, 0);
    const int64_t size = 3LL * 1024 * 1024 * 1024 + 7;  // sparse
    ASSERT_EQ(::ftruncate64(fd, size), 0) << std::strerror(errno);
    ::close(fd);
    EXPECT_EQ(getFileSize(path), size);
}

// ---------------------------------------------------------------------------------------
// cpFile

TEST(CpFile, CopiesBytesAndModeAndReplacesTheDestination) {
    TempConfig dir(false);
    const std::string content("binary\0data\r\n\xff end", 19);
    dir.writeFile("source", content);
    ASSERT_EQ(::chmod(dir.path("source").c_str(), 0640), 0);
    dir.writeFile("destination", "old and longer content that must go");

    EXPECT_EQ(cpFile(dir.path("source"), dir.path("destination"), false), 0);
    EXPECT_EQ(dir.readFile("destination"), content);
    EXPECT_EQ(modeOf(dir.path("destination")), 0640u);
    EXPECT_EQ(cpFile(dir.path("source"), dir.path("synced"), true), 0);
    EXPECT_EQ(dir.readFile("synced"), content);
    EXPECT_EQ(entries(dir.dir()), (std::vector<std::string>{"destination", "source", "synced"}));
}

TEST(CpFile, CopiesAnEmptyFile) {
    TempConfig dir(false);
    dir.writeFile("source", "");
    EXPECT_EQ(cpFile(dir.path("source"), dir.path("destination"), false), 0);
    EXPECT_TRUE(dir.exists("destination"));
    EXPECT_EQ(dir.readFile("destination"), "");
}

TEST(CpFile, FailsWithoutCreatingOrTouchingTheDestination) {
    TempConfig dir(false);
    dir.writeFile("destination", "kept");
    ASSERT_EQ(::mkdir(dir.path("directory").c_str(), 0755), 0);

    EXPECT_LT(cpFile(dir.path("missing"), dir.path("new"), false), 0);
    EXPECT_FALSE(dir.exists("new"));
    EXPECT_LT(cpFile(dir.path("missing"), dir.path("destination"), false), 0);
    EXPECT_EQ(dir.readFile("destination"), "kept");
    EXPECT_LT(cpFile(dir.path("directory"), dir.path("destination"), false), 0);
    EXPECT_EQ(dir.readFile("destination"), "kept");
    EXPECT_LT(cpFile(dir.path("destination"), dir.path("no/such/dir/file"), false), 0);
    EXPECT_EQ(entries(dir.dir()), (std::vector<std::string>{"destination", "directory"}));
}

TEST(CpFile, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
    TempConfig dir(false);
    dir.writeFile("source", "new");
    dir.writeFile("target", "untouched");
    ASSERT_EQ(::symlink(dir.path("target").c_str(), dir.path("link").c_str()), 0);
    EXPECT_EQ(cpFile(dir.path("source"), dir.path("link"), false), 0);
    EXPECT_EQ(dir.readFile("target"), "untouched");
    EXPECT_EQ(dir.readFile("link"), "new");
    struct stat st {};
    ASSERT_EQ(::lstat(dir.path("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

// ---------------------------------------------------------------------------------------
// Small helpers

TEST(AddTerminatingSlash, AddsOneSlashOnlyWhenMissing) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"/a", "/a/"}, {"/a/", "/a/"}, {"dir", "dir/"}, {"/", "/"}, {"a b", "a b/"},
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        addTerminatingSlash(text);
        EXPECT_EQ(text, c.second) << "\"" << c.first << "\"";
    }
}

TEST(PrintUnknownEnum, WritesTheValueWithoutLineEnd) {
    std::ostringstream out;
    printUnknownEnum(out, 75);
    EXPECT_EQ(out.str(), "unknown value 75");
}

TEST(Hexdump, SixteenBytesPerLineWithOffsetAndPrintableCharacters) {
    std::string data = "ABCDEFGHIJKLMNOP\x01\xff";
    std::ostringstream out;
    hexdump(out, data.data(), data.size(), "[DEBUG] utf8", 16, 0, true);
    EXPECT_EQ(out.str(),
              "[DEBUG] utf8 0000: 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50  ABCDEFGHIJKLMNOP\n"
              "[DEBUG] utf8 0010: 01 ff                                            ..\n");
    out << 255;  // the stream's format is left as it was
    EXPECT_EQ(out.str().substr(out.str().size() - 3), "255");

    std::ostringstream plain;
    hexdump(plain, "AB", 2, "[DEBUG] iso", 4, 0x20, false);
    EXPECT_EQ(plain.str(), "[DEBUG] iso 0020: 41 42      \n");

    std::ostringstream none;
    hexdump(none, "", 0, "[DEBUG] iso", 16, 0, true);
    EXPECT_EQ(none.str(), "");
}

// ---------------------------------------------------------------------------------------
// DES

class DESTest : public ::testing::Test {
protected:
    void TearDown() override { DES::clearKey(); }
};

TEST_F(DESTest, DecryptsSingleDesBlocksWithTheKeySet) {
    // The classic single-DES test vector.
    ASSERT_TRUE(DES::setKey(std::string("\x13\x34\x57\x79\x9B\xBC\xDF\xF1", 8)));
    std::string plain;
    EXPECT_TRUE(DES::decrypt("85E813540F0AB405", plain));
    EXPECT_EQ(plain, std::string("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8));
    EXPECT_TRUE(DES::decrypt("85e813540f0ab405", plain));
    EXPECT_EQ(plain, std::string("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8));

    // Zero padding ends the text; several blocks.
    ASSERT_TRUE(DES::setKey("testkey1"));
    EXPECT_TRUE(DES::decrypt("24DC9C97159B5C41", plain));
    EXPECT_EQ(plain, "secret");
    EXPECT_TRUE(DES::decrypt("C351A87C015E7EEF39C52B8CE9763EED0C4D53E09B42D2A4", plain));
    EXPECT_EQ(plain, "a longer password!");
}

TEST_F(DESTest, WithoutAKeyNothingIsDecrypted) {
    DES::clearKey();
    std::string plain = "stale";
    EXPECT_FALSE(DES::decrypt("24DC9C97159B5C41", plain));
    EXPECT_EQ(plain, "");

    EXPECT_FALSE(DES::setKey("short"));
    plain = "stale";
    EXPECT_FALSE(DES::decrypt("24DC9C97159B5C41", plain));
    EXPECT_EQ(plain, "");
    EXPECT_NE(std::string(DES::keyFilePath()), "");
}

TEST_F(DESTest, TextThatIsNotWholeHexadecimalBlocksIsRefused) {
    ASSERT_TRUE(DES::setKey("testkey1"));
    for (const char* text :
         {"", "24DC9C97159B5C4", "24DC9C97159B5C", "24DC9C97159B5CZZ", "0x24DC9C97159B5C41", "24DC9C97 159B5C41"}) {
        std::string plain = "stale";
        EXPECT_FALSE(DES::decrypt(text, plain)) << text;
        EXPECT_EQ(plain, "") << text;
    }
}

// ---------------------------------------------------------------------------------------
// Log lines

namespace {
// A stream buffer that notes whether the log mutex was held while it was written to.
class MutexProbe : public std::stringbuf {
public:
    bool sawUnlocked = false;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        check();
        return std::stringbuf::xsputn(s, n);
    }
    int_type overflow(int_type c) override {
        check();
        return std::stringbuf::overflow(c);
    }

private:
    void check() {
        if (LogUtil::logMutex.try_lock()) {
            sawUnlocked = true;
            LogUtil::logMutex.unlock();
        }
    }
};

struct LockingPrinter {};
bool printedUnlocked = false;
std::ostream& operator<<(std::ostream& out, const LockingPrinter&) {
    // Printers run while a line is built, without the mutex.
    if (LogUtil::logMutex.try_lock()) {
        printedUnlocked = true;
        LogUtil::logMutex.unlock();
    }
    return out << "printed";
}
}  // namespace

TEST(LogLine, WritesLevelClassMethodAndTextAsOneLine) {
    std::ostringstream out;
    LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile", out) << "text " << 42;
    LogLine(LogLevel::Warning, "CFA", "parse", out) << "w";
    LogLine(LogLevel::Info, "GCF", "print", out) << "i";
    LogLine(LogLevel::Debug, "", "ignored", out) << "StringMapParser: from XML: x";
    EXPECT_EQ(out.str(),
              "[ERROR] ConfigFileBase::readConfigFile() text 42\n"
              "[WARNING] CFA::parse() w\n"
              "[INFO] GCF::print() i\n"
              "[DEBUG] StringMapParser: from XML: x\n");
}

TEST(LogLine, GoesToTheStandardOutputWhileTheMutexIsHeld) {
    {
        CaptureStdout out;
        LogLine(LogLevel::Info, "Cls", "method") << LockingPrinter();
        EXPECT_EQ(out.lines(), std::vector<std::string>{"[INFO] Cls::method() printed"});
    }
    EXPECT_TRUE(printedUnlocked);

    MutexProbe probe;
    std::ostream stream(&probe);
    LogLine(LogLevel::Error, "Cls", "method", stream) << "x";
    EXPECT_FALSE(probe.sawUnlocked);
    EXPECT_EQ(probe.str(), "[ERROR] Cls::method() x\n");
}

TEST(LogLine, PlainFormHasNoClassPrefixAndTakesNoMutex) {
    {
        CaptureStderr err;
        LogLine::plain(LogLevel::Error) << "configuration: " << 7;
        LogLine(LogLevel::Error, "", "", std::cerr) << "same text";
        EXPECT_EQ(err.text(), "[ERROR] configuration: 7\n[ERROR] same text\n");
    }
    MutexProbe probe;
    std::ostream stream(&probe);
    LogLine::plain(LogLevel::Debug, stream) << "x";
    EXPECT_TRUE(probe.sawUnlocked);
    EXPECT_EQ(probe.str(), "[DEBUG] x\n");
}

TEST(LogUtil, PrintErrorWritesTheSystemErrorText) {
    CaptureStderr err;
    LogUtil::printError(ENOENT);
    EXPECT_EQ(err.text(), "No such file or directory\n");
}
