// High-speed, low-speed and multi-transceiver CAN files, read standalone and for one FPGA
// module, against the schemas shipped in etc/.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/CanLinSerialFileTest.h"
#include "bus/HighSpeedCanConfigFile.h"
#include "bus/LowSpeedCanConfigFile.h"
#include "bus/MultiTransceiverCanConfigFile.h"

namespace {
using Channels = std::set<unsigned char>;
using Clocks = std::vector<unsigned int>;

// A vector copy, since the module form takes its allowed rates as a vector. Tests that are not
// about bit rates pass this list.
const std::vector<unsigned int> HS_RATES(canInterface_t::HS_CAN_DEFAULT_BAUDRATES.begin(),
                                         canInterface_t::HS_CAN_DEFAULT_BAUDRATES.end());

// The printed form of an interface with the reset values of the stand-in records, for the
// fields a test names.
std::string defaultInterfaceLine(unsigned channel, unsigned channelID, bool highSpeed, unsigned baudRate,
                                 unsigned baseClock) {
    // The baud rate is printed a second time as the CAN FD data rate because the two are equal in
    // a default record: 500000 for high speed, 100000 for low speed. The helper does not fit a
    // record read with its own rate, for example 125000 beside a data rate of 500000.
    return "[INFO] name=\"\", channel=" + std::to_string(channel) + ", channelID=" + std::to_string(channelID) +
           ", active, baudRate=" + std::to_string(baudRate) + ", highSpeed=" + (highSpeed ? "true" : "false") +
           ", acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=" +
           std::to_string(baudRate) +
           ", canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=" + std::to_string(baseClock) +
           ", containerID=4294967295";
}

// The channel number with the module's offset added. Repeats and order are kept, so default
// records show at the end.
std::vector<unsigned> channelIDs(const std::vector<canInterface_t>& interfaces) {
    std::vector<unsigned> ids;
    for (const canInterface_t& i : interfaces) ids.push_back(i.channelID);
    return ids;
}

// The index an interface is numbered by, which can differ from its channelID: in the high-speed
// module form channelID 5 of a module starting at 4 has index 1.
std::vector<unsigned> indexes(const std::vector<canInterface_t>& interfaces) {
    std::vector<unsigned> ids;
    for (const canInterface_t& i : interfaces) ids.push_back(i.channel);
    return ids;
}

// Same order as channelIDs(), so a test can match each clock to its interface by position.
std::vector<unsigned> clocksOf(const std::vector<canInterface_t>& interfaces) {
    std::vector<unsigned> clocks;
    for (const canInterface_t& i : interfaces) clocks.push_back(i.baseClock);
    return clocks;
}

using CanFilterTest = CanLinSerialTest;
using HsCanFileTest = CanLinSerialTest;
using LsCanFileTest = CanLinSerialTest;
using MtCanFileTest = CanLinSerialTest;
}  // namespace

// ---------------------------------------------------------------------------------------
// Shared CAN elements

TEST_F(CanFilterTest, ActiveInsideAFilterListSetsTheListsFlagOnly) {
    // The element name "active" has two meanings, depending on whether a filter list is open.
    // Channel 0 has its own "active" before the list and channel 1 after it; both must stay false
    // while the lists are true.
    write(HS_CAN_CLASS, channel("<channelID>0</channelID><active>false</active>"
                                "<CANFilter><active>true</active><CANID>5</CANID></CANFilter>") +
                            channel("<channelID>1</channelID>"
                                    "<CANFilter><active>true</active><CANID>6</CANID></CANFilter>"
                                    "<active>false</active>"));
    auto file = read<HighSpeedCanConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 2u);
    EXPECT_FALSE(file->canInterfaces[0].active);
    EXPECT_FALSE(file->canInterfaces[1].active);  // "active" after the list's end tag is the channel's again
    ASSERT_EQ(file->canFilters.size(), 2u);
    EXPECT_TRUE(file->canFilters[0].first);
    EXPECT_TRUE(file->canFilters[1].first);
}

// A list is a pair of its active flag and its ids, and an id carries the channel number current
// when it was read, here 3. The largest id, 536870911, is 2 to the power of 29 minus 1.
TEST_F(CanFilterTest, EachFilterElementIsOneListInFileOrder) {
    write(HS_CAN_CLASS, channel("<channelID>3</channelID>"
                                "<CANFilter><CANID>256</CANID><CANID>257</CANID></CANFilter>"
                                "<CANFilter><active>true</active></CANFilter>"
                                "<CANFilter><active>1</active><CANID>536870911</CANID></CANFilter>"));
    auto file = read<HighSpeedCanConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canFilters.size(), 3u);
    EXPECT_FALSE(file->canFilters[0].first);  // no "active": inactive
    ASSERT_EQ(file->canFilters[0].second.size(), 2u);
    EXPECT_EQ(file->canFilters[0].second[0].channel, 3);
    EXPECT_EQ(file->canFilters[0].second[0].id, 256u);
    EXPECT_EQ(file->canFilters[0].second[1].id, 257u);
    EXPECT_TRUE(file->canFilters[1].first);
    EXPECT_TRUE(file->canFilters[1].second.empty());  // no "CANID": empty list
    EXPECT_TRUE(file->canFilters[2].first);
    ASSERT_EQ(file->canFilters[2].second.size(), 1u);
    EXPECT_EQ(file->canFilters[2].second[0].id, 536870911u);
    // The ids are printed in hexadecimal: 256 as 0x100, 536870911 as 0x1fffffff. A list without
    // ids still prints its state, as "[active:]".
    EXPECT_EQ(printed(file->canFilters),
              "[inactive: channel=3, id=0x100; channel=3, id=0x101] [active:] [active: channel=3, id=0x1fffffff]");
}

