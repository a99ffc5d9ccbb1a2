// General settings file: fields and defaults, the "active" rule, the rules applied after the
// read, the model-dependent time-outs, the signed 32-bit fields and the dump.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "settings/GeneralFileFixture.h"

namespace {
const std::string TZ_RULE = "WEuropeStandardTime-1DST-2,M3.5.0/2:0:0,M10.5.0/3:0:0";

// The dump of a file without any element, on a device of a model other than 21 and 22.
const std::string DEFAULT_DUMP =
    "==================== General configuration ===================\n"
    "backupArchive=\n"
    "[name=NoName,traceFileCompression=false,timeZone=" +
    TZ_RULE +
    "]\n"
    "TimeZoneEnv=TZ=" +
    TZ_RULE +
    "\n"
    "loggerConfig=[ringBufferActive=true,removeVideoFirst=false,protectMarkerFiles=false,cpuLoadHysteresisHigh=80,"
    "cpuLoadHysteresisLow=30]\n"
    "timeSpans=[preMarkerTime=600,postMarkerTime=600,lastStartup=false,nextShutdown=false]\n"
    "protectedStartupData=[postStartupTime=0]\n"
    "powerManagment=[sleepMessageTimeout=0,sleepNetworkTimeout=180,deactivateAutomaticShutdown=false,"
    "clamp15keepAwake=true,clamp15wakeUp=true,rtcWakeUp=false,customRestartActive=false,waitingTime=120]\n"
    "networkConfig=[ip=192.168.0.233/255.255.255.0,dhcp=QRN IP autoconf] [pingToClient=false/]\n"
    "==================== End of configuration ====================\n";
}  // namespace

TEST_F(GeneralFileTest, AFileWithoutElementsGivesTheDefaults) {
    write("");
    auto file = readFile();
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(file->generalConfig.configName, "default");
    EXPECT_EQ(file->generalConfig.country, "");
    EXPECT_EQ(file->generalConfig.countryCode, "");
    EXPECT_EQ(dump(*file), DEFAULT_DUMP);
}

TEST_F(GeneralFileTest, EveryElementFillsItsField) {
    writeSample();
    auto file = readFile();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(file->backupArchive, "backup-2026-03-14.tar.gz");
    const GeneralConfigFile::GeneralConfiguration& general = file->generalConfig;
    EXPECT_EQ(general.name, "Test vehicle 07");
    EXPECT_EQ(general.configName, "winter-testing-2026");
    EXPECT_TRUE(general.traceFileCompression);
    EXPECT_EQ(general.timeZone, TZ_RULE);
    EXPECT_EQ(general.country, "Germany");
    EXPECT_EQ(general.countryCode, "DE");
    EXPECT_EQ(printed(file->loggerConfig),
              "[ringBufferActive=true,removeVideoFirst=false,protectMarkerFiles=true,"
              "cpuLoadHysteresisHigh=85,cpuLoadHysteresisLow=40]");
    EXPECT_EQ(printed(file->timeSpans), "[preMarkerTime=300,postMarkerTime=-1,lastStartup=false,nextShutdown=true]");
    EXPECT_EQ(file->protectedStartupData.postStartupTime, 120);
    const powerManagement_t& power = file->powerManagement;
    EXPECT_EQ(power.sleepMessageTimeout, 240);
    EXPECT_EQ(power.sleepNetworkTimeout, 600);
    EXPECT_FALSE(power.deactivateAutomaticShutdown);
    EXPECT_TRUE(power.clamp15keepAwake);
    EXPECT_TRUE(power.clamp15wakeUp);
    EXPECT_FALSE(power.rtcWakeUp);
    EXPECT_TRUE(power.customRestartActive);
    EXPECT_EQ(power.waitingTime, 900);
    EXPECT_EQ(file->networkConfig, network("192.168.10.20", "255.255.255.0", DHCP_OFF, true, "192.168.10.1"));
    EXPECT_FALSE(file->fileLines->empty());
}

TEST_F(GeneralFileTest, ActiveCountsOnlyAsTheSwitchOfItsOwnElement) {
    const std::string pingOn = element("Network", element("PingToClient", "<active>true</active>"));
    struct Case {
        const char* what;
        std::string body;
        bool customRestart;
        bool ping;
    } cases[] = {
        {"no active anywhere",
         element("PowerManagement", "<customRestartTimeout/>") + element("Network", "<PingToClient/>"), false, false},
        // The ping's switch stands earlier in the file: the restart's element still starts off.
        {"restart without its own switch", pingOn + element("PowerManagement", "<customRestartTimeout/>"), false, true},
        {"restart switched by 1",
         element("PowerManagement", element("customRestartTimeout", "<active>1</active><waitingTime>5</waitingTime>")),
         true, false},
        {"restart switched off", element("PowerManagement", element("customRestartTimeout", "<active>false</active>")),
         false, false},
        {"ping switched, restart after it",
         pingOn + element("PowerManagement", element("customRestartTimeout", "<active>true</active>")), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.body);
        auto file = readFile();
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->powerManagement.customRestartActive, c.customRestart);
        EXPECT_EQ(file->networkConfig.pingToClient, c.ping);
    }
}

