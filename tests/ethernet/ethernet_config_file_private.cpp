// The Ethernet interface file with the fixed directories: a missing or empty instance file is
// replaced by the default copy from /opt/quorvel/etc/. These tests run where /opt and /var/opt
// are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ethernet/EthFileFixture.h"
#include "ethernet/EthernetConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {

// Constructs an EthernetConfigFile while its instance file is absent or has no bytes, then checks
// the log, the parsed object and the file on disk. SetUp registers the class files or skips the
// test. A test puts the default copy or an empty instance in place before it calls read(), because
// the replacement happens while the object is constructed. The messages of that construction are
// then in log, and config.readFile() shows whether the instance was replaced.
class EthernetDefaultCopyTest : public ClassFileTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so nothing is registered and the test body is not
        // run.
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        use(ETHERNET_CLASS);
    }

    // An absent and an empty instance give the same message, so all four tests share it.
    std::string missingLine() const {
        return "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Ethernet.xml") +
               " does not exist or has no size";
    }
};
}  // namespace

TEST_F(EthernetDefaultCopyTest, MissingInstanceIsReadFromTheDefaultCopy) {
    placeDefaultCopy("Ethernet.xml");
    std::unique_ptr<EthernetConfigFile> file = read<EthernetConfigFile>();
    // The whole log is compared, so any further message from reading the copy would fail here.
    EXPECT_EQ(log, (std::vector<std::string>{
                       missingLine(),
                       "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                           FIXED_SCHEMA_DIR + "Ethernet.xml",
                   }));
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(file->configs.size(), 3u);
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
    // The default is copied to the instance path, not just read from its own directory.
    EXPECT_EQ(config.readFile("Ethernet.xml"), TempConfig::readSample("Ethernet.xml"));
}

TEST_F(EthernetDefaultCopyTest, EmptyInstanceIsReplacedByTheDefaultCopy) {
    placeDefaultCopy("Ethernet.xml");
    config.writeFile("Ethernet.xml", "");
    std::unique_ptr<EthernetConfigFile> file = read<EthernetConfigFile>();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], missingLine());
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(file->keepAwakeConfig.groups.size(), 2u);
    EXPECT_EQ(config.readFile("Ethernet.xml"), TempConfig::readSample("Ethernet.xml"));
}

TEST_F(EthernetDefaultCopyTest, MissingInstanceWithoutDefaultCopyGivesTheDefaults) {
    std::unique_ptr<EthernetConfigFile> file = read<EthernetConfigFile>();
    // With three lines or more, log.back() is a different line from log[1]. What is logged between
    // the failed copy and the closing message is left open.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], missingLine());
    EXPECT_EQ(log[1], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default configuration " +
                          FIXED_SCHEMA_DIR + "Ethernet.xml to " + config.path("Ethernet.xml"));
    EXPECT_EQ(log.back(),
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Ethernet.xml\", using defaults");
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->configs.empty());
    EXPECT_TRUE(file->filters.empty());
    EXPECT_TRUE(file->ownMacFiltered.empty());
    EXPECT_TRUE(file->keepAwakeConfig.groups.empty());
    EXPECT_EQ(file->ethInterfaceSetup, EthernetConfigFile::ETH_SETUP_ETH0_ETH1);
    EXPECT_TRUE(file->getTesttoolsConfig().empty());
    EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Ethernet configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(EthernetDefaultCopyTest, EmptyInstanceWithoutDefaultCopyGivesTheDefaults) {
    config.writeFile("Ethernet.xml", "");
    std::unique_ptr<EthernetConfigFile> file = read<EthernetConfigFile>();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], missingLine());
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->configs.empty());
    EXPECT_TRUE(file->getTesttoolsConfig().empty());
    // Nothing is deleted before a copy that could take its place.
    EXPECT_EQ(config.readFile("Ethernet.xml"), "");
}