TEST_F(CanFilterTest, CanIdsBeyondTwentyNineBitsAreRejectedByTheSchema) {
    // 536870912 is 2 to the power of 29, one more than the largest extended CAN id.
    write(HS_CAN_CLASS, channel("<CANFilter><CANID>536870912</CANID></CANFilter>"));
    auto file = read<HighSpeedCanConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->canFilters.empty());
}

TEST_F(CanFilterTest, BaseClockLookup) {
    write(HS_CAN_CLASS, "");
    // The arguments after the two wake configurations are the base clocks, the channel offset, the
    // CAN FD channels and the allowed bit rates. No channels are needed here because baseClockOf()
    // is called directly.
    auto four = read<HighSpeedCanConfigFile>(Channels{}, WakeUpConfig(), WakeUpConfig(), Clocks{10, 20, 30, 40}, 0,
                                             Channels{}, HS_RATES);
    // An index past the end of the list falls back to the first clock: with four clocks, 4 and 255
    // both give 10.
    struct Case {
        unsigned char index;
        unsigned int clock;
    } cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 10}, {255, 10}};
    // The cast makes a failure show the index as a number; as an unsigned char it would be printed
    // as a character.
    for (const Case& c : cases) EXPECT_EQ(four->baseClockOf(c.index), c.clock) << unsigned(c.index);

    // Without clocks there is no first entry to fall back to, and the result is 0 for whatever
    // index is asked here.
    auto none =
        read<HighSpeedCanConfigFile>(Channels{}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 0, Channels{}, HS_RATES);
    EXPECT_EQ(none->baseClockOf(0), 0u);
    EXPECT_EQ(none->baseClockOf(7), 0u);
}

// The offer is a std::set, so {9, 6, 7} is sorted and its first element is 6. An empty offer gives
// 0 and, with no channel to fill, no default interface either.
TEST_F(CanFilterTest, FirstChannelIsTheSmallestOfferedChannel) {
    write(HS_CAN_CLASS, "");
    auto offered = read<HighSpeedCanConfigFile>(Channels{9, 6, 7}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 0,
                                                Channels{}, HS_RATES);
    EXPECT_EQ(offered->firstChannel, 6);
    auto noChannel =
        read<HighSpeedCanConfigFile>(Channels{}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 0, Channels{}, HS_RATES);
    EXPECT_EQ(noChannel->firstChannel, 0);
    EXPECT_TRUE(noChannel->canInterfaces.empty());
    auto standalone = read<HighSpeedCanConfigFile>();
    EXPECT_EQ(standalone->firstChannel, 0);
    EXPECT_EQ(standalone->channelOffset, 0);
    EXPECT_TRUE(standalone->baseClocks.empty());
}

// ---------------------------------------------------------------------------------------
// High-speed CAN file

TEST_F(HsCanFileTest, BitTimingAndCanFdSettings) {
    // BTR1 takes the largest 32-bit value to show that the whole unsigned range is kept.
    write(HS_CAN_CLASS,
          channel("<channelID>4</channelID><name>FD</name><btrMode>true</btrMode><BTR0>1</BTR0><BTR1>4294967295</BTR1>"
                  "<canfdActive>true</canfdActive><canfdDataBaudrate>5000000</canfdDataBaudrate>"
                  "<canfdVersion>Non-ISO CAN FD</canfdVersion><acknowledge>1</acknowledge><qmdActive>true</qmdActive>"
                  "<maxErrorFrames>300</maxErrorFrames><containerID>77</containerID>"));
    auto file = read<HighSpeedCanConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 1u);
    const canInterface_t& i = file->canInterfaces[0];
    EXPECT_EQ(i.name, "FD");
    // Without an offset the index and the channelID are both the number as read.
    EXPECT_EQ(i.channel, 4);
    EXPECT_EQ(i.channelID, 4);
    EXPECT_TRUE(i.btrMode);
    EXPECT_EQ(i.BTR0, 1u);
    EXPECT_EQ(i.BTR1, 4294967295u);
    EXPECT_TRUE(i.canfdActive);  // the standalone form never switches CAN FD off
    EXPECT_EQ(i.canfdDataBaudrate, 5000000u);
    // True stands for the non-ISO variant, false for ISO.
    EXPECT_TRUE(i.canfdVersion);
    EXPECT_TRUE(i.acknowledge);
    EXPECT_TRUE(i.qmdActive);
    EXPECT_EQ(i.maxErrorFrames, 300 % 256);  // one byte: the low byte is kept
    EXPECT_EQ(i.containerID, 77u);
    EXPECT_TRUE(i.highSpeed);
}