TEST_F(GeneralFileTest, RulesAfterTheReadAdjustNameMarkerTimesAndTimeOuts) {
    struct Case {
        const char* what;
        std::string body;
        std::string name;
        int32_t preMarkerTime;
        int32_t postMarkerTime;
        uint16_t sleepNetworkTimeout;
    } cases[] = {
        {"empty name", element("General", "<name></name>"), "NoName", 600, 600, 180},
        {"last start-up",
         element("ProtectedTimeSpans", "<preMarkerTime>30</preMarkerTime><lastStartup>true</lastStartup>"), "NoName",
         -1, 600, 180},
        {"no last start-up",
         element("ProtectedTimeSpans", "<preMarkerTime>30</preMarkerTime><lastStartup>false</lastStartup>"), "NoName",
         30, 600, 180},
        {"next shutdown",
         element("ProtectedTimeSpans", "<nextShutdown>1</nextShutdown><postMarkerTime>45</postMarkerTime>"), "NoName",
         600, -1, 180},
        {"network time-out 179", element("PowerManagement", "<sleepNetworkTimeout>179</sleepNetworkTimeout>"), "NoName",
         600, 600, 180},
        {"network time-out 180", element("PowerManagement", "<sleepNetworkTimeout>180</sleepNetworkTimeout>"), "NoName",
         600, 600, 180},
        {"network time-out 181", element("PowerManagement", "<sleepNetworkTimeout>181</sleepNetworkTimeout>"), "NoName",
         600, 600, 181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.body);
        auto file = readFile();
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->generalConfig.name, c.name);
        EXPECT_EQ(file->timeSpans.preMarkerTime, c.preMarkerTime);
        EXPECT_EQ(file->timeSpans.postMarkerTime, c.postMarkerTime);
        EXPECT_EQ(file->powerManagement.sleepNetworkTimeout, c.sleepNetworkTimeout);
    }
}

TEST_F(GeneralFileTest, SleepMessageTimeOutDependsOnTheModel) {
    const std::string invalid = element("Logger", "<unknown/>");
    auto timeout = [](const char* seconds) {
        return element("PowerManagement", element("sleepMessageTimeout", seconds));
    };
    struct Case {
        int model;
        std::string body;
        bool valid;
        uint16_t expected;
    } cases[] = {
        {21, timeout("300"), true, 60},
        {21, timeout("30"), true, 60},
        {21, "", true, 60},
        {21, invalid, false, 60},
        {22, timeout("30"), true, 60},
        {22, timeout("60"), true, 60},
        {22, timeout("300"), true, 300},
        {22, "", true, 60},
        {22, invalid, false, 180},
        {0, timeout("30"), true, 30},
        {0, "", true, 0},
        {0, invalid, false, 180},
        {112, timeout("300"), true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + ": " + c.body);
        write(c.body);
        auto file = readOn(c.model);
        EXPECT_EQ(file->valid, c.valid);
        EXPECT_EQ(file->powerManagement.sleepMessageTimeout, c.expected);
    }
}

TEST_F(GeneralFileTest, AnInvalidFileKeepsOnlyCountryCountryCodeAndStartUpTime) {
    // Everything before the undeclared element is read, then the file turns out invalid.
    write(element("General", "<name>Early</name><country>Austria</country><countryCode>AT</countryCode>") +
          element("ProtectedStartupData", "<postStartupTime>77</postStartupTime>") +
          element("Network", "<ip>10.9.9.9</ip><dhcp>client</dhcp>") +
          element("PowerManagement", "<clamp15wakeUp>false</clamp15wakeUp>" +
                                         element("customRestartTimeout", "<waitingTime>7</waitingTime>")) +
          element("Logger", "<ringBufferActive>false</ringBufferActive><bogus/>"));
    auto file = readFile();
    EXPECT_FALSE(file->valid);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[1], invalidLine());
    EXPECT_EQ(*file->fileLines, invalidNotice());
    EXPECT_EQ(file->generalConfig.country, "Austria");
    EXPECT_EQ(file->generalConfig.countryCode, "AT");
    EXPECT_EQ(file->protectedStartupData.postStartupTime, 77);
    EXPECT_EQ(file->generalConfig.configName, "default");
    EXPECT_EQ(file->networkConfig, GeneralConfigFile::NetworkConfiguration());
    // The defaults of an invalid file, where they differ from those of the constructor.
    std::string expected = DEFAULT_DUMP;
    expected.replace(expected.find("[postStartupTime=0]"), 19, "[postStartupTime=77]");
    expected.replace(expected.find("sleepMessageTimeout=0,sleepNetworkTimeout=180"), 45,
                     "sleepMessageTimeout=180,sleepNetworkTimeout=3600");
    EXPECT_EQ(dump(*file), expected);
}

