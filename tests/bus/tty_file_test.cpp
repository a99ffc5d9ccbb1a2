// The TTY file: interfaces with their protocols, the stored key (decrypted, never logged or
// printed), the defaults after an invalid file and the dump.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bus/BusFileFixture.h"
#include "bus/TTYConfigFile.h"
#include "platform/util/DES.h"

namespace {
// "secret" stored under the key "testkey1".
const char* const kStoredKey = "24DC9C97159B5C41";
const char* const kPlainKey = "secret";

std::string tty(const std::string& body) {
    return "<TTYInterface>" + body + "</TTYInterface>";
}
}  // namespace

class TTYFileTest : public BusFileFixture {
protected:
    void SetUp() override {
        use(TTY_CLASS);
        ASSERT_TRUE(DES::setKey("testkey1"));
    }
    void TearDown() override {
        DES::clearKey();
        ConfigFileBase::debug = 0;
    }
};

TEST_F(TTYFileTest, ReadsEveryInterfaceAsWritten) {
    write(tty("<name>ttyUSB2</name><configurationFile>diag.cfg</configurationFile><channelID>4</channelID>"
              "<active>true</active><protocol>QXDM</protocol><ttyKey>" +
              std::string(kStoredKey) + "</ttyKey>") +
          tty("<channelID>4</channelID><ttyKey></ttyKey>"));
    auto file = readBoth<TTYConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->ttyInterfaces.size(), 2u);  // the same channel twice gives two records
    const TTYConfigFile::ttyConfig_t& first = file->ttyInterfaces[0];
    EXPECT_EQ(first.name, "ttyUSB2");
    EXPECT_EQ(first.configurationFile, "diag.cfg");
    EXPECT_EQ(first.channelID, 4);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.protocol, TTYTraceMessage::TTY_PROTO_QXDM);
    EXPECT_EQ(first.ttyKey, kPlainKey);
    // Each record starts empty: no protocol is "none", an empty key stays empty.
    const TTYConfigFile::ttyConfig_t& second = file->ttyInterfaces[1];
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.configurationFile, "");
    EXPECT_FALSE(second.active);
    EXPECT_EQ(second.protocol, TTYTraceMessage::TTY_PROTO_NONE);
    EXPECT_EQ(second.ttyKey, "");
}

TEST_F(TTYFileTest, ProtocolKeywordsInAnyCase) {
    const struct {
        const char* text;
        TTYTraceMessage::ttyproto_t expected;
    } cases[] = {
        {"none", TTYTraceMessage::TTY_PROTO_NONE},           {"NONE", TTYTraceMessage::TTY_PROTO_NONE},
        {"QXDM", TTYTraceMessage::TTY_PROTO_QXDM},           {"qxdm", TTYTraceMessage::TTY_PROTO_QXDM},
        {"AndroidGW", TTYTraceMessage::TTY_PROTO_ANDROIDGW}, {"androidgw", TTYTraceMessage::TTY_PROTO_ANDROIDGW},
        {"QXDM_BIN", TTYTraceMessage::TTY_PROTO_QXDM_BIN},   {"qxdm_bin", TTYTraceMessage::TTY_PROTO_QXDM_BIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(tty(std::string("<protocol>") + c.text + "</protocol>"));
        auto file = readBoth<TTYConfigFile>();
        EXPECT_TRUE(file->valid);
        EXPECT_TRUE(errLog.empty());
        ASSERT_EQ(file->ttyInterfaces.size(), 1u);
        EXPECT_EQ(file->ttyInterfaces[0].protocol, c.expected);
    }
}

TEST_F(TTYFileTest, UnknownProtocolMakesTheFileInvalidAndDropsEveryInterface) {
    write(tty("<name>read first</name><protocol>QXDM</protocol>") + tty("<protocol>QXDM2</protocol>"));
    auto file = readBoth<TTYConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errLog, (std::vector<std::string>{"[ERROR] read unknown tty protocol: QXDM2"}));
    EXPECT_EQ(errors().back(), invalidLine());
    EXPECT_TRUE(file->ttyInterfaces.empty());
    EXPECT_EQ(file->currentInterface.name, "");
    EXPECT_EQ(file->currentInterface.protocol, TTYTraceMessage::TTY_PROTO_NONE);
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

TEST_F(TTYFileTest, ProtocolDebugLineFromLevelTwo) {
    write(tty("<protocol>QXDM_BIN</protocol>"));
    ConfigFileBase::debug = 1;
    readBoth<TTYConfigFile>();
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] tty protocol: ").empty());

    write(tty("<protocol>Qxdm_Bin</protocol>") + tty("<protocol>other</protocol>"));
    ConfigFileBase::debug = 2;
    readBoth<TTYConfigFile>();
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] tty protocol: "),
              (std::vector<std::string>{"[DEBUG] tty protocol: Qxdm_Bin", "[DEBUG] tty protocol: other"}));
    EXPECT_EQ(errLog, (std::vector<std::string>{"[ERROR] read unknown tty protocol: other"}));
}

