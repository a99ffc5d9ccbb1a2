// The web application and power-backup signal files: their definitions and signals, the
// web application's password hash and salt, the signal library's debug level, the dumps and
// the objects the factory builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "signals/PowerBackupSignalsConfigFile.h"
#include "signals/SignalFileTest.h"
#include "signals/WebAppConfigFile.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
BaseSignal* registered(const std::string& name) {
    return BaseSignal::getInstance(name, nullptr);
}

// The web application file with its parser table in reach.
class WebAppProbe : public WebAppConfigFile {
public:
    using ConfigFileBase::parserMap;
    using WebAppConfigFile::WebAppConfigFile;
};

const char* const kHash = "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8";
const char* const kSalt = "c0ffee0ddba11";

const std::string kWebAppEmptyDump =
    "[INFO] ================== WebApp configuration ==================\n"
    "[INFO] backup archive: \n" +
    kNoDefinitionsDump + "[INFO] ==================== End of configuration ====================\n";
}  // namespace

class WebAppTest : public SignalXmlTest {
protected:
    void SetUp() override { ASSERT_EQ(useSignalFile(WEBAPP_CLASS), ""); }

    static std::string secrets() {
        return std::string("<passwordHash>") + kHash + "</passwordHash><passwordSalt>" + kSalt + "</passwordSalt>";
    }
};

TEST_F(WebAppTest, PasswordHashAndSaltAreAcceptedAndNeverKeptOrShown) {
    write(secrets() + group("CANSignals", signal(5, "<name>Speed</name>")));
    for (uint32_t level : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(level);
        DebugLevel debug(level);
        auto file = read<WebAppProbe>(false);
        ASSERT_TRUE(file->isValid());
        EXPECT_TRUE(linesStartingWith(log, "[WARNING]").empty()) << log.front();
        std::string text = dump(*file);
        for (const std::string& line : log) text += line + "\n";
        EXPECT_EQ(text.find(kHash), std::string::npos);
        EXPECT_EQ(text.find(kSalt), std::string::npos);
        if (level == 3) {
            EXPECT_EQ(
                std::count(log.begin(), log.end(), "[DEBUG] ConfigFileBase::characters() parsing chars: <hidden>"), 2);
        }
        // Table entries without a parser: the text goes nowhere.
        for (const char* name : {"passwordHash", "passwordSalt"}) {
            auto entry = file->parserMap.find(name);
            ASSERT_NE(entry, file->parserMap.end()) << name;
            EXPECT_FALSE(entry->second) << name;
        }
    }
}

TEST_F(WebAppTest, EveryKindIsCreatedCollectedAndFiltered) {
    write(group("CANSignals", signal(5, "<name>c</name>")) + group("LINSignals", signal(6, "<name>l</name>")) +
          group("EthernetSignals",
                signal(7, "<name>e</name><channel>1</channel><bits>8</bits>" +
                              positions("<position><ipProtocol>UDP</ipProtocol><sourcePort>30490</sourcePort>"
                                        "<destinationPort>30491</destinationPort></position>"))) +
          group("AnalogInputs", signal(8, "<name>a</name>")) +
          group("LoggerSignals", signal(9, "<name>Logger.Temperature</name>")));
    auto file = read<WebAppConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    // Names carry the prefix "W", logger-status names none.
    std::vector<BaseSignal*> expected;
    for (const char* name : {"WCAN.signal5", "WLIN.signal6", "WAI.8", "Logger.Temperature"}) {
        ASSERT_NE(registered(name), nullptr) << name;
        EXPECT_TRUE(registered(name)->getFlag()) << name;
        expected.push_back(registered(name));
    }
    EXPECT_NE(dynamic_cast<EthernetSignal*>(registered("WMII.signal7")), nullptr);
    EXPECT_EQ(file->signalInstances, expected);
    ASSERT_EQ(file->miiFilterPS.size(), 1u);
    EXPECT_EQ(file->miiFilterPS.begin()->sourcePort, 30490);
    EXPECT_EQ(file->miiFilterPS.begin()->channel, 1);
    file.reset();
    EXPECT_EQ(registered("WCAN.signal5"), nullptr);
}