TEST_F(GeneralFileTest, ADhcpModeOutsideTheKeywordsMakesTheFileInvalid) {
    const std::pair<const char*, dhcpMode_t> accepted[] = {
        {"off", DHCP_OFF}, {"client", DHCP_CLIENT}, {"SERVER", DHCP_SERVER}, {"autoconf", DHCP_AUTOCONF}};
    for (const auto& c : accepted) {
        write(element("Network", element("dhcp", c.first)));
        auto file = readFile();
        EXPECT_TRUE(file->valid) << c.first;
        EXPECT_EQ(file->networkConfig.dhcp, c.second) << c.first;
    }
    write(element("Network", "<ip>10.0.0.1</ip><dhcp>dynamic</dhcp>"));
    auto file = readFile();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors(), (std::vector<std::string>{"[ERROR] ConfigFileBase::parse() read unknown DHCP type: dynamic",
                                                  invalidLine()}));
    EXPECT_EQ(file->networkConfig.ip, "192.168.0.233");
    EXPECT_EQ(file->networkConfig.dhcp, DHCP_AUTOCONF);
}

TEST_F(GeneralFileTest, SignedTimesAreThirtyTwoBitsOnEveryAbi) {
    static_assert(sizeof(GeneralConfigFile::TimeSpansConfiguration::preMarkerTime) == 4, "32-bit");
    static_assert(sizeof(GeneralConfigFile::ProtectedStartupDataConfiguration::postStartupTime) == 4, "32-bit");
    write(element("ProtectedTimeSpans",
                  "<preMarkerTime>-2147483648</preMarkerTime>"
                  "<postMarkerTime>2147483647</postMarkerTime>") +
          element("ProtectedStartupData", "<postStartupTime>-1</postStartupTime>"));
    auto file = readFile();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(printed(file->timeSpans),
              "[preMarkerTime=-2147483648,postMarkerTime=2147483647,lastStartup=false,nextShutdown=false]");
    EXPECT_EQ(printed(file->protectedStartupData), "[postStartupTime=-1]");
    for (const char* outside : {"2147483648", "-2147483649"}) {
        write(element("ProtectedTimeSpans", element("preMarkerTime", outside)));
        auto beyond = readFile();
        EXPECT_FALSE(beyond->valid) << outside;
        EXPECT_EQ(beyond->timeSpans.preMarkerTime, 600) << outside;
    }
}

TEST(GeneralRecords, NetworkPrinterNamesEveryDhcpMode) {
    const std::pair<uint32_t, const char*> modes[] = {
        {0, "DHCP off"},
        {1, "DHCP client"},
        {2, "DHCP server"},
        {3, "QRN IP autoconf"},
        {4, "DHCP configuration error"},
        {5, ""},
        {0xFFFFFFFF, ""},
    };
    for (const auto& m : modes) {
        GeneralConfigFile::NetworkConfiguration config =
            network("10.0.0.2", "255.0.0.0", dhcpMode_t(m.first), true, "peer");
        EXPECT_EQ(printed(config),
                  std::string("[ip=10.0.0.2/255.0.0.0,dhcp=") + m.second + "] [pingToClient=true/peer]");
    }
}

TEST(GeneralRecords, NetworkConfigurationsAreEqualWhenAllFiveFieldsAre) {
    const GeneralConfigFile::NetworkConfiguration base = network("10.0.0.2", "255.0.0.0", DHCP_CLIENT, true, "peer");
    EXPECT_TRUE(base == network("10.0.0.2", "255.0.0.0", DHCP_CLIENT, true, "peer"));
    EXPECT_FALSE(base == network("10.0.0.3", "255.0.0.0", DHCP_CLIENT, true, "peer"));
    EXPECT_FALSE(base == network("10.0.0.2", "255.255.0.0", DHCP_CLIENT, true, "peer"));
    EXPECT_FALSE(base == network("10.0.0.2", "255.0.0.0", DHCP_SERVER, true, "peer"));
    EXPECT_FALSE(base == network("10.0.0.2", "255.0.0.0", DHCP_CLIENT, false, "peer"));
    EXPECT_FALSE(base == network("10.0.0.2", "255.0.0.0", DHCP_CLIENT, true, "Peer"));
}

TEST(GeneralRecords, PowerManagementPrintsInDecimalWhateverTheStream) {
    powerManagement_t settings;
    settings.sleepMessageTimeout = 65535;
    settings.waitingTime = 16;
    std::ostringstream out;
    out << std::hex << std::boolalpha << settings;
    EXPECT_EQ(out.str(),
              "[sleepMessageTimeout=65535,sleepNetworkTimeout=0,deactivateAutomaticShutdown=false,"
              "clamp15keepAwake=true,clamp15wakeUp=true,rtcWakeUp=false,customRestartActive=false,"
              "waitingTime=16]");
}
