// The trace streams an FPGA module announces: one per active channel, in a fixed order, with
// the module's stream id (sockets always 11307).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fpga/ModuleFileFixture.h"
#include "platform/messages/OnlineStreamingConfigMessage.h"

namespace {
using Lines = std::vector<std::string>;

class ModuleStreamsTest : public ModuleFileTest {};
}  // namespace

TEST_F(ModuleStreamsTest, OneAnnouncementPerActiveChannelInTableOrder) {
    registerBus(HS_CAN_CLASS, channel("<channelID>0</channelID><name>H0</name><containerID>1</containerID>"
                                      "<CANFilter><active>false</active><CANID>16</CANID></CANFilter>") +
                                  channel("<channelID>1</channelID><name>H1</name><active>false</active>"
                                          "<CANFilter><active>true</active><CANID>32</CANID></CANFilter>"));
    registerBus(LS_CAN_CLASS, channel("<channelID>0</channelID><name>L0</name><containerID>2</containerID>"));
    registerBus(SERIAL_CLASS, channel("<channelID>0</channelID><name>S0</name><protocol>TraceClient</protocol>"
                                      "<containerID>3</containerID>") +
                                  channel("<channelID>1</channelID><name>S1</name><active>false</active>"));
    registerBus(LIN_CLASS, channel("<channelID>1</channelID><name>N1</name><containerID>4</containerID>"));
    registerBus(ANALOG_CLASS,
                channel("<channelID>0</channelID><name>A0</name><baseCANID>1536</baseCANID>"
                        "<cantype>extended</cantype><pseudoChannelContainerID>20</pseudoChannelContainerID>"
                        "<pseudoChannelName>P</pseudoChannelName><containerID>5</containerID>") +
                    channel("<channelID>1</channelID><active>false</active>"));
    registerBus(DIGITAL_IN_CLASS, channel("<channelID>0</channelID><name>D0</name><cantype>extended</cantype>") +
                                      channel("<channelID>1</channelID><name>D1</name><cantype>standard</cantype>"));
    registerBus(MOST25_CLASS, channel("<recordNetworkStatus>false</recordNetworkStatus>"
                                      "<controlChannelActive>false</controlChannelActive>"
                                      "<MDPChannelActive>false</MDPChannelActive><containerID>6</containerID>"));
    registerBus(ECL_CLASS, channel("<active>true</active><containerID>7</containerID>"));
    registerBus(FLEXRAY_CLASS, "<Controller><controllerID>0</controllerID>" +
                                   channel("<channelID>0</channelID><name>F0</name><containerID>8</containerID>") +
                                   channel("<channelID>1</channelID><active>false</active>") + "</Controller>");
    registerBus(ETH_SPY_CLASS,
                "<EthernetSpyGroup>"
                "<EthernetSpyChannel><channelID>0</channelID><name>P0</name><miiLogging>true</miiLogging>"
                "<containerID>9</containerID></EthernetSpyChannel>"
                "<EthernetSpyChannel><channelID>1</channelID><name>P1</name></EthernetSpyChannel>"
                "<EthernetSpyChannel><channelID>2</channelID><name>P2</name><active>false</active>"
                "<miiLogging>true</miiLogging></EthernetSpyChannel>"
                "</EthernetSpyGroup>");
    registerBus(
        ETH_SOCKET_CLASS,
        "<Socket><name>E1</name><socketID>1</socketID><active>true</active><ethernetChannel>101</ethernetChannel>"
        "<miiLogging>true</miiLogging><containerID>10</containerID></Socket>"
        "<Socket><name>E0</name><socketID>0</socketID><active>true</active></Socket>");
    writeModule(
        // Sockets first and FlexRay before CAN in the file: the list follows its own order.
        "<EthernetSocket><channels>0 1</channels></EthernetSocket>"
        "<EthernetSpy><socketRange><socket>RJ45</socket><channels>0 1 2</channels></socketRange></EthernetSpy>"
        "<FlexRay><channels>0 1</channels></FlexRay>"
        "<ECL><channels>0</channels></ECL>"
        "<MOST25><channels>0</channels></MOST25>"
        "<DigitalIn><channels>0 1</channels></DigitalIn>"
        "<Analog><channels>0 1</channels><samplingIntervalGroup><channels>0</channels><min>0</min>"
        "<max>1000000</max></samplingIntervalGroup></Analog>"
        "<LIN><channels>1</channels></LIN>"
        "<Serial><channels>0 1</channels><baudRates>115200</baudRates></Serial>"
        "<LowSpeedCAN><channels>2</channels><configOffset>2</configOffset></LowSpeedCAN>"
        "<HighSpeedCAN><channels>0 1</channels></HighSpeedCAN>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    EXPECT_EQ(announcements(*module),
              (Lines{
                  "msgId=147, version=1, busId=CAN, channel=0, active=1, containerId=1, name=\"H0\", streamId=11301",
                  "msgId=147, version=1, busId=CAN, channel=2, active=1, containerId=2, name=\"L0\", streamId=11301",
                  "msgId=147, version=1, busId=Serial, channel=0, active=1, containerId=3, name=\"S0\", "
                  "streamId=11301, protocol=1",
                  "msgId=147, version=1, busId=LIN, channel=1, active=1, containerId=4, name=\"N1\", streamId=11301",
                  "msgId=147, version=1, busId=Analog, channel=0, active=1, containerId=5, name=\"A0\", "
                  "streamId=11301, canId=1536, extendedId=true, pseudoContainerId=20, pseudoChannelName=\"P\"",
                  "msgId=147, version=1, busId=GPIO, channel=0, active=1, containerId=4294967295, name=\"D0\", "
                  "streamId=11301, canId=0, extendedId=true, pseudoContainerId=4294967295, "
                  "pseudoChannelName=\"noChannel\"",
                  "msgId=147, version=1, busId=GPIO, channel=1, active=1, containerId=4294967295, name=\"D1\", "
                  "streamId=11301, canId=0, extendedId=false, pseudoContainerId=4294967295, "
                  "pseudoChannelName=\"noChannel\"",
                  // Every MOST25 flag is off: the synchronous stream is announced all the same.
                  "msgId=147, version=1, busId=MOST25, channel=2, active=1, containerId=6, name=\"MOST25-SYNC\", "
                  "streamId=11301",
                  "msgId=147, version=1, busId=ECL, channel=0, active=1, containerId=7, name=\"ECL-0\", streamId=11301",
                  "msgId=147, version=1, busId=FlexRay, channel=0, active=1, containerId=8, name=\"F0\", "
                  "streamId=11301",
                  "msgId=147, version=1, busId=MII, channel=0, active=1, containerId=9, name=\"P0\", streamId=11301, "
                  "protocol=8, debugLevel=0, port=0, ipAddress=\"\", hostIp=\"\"",
                  "msgId=147, version=1, busId=Ethernet, channel=101, active=1, containerId=10, name=\"E1\", "
                  "streamId=11307, protocol=8, debugLevel=0, port=1, ipAddress=\"\", hostIp=\"\"",
              }));
    // The filter list of an inactive flag is emptied; the entry and its flag stay.
    ASSERT_EQ(module->hsCanFilters.size(), 2u);
    EXPECT_FALSE(module->hsCanFilters[0].first);
    EXPECT_TRUE(module->hsCanFilters[0].second.empty());
    EXPECT_TRUE(module->hsCanFilters[1].first);
    EXPECT_EQ(module->hsCanFilters[1].second.size(), 1u);
}

