// The network rewrite of the general settings file: the replaced lines, every other byte
// kept, the values written as XML text, the file read back, and the failures, after each of
// which the stored file is as it was and no temporary file is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/util/FileUtil.h"
#include "settings/GeneralFileFixture.h"
#include "support/HangGuard.h"

namespace {
using NetworkConfiguration = GeneralConfigFile::NetworkConfiguration;

const std::string WRITE_ERROR = "[ERROR] cannot write network configuration to XML file, ";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::string::size_type at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

class GeneralRewriteTest : public GeneralFileTest {
protected:
    // Reads the sample file; the object's instance path is then set.
    std::unique_ptr<GeneralConfigFile> readSample() {
        writeSample();
        auto file = readFile();
        EXPECT_TRUE(file->valid);
        return file;
    }
    // What the instance directory holds besides the index files and schemas.
    std::vector<std::string> instanceDirectory() const {
        std::vector<std::string> names;
        for (const std::string& name : TempConfig::entriesOf(config.dir())) {
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".xsd") != 0) names.push_back(name);
        }
        names.erase(std::remove(names.begin(), names.end(), "DeviceConfiguration.xml"), names.end());
        names.erase(std::remove(names.begin(), names.end(), "FirmwareConfiguration.xml"), names.end());
        return names;
    }
};
}  // namespace

TEST_F(GeneralRewriteTest, TheSampleGetsItsNewNetworkLinesAndReadsBackValid) {
    auto file = readSample();
    const NetworkConfiguration wanted = network("10.1.2.3", "255.0.0.0", DHCP_CLIENT, false, "10.1.0.1");
    EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{});
    EXPECT_EQ(file->networkConfig, wanted);

    std::string expected = TempConfig::readSample("General.xml");
    expected = replaced(expected, "        <ip>192.168.10.20</ip>\n", "        <ip>10.1.2.3</ip>\n");
    expected =
        replaced(expected, "        <netmask>255.255.255.0</netmask>\n", "        <netmask>255.0.0.0</netmask>\n");
    expected = replaced(expected, "        <dhcp>off</dhcp>\n", "        <dhcp>client</dhcp>\n");
    EXPECT_EQ(config.readFile("General.xml"), expected);
    EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});

    auto again = readFile();
    EXPECT_TRUE(again->valid);
    EXPECT_EQ(log, std::vector<std::string>{});
    // The ping settings are not written: the file keeps its own.
    EXPECT_EQ(again->networkConfig, network("10.1.2.3", "255.0.0.0", DHCP_CLIENT, true, "192.168.10.1"));
    EXPECT_EQ(again->generalConfig.name, "Test vehicle 07");
}

TEST_F(GeneralRewriteTest, OnlyLinesHoldingTheThreeStartTagsAreReplaced) {
    auto file = readSample();
    const std::string ip = "        <ip>192.168.1.5</ip>\n";
    const std::string netmask = "        <netmask>255.255.0.0</netmask>\n";
    struct Case {
        const char* what;
        std::string stored;
        dhcpMode_t dhcp;
        std::string expected;
    } cases[] = {
        {"an address line", "  <ip>10.0.0.1</ip>  <!-- old -->\n", DHCP_OFF, ip},
        {"another element's tag", "<hostIp>10.0.0.1</hostIp>\n<IP>1</IP>\n<ip >2</ip >\n", DHCP_OFF,
         "<hostIp>10.0.0.1</hostIp>\n<IP>1</IP>\n<ip >2</ip >\n"},
        {"address before DHCP mode", "<dhcp>off</dhcp><ip>1</ip>\n", DHCP_OFF, ip},
        {"netmask before DHCP mode", "<dhcp>off</dhcp><netmask>1</netmask>\n", DHCP_OFF, netmask},
        {"two netmask lines", "<netmask>1</netmask>\n<!-- <netmask>2</netmask> -->\n", DHCP_OFF, netmask + netmask},
        {"DHCP off", "<dhcp>autoconf</dhcp>\n", DHCP_OFF, "        <dhcp>off</dhcp>\n"},
        {"DHCP client", "<dhcp></dhcp>\n", DHCP_CLIENT, "        <dhcp>client</dhcp>\n"},
        {"DHCP server", "x<dhcp>\n", DHCP_SERVER, "        <dhcp>server</dhcp>\n"},
        {"DHCP autoconf", "\t<dhcp>off</dhcp>\n", DHCP_AUTOCONF, "        <dhcp>autoconf</dhcp>\n"},
        {"Windows line ends", "<a>\r\n<ip>1</ip>\r\n\r\n<b/>\r\n", DHCP_OFF, "<a>\r\n" + ip + "\r\n<b/>\r\n"},
        {"no final line end", "<a/>\n<b/>", DHCP_OFF, "<a/>\n<b/>\n"},
        {"empty lines and bytes beyond ASCII", "\n\n<n>\xc3\xa9\xff</n>\n\n", DHCP_OFF, "\n\n<n>\xc3\xa9\xff</n>\n\n"},
        {"empty file", "", DHCP_OFF, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config.writeFile("General.xml", c.stored);
        EXPECT_EQ(rewrite(*file, network("192.168.1.5", "255.255.0.0", c.dhcp)), std::vector<std::string>{});
        EXPECT_EQ(config.readFile("General.xml"), c.expected);
        EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});
    }
}