TEST_F(TTYFileTest, KeyIsNeverLoggedOrPrinted) {
    write(tty("<name>modem</name><protocol>QXDM</protocol><ttyKey>" + std::string(kStoredKey) + "</ttyKey>"));
    ConfigFileBase::debug = 3;
    auto file = readBoth<TTYConfigFile>();
    ConfigFileBase::debug = 0;
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->ttyInterfaces.size(), 1u);
    ASSERT_EQ(file->ttyInterfaces[0].ttyKey, kPlainKey);

    std::vector<std::string> all = log;
    all.insert(all.end(), errLog.begin(), errLog.end());
    EXPECT_FALSE(linesStartingWith(all, "[DEBUG] password").empty());  // the key was read at this level
    for (const std::string& line : all) {
        EXPECT_EQ(line.find(kStoredKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kPlainKey), std::string::npos) << line;
    }
    std::string text = dump(*file);
    EXPECT_EQ(text.find(kStoredKey), std::string::npos);
    EXPECT_EQ(text.find(kPlainKey), std::string::npos);
}

TEST_F(TTYFileTest, Dump) {
    write(tty("<name>ttyUSB0</name><configurationFile>a.cfg</configurationFile><channelID>2</channelID>"
              "<active>true</active><protocol>qxdm_bin</protocol><ttyKey>" +
              std::string(kStoredKey) + "</ttyKey>") +
              tty("<name>ttyACM1</name><channelID>3</channelID>"),
          "qvzl:backupArchive=\"tty.tgz\"");
    auto file = readBoth<TTYConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== TTY configuration ====================\n"
              "[INFO] backup archive: tty.tgz\n"
              "[INFO] name = ttyUSB0, cfgFile = a.cfg, active = true, channel = 2, protocol = QXDM_BIN\n"
              "[INFO] name = ttyACM1, cfgFile = , active = false, channel = 3, protocol = none\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(TTYFileTest, EmptyFileDump) {
    write("");
    auto file = readBoth<TTYConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->ttyInterfaces.empty());
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== TTY configuration ====================\n"
              "[INFO] backup archive: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(TTYFileTest, ProtocolWithoutANamePrintsNothingAndTheStreamStaysUsable) {
    write(tty("<name>odd</name>"));
    auto file = readBoth<TTYConfigFile>();
    ASSERT_EQ(file->ttyInterfaces.size(), 1u);
    file->ttyInterfaces[0].protocol = static_cast<TTYTraceMessage::ttyproto_t>(7);
    std::ostringstream out;
    file->print(out);
    EXPECT_TRUE(out.good());
    EXPECT_EQ(out.str(),
              "[INFO] ==================== TTY configuration ====================\n"
              "[INFO] backup archive: \n"
              "[INFO] name = odd, cfgFile = , active = false, channel = 0, protocol = \n"
              "[INFO] ==================== End of configuration ====================\n");
}
