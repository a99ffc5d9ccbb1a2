// The digital input file: records as written standalone; in the module form only offered
// channels, each once, fitted to the module's limits, the module's keep-awake and wake-up
// groups activated by the records' flags, and default records for the channels left out.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bus/DigitalInConfigFile.h"
#include "bus/IoFileTest.h"

namespace {
using Channel = DigitalInChannel;
using Protocols = std::vector<Channel::digital_in_protocol_t>;
using Channels = std::set<unsigned char>;

WakeUpConfig groups(std::initializer_list<std::set<unsigned char>> sets) {
    WakeUpConfig config;
    for (const std::set<unsigned char>& s : sets) {
        config.groups.push_back(WakeUpGroup(false));
        config.groups.back().channels = s;
    }
    return config;
}

class DigitalInFileTest : public IoFileTest {
protected:
    void SetUp() override { use(DIGITAL_IN_CLASS); }

    // Module form with the given limits and no wake-up groups.
    std::unique_ptr<DigitalInConfigFile> module(const Channels& channels, bool activeLow = true,
                                                const Protocols& protocols = {Channel::PROTOCOL_DIGITAL_IN,
                                                                              Channel::PROTOCOL_ECL,
                                                                              Channel::PROTOCOL_WAKE_UP_LINE},
                                                unsigned siMin = 0, unsigned siMax = 0xFFFFFFFF,
                                                unsigned short thMin = 0, unsigned short thMax = 0xFFFF) {
        return read<DigitalInConfigFile>(channels, WakeUpConfig(), WakeUpConfig(), activeLow, protocols, siMin, siMax,
                                         thMin, thMax);
    }

    static std::vector<int> ids(const DigitalInConfigFile& file) {
        std::vector<int> out;
        for (const Channel& c : file.digitalInConfig.channels) out.push_back(c.channelID);
        return out;
    }
};
}  // namespace

TEST_F(DigitalInFileTest, StandaloneKeepsEveryRecordAsWritten) {
    write(channel(2,
                  "<polarity>active_low</polarity><protocol>ECL</protocol><threshold>65535</threshold>"
                  "<samplingInterval>4294967295</samplingInterval>") +
          channel(0) + channel(2, "<protocol>wake_up_line</protocol><threshold>0</threshold>"));
    auto file = read<DigitalInConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    ASSERT_EQ(ids(*file), (std::vector<int>{2, 0, 2}));
    const std::vector<Channel>& c = file->digitalInConfig.channels;
    EXPECT_FALSE(c[0].polarity);
    EXPECT_EQ(c[0].protocol, Channel::PROTOCOL_ECL);
    EXPECT_EQ(c[0].threshold, 65535);
    EXPECT_EQ(c[0].samplingInterval, 4294967295u);
    // The standalone limits admit the defaults: an omitted interval stays 100000.
    EXPECT_EQ(c[1].samplingInterval, 100000u);
    EXPECT_EQ(c[2].protocol, Channel::PROTOCOL_WAKE_UP_LINE);
    EXPECT_EQ(c[2].threshold, 0);
    EXPECT_TRUE(file->activeLowSupported);
    EXPECT_EQ(file->supportedProtocols,
              (Protocols{Channel::PROTOCOL_DIGITAL_IN, Channel::PROTOCOL_ECL, Channel::PROTOCOL_WAKE_UP_LINE}));
    EXPECT_EQ(file->samplingIntervalMin, 0u);
    EXPECT_EQ(file->samplingIntervalMax, 0xFFFFFFFFu);
    EXPECT_EQ(file->thresholdMin, 0);
    EXPECT_EQ(file->thresholdMax, 65535);
}