TEST_F(WebAppTest, DumpOfAnEmptyFileAndTheDebugEntry) {
    write("");
    std::unique_ptr<WebAppConfigFile> file;
    std::string text;
    {
        DebugLevel debug(1);
        CaptureStdout out;
        file.reset(new WebAppConfigFile(false));
        text = out.text();
    }
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(dump(*file), kWebAppEmptyDump);
    EXPECT_EQ(printed(*file), kWebAppEmptyDump);
    const std::string entry = "[DEBUG] WebAppConfigFile::WebAppConfigFile() " + kWebAppEmptyDump + "\n";
    ASSERT_GE(text.size(), entry.size());
    EXPECT_EQ(text.substr(text.size() - entry.size()), entry);
}

TEST_F(WebAppTest, AnInvalidFileCreatesNothing) {
    write(secrets() + group("CANSignals", signal(5, "<name>c</name><valueType>complex</valueType>")));
    DebugLevel debug(1);
    auto file = read<WebAppConfigFile>(false);
    EXPECT_FALSE(file->isValid());
    EXPECT_TRUE(file->canSignals.empty());
    EXPECT_EQ(registered("WCAN.signal5"), nullptr);
    EXPECT_TRUE(file->signalInstances.empty());
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] WebAppConfigFile::WebAppConfigFile()").empty());
    EXPECT_EQ(errors().back(), invalidLine());
}

TEST_F(WebAppTest, TheFactoryBuildsItWithoutSignals) {
    write(group("CANSignals", signal(5, "<name>c</name>")));
    std::unique_ptr<ConfigFileBase> built;
    {
        CaptureStdout out;
        built = ConfigFileAdmin::getInstance().getConfigFile(CC_WEBAPP);
    }
    auto* file = dynamic_cast<WebAppConfigFile*>(built.get());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isValid());
    EXPECT_TRUE(file->noSignalObjects);
    EXPECT_EQ(file->canSignals.size(), 1u);
    EXPECT_EQ(registered("WCAN.signal5"), nullptr);
    EXPECT_TRUE(file->signalInstances.empty());
    EXPECT_STREQ(WebAppConfigFile::pathname, "/var/opt/quorvel/etc/webapp/signals.json");
}

class PowerBackupSignalsTest : public SignalXmlTest {
protected:
    void SetUp() override { ASSERT_EQ(useSignalFile(PBSIGNALS_CLASS), ""); }

    void writeSection(const std::string& body) {
        write("<PBSignalsConfiguration>" + body + "</PBSignalsConfiguration>");
    }
};

TEST_F(PowerBackupSignalsTest, OnlyTheCanDefinitionsAreCreatedAndPrinted) {
    writeSection(group("CANSignals", signal(3, "<name>Terminal 15</name><bits>1</bits>")) +
                 group("LINSignals", signal(4, "<name>l</name>")));
    auto file = read<PowerBackupSignalsConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(errors().empty());
    ASSERT_EQ(file->canSignals.size(), 1u);
    ASSERT_EQ(file->linSignals.size(), 1u);
    BaseSignal* can = registered("PBCAN.signal3");
    ASSERT_NE(dynamic_cast<CANSignal*>(can), nullptr);
    EXPECT_TRUE(can->getFlag());
    EXPECT_EQ(registered("PBLIN.signal4"), nullptr);
    // The LIN definition is collected as a signal that does not exist.
    EXPECT_EQ(file->signalInstances, (std::vector<BaseSignal*>{can, nullptr}));
    EXPECT_TRUE(file->miiFilterPS.empty());
    EXPECT_EQ(dump(*file),
              "[INFO] ================== PowerBackup signal configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] ==================== PowerBackup signals configuration ============\n"
              "[INFO] " +
                  printed(file->canSignals.at(3)) +
                  "\n"
                  "[INFO] ==================== End of configuration ====================\n");
    file.reset();
    EXPECT_EQ(registered("PBCAN.signal3"), nullptr);
}

TEST_F(PowerBackupSignalsTest, DumpOfAFileWithoutDefinitions) {
    write("", "qvzl:backupArchive=\"pb.tgz\"");
    auto file = read<PowerBackupSignalsConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(dump(*file),
              "[INFO] ================== PowerBackup signal configuration ==================\n"
              "[INFO] backup archive: pb.tgz\n"
              "[INFO] ==================== PowerBackup signals configuration ============\n"
              "[INFO] no PowerBackup signals configured\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(PowerBackupSignalsTest, OnlyAValidReadThatCreatesSignalsSetsTheLibraryDebugLevel) {
    struct Case {
        bool noSignalObjects;
        bool validFile;
        int level;  // BaseSignal::debug afterwards
    };
    const Case cases[] = {{false, true, 0}, {true, true, 5}, {false, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.noSignalObjects) + " " + std::to_string(c.validFile));
        writeSection(group("CANSignals", signal(3, c.validFile ? "<name>a</name>" : "<byteOrder>middle</byteOrder>")));
        ScopedValue<int> level(BaseSignal::debug, 5);
        auto file = read<PowerBackupSignalsConfigFile>(c.noSignalObjects);
        EXPECT_EQ(file->isValid(), c.validFile);
        EXPECT_EQ(BaseSignal::debug, c.level);
        EXPECT_EQ(registered("PBCAN.signal3") != nullptr, c.level == 0);
    }
}

