// The utility layer: file helpers, hex dump, stored-password decryption and log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
#include "support/HangGuard.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
// Tests the helpers that touch files, decrypt text and write log lines, mostly through their
// effects on a temporary directory or a captured stream. File tests set up a TempConfig, call the
// helper and compare content, mode or directory listing, so a leftover temporary file shows as an
// extra entry. The DES key is shared by the whole process: a test sets or loads it before
// decrypting, and the fixture clears it afterwards. The log tests try to lock LogUtil::logMutex to
// find out whether it is held while a line is built or written.
std::vector<std::string> entries(const std::string& dir) {
    return TempConfig::entriesOf(dir);
}

// Gives the permission bits only, and 0 when the path has no status, because st starts zeroed.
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
    // A missing file and an empty one both give 0, so the size alone cannot tell them apart.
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
    // 3221225479 bytes, above the 2147483647 a signed 32-bit offset can hold, where it would turn
    // negative. The file is one hole and takes almost no disk space.
    const int64_t size = 3LL * 1024 * 1024 * 1024 + 7;  // sparse
    ASSERT_EQ(::ftruncate64(fd, size), 0) << std::strerror(errno);
    ::close(fd);
    EXPECT_EQ(getFileSize(path), size);
}

// ---------------------------------------------------------------------------------------
// cpFile