TEST_F(DigitalInFileTest, ReadsEveryElementAndStartsEachRecordFromTheDefaults) {
    write(channel(4,
                  "<name>Door</name><active>false</active><mode>EDGE DETECTION</mode>"
                  "<samplingInterval>2000</samplingInterval><edgeType>Rising</edgeType><threshold>4500</threshold>"
                  "<protocol>Wake_Up_Line</protocol><polarity>ACTIVE_LOW</polarity>"
                  "<minimumWakeUpDuration>300</minimumWakeUpDuration>"
                  "<wakeUpLineOutputChannel>2</wakeUpLineOutputChannel><forwardPulse>1</forwardPulse>"
                  "<forwardDelay>25</forwardDelay><analogInRef>Analog-1</analogInRef><baseCANID>1024</baseCANID>"
                  "<cantype>extended</cantype><pseudoChannelContainerID>5</pseudoChannelContainerID>"
                  "<pseudoChannelName>DigitalCAN</pseudoChannelName><containerID>6</containerID>") +
          channel(5));
    auto file = read<DigitalInConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    ASSERT_EQ(file->digitalInConfig.channels.size(), 2u);
    const Channel& c = file->digitalInConfig.channels[0];
    EXPECT_EQ(c.name, "Door");
    EXPECT_FALSE(c.active);
    EXPECT_EQ(c.sampleMode, DIGIN_SAMPLE_EDGE);
    EXPECT_EQ(c.samplingInterval, 2000u);
    EXPECT_EQ(c.edgeType, DIGIN_EDGE_RISING);
    EXPECT_EQ(c.threshold, 4500);
    EXPECT_EQ(c.protocol, Channel::PROTOCOL_WAKE_UP_LINE);
    EXPECT_FALSE(c.polarity);
    EXPECT_EQ(c.minimumWakeUpDuration, 300);
    EXPECT_EQ(c.wakeUpLineOutputChannel, 2);
    EXPECT_TRUE(c.forwardPulse);
    EXPECT_EQ(c.forwardDelay, 25);
    EXPECT_EQ(c.baseCANID, 1024u);
    EXPECT_EQ(c.cantype, CT_EXTENDED);
    EXPECT_EQ(c.pseudoChannelContainerID, 5u);
    EXPECT_EQ(c.pseudoChannelName, "DigitalCAN");
    EXPECT_EQ(c.containerID, 6u);

    Channel expected;
    expected.channelID = 5;
    EXPECT_EQ(printed(file->digitalInConfig.channels[1]), printed(expected));
}

TEST_F(DigitalInFileTest, AValueWrittenWithACharacterReferenceIsReadAsValidated) {
    // The reader delivers "1", "0" and "000": the channel keeps 10000, the value the schema
    // judged, not the last run.
    write(channel(4, "<samplingInterval>1&#48;000</samplingInterval><threshold>4&#53;00</threshold>"));
    auto file = read<DigitalInConfigFile>();
    EXPECT_TRUE(file->valid);
    ASSERT_EQ(file->digitalInConfig.channels.size(), 1u);
    EXPECT_EQ(file->digitalInConfig.channels[0].samplingInterval, 10000u);
    EXPECT_EQ(file->digitalInConfig.channels[0].threshold, 4500);
}

TEST_F(DigitalInFileTest, DefaultRecordHoldsTheDefaults) {
    Channel c;
    EXPECT_EQ(c.channelID, 0);
    EXPECT_EQ(c.name, "DigitalIn");
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(c.baseCANID, 0u);
    EXPECT_EQ(c.cantype, CT_STANDARD);
    EXPECT_EQ(c.pseudoChannelContainerID, 0xFFFFFFFFu);
    EXPECT_EQ(c.pseudoChannelName, "noChannel");
    EXPECT_EQ(c.sampleMode, DIGIN_SAMPLE_TIMING);
    EXPECT_EQ(c.samplingInterval, 100000u);
    EXPECT_EQ(c.edgeType, DIGIN_EDGE_BOTH);
    EXPECT_EQ(c.threshold, 7000);
    EXPECT_EQ(c.protocol, Channel::PROTOCOL_DIGITAL_IN);
    EXPECT_TRUE(c.polarity);
    EXPECT_EQ(c.minimumWakeUpDuration, 0);
    EXPECT_EQ(c.wakeUpLineOutputChannel, 0);
    EXPECT_FALSE(c.forwardPulse);
    EXPECT_EQ(c.forwardDelay, 10);
}

