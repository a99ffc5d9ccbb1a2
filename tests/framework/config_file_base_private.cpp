// Reading with the fixed directories: the default copy of a missing or empty instance file
// from /opt/quorvel/etc/, and reading without any directory override. These tests run where
// /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/HangGuard.h"
#include "support/LoopbackListener.h"
#include "support/OutputCapture.h"
#include "support/PrivateDirs.h"

namespace {
// The entries of dir whose names start with prefix.
std::vector<std::string> entriesNaming(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* entry = ::readdir(d)) {
            std::string name = entry->d_name;
            // rfind() with start position 0 tests for a prefix only. The second form also finds
            // hidden names, so the prefix "Test.xml" matches "Test.xml.new" as well as
            // ".Test.xml.tmp", whichever way a leftover of a copy is named.
            if (name.rfind(prefix, 0) == 0 || name.rfind("." + prefix, 0) == 0) names.push_back(name);
        }
        ::closedir(d);
    }
    // A directory that cannot be opened gives an empty list, the same answer as one without a
    // match.
    return names;
}

// Puts the schema, the index files and both overrides in one temporary directory, while the
// default copy is looked up in the fixed schema directory. No instance file is written here, so a
// test that does nothing more starts with a missing Test.xml.
class DefaultCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() also keeps the test body from running, so no test writes below /opt or
        // /var/opt unless those mounts are private.
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        addTestClass(config);
        config.setOverrides();
        // Fetched before a test starts to capture stdout, so whatever this call prints stays out
        // of the logs that the tests compare line by line.
        ConfigFileAdmin::getInstance();
    }
    TempConfig config;
};
}  // namespace

TEST_F(DefaultCopyTest, MissingInstanceIsReplacedByTheDefaultCopy) {
    const std::string text = testInstance("<name>from the default copy</name>");
    writeAt(FIXED_SCHEMA_DIR + "Test.xml", text);
    CaptureStdout out;
    // The constructor does the whole read, so the copy, the log lines and the parsed fields all
    // exist once this line is done. The capture has to be declared before it.
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                           " does not exist or has no size",
                       "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                           FIXED_SCHEMA_DIR + "Test.xml",
                   }));
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "from the default copy");
    // The default copy is put in place on disk, byte for byte, and not just parsed from the fixed
    // directory.
    EXPECT_EQ(config.readFile("Test.xml"), text);
    EXPECT_EQ(*file.fileLines, splitLines(text));
}

TEST_F(DefaultCopyTest, EmptyInstanceIsReplacedByTheDefaultCopy) {
    const std::string text = testInstance("<name>replaced</name>");
    writeAt(FIXED_SCHEMA_DIR + "Test.xml", text);
    // A file of zero bytes takes the same path as a missing one, down to the wording "does not
    // exist or has no size".
    config.writeFile("Test.xml", "");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    // Stops the test when the count is wrong, because the next line indexes into the log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                          " does not exist or has no size");
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "replaced");
    EXPECT_EQ(config.readFile("Test.xml"), text);
}

TEST_F(DefaultCopyTest, MissingInstanceWithoutDefaultCopyIsInvalid) {
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    // Without a source for the copy the read still goes on: the missing file, the failed copy, the
    // parser's complaint and the fallback to defaults each give one line, in this order.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Test.xml") +
                          " does not exist or has no size");
    EXPECT_EQ(log[1], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default configuration " +
                          FIXED_SCHEMA_DIR + "Test.xml to " + config.path("Test.xml"));
    // Only the start of the line is compared; the reason that follows it is left open.
    EXPECT_EQ(log[2].rfind("[ERROR] ConfigFileBase::error() parsing XML configuration: ", 0), 0u) << log[2];
    EXPECT_EQ(log[3],
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults");
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(file.setDefaultsCalls, 1);
    EXPECT_EQ(*file.fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    // A failed copy must not leave an empty Test.xml behind, which the next start would find in
    // place of the missing file.
    EXPECT_FALSE(config.exists("Test.xml"));
}

TEST_F(DefaultCopyTest, FailedCopyLeavesNothingBehind) {
    // A default "copy" that cannot be read (here a directory) fails without leaving a
    // partial or temporary file in the instance directory.
    ASSERT_EQ(::mkdir((FIXED_SCHEMA_DIR + "Test.xml").c_str(), 0755), 0);
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    // Only the second line matters here, so the number of lines after it is left open.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default configuration " +
                          FIXED_SCHEMA_DIR + "Test.xml to " + config.path("Test.xml"));
    std::vector<std::string> left = entriesNaming(config.dir(), "Test.xml");
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(left.empty()) << left.front();
}