// Unlike the transceiver mode and the analog direction, this text is matched with its case, and a
// trailing blank is enough to have it rejected. A rejected text makes the whole file invalid.
TEST_F(HsCanFileTest, CanFdVersionTextsCompareExactly) {
    struct Case {
        const char* text;
        bool flag;
        bool valid;
    } cases[] = {
        {"ISO CAN FD", false, true},
        {"Non-ISO CAN FD", true, true},
        {"non-iso can fd", false, false},
        {"Non-ISO CAN FD ", false, false},
    };
    for (const Case& c : cases) {
        write(HS_CAN_CLASS, channel(std::string("<canfdVersion>") + c.text + "</canfdVersion>"));
        auto file = read<HighSpeedCanConfigFile>();
        EXPECT_EQ(file->valid, c.valid) << c.text;
        // currentInterface still holds the last record's values after a valid read, and in the
        // rejected cases it must show the ISO default. It can be checked where canInterfaces is
        // empty.
        EXPECT_EQ(file->currentInterface.canfdVersion, c.flag) << c.text;
        EXPECT_EQ(file->canInterfaces.size(), c.valid ? 1u : 0u) << c.text;
    }
}

// The fallback rate is not itself checked against the list: a module that allows just 250000 still
// gets 500000. An empty list allows nothing, so 250000 is replaced too.
TEST_F(HsCanFileTest, BitRatesOutsideTheAllowedListBecome500000) {
    struct Case {
        const char* what;
        bool module;
        std::vector<unsigned int> allowed;
        const char* rate;
        unsigned int expected;
    } cases[] = {
        {"standalone, allowed", false, {}, "125000", 125000},
        {"standalone, not allowed", false, {}, "123456", 500000},
        {"standalone, no rate", false, {}, nullptr, 500000},
        {"module, in its list", true, {250000, 1000000}, "1000000", 1000000},
        {"module, not in its list", true, {250000, 1000000}, "125000", 500000},
        {"module, fallback not in its list", true, {250000}, "500000", 500000},
        {"module, empty list", true, {}, "250000", 500000},
    };
    for (const Case& c : cases) {
        // A null rate leaves the element out, which tests the default instead of a value that was
        // read.
        write(HS_CAN_CLASS, channel(std::string("<channelID>0</channelID>") +
                                    (c.rate ? std::string("<baudRate>") + c.rate + "</baudRate>" : std::string())));
        // The list reaches the module form as its last argument. The standalone form takes none,
        // so "allowed" stays empty in its cases.
        auto file = c.module ? read<HighSpeedCanConfigFile>(Channels{0}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 0,
                                                            Channels{}, c.allowed)
                             : read<HighSpeedCanConfigFile>();
        ASSERT_EQ(file->canInterfaces.size(), 1u) << c.what;
        EXPECT_EQ(file->canInterfaces[0].baudRate, c.expected) << c.what;
    }
}

TEST_F(HsCanFileTest, ModuleFormClaimsOfferedChannelsOnceWithTheOffset) {
    write(HS_CAN_CLASS, channel("<channelID>1</channelID><name>first</name>"
                                "<CANFilter><active>true</active><CANID>100</CANID></CANFilter>") +
                            channel("<channelID>1</channelID><name>second</name>") +
                            channel("<channelID>3</channelID><name>not offered</name>"));
    // Numbers in the file count from 0 within the module and the offset 4 is added before the
    // claim. 1 becomes 5 and is taken, the second 1 finds 5 gone, and 3 becomes 7, which is not
    // offered. Channel 4 is left over and gets the default record.
    auto file = read<HighSpeedCanConfigFile>(Channels{4, 5}, WakeUpConfig(), WakeUpConfig(), Clocks{80, 40}, 4,
                                             Channels{}, HS_RATES);
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 2u);
    EXPECT_EQ(file->canInterfaces[0].name, "first");
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{5, 4}));
    EXPECT_EQ(indexes(file->canInterfaces), (std::vector<unsigned>{1, 0}));
    // Channel 5 has index 5 - 4 = 1 and so the clock 40; channel 4 has index 0 and the clock 80.
    EXPECT_EQ(clocksOf(file->canInterfaces), (std::vector<unsigned>{40, 80}));  // by index from the first channel
    // The CAN id is filed under the channel number as read.
    ASSERT_EQ(file->canFilters.size(), 1u);
    ASSERT_EQ(file->canFilters[0].second.size(), 1u);
    EXPECT_EQ(file->canFilters[0].second[0].channel, 1);
    EXPECT_EQ(file->moduleChannels, (Channels{4}));  // the channels no record took
    EXPECT_NE(dump(*file).find(defaultInterfaceLine(0, 4, true, 500000, 80)), std::string::npos);
}

TEST_F(HsCanFileTest, CanFdStaysOnOnlyOnTheModulesCanFdChannels) {
    write(HS_CAN_CLASS, channel("<channelID>0</channelID><canfdActive>true</canfdActive>") +
                            channel("<channelID>1</channelID><canfdActive>true</canfdActive>") +
                            channel("<channelID>2</channelID><canfdActive>false</canfdActive>"));
    // With the offset the records become channels 10, 11 and 12. CAN FD needs both the request in
    // the record and a place in the module's set, so 10 fails on the set and 12 on the request.
    auto file = read<HighSpeedCanConfigFile>(Channels{10, 11, 12}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 10,
                                             Channels{11, 12}, HS_RATES);
    ASSERT_EQ(file->canInterfaces.size(), 3u);
    EXPECT_FALSE(file->canInterfaces[0].canfdActive);  // channel 10 cannot run CAN FD
    EXPECT_TRUE(file->canInterfaces[1].canfdActive);
    EXPECT_FALSE(file->canInterfaces[2].canfdActive);  // never switched on
    // Unlike moduleChannels, this set is not used up as records claim their channels.
    EXPECT_EQ(file->canFdChannels, (Channels{11, 12}));
}