TEST_F(DigitalInFileTest, ModuleFormKeepsOfferedChannelsOnlyEachOnceAndAddsDefaults) {
    write(channel(9) + channel(3, "<name>first</name>") + channel(3, "<name>second</name>") + channel(1));
    auto file = module({0, 1, 3});
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(ids(*file), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(file->digitalInConfig.channels[0].name, "first");
    EXPECT_EQ(file->digitalInConfig.channels[2].name, "DigitalIn");
}

TEST_F(DigitalInFileTest, ModuleWithoutActiveLowMakesRecordsActiveHigh) {
    write(channel(0, "<polarity>active_low</polarity>") + channel(1, "<polarity>active_high</polarity>"));
    auto file = module({0, 1, 2}, false);
    ASSERT_EQ(ids(*file), (std::vector<int>{0, 1, 2}));
    for (const Channel& c : file->digitalInConfig.channels) EXPECT_TRUE(c.polarity) << int(c.channelID);

    write(channel(0, "<polarity>active_low</polarity>"));
    EXPECT_FALSE(module({0}, true)->digitalInConfig.channels[0].polarity);
}

TEST_F(DigitalInFileTest, UnsupportedProtocolBecomesTheFirstSupported) {
    write(channel(0, "<protocol>digital_in</protocol>") + channel(1, "<protocol>ECL</protocol>") +
          channel(2, "<protocol>wake_up_line</protocol>"));
    auto only = module({0, 1, 2, 3}, true, {Channel::PROTOCOL_ECL});
    std::vector<int> protocols;
    for (const Channel& c : only->digitalInConfig.channels) protocols.push_back(c.protocol);
    // The default record of channel 3 gets the supported protocol too.
    EXPECT_EQ(protocols, (std::vector<int>{1, 1, 1, 1}));

    auto preferred = module({0, 1, 2, 3}, true, {Channel::PROTOCOL_WAKE_UP_LINE, Channel::PROTOCOL_ECL});
    protocols.clear();
    for (const Channel& c : preferred->digitalInConfig.channels) protocols.push_back(c.protocol);
    EXPECT_EQ(protocols, (std::vector<int>{2, 1, 2, 2}));
}

TEST_F(DigitalInFileTest, WithoutSupportedProtocolsRecordsKeepTheirOwn) {
    write(channel(0, "<protocol>ECL</protocol>") + channel(1, "<protocol>wake_up_line</protocol>"));
    auto file = module({0, 1, 2}, true, {});
    std::vector<int> protocols;
    for (const Channel& c : file->digitalInConfig.channels) protocols.push_back(c.protocol);
    EXPECT_EQ(protocols, (std::vector<int>{1, 2, 0}));
}

TEST_F(DigitalInFileTest, SamplingIntervalAndThresholdAreClampedToTheModuleLimits) {
    write(channel(0, "<samplingInterval>500</samplingInterval><threshold>5000</threshold>") +
          channel(1, "<samplingInterval>20000</samplingInterval><threshold>9000</threshold>") +
          channel(2, "<samplingInterval>60000</samplingInterval><threshold>7000</threshold>"));
    auto file = module({0, 1, 2, 3}, true, {Channel::PROTOCOL_DIGITAL_IN}, 1000, 50000, 7000, 7000);
    std::vector<unsigned> intervals;
    std::vector<int> thresholds;
    for (const Channel& c : file->digitalInConfig.channels) {
        intervals.push_back(c.samplingInterval);
        thresholds.push_back(c.threshold);
    }
    EXPECT_EQ(intervals, (std::vector<unsigned>{1000, 20000, 50000, 50000}));
    EXPECT_EQ(thresholds, (std::vector<int>{7000, 7000, 7000, 7000}));
}

TEST_F(DigitalInFileTest, AWakeFlagActivatesTheWholeGroupOfItsChannel) {
    write(channel(1, "<wakeUp>true</wakeUp>"));
    auto file = read<DigitalInConfigFile>(Channels{0, 1}, groups({{1, 2}}), groups({{1, 2}}), true,
                                          Protocols{Channel::PROTOCOL_DIGITAL_IN}, 0, 0xFFFFFFFF, 0, 0xFFFF);
    const WakeUpConfig& wakeUp = file->digitalInConfig.wakeUp;
    ASSERT_EQ(wakeUp.groups.size(), 1u);
    EXPECT_TRUE(wakeUp.groups[0].active);
    EXPECT_EQ(wakeUp.channels, (std::set<unsigned char>{1, 2}));
    // Keep-awake groups are a separate copy and were not asked for.
    ASSERT_EQ(file->digitalInConfig.keepAwake.groups.size(), 1u);
    EXPECT_FALSE(file->digitalInConfig.keepAwake.groups[0].active);
    EXPECT_TRUE(file->digitalInConfig.keepAwake.channels.empty());
    EXPECT_EQ(ids(*file), (std::vector<int>{1, 0}));
}

TEST_F(DigitalInFileTest, KeepAwakeAndNmlFlags) {
    write(channel(0, "<keepAwake>true</keepAwake><nml>true</nml>") + channel(3, "<wakeUp>1</wakeUp>"));
    auto file = read<DigitalInConfigFile>(Channels{0, 3}, groups({{0}, {3}}), groups({{0}, {3}}), true, Protocols{}, 0,
                                          0xFFFFFFFF, 0, 0xFFFF);
    EXPECT_EQ(file->digitalInConfig.keepAwake.channels, std::set<unsigned char>{0});
    EXPECT_EQ(file->digitalInConfig.wakeUp.channels, std::set<unsigned char>{3});
    EXPECT_EQ(file->keepAwakeConfig.channels, std::set<unsigned char>{0});
    EXPECT_EQ(file->wakeUpConfig.channels, std::set<unsigned char>{3});
    // The module gives no network-management groups to this file.
    EXPECT_TRUE(file->nmlConfig.groups.empty());
    EXPECT_FALSE(file->nml);
}

TEST_F(DigitalInFileTest, FlagsOfADroppedRecordActOnNothing) {
    // Channel 5 is not offered and channel 0 is offered once: both dropped records ask to
    // wake, the records kept do not.
    write(channel(0) + channel(5, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake>") +
          channel(0, "<wakeUp>true</wakeUp>") + channel(1));
    auto file = read<DigitalInConfigFile>(Channels{0, 1}, groups({{0}, {1}}), groups({{0}, {1}}), true, Protocols{}, 0,
                                          0xFFFFFFFF, 0, 0xFFFF);
    EXPECT_EQ(ids(*file), (std::vector<int>{0, 1}));
    for (const WakeUpGroup& g : file->digitalInConfig.wakeUp.groups) EXPECT_FALSE(g.active);
    for (const WakeUpGroup& g : file->digitalInConfig.keepAwake.groups) EXPECT_FALSE(g.active);
    EXPECT_TRUE(file->digitalInConfig.wakeUp.channels.empty());
    EXPECT_TRUE(file->digitalInConfig.keepAwake.channels.empty());
}

TEST_F(DigitalInFileTest, PolarityAndProtocolKeywords) {
    struct Case {
        std::string element;
        std::string text;
        bool valid;
        std::string error;
    } cases[] = {
        {"polarity", "ACTIVE_LOW", true, ""},
        {"polarity", "Active_High", true, ""},
        {"polarity", "low", false, "[ERROR] DigInConfFile::parse() read unknown digital input polarity: low"},
        {"protocol", "ecl", true, ""},
        {"protocol", "WAKE_UP_LINE", true, ""},
        {"protocol", "can", false, "[ERROR] DigInConfFile::parse() read unknown digital input protocol: can"},
        {"protocol", "digital_in ", false,
         "[ERROR] DigInConfFile::parse() read unknown digital input protocol: digital_in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element + "=" + c.text);
        write(channel(0, "<" + c.element + ">" + c.text + "</" + c.element + ">"));
        auto file = read<DigitalInConfigFile>();
        EXPECT_EQ(file->valid, c.valid);
        if (c.valid) {
            EXPECT_TRUE(log.empty()) << log.front();
        } else {
            EXPECT_EQ(errors(), (std::vector<std::string>{c.error, invalidLine()}));
            EXPECT_TRUE(file->digitalInConfig.channels.empty());
        }
    }
}

TEST(DigitalInParsers, RejectedKeywordLeavesTheTargetAndDebugLinesFollowEveryCall) {
    bool polarity = false;
    DigitalInConfigFile::DigInPolarityParser polarityParser(&polarity);
    Channel::digital_in_protocol_t protocol = Channel::PROTOCOL_ECL;
    DigitalInConfigFile::DigInProtocolParser protocolParser(&protocol);
    const uint32_t level = ConfigFileBase::debug;
    ConfigFileBase::debug = 2;
    CaptureStdout out;
    bool rejected = polarityParser.parse(utf8ToXml("high").c_str());
    bool accepted = polarityParser.parse(utf8ToXml("Active_High").c_str());
    bool protocolRejected = protocolParser.parse(utf8ToXml("ecl line").c_str());
    std::vector<std::string> lines = out.lines();
    ConfigFileBase::debug = level;
    EXPECT_FALSE(rejected);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(polarity);
    EXPECT_FALSE(protocolRejected);
    EXPECT_EQ(protocol, Channel::PROTOCOL_ECL);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[ERROR] DigInConfFile::parse() read unknown digital input polarity: high",
                         "[DEBUG] DigInConfFile::parse() digital input polarity: high",
                         "[DEBUG] DigInConfFile::parse() digital input polarity: Active_High",
                         "[ERROR] DigInConfFile::parse() read unknown digital input protocol: ecl line",
                         "[DEBUG] DigInConfFile::parse() digital input protocol: ecl line",
                     }));

    CaptureStdout quiet;
    ConfigFileBase::debug = 1;
    protocolParser.parse(utf8ToXml("wake_up_line").c_str());
    ConfigFileBase::debug = level;
    EXPECT_TRUE(quiet.lines().empty());
    EXPECT_EQ(protocol, Channel::PROTOCOL_WAKE_UP_LINE);
}