TEST(CpFile, CopiesBytesAndModeAndReplacesTheDestination) {
    TempConfig dir(false);
    // The length is given because the text contains a NUL: 18 characters plus the literal's
    // closing NUL make 19 bytes.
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
    // The new content takes over the name link. Opening that name for writing would have followed
    // it and changed target.
    EXPECT_EQ(cpFile(dir.path("source"), dir.path("link"), false), 0);
    EXPECT_EQ(dir.readFile("target"), "untouched");
    EXPECT_EQ(dir.readFile("link"), "new");
    struct stat st {};
    // lstat() looks at the name itself; stat() would report a regular file even if the link were
    // still there.
    ASSERT_EQ(::lstat(dir.path("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

// ---------------------------------------------------------------------------------------
// readRegularFile, isMissingOrEmptyFile

TEST(ReadRegularFile, ReadsRegularFilesWithinTheLimitAndNothingElse) {
    TempConfig dir(false);
    dir.writeFile("file", "content");
    dir.writeFile("empty", "");
    ASSERT_EQ(::symlink(dir.path("file").c_str(), dir.path("link").c_str()), 0);
    ASSERT_EQ(::symlink(dir.path("nowhere/file").c_str(), dir.path("dangling").c_str()), 0);
    ASSERT_EQ(::symlink("loop", dir.path("loop").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(dir.path("directory").c_str(), 0755), 0);
    struct Case {
        std::string path;
        uint64_t limit;
        FileReadState state;
        std::string bytes;
        std::string reason;
    };
    // The limit is inclusive: content has 7 bytes, so 7 reads it and 6 refuses it. Missing is kept
    // for a path where nothing stands. A dangling link or a path below a plain file is Unreadable,
    // so a caller that creates missing files does not take these for free places.
    const Case cases[] = {
        {dir.path("file"), 100, FileReadState::Read, "content", ""},
        {dir.path("file"), 7, FileReadState::Read, "content", ""},
        {dir.path("file"), 6, FileReadState::Unreadable, "", "larger than 6 bytes"},
        {dir.path("empty"), 100, FileReadState::Read, "", ""},
        {dir.path("link"), 100, FileReadState::Read, "content", ""},
        {dir.path("missing"), 100, FileReadState::Missing, "", std::strerror(ENOENT)},
        {dir.path("nowhere/file"), 100, FileReadState::Missing, "", std::strerror(ENOENT)},
        {dir.path("file/below"), 100, FileReadState::Unreadable, "", std::strerror(ENOTDIR)},
        {dir.path("dangling"), 100, FileReadState::Unreadable, "", "dangling symbolic link"},
        {dir.path("loop"), 100, FileReadState::Unreadable, "", std::strerror(ELOOP)},
        {dir.path("fifo"), 100, FileReadState::Unreadable, "", "not a regular file (FIFO)"},
        {dir.path("directory"), 100, FileReadState::Unreadable, "", "not a regular file (directory)"},
        {"/dev/zero", 100, FileReadState::Unreadable, "", "not a regular file (character device)"},
    };
    // Opening a FIFO without a writer can block, and /dev/zero has no end, so reading before
    // checking the file type would hang the test.
    HangGuard guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Old content in the output must be gone after a refusal too, not only after a successful
        // read.
        std::string bytes = "stale";
        FileRead read = readRegularFile(c.path, c.limit, bytes);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.ok(), c.state == FileReadState::Read);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(read.reason, c.reason);
    }
}

TEST(IsMissingOrEmptyFile, OnlyNothingOrAnEmptyRegularFileOfItsOwn) {
    TempConfig dir(false);
    dir.writeFile("file", "x");
    dir.writeFile("empty", "");
    ASSERT_EQ(::symlink(dir.path("empty").c_str(), dir.path("link-to-empty").c_str()), 0);
    ASSERT_EQ(::symlink(dir.path("nowhere").c_str(), dir.path("dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0644), 0);
    // The question is about the name itself. link-to-empty leads to an empty file but is a link,
    // so the answer is no. An empty path names nothing that could be created, unlike missing.
    const std::pair<std::string, bool> cases[] = {
        {dir.path("missing"), true},
        {dir.path("empty"), true},
        {dir.path("file"), false},
        {dir.path("link-to-empty"), false},
        {dir.path("dangling"), false},
        {dir.path("fifo"), false},
        {dir.dir(), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isMissingOrEmptyFile(c.first), c.second) << c.first;
}

// ---------------------------------------------------------------------------------------
// replaceFile

TEST(ReplaceFile, WritesATemporaryFileOfTheKnownPatternBesideTheTarget) {
    TempConfig dir(false);
    std::vector<std::string> during;
    ReplaceOptions options;
    options.mode = 0640;
    options.syncToDisk = true;
    // The callback runs while the temporary file exists and the target does not yet carry the new
    // content, so the listing taken inside it is what another process would see at that moment.
    ReplaceResult result = replaceFile(dir.path("Analog.xml"), options, [&](int fd) {
        during = entries(dir.dir());
        return ::write(fd, "new", 3) == 3;
    });
    EXPECT_TRUE(result.ok());
    ASSERT_EQ(during.size(), 1u);
    const std::string prefix = std::string(".Analog.xml") + TEMP_FILE_MARK;
    EXPECT_EQ(during[0].compare(0, prefix.size(), prefix), 0) << during[0];
    EXPECT_EQ(during[0].size(), prefix.size() + 6);
    EXPECT_EQ(result.temporaryPath, dir.path(during[0]));
    EXPECT_EQ(result.target, dir.path("Analog.xml"));
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{"Analog.xml"});
    EXPECT_EQ(dir.readFile("Analog.xml"), "new");
    EXPECT_EQ(modeOf(dir.path("Analog.xml")), 0640u);
}

TEST(ReplaceFile, NothingChangesWhenTheTargetMayNoLongerBeReplacedOrTheWriteFails) {
    TempConfig dir(false);
    dir.writeFile("target", "");
    auto write = [](int fd) { return ::write(fd, "copy", 4) == 4; };
    // A writer fills the empty target while the copy is made: its update stays.
    ReplaceResult refused = replaceFile(dir.path("target"), ReplaceOptions(), write, [&] {
        dir.writeFile("target", "update");
        return isMissingOrEmptyFile(dir.path("target"));
    });
    EXPECT_EQ(refused.step, ReplaceResult::NotReplaceable);
    EXPECT_EQ(dir.readFile("target"), "update");
    ReplaceResult notWritten = replaceFile(dir.path("target"), ReplaceOptions(), [](int) { return false; });
    EXPECT_EQ(notWritten.step, ReplaceResult::NotWritten);
    EXPECT_EQ(dir.readFile("target"), "update");
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{"target"});
    // cpFile() takes the same kind of check and turns its refusal into -1.
    EXPECT_EQ(cpFile(dir.path("target"), dir.path("copy"), true, [] { return false; }), -1);
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{"target"});
}

TEST(ReplaceFile, ATemporaryFileThatCannotBeMadeIsNamedByItsTemplate) {
    TempConfig dir(false);
    // The temporary name is 14 characters longer than the target's: beyond the longest name.
    const std::string name(250, 'n');
    dir.writeFile(name, "kept");
    ReplaceResult result = replaceFile(dir.path(name), ReplaceOptions(), [](int) { return true; });
    EXPECT_EQ(result.step, ReplaceResult::NotCreated);
    // With no file made there is no real name to report, so the result keeps the template with its
    // XXXXXX.
    EXPECT_EQ(result.temporaryPath, dir.path("." + name + TEMP_FILE_MARK + "XXXXXX"));
    EXPECT_EQ(dir.readFile(name), "kept");
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{name});
    EXPECT_EQ(replaceFile(dir.path("no/such/dir/file"), ReplaceOptions(), [](int) { return true; }).step,
              ReplaceResult::NotCreated);
}

TEST(ReplaceFile, FollowingLinksReplacesTheFileTheyLeadToWithItsModeAndOwner) {
    TempConfig dir(false);
    ASSERT_EQ(::mkdir(dir.path("real").c_str(), 0755), 0);
    dir.writeFile("real/target", "old");
    // 0604 differs from the 0600 in the options, so the final mode tells which of the two was
    // used.
    ASSERT_EQ(::chmod(dir.path("real/target").c_str(), 0604), 0);
    ASSERT_EQ(::symlink("real/target", dir.path("hop").c_str()), 0);
    // link leads to hop by an absolute path, and hop to real/target by a relative one that counts
    // from hop's own directory, not the working directory.
    ASSERT_EQ(::symlink(dir.path("hop").c_str(), dir.path("link").c_str()), 0);
    // A different owner can only be given by a privileged process.
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(dir.path("real/target").c_str(), 4321, 4322), 0);
    }
    std::vector<std::string> during;
    ReplaceOptions options;
    options.mode = 0600;
    options.followLinks = true;
    options.keepModeAndOwner = true;
    options.syncToDisk = true;
    ReplaceResult result = replaceFile(dir.path("link"), options, [&](int fd) {
        // The temporary file has to be in real, beside the file it will replace, because a rename
        // works only within one file system. The listing then holds two names, target and the
        // temporary one.
        during = entries(dir.path("real"));
        return ::write(fd, "new", 3) == 3;
    });
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.target, dir.path("real/target"));
    EXPECT_EQ(during.size(), 2u);
    EXPECT_EQ(entries(dir.path("real")), std::vector<std::string>{"target"});
    EXPECT_EQ(entries(dir.dir()), (std::vector<std::string>{"hop", "link", "real"}));
    EXPECT_EQ(dir.readFile("link"), "new");
    struct stat st {};
    // The link itself must survive, as only the file at the end of the chain is exchanged.
    ASSERT_EQ(::lstat(dir.path("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(dir.path("real/target").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (privileged) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
    // Without a file to take them from, the given mode.
    EXPECT_TRUE(replaceFile(dir.path("fresh"), options, [](int) { return true; }).ok());
    EXPECT_EQ(modeOf(dir.path("fresh")), 0600u);
}

// ---------------------------------------------------------------------------------------
// Small helpers

TEST(AddTerminatingSlash, AddsOneSlashOnlyWhenMissing) {
    // An empty text stays empty, since a slash added to it would name the root directory.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"/a", "/a/"}, {"/a/", "/a/"}, {"dir", "dir/"}, {"/", "/"}, {"a b", "a b/"},
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        addTerminatingSlash(text);
        EXPECT_EQ(text, c.second) << "\"" << c.first << "\"";
    }
}

TEST(AbsolutePath, RelativePathsAreTakenFromTheWorkingDirectory) {
    char* cwd = ::getcwd(nullptr, 0);
    ASSERT_NE(cwd, nullptr);
    // In the root directory the path already ends in a slash, and a second one would make the
    // expected text wrong.
    const std::string base = std::string(cwd) + (std::string(cwd) == "/" ? "" : "/");
    std::free(cwd);
    EXPECT_EQ(absolutePath(""), "");
    EXPECT_EQ(absolutePath("/data/etc"), "/data/etc");
    EXPECT_EQ(absolutePath("etc"), base + "etc");
    EXPECT_EQ(absolutePath("etc/sub dir/"), base + "etc/sub dir/");
}

TEST(PrintUnknownEnum, WritesTheValueWithoutLineEnd) {
    std::ostringstream out;
    printUnknownEnum(out, 75);
    EXPECT_EQ(out.str(), "unknown value 75");
}

TEST(Hexdump, SixteenBytesPerLineWithOffsetAndPrintableCharacters) {
    std::string data = "ABCDEFGHIJKLMNOP\x01\xff";
    std::ostringstream out;
    // 18 bytes at 16 a line give a full line at offset 0000 and two bytes at 0010, which is 16 in
    // hexadecimal. Each absent byte is filled with three spaces, 14 * 3 = 42 here, to keep the
    // text column in place.
    hexdump(out, data.data(), data.size(), "[DEBUG] utf8", 16, 0, true);
    EXPECT_EQ(out.str(),
              "[DEBUG] utf8 0000: 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50  ABCDEFGHIJKLMNOP\n"
              "[DEBUG] utf8 0010: 01 ff                                            ..\n");
    out << 255;  // the stream's format is left as it was
    EXPECT_EQ(out.str().substr(out.str().size() - 3), "255");

    std::ostringstream plain;
    // The offset starts at 0x20 instead of 0. Without the text column the short line is still
    // padded: two absent bytes give six spaces.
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
    // The key outlives a test, so one left behind could make a later test decrypt where it expects
    // a refusal.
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
    // Sixteen digits are one block of 8 bytes: the six letters of secret and two zero bytes, which
    // are cut off.
    EXPECT_TRUE(DES::decrypt("24DC9C97159B5C41", plain));
    EXPECT_EQ(plain, "secret");
    // 48 digits, three blocks, 24 bytes: 18 characters of text and six of padding.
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

TEST_F(DESTest, KeyFileHoldsTheKeyAsSixteenHexadecimalDigits) {
    TempConfig dir(false);
    // "testkey1" in hexadecimal, with a line end.
    dir.writeFile("des.key", "746573746b657931\n");
    dir.writeFile("short.key", "746573746b6579\n");
    DES::clearKey();
    EXPECT_FALSE(DES::loadKeyFile(dir.path("short.key")));
    EXPECT_FALSE(DES::loadKeyFile(dir.path("missing.key")));
    std::string plain;
    EXPECT_FALSE(DES::decrypt("24DC9C97159B5C41", plain));
    ASSERT_TRUE(DES::loadKeyFile(dir.path("des.key")));
    EXPECT_TRUE(DES::decrypt("24DC9C97159B5C41", plain));
    EXPECT_EQ(plain, "secret");
}

TEST_F(DESTest, KeyFileThatIsNotARegularFileWithinItsSizeIsNotRead) {
    TempConfig dir(false);
    ASSERT_EQ(::mkfifo(dir.path("fifo.key").c_str(), 0600), 0);
    // 16 digits plus MAX_KEY_FILE_SIZE spaces is 16 bytes over the limit. The second version below
    // has exactly MAX_KEY_FILE_SIZE bytes and loads, so the limit is inclusive and the spaces
    // behind the key are ignored.
    dir.writeFile("large.key", "746573746b657931" + std::string(DES::MAX_KEY_FILE_SIZE, ' '));
    DES::clearKey();
    {
        // Neither a FIFO without a writer nor an endless device holds the caller up.
        HangGuard guard;
        EXPECT_FALSE(DES::loadKeyFile(dir.path("fifo.key")));
        EXPECT_FALSE(DES::loadKeyFile("/dev/zero"));
    }
    EXPECT_FALSE(DES::loadKeyFile(dir.path("large.key")));
    dir.writeFile("large.key", "746573746b657931" + std::string(DES::MAX_KEY_FILE_SIZE - 16, ' '));
    EXPECT_TRUE(DES::loadKeyFile(dir.path("large.key")));
}

TEST_F(DESTest, TextThatIsNotWholeHexadecimalBlocksIsRefused) {
    ASSERT_TRUE(DES::setKey("testkey1"));
    // Nothing, 15 digits, 14 digits, two letters that are no digits, a 0x prefix and a space
    // inside: the output is emptied for each and no partial result is given.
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
    // Once set it stays set, so a single write without the mutex is enough to be seen.
    bool sawUnlocked = false;

protected:
    // A stream can hand over text in bulk through xsputn() or character by character, which
    // reaches overflow() when the buffer is full, so both are watched.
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
    // The line is finished when the temporary object is destroyed at the end of the statement;
    // that is where the line end comes from.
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

TEST(LogLine, AnEmptyClassNameKeepsItsSeparator) {
    std::ostringstream out;
    // emptyClass() differs from passing an empty class name: it keeps :: and the method.
    LogLine::emptyClass(LogLevel::Error, "parse", out) << "Read unknown mode: " << 7;
    LogLine::emptyClass(LogLevel::Warning, "endElement", out) << "a\nb";
    EXPECT_EQ(out.str(), "[ERROR] ::parse() Read unknown mode: 7\n[WARNING] ::endElement() a\\nb\n");
    CaptureStdout stdoutLines;
    LogLine::emptyClass(LogLevel::Info, "print") << "to the standard output";
    EXPECT_EQ(stdoutLines.text(), "[INFO] ::print() to the standard output\n");
}

TEST(LogLine, ControlCharactersOfTheTextAreEscaped) {
    std::ostringstream out;
    // A line end in the text would otherwise start a second line that looks like an entry of its
    // own. Line ends, returns, escape, delete and NUL become visible codes, while the tab and the
    // UTF-8 bytes c3 a4 pass unchanged. The NUL goes in as a std::string of length 1, because a
    // plain literal would end before it.
    LogLine(LogLevel::Error, "Cls", "method", out)
        << "value: a\n[ERROR] forged\r\x1b[2K\x7f" << std::string("\0", 1) << "\tend \xc3\xa4";
    EXPECT_EQ(out.str(), "[ERROR] Cls::method() value: a\\n[ERROR] forged\\r\\x1b[2K\\x7f\\x00\tend \xc3\xa4\n");
}

TEST(LogLine, AnEntryOfSeveralLinesKeepsItsLineEnds) {
    CaptureStdout out;
    // Only the line ends are spared; the return and the escape character are still written as
    // codes. The text brings its own last line end and the entry adds another, hence the two at
    // the end.
    LogLine(LogLevel::Debug, "Cls", "Cls").keepLineEnds() << "[INFO] first\n[INFO] second\r\x1b\n";
    EXPECT_EQ(out.text(), "[DEBUG] Cls::Cls() [INFO] first\n[INFO] second\\r\\x1b\n\n");
}

TEST(LogLine, GoesToTheStandardOutputWhileTheMutexIsHeld) {
    {
        CaptureStdout out;
        // The printer runs during the insertion. If the mutex were already held then, a printer
        // that logs a line itself could wait for ever.
        LogLine(LogLevel::Info, "Cls", "method") << LockingPrinter();
        EXPECT_EQ(out.lines(), std::vector<std::string>{"[INFO] Cls::method() printed"});
    }
    EXPECT_TRUE(printedUnlocked);

    MutexProbe probe;
    std::ostream stream(&probe);
    LogLine(LogLevel::Error, "Cls", "method", stream) << "x";
    // The finished text must reach the stream with the mutex held, so lines of several threads do
    // not mix.
    EXPECT_FALSE(probe.sawUnlocked);
    EXPECT_EQ(probe.str(), "[ERROR] Cls::method() x\n");
}

TEST(LogLine, SystemErrorFormEndsWithTheErrorTextOnTheStandardError) {
    CaptureStdout out;
    CaptureStderr err;
    LogLine(LogLevel::Error, "ConfiguratorBase", "readLine", SystemError{ENOENT}) << "failed to open "
                                                                                  << "/x";
    // Error number 0 adds nothing, neither a colon nor a text for success.
    LogLine(LogLevel::Error, "ConfiguratorBase", "readLine", SystemError{0}) << "failed to read";
    EXPECT_EQ(err.text(),
              "[ERROR] ConfiguratorBase::readLine() failed to open /x: No such file or directory\n"
              "[ERROR] ConfiguratorBase::readLine() failed to read\n");
    EXPECT_EQ(out.text(), "");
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
    // The probe could take the mutex, so plain() writes without it, and its lines may mix with
    // those of other threads.
    EXPECT_TRUE(probe.sawUnlocked);
    EXPECT_EQ(probe.str(), "[DEBUG] x\n");
}

TEST(LogUtil, PrintErrorWritesTheSystemErrorText) {
    CaptureStderr err;
    LogUtil::printError(ENOENT);
    EXPECT_EQ(err.text(), "No such file or directory\n");
}
