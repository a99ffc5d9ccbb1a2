// Default interface builders of the module default layouts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/AnalogConfig.h"
#include "framework/ConfigFileBase.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"

TEST(DefaultInterfaces, SerialRecordsHoldEveryDefaultField) {
    std::vector<serialInterface_t> serial(3);
    serial[0].name = "old";
    ConfigFileBase::addSerialInterfaces(serial, 2);
    ASSERT_EQ(serial.size(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        const serialInterface_t& s = serial[i];
        EXPECT_EQ(s.channelID, i);
        EXPECT_EQ(s.name, "Serial-" + std::to_string(i + 1));
        EXPECT_EQ(s.baudRate, 115200u);
        EXPECT_EQ(s.dataBits, 8);
        EXPECT_EQ(s.stopBits, STOPBIT_1);
        EXPECT_EQ(s.parity, PARITY_NONE);
        EXPECT_EQ(s.protocol, SERIAL_PROTO_NONE);
        EXPECT_EQ(s.transceiver, SERIAL_TRX_RS232);
        EXPECT_EQ(s.containerID, 0xFFFFFFFFu);
        EXPECT_EQ(s.ECUID, serialInterface_t::SERIAL_DEFAULT_ECUID);
        EXPECT_TRUE(s.active);
        EXPECT_FALSE(s.reserved);
    }
}

TEST(DefaultInterfaces, TwentyLinRecordsAllKeepChannelIdZero) {
    std::vector<linInterface_t> lin;
    ConfigFileBase::addLINInterfaces(lin, 20);
    ASSERT_EQ(lin.size(), 20u);
    for (unsigned i = 0; i < 20; ++i) {
        const linInterface_t& l = lin[i];
        EXPECT_EQ(l.channel, i);
        EXPECT_EQ(l.name, "LIN-" + std::to_string(i + 1));
        EXPECT_EQ(l.channelID, 0);
        EXPECT_TRUE(l.active);
        EXPECT_EQ(l.baudRate, 19200u);
        EXPECT_EQ(l.version, LIN_VERSION_DONTCARE);
        EXPECT_EQ(l.containerID, 0xFFFFFFFFu);
        EXPECT_EQ(l.samplePosition, 8);
    }
    EXPECT_EQ(lin[11].name, "LIN-12");
}

namespace {
struct CanCase {
    bool highSpeed;
    unsigned first;
    unsigned count;
    std::vector<std::string> names;
    std::vector<unsigned> channels;
    std::vector<unsigned> channelIDs;
};

std::vector<unsigned> range(unsigned from, unsigned count) {
    std::vector<unsigned> values;
    for (unsigned i = 0; i < count; ++i) values.push_back(from + i);
    return values;
}

std::vector<std::string> names(const std::string& prefix, unsigned from, unsigned count, bool twoDigits) {
    std::vector<std::string> values;
    for (unsigned i = from; i < from + count; ++i)
        values.push_back(prefix + (twoDigits && i < 10 ? "0" : "") + std::to_string(i));
    return values;
}
}  // namespace

TEST(DefaultInterfaces, CanNamesAndChannelNumbers) {
    const CanCase cases[] = {
        {true, 12, 10, names("HSCAN", 13, 10, true), range(0, 10), range(12, 10)},
        {true, 0, 12, names("HSCAN", 1, 12, true), range(0, 12), range(0, 12)},
        {true, 0, 1, {"HSCAN01"}, {0}, {0}},
        {false, 12, 2, {"LSCAN1", "LSCAN2"}, {12, 13}, {12, 13}},
        {false, 1, 1, {"LSCAN1"}, {1}, {1}},
    };
    EXPECT_EQ(cases[1].names.back(), "HSCAN12");
    EXPECT_EQ(cases[1].names[8], "HSCAN09");
    for (const CanCase& c : cases) {
        SCOPED_TRACE((c.highSpeed ? "HS first " : "LS first ") + std::to_string(c.first));
        std::vector<canInterface_t> can(5);
        if (c.highSpeed)
            ConfigFileBase::addHSCANInterfaces(can, c.first, c.count);
        else
            ConfigFileBase::addLSCANInterfaces(can, c.first, c.count);
        ASSERT_EQ(can.size(), c.count);
        for (unsigned i = 0; i < c.count; ++i) {
            const canInterface_t& ci = can[i];
            EXPECT_EQ(ci.name, c.names[i]);
            EXPECT_EQ(ci.channel, c.channels[i]);
            EXPECT_EQ(ci.channelID, c.channelIDs[i]);
            EXPECT_TRUE(ci.active);
            EXPECT_EQ(ci.baudRate, c.highSpeed ? 500000u : 100000u);
            EXPECT_EQ(ci.highSpeed, c.highSpeed);
            EXPECT_FALSE(ci.acknowledge);
            EXPECT_FALSE(ci.btrMode);
            EXPECT_EQ(ci.BTR0, 0u);
            EXPECT_EQ(ci.BTR1, 0u);
            EXPECT_FALSE(ci.canfdActive);
            EXPECT_EQ(ci.canfdDataBaudrate, c.highSpeed ? 500000u : 100000u);
            EXPECT_FALSE(ci.canfdVersion);
            EXPECT_FALSE(ci.qmdActive);
            EXPECT_EQ(ci.maxErrorFrames, canInterface_t::CAN_DEFAULT_MAX_ERROR_FRAMES);
            EXPECT_EQ(ci.baseClock, 0u);
            EXPECT_EQ(ci.containerID, 0xFFFFFFFFu);
        }
    }
}

TEST(DefaultInterfaces, ChannelNumbersAreTruncatedToEightBits) {
    std::vector<canInterface_t> can;
    ConfigFileBase::addHSCANInterfaces(can, 255, 2);
    ASSERT_EQ(can.size(), 2u);
    EXPECT_EQ(can[0].channelID, 255);
    EXPECT_EQ(can[1].channelID, 0);
    EXPECT_EQ(can[1].name, "HSCAN257");
    ConfigFileBase::addLSCANInterfaces(can, 255, 2);
    EXPECT_EQ(can[1].channel, 0);
    EXPECT_EQ(can[1].channelID, 0);
    EXPECT_EQ(can[1].name, "LSCAN2");
}

TEST(DefaultInterfaces, CountZeroEmptiesEveryList) {
    std::vector<serialInterface_t> serial(2);
    std::vector<linInterface_t> lin(2);
    std::vector<canInterface_t> hs(2), ls(2);
    AnalogConfig analog;
    analog.channels.resize(3);
    ConfigFileBase::addSerialInterfaces(serial, 0);
    ConfigFileBase::addLINInterfaces(lin, 0);
    ConfigFileBase::addHSCANInterfaces(hs, 4, 0);
    ConfigFileBase::addLSCANInterfaces(ls, 4, 0);
    ConfigFileBase::addAnalogInterfaces(analog, 0);
    EXPECT_TRUE(serial.empty());
    EXPECT_TRUE(lin.empty());
    EXPECT_TRUE(hs.empty());
    EXPECT_TRUE(ls.empty());
    EXPECT_TRUE(analog.channels.empty());
}

TEST(DefaultInterfaces, AnalogChannelsReplaceTheConfiguredOnes) {
    AnalogConfig analog;
    analog.channels.resize(4);
    analog.channels[0].name = "old";
    ConfigFileBase::addAnalogInterfaces(analog, 2);
    ASSERT_EQ(analog.channels.size(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        const AnalogChannel& a = analog.channels[i];
        EXPECT_EQ(a.channelID, i);
        EXPECT_TRUE(a.active);
        EXPECT_EQ(a.name, "Analog-" + std::to_string(i + 1));
        EXPECT_EQ(a.direction, MessageBase::in);
        EXPECT_EQ(a.samplingInterval, 10000u);
        EXPECT_EQ(a.baseCANID, 0u);
        EXPECT_EQ(a.cantype, CT_STANDARD);
        EXPECT_EQ(a.pseudoChannelContainerID, 0xFFFFFFFFu);
        EXPECT_EQ(a.pseudoChannelName, "noChannel");
        EXPECT_EQ(a.containerID, 0xFFFFFFFFu);
    }
}