TEST_F(DigitalInFileTest, InvalidModuleFileGivesEveryOfferedChannelItsDefaultRecord) {
    // Channels 2 and 0 are read before the rejected polarity; the parse goes on to channel 1.
    write(channel(2, "<name>two</name><wakeUp>true</wakeUp>") + channel(0, "<polarity>down</polarity>") +
          channel(1, "<name>one</name>"));
    auto file = read<DigitalInConfigFile>(Channels{0, 1, 2}, groups({{2}}), groups({{2}}), true,
                                          Protocols{Channel::PROTOCOL_ECL}, 0, 50000, 0, 0xFFFF);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"[ERROR] DigInConfFile::parse() read unknown digital input polarity: down",
                                        invalidLine()}));
    ASSERT_EQ(ids(*file), (std::vector<int>{0, 1, 2}));
    for (const Channel& c : file->digitalInConfig.channels) {
        EXPECT_EQ(c.name, "DigitalIn");
        // Default records are fitted to the module's limits.
        EXPECT_EQ(c.protocol, Channel::PROTOCOL_ECL);
        EXPECT_EQ(c.samplingInterval, 50000u);
    }
    // The groups are the file's wake-up configuration as read.
    EXPECT_EQ(file->digitalInConfig.wakeUp.channels, std::set<unsigned char>{2});
}