namespace {
// What is at path, without following a link: "file: " and its text, "link: " and its
// target, or the kind of a special file.
std::string whatIsAt(const std::string& path) {
    // lstat() describes a link itself and not its target, so a link to /dev/null is told apart
    // from a device node.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISREG(st.st_mode)) return "file: " + readAt(path);
    if (S_ISLNK(st.st_mode)) {
        char target[4096] = {};
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        // readlink() writes no terminating zero and returns -1 on failure, so the length comes
        // from n, and a failure gives an empty target.
        return "link: " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISDIR(st.st_mode)) return "directory";
    if (S_ISCHR(st.st_mode)) return "device";
    return "other";
}
}  // namespace

// Runs one read for each kind of thing that can be at the instance path. Only "nothing" and the
// empty file may turn into the default text; a link, FIFO, directory or device has to be still
// there afterwards, with the class on its defaults.
TEST_F(DefaultCopyTest, OnlyNothingOrAnEmptyFileIsReplacedByTheDefaultCopy) {
    const std::string defaults = testInstance("<name>default</name>");
    const std::string own = testInstance("<name>own</name>");
    writeAt(FIXED_SCHEMA_DIR + "Test.xml", defaults);
    const std::string path = config.path("Test.xml");
    const std::string unmounted = config.path("medium/Test.xml");
    // A device node where this machine allows one, else a link to one.
    auto device = [&path] {
        // Creating a device node needs privileges that a test run may lack. The link leads to the
        // same kind of target, so the expected reason, "character device", holds for both ways.
        return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0 || ::symlink("/dev/null", path.c_str()) == 0;
    };
    struct stat probe {};
    // Finds out beforehand which of the two ways the device case will take, since the text
    // expected afterwards differs: "device" for a node, "link: /dev/null" for the link.
    const bool deviceNode = ::mknod(config.path("probe").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0 &&
                            ::lstat(config.path("probe").c_str(), &probe) == 0 && S_ISCHR(probe.st_mode);
    ::unlink(config.path("probe").c_str());
    struct Case {
        const char* what;
        std::function<bool()> make;
        bool valid;
        std::string name;    // the name read
        std::string reason;  // why the read failed, in its error line
        std::string after;   // what is at the path afterwards
    };
    // The lambdas hold references to the locals above and run later, inside the loop, once the
    // path has been cleared. Those using the comma operator write the file first and then return
    // true.
    const Case cases[] = {
        {"regular file", [&] { return config.writeFile("Test.xml", own), true; }, true, "own", "", "file: " + own},
        {"empty file", [&] { return config.writeFile("Test.xml", ""), true; }, true, "default", "",
         "file: " + defaults},
        {"nothing", [] { return true; }, true, "default", "", "file: " + defaults},
        {"dangling link", [&] { return ::symlink(unmounted.c_str(), path.c_str()) == 0; }, false,
         TestConfigFile::DEF_NAME, "dangling symbolic link", "link: " + unmounted},
        {"link loop", [&] { return ::symlink("Test.xml", path.c_str()) == 0; }, false, TestConfigFile::DEF_NAME,
         std::strerror(ELOOP), "link: Test.xml"},
        {"FIFO", [&] { return ::mkfifo(path.c_str(), 0644) == 0; }, false, TestConfigFile::DEF_NAME,
         "not a regular file (FIFO)", "FIFO"},
        {"directory", [&] { return ::mkdir(path.c_str(), 0755) == 0; }, false, TestConfigFile::DEF_NAME,
         "not a regular file (directory)", "directory"},
        {"device", device, false, TestConfigFile::DEF_NAME, "not a regular file (character device)",
         deviceNode ? "device" : "link: /dev/null"},
    };
    // Each round first clears what the last one left: unlink() removes anything but a directory,
    // rmdir() an empty directory, and the call that does not fit simply fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(path.c_str());
        ::rmdir(path.c_str());
        ASSERT_TRUE(c.make()) << std::strerror(errno);
        std::vector<std::string> log;
        std::unique_ptr<TestConfigFile> file;
        {
            // Opening a FIFO for reading normally blocks until a writer appears, so a read that
            // opens it that way would stall the whole test run.
            HangGuard guard;
            CaptureStdout out;
            file = std::make_unique<TestConfigFile>();
            log = out.lines();
        }
        EXPECT_EQ(file->valid, c.valid);
        EXPECT_EQ(file->name, c.name);
        EXPECT_EQ(whatIsAt(path), c.after);
        // The valid cases are left out because the empty and the missing file log lines of their
        // own, which the tests above compare.
        if (!c.valid) {
            EXPECT_EQ(log, (std::vector<std::string>{
                               "[ERROR] ConfigFileBase::error() parsing XML configuration: cannot read the file: " +
                                   c.reason + " in file " + path + " at line: 0",
                               "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", "
                               "using defaults"}));
        }
        // The leading dot leaves out Test.xml itself, which is at the path after every case, and
        // looks only for hidden leftovers.
        std::vector<std::string> left = entriesNaming(config.dir(), ".Test.xml");
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

TEST(FixedDirectories, WithoutOverridesEverythingComesFromTheDefaultDirectories) {
    if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    for (const char* name : {"Configuration.xsd", "Globals.xsd", "CANTypes.xsd"}) {
        writeAt(FIXED_SCHEMA_DIR + name, TempConfig::readSample(name));
    }
    writeAt(FIXED_SCHEMA_DIR + "Test.xsd", testSchema());
    // The record names no directories and no override is set, so both the schema and the instance
    // have to be found in the fixed directories.
    writeAt(FIXED_SCHEMA_DIR + "DeviceConfiguration.xml",
            "<Configuration xmlns=\"urn:quorvel:configuration\"><ConfigurationFile><schema>Test.xsd</schema>"
            "<instance>Test.xml</instance><configurationClass>GPS</configurationClass></ConfigurationFile>"
            "</Configuration>\n");
    writeAt(FIXED_SCHEMA_DIR + "FirmwareConfiguration.xml", "<Configuration xmlns=\"urn:quorvel:configuration\"/>\n");
    writeAt(FIXED_INSTANCE_DIR + "Test.xml", testInstance("<name>installed</name>"));

    // Everything the read needs has to be written by now, because the constructor looks the class
    // up in the registry and parses at once.
    TestConfigFile file;
    EXPECT_TRUE(ConfigFileAdmin::getInstance().valid);
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "installed");
    EXPECT_EQ(file.xmlFilePath, FIXED_INSTANCE_DIR + "Test.xml");
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    // The location is a list of pairs, namespace then document, with the class schema first and
    // the two common schemas after it.
    EXPECT_EQ(file.schemaLocation(), ns + " " + FIXED_SCHEMA_DIR + "Test.xsd " + ns + " " + FIXED_SCHEMA_DIR +
                                         "Globals.xsd " + ns + " " + FIXED_SCHEMA_DIR + "CANTypes.xsd");
    // Default copies are taken from the schema directory; none is there, so the name can only come
    // from the installed instance.
    EXPECT_FALSE(existsAt(FIXED_SCHEMA_DIR + "Test.xml"));
    EXPECT_EQ(readAt(FIXED_INSTANCE_DIR + "Test.xml"), testInstance("<name>installed</name>"));
}

TEST(FixedDirectories, InstanceDirectoryThatLooksLikeAUrlIsTakenAsALocalPath) {
    if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    LoopbackListener server;
    TempConfig config;
    addTestClass(config, server.url("/"));
    // Only the schema override is set. The empty instance override lets the record's directory,
    // here an address of the local listener, take effect.
    config.setOverrides(config.dir(), "");
    CaptureStderr err;
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    err.text();
    // The directory is joined with the file name like any other path, without being interpreted.
    EXPECT_EQ(file.xmlFilePath, server.url("/Test.xml"));
    EXPECT_FALSE(file.valid);
    // The listener would count a connection if the parser treated the path as an address and
    // fetched it.
    EXPECT_EQ(server.connections(), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults");
}