TEST_F(ModuleStreamsTest, MostStreamsFollowTheirFlags) {
    registerBusOnly(MOST150_CLASS);
    registerBusOnly(MOST25_CLASS);
    writeBus(MOST25_CLASS, channel("<containerID>25</containerID>"));
    const std::string all150 =
        "<recordNetworkStatus>true</recordNetworkStatus><controlChannelActive>true</controlChannelActive>"
        "<StreamingChannel><active>true</active></StreamingChannel>"
        "<MDPChannelActive>true</MDPChannelActive><MEPChannelActive>true</MEPChannelActive>"
        "<containerID>150</containerID>";
    writeBus(MOST150_CLASS, channel(all150));
    // With both sections only the MOST150 streams are announced.
    writeModule("<MOST25><channels>0</channels></MOST25><MOST150><channels>0</channels></MOST150>");
    auto module = read();
    ASSERT_TRUE(module->valid);
    const std::string head = "msgId=147, version=1, busId=MOST150, channel=";
    EXPECT_EQ(announcements(*module),
              (Lines{head + "1, active=1, containerId=150, name=\"MOST150-CTRL\", streamId=11301",
                     head + "3, active=1, containerId=150, name=\"MOST150-MDP\", streamId=11301",
                     head + "4, active=1, containerId=150, name=\"MOST150-MEP\", streamId=11301",
                     head + "2, active=1, containerId=150, name=\"MOST150-SYNC\", streamId=11301",
                     head + "5, active=1, containerId=150, name=\"MOST150-STATUS\", streamId=11301"}));

    writeBus(MOST150_CLASS, channel("<recordNetworkStatus>false</recordNetworkStatus>"
                                    "<controlChannelActive>false</controlChannelActive>"
                                    "<MEPChannelActive>true</MEPChannelActive>"));
    writeModule("<MOST150><channels>0</channels></MOST150>");
    EXPECT_EQ(announcements(*read()),
              (Lines{head + "4, active=1, containerId=4294967295, name=\"MOST150-MEP\", streamId=11301"}));

    // MOST25 at its record defaults: control, synchronous and status streams.
    writeModule("<MOST25><channels>0</channels></MOST25>");
    const std::string head25 = "msgId=147, version=1, busId=MOST25, channel=";
    EXPECT_EQ(announcements(*read()),
              (Lines{head25 + "1, active=1, containerId=25, name=\"MOST25-CTRL\", streamId=11301",
                     head25 + "2, active=1, containerId=25, name=\"MOST25-SYNC\", streamId=11301",
                     head25 + "5, active=1, containerId=25, name=\"MOST25-STATUS\", streamId=11301"}));
}