TEST_F(DigitalInFileTest, DumpOfAModuleForm) {
    write(channel(1, "<name>Door</name><mode>edge detection</mode><edgeType>falling</edgeType><wakeUp>true</wakeUp>"),
          "qvzl:backupArchive=\"b.tgz\"");
    auto file = read<DigitalInConfigFile>(Channels{0, 1}, groups({{0}}), groups({{1, 2}}), true,
                                          Protocols{Channel::PROTOCOL_DIGITAL_IN}, 0, 0xFFFFFFFF, 0, 0xFFFF);
    const std::string pseudo =
        ", active, containerId=4294967295, canId=0, canType=standard, pseudoId=4294967295, pseudoName=noChannel";
    const std::string rest =
        ", threshold=7000 [mV], protocol=Digital In, polarity=active high, minimum wake "
        "duration=0ms, wake up line out channel=0, don't forward pulse, forward delay=10ms";
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Digital Input configuration ==================\n"
              "[INFO] backup archive: b.tgz\n"
              "[INFO] [INFO] Wake-Up: active, channels: 1 2\n"
              "[INFO] DigitalIn#0: \"Door\", channel=1" +
                  pseudo + ", sample mode=edge, edge type=falling" + rest +
                  "\n"
                  "[INFO] DigitalIn#1: \"DigitalIn\", channel=0" +
                  pseudo + ", sample mode=timing, sample interval=100000 [ms]" + rest +
                  "\n"
                  "[INFO] keep awake: inactive, channels: 0\n"
                  "active channels: \n"
                  "[INFO] wake up: active, channels: 1 2\n"
                  "active channels: 1 2 \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(DigitalInFileTest, DumpOfNoChannel) {
    write("");
    auto file = read<DigitalInConfigFile>();
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Digital Input configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] \n"
              "[INFO] keep awake: active channels: \n"
              "[INFO] wake up: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(DigitalInRecords, ChannelTextShowsTheIntervalInTimingModeAndTheEdgeInEdgeMode) {
    Channel c(3, "In-4", false, DIGIN_SAMPLE_TIMING, 250, DIGIN_EDGE_RISING, 3300, 8, 0x700, CT_EXTENDED, 9, "P",
              Channel::PROTOCOL_WAKE_UP_LINE, false, 40, 1, true, 200);
    std::ostringstream out;
    out << std::hex << c;
    EXPECT_EQ(out.str(),
              "\"In-4\", channel=3, not active, containerId=8, canId=1792, canType=extended, "
              "pseudoId=9, pseudoName=P, sample mode=timing, sample interval=250 [ms], "
              "threshold=3300 [mV], protocol=Wake Up Line, polarity=active low, minimum wake "
              "duration=40ms, wake up line out channel=1, forward pulse, forward delay=200ms");
    c.sampleMode = DIGIN_SAMPLE_EDGE;
    std::string edge = printed(c);
    EXPECT_NE(edge.find(", sample mode=edge, edge type=rising, threshold="), std::string::npos) << edge;
    EXPECT_EQ(edge.find(", sample interval="), std::string::npos) << edge;
    // Neither for a mode of no name; a use of no name prints "unknown".
    c.sampleMode = static_cast<Channel::digitalInSampleMode_t>(7);
    c.protocol = static_cast<Channel::digital_in_protocol_t>(3);
    std::string odd = printed(c);
    EXPECT_NE(odd.find(", sample mode=unknown, threshold=3300 [mV], protocol=unknown, polarity="), std::string::npos)
        << odd;
}