TEST_F(GeneralRewriteTest, ValuesAreWrittenAsXmlTextAndReadBackAsTheyWere) {
    auto file = readSample();
    const std::string markup = "1.2.3.4</ip><dhcp>off</dhcp><ip>";
    const std::string controls = "a&b\nc\td\re \xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x97";
    EXPECT_EQ(rewrite(*file, network(markup, controls, DHCP_SERVER)), std::vector<std::string>{});
    const std::string text = config.readFile("General.xml");
    EXPECT_NE(text.find("\n        <ip>1.2.3.4&lt;/ip&gt;&lt;dhcp&gt;off&lt;/dhcp&gt;&lt;ip&gt;</ip>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n        <netmask>a&amp;b&#10;c&#9;d&#13;e &#233;&#8364;&#128663;</netmask>\n"),
              std::string::npos)
        << text;
    auto again = readFile();
    ASSERT_TRUE(again->valid);
    EXPECT_EQ(again->networkConfig.ip, markup);
    EXPECT_EQ(again->networkConfig.netmask, controls);
    EXPECT_EQ(again->networkConfig.dhcp, DHCP_SERVER);
}

TEST_F(GeneralRewriteTest, AValueXmlCannotHoldLeavesTheFileAsItWas) {
    auto file = readSample();
    const std::string stored = config.readFile("General.xml");
    const std::pair<NetworkConfiguration, const char*> cases[] = {
        {network(std::string("1.2.3.4\x01", 8), "255.0.0.0", DHCP_OFF), "ip"},
        {network("1.2.3.4", std::string("255\0", 4), DHCP_OFF), "netmask"},
        {network("1.2.3.4", "255.\xff", DHCP_OFF), "netmask"},              // not UTF-8
        {network("1.2.3.4", "\xc0\xae", DHCP_OFF), "netmask"},              // an overlong form
        {network("\xed\xa0\x80", "255.0.0.0", DHCP_OFF), "ip"},             // a surrogate
        {network("\xef\xbf\xbe", "255.0.0.0", DHCP_OFF), "ip"},             // U+FFFE
        {network("1.2.3.4", "255.255.255.\xe2\x82", DHCP_OFF), "netmask"},  // cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.ip + " " + c.first.netmask);
        EXPECT_EQ(rewrite(*file, c.first), std::vector<std::string>{WRITE_ERROR + "the value of " + c.second +
                                                                    " cannot be written as XML text"});
        EXPECT_EQ(file->networkConfig, c.first);
        EXPECT_EQ(config.readFile("General.xml"), stored);
        EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});
    }
}

TEST_F(GeneralRewriteTest, ADhcpModeAboveThreeChangesNothing) {
    auto file = readSample();
    const std::string stored = config.readFile("General.xml");
    const NetworkConfiguration before = file->networkConfig;
    for (uint32_t mode : {4u, 5u, 0xFFFFFFFFu}) {
        EXPECT_EQ(
            rewrite(*file, network("10.0.0.9", "255.0.0.0", dhcpMode_t(mode), true, "x")),
            std::vector<std::string>{"[ERROR] cannot write new network configuration, invalid DHCP configuration"})
            << mode;
        EXPECT_EQ(file->networkConfig, before);
        EXPECT_EQ(config.readFile("General.xml"), stored);
    }
}

TEST_F(GeneralRewriteTest, AStoredFileThatCannotBeOpenedOrReadIsReportedAndNothingIsCreated) {
    auto file = readSample();
    const NetworkConfiguration wanted = network("10.0.0.9", "255.0.0.0", DHCP_OFF, true, "peer");
    const std::string path = file->xmlFilePath;

    ASSERT_EQ(::unlink(path.c_str()), 0);
    EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{WRITE_ERROR + "failed to open " + path});
    EXPECT_EQ(file->networkConfig, wanted);
    EXPECT_EQ(instanceDirectory(), std::vector<std::string>{});

    // Neither waited on nor replaced.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    {
        HangGuard guard;
        EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{WRITE_ERROR + "failed to open " + path});
    }
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{WRITE_ERROR + "failed to open " + path});
    ASSERT_EQ(::rmdir(path.c_str()), 0);

    // A file whose reading fails (this process's memory file fails at its first byte): the
    // read error is no end of the file, and nothing is written anywhere.
    ASSERT_EQ(::symlink("/proc/self/mem", path.c_str()), 0);
    EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{WRITE_ERROR + "failed to read " + path});
    EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});
    char target[64] = {};
    ASSERT_GT(::readlink(path.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), "/proc/self/mem");
}