TEST_F(PowerBackupSignalsTest, TheFactoryBuildsItWithoutSignals) {
    writeSection(group("CANSignals", signal(3, "<name>a</name>")));
    ScopedValue<int> level(BaseSignal::debug, 2);
    std::unique_ptr<ConfigFileBase> built;
    {
        CaptureStdout out;
        built = ConfigFileAdmin::getInstance().getConfigFile(CC_PBSIGNALS);
    }
    auto* file = dynamic_cast<PowerBackupSignalsConfigFile*>(built.get());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isValid());
    EXPECT_TRUE(file->noSignalObjects);
    EXPECT_EQ(registered("PBCAN.signal3"), nullptr);
    EXPECT_EQ(BaseSignal::debug, 2);
}

// The power backup settings file shares the root element's name; each class reads its own
// file against its own schema, also when both are read in one process.
namespace {
class PowerBackupSettingsStandIn : public ConfigFileBase {
public:
    PowerBackupSettingsStandIn() : ConfigFileBase(CC_POWERBACKUP, "PowerBackupConfiguration", nullptr) {
        addParsers({{"PowerBackupConfiguration", nullptr}, {"standbyDelay", new IntParser<unsigned int>(&delay)}});
        readConfigFile();
    }
    void print(std::ostream&) const override {}
    void setDefaults() override { delay = 0; }
    unsigned int delay = 0;
};

const ClassFiles kSettingsStandIn{"POWERBACKUP", "PowerBackup.xsd", "PowerBackup.xml", "PowerBackupConfiguration",
                                  TempConfig::Firmware};
}  // namespace

TEST(PowerBackupRoots, EachClassReadsAgainstItsOwnSchema) {
    TempConfig config;
    config.copySample("SignalDefinitions.xsd");
    config.copySample(PBSIGNALS_CLASS.schema);
    config.writeClassSchema(kSettingsStandIn.schema, kSettingsStandIn.root,
                            TempConfig::anyOf("<xs:element name=\"standbyDelay\" type=\"xs:unsignedInt\"/>"));
    config.addRecord(TempConfig::Firmware,
                     {PBSIGNALS_CLASS.indexName, PBSIGNALS_CLASS.schema, PBSIGNALS_CLASS.instance});
    config.addRecord(TempConfig::Firmware,
                     {kSettingsStandIn.indexName, kSettingsStandIn.schema, kSettingsStandIn.instance});
    config.writeIndexFiles();
    config.setOverrides();
    {
        CaptureStdout out;
        ConfigFileAdmin::getInstance();
    }

    const std::string signals =
        "<PBSignalsConfiguration><CANSignals><signal id=\"1\"><name>a</name></signal></CANSignals>"
        "</PBSignalsConfiguration>";
    const std::string settings = "<standbyDelay>30</standbyDelay>";
    for (int round = 0; round < 2; ++round) {
        config.writeFile(PBSIGNALS_CLASS.instance, TempConfig::instance(PBSIGNALS_CLASS.root, signals));
        config.writeFile(kSettingsStandIn.instance, TempConfig::instance(kSettingsStandIn.root, settings));
        PowerBackupSignalsConfigFile pbSignals(true);
        PowerBackupSettingsStandIn pbSettings;
        EXPECT_TRUE(pbSignals.isValid());
        EXPECT_EQ(pbSignals.canSignals.size(), 1u);
        EXPECT_TRUE(pbSettings.isValid());
        EXPECT_EQ(pbSettings.delay, 30u);

        // Swapped contents: each schema refuses the other file's elements.
        config.writeFile(PBSIGNALS_CLASS.instance, TempConfig::instance(PBSIGNALS_CLASS.root, settings));
        config.writeFile(kSettingsStandIn.instance, TempConfig::instance(kSettingsStandIn.root, signals));
        PowerBackupSignalsConfigFile wrongSignals(true);
        PowerBackupSettingsStandIn wrongSettings;
        EXPECT_FALSE(wrongSignals.isValid());
        EXPECT_FALSE(wrongSettings.isValid());
    }
}