TEST(DigitalInRecords, EnumerationWordsReadAndPrint) {
    EXPECT_EQ(printed(DIGIN_SAMPLE_TIMING) + printed(DIGIN_SAMPLE_EDGE), "timingedge");
    EXPECT_EQ(printed(DIGIN_EDGE_RISING) + printed(DIGIN_EDGE_FALLING) + printed(DIGIN_EDGE_BOTH), "risingfallingboth");
    EXPECT_EQ(printed(Channel::PROTOCOL_DIGITAL_IN) + printed(Channel::PROTOCOL_ECL) +
                  printed(Channel::PROTOCOL_WAKE_UP_LINE),
              "digitalIneclwakeUpLine");
    EXPECT_EQ(printed(static_cast<Channel::digitalInEdgeType_t>(3)), "unknown");

    std::istringstream in("edge falling wakeUpLine Edge sideways digitalin");
    Channel::digitalInSampleMode_t mode = DIGIN_SAMPLE_TIMING;
    Channel::digitalInEdgeType_t edge = DIGIN_EDGE_BOTH;
    Channel::digital_in_protocol_t protocol = Channel::PROTOCOL_DIGITAL_IN;
    in >> mode >> edge >> protocol;
    EXPECT_EQ(mode, DIGIN_SAMPLE_EDGE);
    EXPECT_EQ(edge, DIGIN_EDGE_FALLING);
    EXPECT_EQ(protocol, Channel::PROTOCOL_WAKE_UP_LINE);
    // Words compare exactly; a word outside the table gives the fallback, the stream stays good.
    in >> mode >> edge >> protocol;
    EXPECT_TRUE(in.good() || in.eof());
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(mode, DIGIN_SAMPLE_TIMING);
    EXPECT_EQ(edge, DIGIN_EDGE_BOTH);
    EXPECT_EQ(protocol, Channel::PROTOCOL_DIGITAL_IN);
}

TEST(DigitalInRecords, ConfigDefaultsKeepTheKeepAwakeGroups) {
    DigitalInConfig config;
    config.keepAwake.addWakeUpGroup(true, 4);
    config.wakeUp.addWakeUpGroup(true, 5);
    config.channels.resize(2);
    config.setDefaults();
    EXPECT_TRUE(config.channels.empty());
    EXPECT_TRUE(config.wakeUp.groups.empty());
    EXPECT_TRUE(config.wakeUp.channels.empty());
    ASSERT_EQ(config.keepAwake.groups.size(), 1u);
    EXPECT_EQ(config.keepAwake.channels, std::set<unsigned char>{4});
}