TEST_F(HsCanFileTest, ModuleFormDumpWithWakeGroups) {
    write(HS_CAN_CLASS, channel("<channelID>1</channelID><name>B</name><wakeUp>true</wakeUp><nml>true</nml>") +
                            channel("<channelID>2</channelID><name>C</name><keepAwake>true</keepAwake>"));
    // groupsOf() takes ranges with an exclusive end: {0, 2} holds channels 0 and 1, {2, 3} holds
    // 2. The first configuration serves both keep-awake and wake-up, the second one serves nml.
    auto file = read<HighSpeedCanConfigFile>(Channels{0, 1, 2}, groupsOf({{0, 2}, {2, 3}}), groupsOf({{1, 2}}),
                                             Clocks{}, 0, Channels{}, HS_RATES);
    ASSERT_TRUE(file->valid);
    // Channel 1 asks for wake-up, which activates the group of 0 and 1; channel 2 asks for
    // keep-awake, which activates its own group. Channel 0 has no record, so its default interface
    // comes last, after the two read from the file.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== High speed CAN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] name=\"B\", channel=1, channelID=1, active, baudRate=500000, highSpeed=true, "
              "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
              "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
              "[INFO] name=\"C\", channel=2, channelID=2, active, baudRate=500000, highSpeed=true, "
              "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
              "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n" +
                  defaultInterfaceLine(0, 0, true, 500000, 0) +
                  "\n"
                  "[INFO] Filters: \n"
                  "[INFO] keep awake: inactive, channels: 0 1\n"
                  "active, channels: 2\n"
                  "active channels: 2 \n"
                  "[INFO] wake up: active, channels: 0 1\n"
                  "inactive, channels: 2\n"
                  "active channels: 0 1 \n"
                  "[INFO] nml: active, channels: 1\n"
                  "active channels: 1 \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(HsCanFileTest, DroppedRecordAddsNoInterfaceAndItsFlagsDoNotReachTheNextRecord) {
    write(HS_CAN_CLASS, channel("<channelID>7</channelID><wakeUp>true</wakeUp><keepAwake>true</keepAwake>"
                                "<CANFilter><CANID>9</CANID></CANFilter>") +
                            channel("<channelID>1</channelID>"));
    // The kept record, channel 1, lies in the second group. A flag carried over from the dropped
    // channel 7 would activate that group.
    auto file = read<HighSpeedCanConfigFile>(Channels{0, 1}, groupsOf({{0, 1}, {1, 2}}), WakeUpConfig(), Clocks{}, 0,
                                             Channels{}, HS_RATES);
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{1, 0}));
    // The dropped record's filter list stays.
    ASSERT_EQ(file->canFilters.size(), 1u);
    // Filter lists are stored without regard to whether the channel can be claimed, so channel 7
    // appears here although it has no interface.
    EXPECT_EQ(file->canFilters[0].second[0].channel, 7);
    for (const WakeUpConfig* config : {&file->wakeUpConfig, &file->keepAwakeConfig}) {
        EXPECT_TRUE(config->channels.empty());
        EXPECT_FALSE(config->groups[0].active);
        EXPECT_FALSE(config->groups[1].active);
    }
    EXPECT_FALSE(file->wakeUp);
    EXPECT_FALSE(file->keepAwake);
}

TEST_F(HsCanFileTest, InvalidModuleFileGivesEveryOfferedChannelItsDefaultInterface) {
    write(HS_CAN_CLASS, channel("<channelID>1</channelID><name>stored</name>"
                                "<CANFilter><CANID>1</CANID></CANFilter>") +
                            channel("<channelID>2</channelID><canfdVersion>non-iso can fd</canfdVersion>"));
    // The rejected version text in the second record also discards the first record and its
    // filter. Channel 1 therefore comes back as an unnamed default interface and not as "stored".
    auto file = read<HighSpeedCanConfigFile>(Channels{0, 1, 2}, WakeUpConfig(), WakeUpConfig(), Clocks{10, 20, 30}, 0,
                                             Channels{}, HS_RATES);
    EXPECT_FALSE(file->valid);
    // Just the general line is compared, so messages about the rejected text itself do not matter
    // here.
    EXPECT_EQ(linesStartingWith(log, "[ERROR] ConfigFileBase::readConfigFile()"),
              std::vector<std::string>{invalidLine(HS_CAN_CLASS)});
    EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    EXPECT_TRUE(file->canFilters.empty());
    // The module's base clocks survive the reset.
    EXPECT_EQ(file->baseClocks, (Clocks{10, 20, 30}));
    // The default interfaces get their clocks from the list that survived the reset, by index: 10,
    // 20 and 30 for channels 0, 1 and 2.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== High speed CAN configuration ==================\n"
              "[INFO] backup archive: \n" +
                  defaultInterfaceLine(0, 0, true, 500000, 10) + "\n" + defaultInterfaceLine(1, 1, true, 500000, 20) +
                  "\n" + defaultInterfaceLine(2, 2, true, 500000, 30) +
                  "\n"
                  "[INFO] Filters: \n"
                  "[INFO] keep awake: active channels: \n"
                  "[INFO] wake up: active channels: \n"
                  "[INFO] nml: active channels: \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

// "fast" is not a number. Channel 0 was complete before it, but an invalid file keeps no part of
// what was read, and a standalone file has no offered channels to fill.
TEST_F(HsCanFileTest, InvalidStandaloneFileHasNoInterface) {
    write(HS_CAN_CLASS, channel("<channelID>0</channelID>") + channel("<baudRate>fast</baudRate>"));
    auto file = read<HighSpeedCanConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->canInterfaces.empty());
    EXPECT_TRUE(file->canFilters.empty());
}