TEST_F(GeneralRewriteTest, ASymbolicLinkKeepsPointingAtTheChangedFileWithItsModeAndOwner) {
    TempConfig elsewhere(false);
    elsewhere.copySample("General.xml");
    const std::string real = elsewhere.path("General.xml");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(real.c_str(), 2345, 2346), 0);
    }
    ASSERT_EQ(::symlink(real.c_str(), config.path("General.xml").c_str()), 0);
    auto file = readFile();
    ASSERT_TRUE(file->valid);

    EXPECT_EQ(rewrite(*file, network("10.7.7.7", "255.255.255.128", DHCP_OFF)), std::vector<std::string>{});
    struct stat st {};
    ASSERT_EQ(::lstat(config.path("General.xml").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    char target[4096] = {};
    ASSERT_GT(::readlink(config.path("General.xml").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), real);
    EXPECT_NE(elsewhere.readFile("General.xml").find("\n        <ip>10.7.7.7</ip>\n"), std::string::npos);
    EXPECT_EQ(TempConfig::entriesOf(elsewhere.dir()), std::vector<std::string>{"General.xml"});
    EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (privileged) {
        EXPECT_EQ(st.st_uid, 2345u);
        EXPECT_EQ(st.st_gid, 2346u);
    }
    EXPECT_EQ(readFile()->networkConfig.netmask, "255.255.255.128");
}

TEST_F(GeneralRewriteTest, AWriteErrorLeavesTheStoredFileAndNoTemporaryFile) {
    auto file = readSample();
    const std::string stored = config.readFile("General.xml");
    ASSERT_GT(stored.size(), 1024u);
    // Files of this process may not grow beyond 1 KiB for the call: the temporary file's
    // write fails (EFBIG) instead of raising SIGXFSZ.
    struct sigaction ignore {};
    struct sigaction saved {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &saved), 0);
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit before = limit;
    limit.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::vector<std::string> lines = rewrite(*file, network("10.0.0.9", "255.0.0.0", DHCP_OFF));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &saved, nullptr);

    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "[ERROR] GCF::setNetworkConfig() failed to write network configuration to " +
                               config.path(".General.xml") + TEMP_FILE_MARK;
    EXPECT_TRUE(startsWith(lines[0], prefix)) << lines[0];
    EXPECT_EQ(lines[0].size(), prefix.size() + 6);
    EXPECT_EQ(config.readFile("General.xml"), stored);
    EXPECT_EQ(instanceDirectory(), std::vector<std::string>{"General.xml"});
}

namespace {
// The instance file is named so long that the name of its temporary file is too long.
const std::string LONG_NAME = std::string(238, 'g') + "General.xml";
const ClassFiles LONG_NAMED_GENERAL{"GENERAL", "General.xsd", LONG_NAME.c_str(), "GeneralConfiguration",
                                    TempConfig::Firmware};

class GeneralLongNameTest : public ClassFileTest {
protected:
    void SetUp() override { ASSERT_EQ(use(LONG_NAMED_GENERAL), ""); }
    PlatformOverride platform{0};
};
}  // namespace

TEST_F(GeneralLongNameTest, ATemporaryFileThatCannotBeMadeIsNamedByItsTemplate) {
    config.writeFile(LONG_NAME, TempConfig::readSample("General.xml"));
    auto file = read<GeneralConfigFile>();
    ASSERT_TRUE(file->valid);
    const std::string stored = config.readFile(LONG_NAME);
    const std::string temporary = config.path("." + LONG_NAME + TEMP_FILE_MARK + "XXXXXX");
    EXPECT_EQ(rewrite(*file, network("10.0.0.9", "255.0.0.0", DHCP_OFF)),
              (std::vector<std::string>{
                  WRITE_ERROR + "failed to create " + temporary,
                  "[ERROR] GCF::setNetworkConfig() failed to write network configuration to " + temporary,
              }));
    EXPECT_EQ(file->networkConfig.ip, "10.0.0.9");
    EXPECT_EQ(config.readFile(LONG_NAME), stored);
    for (const std::string& name : TempConfig::entriesOf(config.dir())) EXPECT_NE(name[0], '.') << name;
}

namespace {
class GeneralWithoutRecordTest : public ClassFileTest {
protected:
    void SetUp() override { useNoRecord(GENERAL_CLASS); }
    PlatformOverride platform{0};
};
}  // namespace

TEST_F(GeneralWithoutRecordTest, TheObjectKeepsTheNewValuesButHasNoFileToWrite) {
    auto file = read<GeneralConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(file->xmlFilePath, "");
    EXPECT_EQ(file->powerManagement.sleepNetworkTimeout, 180);
    const NetworkConfiguration wanted = network("10.0.0.9", "255.0.0.0", DHCP_SERVER, true, "peer");
    EXPECT_EQ(rewrite(*file, wanted), std::vector<std::string>{WRITE_ERROR + "the file path is not set"});
    EXPECT_EQ(file->networkConfig, wanted);
}