TEST_F(ModuleStreamsTest, EclStreamOnlyForAReadSectionWithLoggingOn) {
    registerBus(ECL_CLASS, channel("<active>false</active>"));
    writeModule("<ECL><channels>0</channels></ECL>");
    auto module = read();
    EXPECT_TRUE(module->eclPresent);
    EXPECT_TRUE(announcements(*module).empty());

    writeBus(ECL_CLASS, channel("<active>true</active>"));
    writeModule("");
    EXPECT_TRUE(announcements(*read()).empty());
}

TEST_F(ModuleStreamsTest, StreamIdComesFromTheClassRow) {
    registerModule("FPGAX1");
    registerModule("FPGAW");
    registerModule("FPGAXRCTOUCH");
    registerBus(ETH_SOCKET_CLASS,
                "<Socket><name>E0</name><socketID>0</socketID><active>true</active>"
                "<miiLogging>true</miiLogging></Socket>");
    writeModule("<LIN><channels>0</channels></LIN><EthernetSocket><channels>0</channels></EthernetSocket>");
    const struct {
        configClass_t cls;
        uint16_t id;
        const char* name;
    } cases[] = {{CC_FPGAW, 11307, "fpgaw"}, {CC_FPGAX1, 11301, "fpgax"}, {CC_FPGAXRCTOUCH, 0, "fpgax"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.cls));
        auto module = read(c.cls);
        ASSERT_TRUE(module->valid);
        const auto& messages = module->getTesttoolsConfig();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0]->busId, BUSID_LIN);
        EXPECT_EQ(messages[0]->streamId, c.id);
        EXPECT_EQ(messages[1]->busId, BUSID_ETHERNET);
        EXPECT_EQ(messages[1]->streamId, 11307);
        EXPECT_EQ(messages[1]->getMsgId(), 147);

        OnlineStreamingConfigMessage online;
        module->getOnlineStreamingConfig(online);
        EXPECT_EQ(online.streamName, c.name);
        EXPECT_EQ(online.streamId, c.id);
        EXPECT_EQ(online.channels.size(), 2u);
    }
}

TEST_F(ModuleStreamsTest, InvalidOrUnregisteredModuleAnnouncesNothing) {
    writeModule("<LIN><channels>0</channels></LIN><HighSpeedCAN><channels>x</channels></HighSpeedCAN>");
    auto invalid = read();
    EXPECT_FALSE(invalid->valid);
    EXPECT_TRUE(invalid->getTesttoolsConfig().empty());

    auto unregistered = read(CC_FPGAX2);
    EXPECT_FALSE(unregistered->valid);
    EXPECT_TRUE(unregistered->getTesttoolsConfig().empty());
    EXPECT_EQ(linesStartingWith(out, "[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for FPGA-X2"),
              Lines{"[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for FPGA-X2, no meta data (i.e. "
                    "XML file path) available"});
}