TEST_F(HsCanFileTest, ChildrenOfAChannelComeInAnyOrder) {
    // The channelID follows the first filter on purpose. The interface is built at the end of the
    // record and gets number 2, while the filter id was filed earlier. The final "active" belongs
    // to the channel again, since both lists are closed by then.
    write(HS_CAN_CLASS, channel("<wakeUp>false</wakeUp><CANFilter><CANID>1</CANID></CANFilter>"
                                "<name>late</name><channelID>2</channelID><baudRate>250000</baudRate>"
                                "<CANFilter><active>true</active></CANFilter><active>false</active>"));
    auto file = read<HighSpeedCanConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 1u);
    EXPECT_EQ(file->canInterfaces[0].name, "late");
    EXPECT_EQ(file->canInterfaces[0].channelID, 2);
    EXPECT_EQ(file->canInterfaces[0].baudRate, 250000u);
    EXPECT_FALSE(file->canInterfaces[0].active);
    // Filed under the channel number read so far (none yet: 0).
    EXPECT_EQ(file->canFilters[0].second[0].channel, 0);
}

// ---------------------------------------------------------------------------------------
// Low-speed CAN file

TEST_F(LsCanFileTest, SampleRemoteControlChannel) {
    // The dump (the golden one) names the remote control, not its channel.
    writeSample(LS_CAN_CLASS);
    auto file = read<LowSpeedCanConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->rcSelected);
    EXPECT_EQ(file->rcChannel, 1);
}

// The last argument is the channel base, here 2, the number at which the indexes start. Record 0
// becomes channel 8 through the offset, with index 8 - 8 + 2 = 2; the default record for channel 9
// gets index 3.
TEST_F(LsCanFileTest, ModuleFormNumbersAfterTheHighSpeedInterfaces) {
    write(LS_CAN_CLASS, channel("<channelID>0</channelID><name>taken</name>"
                                "<CANFilter><CANID>33</CANID></CANFilter>"));
    auto file = read<LowSpeedCanConfigFile>(Channels{8, 9}, WakeUpConfig(), WakeUpConfig(), Clocks{111, 222}, 8, 2);
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 2u);
    EXPECT_EQ(file->canInterfaces[0].name, "taken");
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{8, 9}));
    EXPECT_EQ(indexes(file->canInterfaces), (std::vector<unsigned>{2, 3}));
    // The clocks are looked up by the position within the module, without the channel base:
    // position 0 gives 111 and position 1 gives 222.
    EXPECT_EQ(clocksOf(file->canInterfaces), (std::vector<unsigned>{111, 222}));
    EXPECT_FALSE(file->canInterfaces[1].highSpeed);
    EXPECT_EQ(file->canFilters[0].second[0].channel, 0);  // the channel number as read
}

// Without an offer the repeated record is kept, and neither an offset nor a channel base changes
// the number.
TEST_F(LsCanFileTest, StandaloneNumbersAsRead) {
    write(LS_CAN_CLASS, channel("<channelID>5</channelID>") + channel("<channelID>5</channelID>"));
    auto file = read<LowSpeedCanConfigFile>();
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{5, 5}));
    EXPECT_EQ(indexes(file->canInterfaces), (std::vector<unsigned>{5, 5}));
}

TEST_F(LsCanFileTest, RemoteControlInterfaceIsRememberedNotLogged) {
    write(LS_CAN_CLASS, channel("<channelID>0</channelID>") +
                            channel("<channelID>1</channelID><active>true</active><rcInterface>true</rcInterface>"
                                    "<wakeUp>true</wakeUp>"));
    // The range {1, 2} is a group that holds channel 1 alone, so the wake-up request below can
    // come from no other channel.
    auto file = read<LowSpeedCanConfigFile>(Channels{0, 1}, groupsOf({{1, 2}}), WakeUpConfig(), Clocks{}, 0, 3);
    ASSERT_TRUE(file->valid);
    // Channel 1 is taken by the remote control: no interface, no default record.
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{0}));
    EXPECT_TRUE(file->rcSelected);
    EXPECT_TRUE(file->rcActivated);
    // The per-record marker is lowered once the record has been handled; rcSelected and
    // rcActivated keep the result.
    EXPECT_FALSE(file->rcInterface);
    EXPECT_EQ(file->rcChannel, 4);  // its index: 1 + channel base 3
    // Its wake-up request still counts.
    EXPECT_EQ(file->wakeUpConfig.channels, (Channels{1}));
    EXPECT_NE(dump(*file).find("\n[INFO] Remote control selected and activated\n"), std::string::npos);
}

