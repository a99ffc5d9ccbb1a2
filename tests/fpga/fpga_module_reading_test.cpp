// Reading an FPGA module description: each section reads its bus's own file for exactly the
// module's channels, groups and limits, and the module keeps the records.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fpga/ModuleFileFixture.h"

namespace {
using Channels = std::set<unsigned char>;

struct Group {
    bool active;
    Channels channels;
    bool operator==(const Group& o) const { return active == o.active && channels == o.channels; }
};

// Printed by the test framework on a mismatch.
std::ostream& operator<<(std::ostream& out, const Group& g) {
    out << (g.active ? "active{" : "inactive{");
    for (unsigned char c : g.channels) out << ' ' << static_cast<unsigned>(c);
    return out << " }";
}

std::vector<Group> groupsOf(const WakeUpConfig& config) {
    std::vector<Group> groups;
    for (const WakeUpGroup& g : config.groups) groups.push_back({g.active, g.channels});
    return groups;
}

template <class Records>
std::vector<unsigned> idsOf(const Records& records) {
    std::vector<unsigned> ids;
    for (const auto& r : records) ids.push_back(r.channelID);
    return ids;
}

class ModuleReadingTest : public ModuleFileTest {};
}  // namespace

TEST_F(ModuleReadingTest, HighSpeedSectionReadsTheBusFileForItsChannelsGroupsAndLimits) {
    registerBus(HS_CAN_CLASS,
                channel("<channelID>0</channelID><name>A</name><baudRate>250000</baudRate>"
                        "<canfdActive>true</canfdActive><wakeUp>true</wakeUp>") +
                    channel("<channelID>1</channelID><name>B</name><canfdActive>true</canfdActive><nml>true</nml>") +
                    channel("<channelID>5</channelID><name>not offered</name>") +
                    channel("<channelID>1</channelID><name>taken already</name>"));
    writeModule(
        "<HighSpeedCAN>"
        "<wakeUpGroup>9</wakeUpGroup>"  // before "channels": lost
        "<channels>0 1 2</channels>"
        "<wakeUpGroup>0 1</wakeUpGroup>"
        "<wakeGroup>2</wakeGroup>"
        "<nmlChannels>2 0 1</nmlChannels>"
        "<canFdChannels>1</canFdChannels>"
        "<baudRates>500000 1000000</baudRates>"
        "<canBaseClock>80000000 40000000</canBaseClock>"
        "</HighSpeedCAN>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(moduleErrors(), std::vector<std::string>{});

    ASSERT_EQ(idsOf(module->hsCanInterfaces), (std::vector<unsigned>{0, 1, 2}));
    const canInterface_t& a = module->hsCanInterfaces[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.baudRate, 500000u);  // 250000 is not among the module's rates
    EXPECT_FALSE(a.canfdActive);     // channel 0 cannot run CAN FD
    EXPECT_EQ(a.baseClock, 80000000u);
    EXPECT_EQ(module->hsCanInterfaces[1].name, "B");
    EXPECT_TRUE(module->hsCanInterfaces[1].canfdActive);
    EXPECT_EQ(module->hsCanInterfaces[1].baseClock, 40000000u);

    // "wakeUpGroup" and "wakeGroup" fill one list; the record flags activate the groups.
    EXPECT_EQ(groupsOf(module->hsCanWakeUp), (std::vector<Group>{{true, {0, 1}}, {false, {2}}}));
    EXPECT_EQ(module->hsCanWakeUp.channels, (Channels{0, 1}));
    EXPECT_EQ(groupsOf(module->hsCanKeepAwake), (std::vector<Group>{{false, {0, 1}}, {false, {2}}}));
    // One NML group per listed channel, ascending.
    EXPECT_EQ(groupsOf(module->hsCanNml), (std::vector<Group>{{false, {0}}, {true, {1}}, {false, {2}}}));
}

TEST_F(ModuleReadingTest, SecondHighSpeedSectionAppendsSecondLinSectionReplaces) {
    registerBus(HS_CAN_CLASS, channel("<channelID>0</channelID><name>H0</name>") +
                                  channel("<channelID>1</channelID><name>H1</name><wakeUp>true</wakeUp>"));
    registerBus(LIN_CLASS, channel("<channelID>0</channelID><name>L0</name><nml>true</nml>") +
                               channel("<channelID>1</channelID><name>L1</name><nml>true</nml>"));
    writeModule(
        "<HighSpeedCAN><channels>0</channels><wakeUpGroup>0</wakeUpGroup></HighSpeedCAN>"
        "<HighSpeedCAN><channels>1</channels><wakeUpGroup>1</wakeUpGroup></HighSpeedCAN>"
        "<LIN><channels>0</channels><wakeUpGroup>0</wakeUpGroup><nmlChannels>0</nmlChannels></LIN>"
        "<LIN><channels>1</channels><wakeUpGroup>1</wakeUpGroup><nmlChannels>1</nmlChannels></LIN>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    ASSERT_EQ(module->hsCanInterfaces.size(), 2u);
    EXPECT_EQ(module->hsCanInterfaces[0].name, "H0");
    EXPECT_EQ(module->hsCanInterfaces[1].name, "H1");
    EXPECT_EQ(groupsOf(module->hsCanWakeUp), (std::vector<Group>{{false, {0}}, {true, {1}}}));

    ASSERT_EQ(module->linInterfaces.size(), 1u);
    EXPECT_EQ(module->linInterfaces[0].name, "L1");
    EXPECT_EQ(groupsOf(module->linWakeUp), (std::vector<Group>{{false, {1}}}));
    // The NML groups of the two sections add up.
    EXPECT_EQ(groupsOf(module->linNml), (std::vector<Group>{{true, {0}}, {true, {1}}}));
}

TEST_F(ModuleReadingTest, LowSpeedSectionCountsTheHighSpeedInterfacesAndTakesTheRemoteControl) {
    // High-speed CAN is not registered: its section gives two default interfaces.
    registerBus(LS_CAN_CLASS, channel("<channelID>0</channelID><name>L0</name>") +
                                  channel("<channelID>1</channelID><name>RC</name><rcInterface>true</rcInterface>"));
    writeModule(
        "<HighSpeedCAN><channels>0 1</channels></HighSpeedCAN>"
        "<LowSpeedCAN><channels>2 3</channels><configOffset>2</configOffset></LowSpeedCAN>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(module->hsCanInterfaces.size(), 2u);
    ASSERT_EQ(module->lsCanInterfaces.size(), 1u);
    EXPECT_EQ(module->lsCanInterfaces[0].name, "L0");
    EXPECT_EQ(module->lsCanInterfaces[0].channelID, 2);
    EXPECT_EQ(module->lsCanInterfaces[0].channel, 2);  // after the two high-speed interfaces
    EXPECT_TRUE(module->rcSelected);
    EXPECT_TRUE(module->rcActivated);
    EXPECT_EQ(module->rcChannel, 3);
}

TEST_F(ModuleReadingTest, MultiTransceiverSectionCountsByTheFileMode) {
    registerBusOnly(MT_CAN_CLASS);
    const struct {
        const char* mode;
        size_t highSpeed;
        size_t lowSpeed;
    } cases[] = {{"highSpeed", 1, 0}, {"lowSpeed", 0, 1}, {"neither", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        writeBus(MT_CAN_CLASS, std::string("<transceiver>") + c.mode + "</transceiver>" +
                                   channel("<channelID>0</channelID><name>M</name><keepAwake>true</keepAwake>"));
        writeModule(
            "<MultiTransceiverCAN><channels>4</channels><configOffset>4</configOffset>"
            "<wakeUpGroup>4</wakeUpGroup></MultiTransceiverCAN>");
        auto module = read();
        EXPECT_TRUE(module->valid);
        ASSERT_EQ(module->hsCanInterfaces.size(), c.highSpeed);
        ASSERT_EQ(module->lsCanInterfaces.size(), c.lowSpeed);
        const auto& interfaces = c.highSpeed ? module->hsCanInterfaces : module->lsCanInterfaces;
        const WakeUpConfig& keepAwake = c.highSpeed ? module->hsCanKeepAwake : module->lsCanKeepAwake;
        if (!interfaces.empty()) {
            EXPECT_EQ(interfaces[0].channelID, 4);
            EXPECT_EQ(interfaces[0].name, "M");
            EXPECT_EQ(groupsOf(keepAwake), (std::vector<Group>{{true, {4}}}));
        }
        EXPECT_TRUE(module->hsCanNml.groups.empty());
        EXPECT_TRUE(module->lsCanNml.groups.empty());
    }
}

TEST_F(ModuleReadingTest, MultiTransceiverSectionReplacesTheRemoteControlFlagsButNotItsChannel) {
    registerBus(LS_CAN_CLASS, channel("<channelID>1</channelID><active>false</active><rcInterface>true</rcInterface>"));
    registerBus(MT_CAN_CLASS, "<transceiver>lowSpeed</transceiver>" + channel("<channelID>0</channelID>"));
    writeModule(
        "<LowSpeedCAN><channels>0 1</channels></LowSpeedCAN>"
        "<MultiTransceiverCAN><channels>5</channels><configOffset>5</configOffset></MultiTransceiverCAN>");
    auto both = read();
    writeModule("<LowSpeedCAN><channels>0 1</channels></LowSpeedCAN>");
    auto lsOnly = read();
    EXPECT_TRUE(lsOnly->rcSelected);
    EXPECT_FALSE(lsOnly->rcActivated);
    EXPECT_EQ(lsOnly->rcChannel, 1);
    // The multi-transceiver file holds no remote-control interface: the selection is undone,
    // the channel number stays.
    EXPECT_FALSE(both->rcSelected);
    EXPECT_FALSE(both->rcActivated);
    EXPECT_EQ(both->rcChannel, 1);
    EXPECT_EQ(idsOf(both->lsCanInterfaces), (std::vector<unsigned>{0, 5}));
}

TEST_F(ModuleReadingTest, AnalogChannelSetComesFromTheFirstSamplingGroup) {
    // Analog is not registered: the module gets default records, fitted to its groups.
    writeModule(
        "<Analog><channels>0 1 2</channels>"
        "<samplingIntervalGroup><channels>0 1</channels><min>20000</min><max>30000</max></samplingIntervalGroup>"
        "</Analog>");
    auto module = read();
    ASSERT_EQ(idsOf(module->analogConfig.channels), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(module->analogConfig.channels[0].samplingInterval, 20000u);
    EXPECT_EQ(module->analogConfig.channels[1].samplingInterval, 20000u);
    EXPECT_EQ(module->analogConfig.channels[2].samplingInterval, AnalogChannel::DEF_SAMPLING_INTERVAL);

    // Without a sampling group the analog file is given no channel.
    writeModule("<Analog><channels>0 1 2</channels></Analog>");
    EXPECT_TRUE(read()->analogConfig.channels.empty());

    // A second section reuses the first one's channel set and adds its groups to the first's.
    writeModule(
        "<Analog><channels>0 1</channels>"
        "<samplingIntervalGroup><channels>0</channels><min>20000</min><max>30000</max></samplingIntervalGroup>"
        "</Analog>"
        "<Analog><channels>5 6</channels>"
        "<samplingIntervalGroup><channels>1</channels><min>40000</min><max>50000</max></samplingIntervalGroup>"
        "</Analog>");
    module = read();
    ASSERT_EQ(idsOf(module->analogConfig.channels), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(module->analogConfig.channels[0].samplingInterval, 20000u);
    EXPECT_EQ(module->analogConfig.channels[1].samplingInterval, 40000u);
}

TEST_F(ModuleReadingTest, DigitalInSectionPassesItsGroupsAndLimits) {
    registerBus(DIGITAL_IN_CLASS,
                channel("<channelID>0</channelID><name>D0</name><samplingInterval>10</samplingInterval>"
                        "<threshold>500</threshold><protocol>ECL</protocol><polarity>active_low</polarity>"
                        "<wakeUp>true</wakeUp><keepAwake>true</keepAwake>") +
                    channel("<channelID>1</channelID><name>D1</name><threshold>60000</threshold>"
                            "<protocol>wake_up_line</protocol><polarity>active_low</polarity>"));
    writeModule(
        "<DigitalIn><channels>0 1 2</channels>"
        "<keepAwakeGroup>0 1</keepAwakeGroup><wakeUpGroup>0</wakeUpGroup><wakeUpGroup>1 2</wakeUpGroup>"
        "<supportedProtocols>wake_up_line DIGITAL_IN</supportedProtocols>"
        "<supportedPolarities>active_high</supportedPolarities>"
        "<threshold><min>1000</min><max>20000</max></threshold>"
        "<samplingInterval><min>1000</min><max>100000</max></samplingInterval>"
        "<enhancedWakeUpConfiguration>true</enhancedWakeUpConfiguration>"
        "</DigitalIn>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    const auto& channels = module->digitalInConfig.channels;
    ASSERT_EQ(idsOf(channels), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(channels[0].name, "D0");
    EXPECT_EQ(channels[0].samplingInterval, 1000u);
    EXPECT_EQ(channels[0].threshold, 1000);
    EXPECT_EQ(channels[0].protocol, DigitalInChannel::PROTOCOL_WAKE_UP_LINE);  // ECL is not supported
    EXPECT_TRUE(channels[0].polarity);                                         // active low is not supported
    EXPECT_EQ(channels[1].threshold, 20000);
    EXPECT_EQ(channels[1].protocol, DigitalInChannel::PROTOCOL_WAKE_UP_LINE);
    EXPECT_EQ(channels[2].name, "DigitalIn");
    EXPECT_EQ(groupsOf(module->digitalInConfig.keepAwake), (std::vector<Group>{{true, {0, 1}}}));
    EXPECT_EQ(groupsOf(module->digitalInConfig.wakeUp), (std::vector<Group>{{true, {0}}, {false, {1, 2}}}));
    EXPECT_TRUE(module->enhancedWakeUpConfiguration);
}

TEST_F(ModuleReadingTest, DigitalInSectionWithoutProtocolsKeepsTheRecordsProtocol) {
    registerBus(DIGITAL_IN_CLASS, channel("<channelID>0</channelID><protocol>ECL</protocol>"));
    writeModule("<DigitalIn><channels>0</channels></DigitalIn>");
    auto module = read();
    ASSERT_EQ(module->digitalInConfig.channels.size(), 1u);
    EXPECT_EQ(module->digitalInConfig.channels[0].protocol, DigitalInChannel::PROTOCOL_ECL);
}

TEST_F(ModuleReadingTest, UnknownProtocolWordMakesTheWholeModuleInvalid) {
    writeModule(
        "<HighSpeedCAN><channels>0</channels></HighSpeedCAN>"
        "<DigitalIn><channels>0</channels><supportedProtocols>digital_in relay ECL</supportedProtocols></DigitalIn>");
    auto module = read();
    EXPECT_FALSE(module->valid);
    EXPECT_EQ(linesStartingWith(err, "[ERROR] read unknown protocol"),
              std::vector<std::string>{"[ERROR] read unknown protocol: relay"});
    EXPECT_TRUE(module->hsCanInterfaces.empty());
    EXPECT_TRUE(module->digitalInConfig.channels.empty());
    EXPECT_TRUE(module->getTesttoolsConfig().empty());
}

TEST_F(ModuleReadingTest, SerialSectionPassesItsGroupsAndLimits) {
    registerBus(SERIAL_CLASS, channel("<channelID>0</channelID><name>S0</name><baudRate>57600</baudRate>"
                                      "<transceiver>none</transceiver><keepAwake>true</keepAwake>") +
                                  channel("<channelID>1</channelID><name>S1</name><baudRate>9600</baudRate>"
                                          "<wakeUp>true</wakeUp><nml>true</nml>"));
    writeModule(
        // The digital-input keep-awake group does not reach the serial section.
        "<DigitalIn><channels>5</channels><keepAwakeGroup>5</keepAwakeGroup></DigitalIn>"
        "<Serial><channels>0 1 2</channels>"
        "<keepAwakeGroup>0</keepAwakeGroup><wakeUpGroup>0 1</wakeUpGroup><nmlChannels>1</nmlChannels>"
        "<ttlCompatible>false</ttlCompatible><baudRates>9600 115200</baudRates></Serial>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    ASSERT_EQ(idsOf(module->serialInterfaces), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(module->serialInterfaces[0].baudRate, 115200u);  // 57600 is not allowed
    EXPECT_EQ(module->serialInterfaces[0].transceiver, SERIAL_TRX_RS232);
    EXPECT_EQ(module->serialInterfaces[1].baudRate, 9600u);
    EXPECT_EQ(groupsOf(module->serialKeepAwake), (std::vector<Group>{{true, {0}}}));
    EXPECT_EQ(groupsOf(module->serialWakeUp), (std::vector<Group>{{true, {0, 1}}}));
    EXPECT_EQ(groupsOf(module->serialNml), (std::vector<Group>{{true, {1}}}));
}

TEST_F(ModuleReadingTest, SectionWithoutChannelsHandsOnTheGroupsBeforeIt) {
    writeModule(
        "<FlexRay><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup></FlexRay>"
        "<ECL><wakeUpGroup>7</wakeUpGroup></ECL>");
    auto module = read();
    EXPECT_TRUE(module->eclPresent);
    EXPECT_EQ(groupsOf(module->flexRayConfig.wakeUp), (std::vector<Group>{{false, {0, 1}}}));
    EXPECT_EQ(groupsOf(module->eclConfig.wakeUp), (std::vector<Group>{{false, {0, 1}}, {false, {7}}}));
}

TEST_F(ModuleReadingTest, MissingAndInvalidBusFilesGiveDefaultsForTheOfferedChannels) {
    // High-speed CAN registered with an invalid file, the others not registered at all.
    registerBus(HS_CAN_CLASS, channel("<channelID>0</channelID><name>gone</name><active>maybe</active>"));
    writeModule(
        "<HighSpeedCAN><channels>0 1 2</channels></HighSpeedCAN>"
        "<LIN><channels>0 1</channels></LIN>"
        "<Serial><channels>3</channels></Serial>"
        "<DigitalOut><channels>0 1</channels></DigitalOut>"
        "<WakeUpLine><channels>3</channels></WakeUpLine>"
        "<FlexRay><channels>0 1 2</channels></FlexRay>"
        "<EthernetSocket><channels>1 2</channels><configOffset>1</configOffset></EthernetSocket>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(idsOf(module->hsCanInterfaces), (std::vector<unsigned>{0, 1, 2}));
    for (const canInterface_t& can : module->hsCanInterfaces) EXPECT_NE(can.name, "gone");
    EXPECT_EQ(idsOf(module->linInterfaces), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(idsOf(module->serialInterfaces), (std::vector<unsigned>{3}));
    EXPECT_EQ(module->serialInterfaces[0].name, serialInterface_t::SERIAL_DEFAULT_NAME);
    EXPECT_EQ(idsOf(module->digitalOutConfig.channels), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(module->digitalOutConfig.channels[0].name, "DigitalOut");
    EXPECT_EQ(idsOf(module->wakeUpLineConfig.channels), (std::vector<unsigned>{3}));
    std::vector<FlexRayChannel> flexRay;
    module->flexRayConfig.getChannels(flexRay);
    EXPECT_EQ(idsOf(flexRay), (std::vector<unsigned>{0, 1, 2}));
    ASSERT_EQ(module->ethernetSockets.size(), 2u);
    EXPECT_EQ(module->ethernetSockets[0].socketID, 0);
    EXPECT_EQ(module->ethernetSockets[1].socketID, 1);
}

TEST_F(ModuleReadingTest, SocketRangesReadTheSpyAndPhyFilesWithTheirBases) {
    registerBus(ETH_100_CLASS,
                "<Socket100BaseT1><channelID>3</channelID><txAmplitude>700</txAmplitude></Socket100BaseT1>");
    writeModule(
        "<EthernetSpy><ieeeCompliant>true</ieeeCompliant>"
        "<socketRange><channels>0 1</channels></socketRange>"
        "<socketRange><socket>100Base-T1</socket><channels>2 3</channels></socketRange>"
        "<socketRange><channels>4</channels></socketRange>"
        "<socketRange><socket>rj45</socket><channels>5 6</channels></socketRange>"
        "</EthernetSpy>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    // The first range has no socket type yet; its spy ports are still taken.
    EXPECT_EQ(moduleErrors(),
              std::vector<std::string>{"[ERROR] FPGAConfigFile::endElement() Unexpected socket type: none"});
    EXPECT_TRUE(module->ieeeCompliant);

    // Spy ports: numbered from each range's base (the automotive PHY records taken so far),
    // log channel the file's number.
    EXPECT_EQ(idsOf(module->ethernetSpyChannels), (std::vector<unsigned>{0, 1, 0, 1, 2, 1, 2}));
    std::vector<unsigned> logChannels;
    for (const auto& port : module->ethernetSpyChannels) logChannels.push_back(port.logChannel);
    EXPECT_EQ(logChannels, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));

    // The third range keeps the 100BASE-T1 type and replaces the second range's records.
    ASSERT_EQ(idsOf(module->eth100BaseT1Channels), (std::vector<unsigned>{0}));
    EXPECT_EQ(module->eth100BaseT1Channels[0].txAmplitude, Eth100BASET1ConfigFile::DEF_TX_AMPLITUDE);
    // The RJ45 records follow the one automotive record.
    EXPECT_EQ(idsOf(module->rj45Channels), (std::vector<unsigned>{1, 2}));
    EXPECT_TRUE(module->eth1000BaseT1Channels.empty());
    EXPECT_TRUE(module->miniPhyChannels.empty());
}

TEST_F(ModuleReadingTest, SpyBaseCountsTheAutomotiveRecordsOfTheRangesBefore) {
    registerBus(ETH_100_CLASS,
                "<Socket100BaseT1><channelID>1</channelID><txAmplitude>700</txAmplitude></Socket100BaseT1>");
    writeModule(
        "<EthernetSpy>"
        "<socketRange><socket>100Base-T1</socket><channels>0 1</channels></socketRange>"
        "<socketRange><socket>1000Base-T1</socket><channels>2</channels></socketRange>"
        "<socketRange><socket>Mini</socket><channels>3</channels></socketRange>"
        "</EthernetSpy>"
        // A second spy section starts again, except for the mini-phy records.
        "<EthernetSpy><socketRange><socket>RJ45</socket><channels>7</channels></socketRange></EthernetSpy>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(moduleErrors(), std::vector<std::string>{});
    EXPECT_EQ(idsOf(module->ethernetSpyChannels), (std::vector<unsigned>{0}));
    EXPECT_TRUE(module->eth100BaseT1Channels.empty());
    EXPECT_TRUE(module->eth1000BaseT1Channels.empty());
    EXPECT_EQ(idsOf(module->rj45Channels), (std::vector<unsigned>{0}));
    EXPECT_EQ(idsOf(module->miniPhyChannels), (std::vector<unsigned>{0}));

    writeModule(
        "<EthernetSpy>"
        "<socketRange><socket>100Base-T1</socket><channels>0 1</channels></socketRange>"
        "<socketRange><socket>1000Base-T1</socket><channels>2</channels></socketRange>"
        "<socketRange><socket>Mini</socket><channels>3</channels></socketRange>"
        "</EthernetSpy>");
    module = read();
    // Base 0, then 2 after the two 100BASE-T1 records, then 3.
    EXPECT_EQ(idsOf(module->ethernetSpyChannels), (std::vector<unsigned>{0, 1, 2, 3}));
    // The file's record first, then the default record.
    ASSERT_EQ(idsOf(module->eth100BaseT1Channels), (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(module->eth100BaseT1Channels[0].txAmplitude, 700);
    EXPECT_EQ(idsOf(module->eth1000BaseT1Channels), (std::vector<unsigned>{0}));
}

TEST_F(ModuleReadingTest, MostAndEclSectionsMarkTheirBusPresent) {
    registerBus(MOST25_CLASS, channel("<controlChannelActive>false</controlChannelActive><containerID>9</containerID>"
                                      "<wakeUp>true</wakeUp>"));
    writeModule(
        "<MOST25><channels>0</channels><wakeUpGroup>0</wakeUpGroup></MOST25>"
        "<MOST150><channels>0</channels></MOST150>"
        "<ECL><channels>0</channels></ECL>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_TRUE(module->most25Present);
    EXPECT_TRUE(module->most150Present);
    EXPECT_TRUE(module->eclPresent);
    EXPECT_FALSE(module->most25Config.controlChannelActive);
    EXPECT_EQ(module->most25Config.containerID, 9u);
    EXPECT_EQ(groupsOf(module->most25Config.wakeUp), (std::vector<Group>{{true, {0}}}));
    // Without a file the MOST150 and ECL settings are their defaults.
    EXPECT_TRUE(module->most150Config.controlChannelActive);
    EXPECT_TRUE(module->eclConfig.active);
}

TEST_F(ModuleReadingTest, UnusedSwitchElementsAreAcceptedWithoutValue) {
    writeModule(
        "<internalConfig>x</internalConfig>"
        "<EthernetSocket><BroadR-Reach>yes</BroadR-Reach><instantReconf>1</instantReconf>"
        "<allowedSwitchSpeed>100</allowedSwitchSpeed><brrRJ45Switchable>no</brrRJ45Switchable>"
        "<ipPortFilter>on</ipPortFilter><channels>0</channels></EthernetSocket>");
    auto module = read();
    EXPECT_TRUE(module->valid);
    EXPECT_EQ(linesStartingWith(out, "[WARNING]"), std::vector<std::string>{});
    EXPECT_EQ(module->ethernetSockets.size(), 1u);
}
