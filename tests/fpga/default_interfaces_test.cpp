// Default interface builders of the module default layouts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/AnalogConfig.h"
#include "framework/ConfigFileBase.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"
#include "support/BusRecordChecks.h"

TEST(DefaultInterfaces, SerialRecordsHoldEveryDefaultField) {
    std::vector<serialInterface_t> serial(3);
    serial[0].name = "old";
    ConfigFileBase::addSerialInterfaces(serial, 2);
    ASSERT_EQ(serial.size(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        expectSerial(serial[i], i, "Serial-" + std::to_string(i + 1), 115200, 8, STOPBIT_1, PARITY_NONE,
                     SERIAL_PROTO_NONE);
    }
}

TEST(DefaultInterfaces, TwentyLinRecordsAllKeepChannelIdZero) {
    std::vector<linInterface_t> lin;
    ConfigFileBase::addLINInterfaces(lin, 20);
    ASSERT_EQ(lin.size(), 20u);
    for (unsigned i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        expectLin(lin[i], i, "LIN-" + std::to_string(i + 1), 0, true, 19200, LIN_VERSION_DONTCARE);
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
            SCOPED_TRACE(i);
            expectDefaultCan(can[i], c.channels[i], c.channelIDs[i], c.names[i], c.highSpeed ? 500000u : 100000u,
                             c.highSpeed);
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
        SCOPED_TRACE(i);
        expectAnalog(analog.channels[i], i, true, "Analog-" + std::to_string(i + 1), MessageBase::in, 10000, 0,
                     CT_STANDARD, 0xFFFFFFFF, "noChannel", 0xFFFFFFFF);
    }
}