// Selected and activated are separate states: a remote-control record with "active" false selects
// without activating, and a marker of false does neither.
TEST_F(LsCanFileTest, RemoteControlLines) {
    struct Case {
        const char* what;
        std::string body;
        const char* line;
    } cases[] = {
        {"active", channel("<channelID>1</channelID><rcInterface>1</rcInterface>"),
         "[INFO] Remote control selected and activated"},
        {"inactive", channel("<channelID>1</channelID><active>false</active><rcInterface>true</rcInterface>"),
         "[INFO] Remote control selected, but deactivated"},
        {"none", channel("<channelID>1</channelID><rcInterface>false</rcInterface>"),
         "[INFO] Remote control deselected"},
        // A second remote-control record overwrites the channel; once activated stays activated.
        {"two",
         channel("<channelID>2</channelID><rcInterface>true</rcInterface>") +
             channel("<channelID>3</channelID><active>false</active><rcInterface>true</rcInterface>"),
         "[INFO] Remote control selected and activated"},
    };
    for (const Case& c : cases) {
        write(LS_CAN_CLASS, c.body);
        auto file = read<LowSpeedCanConfigFile>();
        ASSERT_TRUE(file->valid) << c.what;
        // Comparing the whole list of matching lines also shows that the dump has just one
        // remote-control line.
        EXPECT_EQ(linesStartingWith(splitLines(dump(*file)), "[INFO] Remote control"), std::vector<std::string>{c.line})
            << c.what;
    }
    // Reads the last case again to look at the object: the second record set the channel to 3, and
    // neither record became an interface.
    write(LS_CAN_CLASS, cases[3].body);
    auto two = read<LowSpeedCanConfigFile>();
    EXPECT_EQ(two->rcChannel, 3);
    EXPECT_TRUE(two->canInterfaces.empty());
}

// Channel 5 is not offered, so its record is dropped along with its marker. If the marker stayed
// raised, channel 1 would become the remote control and "logged" would be missing from the
// interfaces.
TEST_F(LsCanFileTest, MarkerOfADroppedRecordDoesNotReachTheNextRecord) {
    write(LS_CAN_CLASS, channel("<channelID>5</channelID><rcInterface>true</rcInterface>") +
                            channel("<channelID>1</channelID><name>logged</name>"));
    auto file = read<LowSpeedCanConfigFile>(Channels{0, 1}, WakeUpConfig(), WakeUpConfig(), Clocks{}, 0, 0);
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->rcSelected);
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(file->canInterfaces[0].name, "logged");
}

// What the file supplied is reset, including rcChannel, while what the constructor was given
// stays: the channel base 3 and the clocks 5 and 6.
TEST_F(LsCanFileTest, InvalidFileForgetsTheRemoteControlAndKeepsTheChannelBase) {
    write(LS_CAN_CLASS, channel("<channelID>1</channelID><rcInterface>true</rcInterface>") +
                            channel("<channelID>0</channelID><baudRate>fast</baudRate>"));
    auto file = read<LowSpeedCanConfigFile>(Channels{0, 1}, WakeUpConfig(), WakeUpConfig(), Clocks{5, 6}, 0, 3);
    EXPECT_FALSE(file->valid);
    EXPECT_FALSE(file->rcSelected);
    EXPECT_FALSE(file->rcActivated);
    EXPECT_FALSE(file->rcInterface);
    EXPECT_EQ(file->rcChannel, 0);
    EXPECT_EQ(file->channelBase, 3);
    // The default interfaces are numbered from the channel base, so channels 0 and 1 print as
    // indexes 3 and 4. Low-speed defaults use 100000 as the baud rate.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Low speed CAN configuration ==================\n"
              "[INFO] backup archive: \n" +
                  defaultInterfaceLine(3, 0, false, 100000, 5) + "\n" + defaultInterfaceLine(4, 1, false, 100000, 6) +
                  "\n"
                  "[INFO] Filters: \n"
                  "[INFO] Remote control deselected\n"
                  "[INFO] keep awake: active channels: \n"
                  "[INFO] wake up: active channels: \n"
                  "[INFO] nml: active channels: \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

// The high-speed file accepts this element; here it makes the file invalid instead of being
// ignored.
TEST_F(LsCanFileTest, LowSpeedFileHasNoCanFdElements) {
    write(LS_CAN_CLASS, channel("<canfdActive>true</canfdActive>"));
    auto file = read<LowSpeedCanConfigFile>();
    EXPECT_FALSE(file->valid);
}

// ---------------------------------------------------------------------------------------
// Multi-transceiver CAN file

TEST_F(MtCanFileTest, TransceiverModeDecidesHighOrLowSpeed) {
    // Mode 0 is high speed and also applies when the element is missing; mode 1 is low speed. The
    // texts are matched without regard to case.
    struct Case {
        const char* transceiver;
        uint8_t mode;
        bool highSpeed;
    } cases[] = {
        {nullptr, 0, true},     {"highSpeed", 0, true}, {"HIGHSPEED", 0, true},
        {"lowSpeed", 1, false}, {"LOWSPEED", 1, false}, {"lowspeed", 1, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.transceiver ? c.transceiver : "(none)";
        write(MT_CAN_CLASS,
              (c.transceiver ? std::string("<transceiver>") + c.transceiver + "</transceiver>" : std::string()) +
                  channel("<channelID>0</channelID>") + channel("<channelID>1</channelID>"));
        auto file = read<MultiTransceiverCanConfigFile>();
        ASSERT_TRUE(file->valid) << what;
        EXPECT_EQ(file->transceiverMode, c.mode) << what;
        // Two records per case, to check that the mode applies to the later interface as well and
        // not just to the first.
        ASSERT_EQ(file->canInterfaces.size(), 2u) << what;
        for (const canInterface_t& i : file->canInterfaces) EXPECT_EQ(i.highSpeed, c.highSpeed) << what;
    }
}

TEST_F(MtCanFileTest, LowSpeedDumpWithoutRemoteControl) {
    write(MT_CAN_CLASS, "<transceiver>LOWSPEED</transceiver>" +
                            channel("<channelID>2</channelID><name>LS</name><baudRate>125000</baudRate>"));
    auto file = read<MultiTransceiverCanConfigFile>();
    ASSERT_TRUE(file->valid);
    // This dump has no filter line when there are no filters, and it has no nml line. The data
    // rate stays at its default of 500000 although the record sets 125000 as its baud rate.
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Multi transceiver CAN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] LS CAN mode\n"
              "[INFO] name=\"LS\", channel=2, channelID=2, active, baudRate=125000, highSpeed=false, "
              "acknowledge=false, btrMode=false, BTR0=0, BTR1=0, canfd=not active, canfdDataBaudrate=500000, "
              "canfdVersion=ISO, qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295\n"
              "[INFO] Remote control deselected\n"
              "[INFO] CAN keep awake: active channels: \n"
              "[INFO] CAN wake up: active channels: \n"
              "[INFO] ==================== End of configuration ====================\n");
}

// Without an interface the remote-control and wake lines are left out too. The mode line remains
// and shows high speed, the mode of a file that names none.
TEST_F(MtCanFileTest, EmptyFileDumpsNeitherFiltersNorWakeUp) {
    write(MT_CAN_CLASS, "");
    auto file = read<MultiTransceiverCanConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Multi transceiver CAN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] HS CAN mode\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(MtCanFileTest, UnknownTransceiverModeMakesTheFileInvalid) {
    write(MT_CAN_CLASS, "<transceiver>fast</transceiver>" + channel("<channelID>0</channelID>"));
    // This message goes to standard error and not into the captured log, so it needs a capture of
    // its own, started before the read.
    CaptureStderr err;
    auto file = read<MultiTransceiverCanConfigFile>();
    std::vector<std::string> errLines = err.lines();
    EXPECT_EQ(errLines, std::vector<std::string>{"[ERROR] read unknown CAN transceiver mode: fast"});
    EXPECT_FALSE(file->valid);
    // Mode 2 means that no mode is selected. It is the state after an invalid read, while a valid
    // file without the element has mode 0.
    EXPECT_EQ(file->transceiverMode, 2);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Multi transceiver CAN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[ERROR] No mode selected\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(MtCanFileTest, TransceiverModeDebugLine) {
    write(MT_CAN_CLASS, "<transceiver>lowSpeed</transceiver>");
    // The debug level is a static member shared by the configuration files. It is put back right
    // after the read and before the expectations, so later tests run with the level they expect.
    const uint32_t saved = ConfigFileBase::debug;
    ConfigFileBase::debug = 2;
    auto file = read<MultiTransceiverCanConfigFile>();
    ConfigFileBase::debug = saved;
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] CAN selector mode: "),
              std::vector<std::string>{"[DEBUG] CAN selector mode: lowSpeed"});
    // Level 1 is too low for this line, which appears at level 2.
    ConfigFileBase::debug = 1;
    auto quiet = read<MultiTransceiverCanConfigFile>();
    ConfigFileBase::debug = saved;
    // The log holds the lines of the latest read, so the line found above does not show up again
    // here.
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] CAN selector mode: ").empty());
}

TEST_F(MtCanFileTest, ModuleFormClaimsByTheChannelNumberReadFromTheFile) {
    write(MT_CAN_CLASS, "<transceiver>lowSpeed</transceiver>" +
                            channel("<channelID>0</channelID><name>a</name>"
                                    "<CANFilter><active>true</active><CANID>10</CANID></CANFilter>") +
                            channel("<channelID>2</channelID><name>c</name>") +
                            channel("<channelID>0</channelID><name>again</name>") +
                            channel("<channelID>5</channelID><name>not offered</name>"));
    // With the offset 4 the records become channels 4, 6, 4 again and 9. The second 4 is already
    // taken and 9 is not offered, which leaves channel 5 for a default record.
    auto file = read<MultiTransceiverCanConfigFile>(Channels{4, 5, 6}, WakeUpConfig(), Clocks{1, 2, 3, 4, 5, 6, 7}, 4);
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->canInterfaces.size(), 3u);
    EXPECT_EQ(file->canInterfaces[0].name, "a");
    EXPECT_EQ(file->canInterfaces[1].name, "c");
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{4, 6, 5}));
    EXPECT_EQ(indexes(file->canInterfaces), (std::vector<unsigned>{4, 6, 5}));
    // The clock list is indexed by the full channel number, unlike in the high-speed file: entry 4
    // is 5, entry 6 is 7 and entry 5 is 6. That is why seven clocks are passed for three channels.
    EXPECT_EQ(clocksOf(file->canInterfaces), (std::vector<unsigned>{5, 7, 6}));  // by channel number
    EXPECT_FALSE(file->canInterfaces[0].highSpeed);
    EXPECT_FALSE(file->canInterfaces[1].highSpeed);
    EXPECT_TRUE(file->canInterfaces[2].highSpeed);  // default records do not take the mode
    ASSERT_EQ(file->canFilters.size(), 1u);
    EXPECT_EQ(file->canFilters[0].second[0].channel, 0);  // as read
    // This form takes a single wake configuration, which serves keep-awake and wake-up; there are
    // no groups for nml.
    EXPECT_TRUE(file->nmlConfig.groups.empty());
}

// No offer means no claim, so the repeated channel 3 stays and the file order is kept.
TEST_F(MtCanFileTest, StandaloneKeepsEveryRecord) {
    write(MT_CAN_CLASS, channel("<channelID>3</channelID>") + channel("<channelID>1</channelID>") +
                            channel("<channelID>3</channelID>"));
    auto file = read<MultiTransceiverCanConfigFile>();
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{3, 1, 3}));
    EXPECT_EQ(indexes(file->canInterfaces), (std::vector<unsigned>{3, 1, 3}));
}

TEST_F(MtCanFileTest, RemoteControlInterface) {
    write(MT_CAN_CLASS, channel("<channelID>1</channelID><rcInterface>true</rcInterface><wakeUp>true</wakeUp>") +
                            channel("<channelID>7</channelID><rcInterface>true</rcInterface>") +
                            channel("<channelID>0</channelID><name>logged</name>"));
    // With the offset 2 the records become channels 3, 9 and 2. Channel 3 is the remote control
    // and gets no interface, 9 is dropped, 2 is logged, and channel 4 is left for a default
    // record.
    auto file = read<MultiTransceiverCanConfigFile>(Channels{2, 3, 4}, groupsOf({{3, 4}}), Clocks{}, 2);
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->rcSelected);
    EXPECT_TRUE(file->rcActivated);
    EXPECT_EQ(file->rcChannel, 3);
    // The dropped record (7 + 2) does not make channel 2 a remote control.
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{2, 4}));
    EXPECT_EQ(file->canInterfaces[0].name, "logged");
    // The group holds channel 3 alone, so it was the remote control's own wake-up request that
    // activated it. Its record counts although it adds no interface.
    EXPECT_EQ(file->wakeUpConfig.channels, (Channels{3}));
    EXPECT_TRUE(file->keepAwakeConfig.channels.empty());
    EXPECT_EQ(linesStartingWith(splitLines(dump(*file)), "[INFO] Remote control"),
              std::vector<std::string>{"[INFO] Remote control selected and activated"});
}

TEST_F(MtCanFileTest, InvalidModuleFileKeepsBaseClocksAndTheRemoteControlChannel) {
    write(MT_CAN_CLASS, "<transceiver>lowSpeed</transceiver>" +
                            channel("<channelID>1</channelID><rcInterface>true</rcInterface>") +
                            channel("<channelID>0</channelID><baudRate>fast</baudRate>"));
    // The failing record comes last, so the mode and the remote control had already been read when
    // the file turned out to be invalid.
    auto file = read<MultiTransceiverCanConfigFile>(Channels{0, 1}, WakeUpConfig(), Clocks{7, 8}, 0);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(file->transceiverMode, 2);
    EXPECT_FALSE(file->rcSelected);
    EXPECT_FALSE(file->rcActivated);
    // Differs from the low-speed file, whose reset puts the remote-control channel back to 0. Here
    // the number stays and rcSelected tells that it is not in use.
    EXPECT_EQ(file->rcChannel, 1);
    EXPECT_EQ(file->baseClocks, (Clocks{7, 8}));
    EXPECT_EQ(channelIDs(file->canInterfaces), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(clocksOf(file->canInterfaces), (std::vector<unsigned>{7, 8}));
    // The low-speed mode read before the error is gone as well; the dump reports that no mode is
    // selected.
    EXPECT_EQ(linesStartingWith(splitLines(dump(*file)), "[ERROR] No mode selected").size(), 1u);
}

// The schema fixes this order. It matters because the mode decides the highSpeed value of the
// interfaces built from the records that follow.
TEST_F(MtCanFileTest, TransceiverComesBeforeTheChannels) {
    write(MT_CAN_CLASS, channel("<channelID>0</channelID>") + "<transceiver>lowSpeed</transceiver>");
    auto file = read<MultiTransceiverCanConfigFile>();
    EXPECT_FALSE(file->valid);
}

// These statics are shared by whoever uses them, so an entry added to one would appear everywhere
// it is used as the empty value.
TEST(MtCanEmptyStatics, AreEmpty) {
    EXPECT_TRUE(MultiTransceiverCanConfigFile::EMPTY_CAN_INTERFACES.empty());
    EXPECT_TRUE(MultiTransceiverCanConfigFile::EMPTY_CAN_FILTERS.empty());
    EXPECT_TRUE(MultiTransceiverCanConfigFile::EMPTY_WAKE_UP_CONFIG.groups.empty());
    EXPECT_TRUE(MultiTransceiverCanConfigFile::EMPTY_WAKE_UP_CONFIG.channels.empty());
}
