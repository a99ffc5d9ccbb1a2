// Channel records (common and pseudo-CAN) and wake-up groups with their printers.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "bus/PseudoCanChannelConfig.h"
#include "bus/WakeUpConfig.h"

namespace {
// Every call uses its own stream, so the hex flag cannot leak into the next one. The flag is
// sticky: a printer that does not switch to decimal itself would show 200 as c8.
template <class T>
std::string print(const T& value, bool hex = false) {
    std::ostringstream out;
    if (hex) out << std::hex;
    out << value;
    return out.str();
}

using Set = std::set<unsigned char>;

// Read by other translation units while the library loads, so it must be a constant.
static_assert(PseudoCanChannelConfig::DEF_PSEUDO_NAME[0] == 'n' && PseudoCanChannelConfig::DEF_PSEUDO_NAME[9] == '\0',
              "constant-initialised default pseudo-channel name");
// Checked at compile time. Because both defaults are equal, a default pseudo-CAN record prints
// 4294967295 for containerId and for pseudoId.
static_assert(PseudoCanChannelConfig::DEF_PSEUDO_CONTAINER_ID == CommonChannelConfig::DEF_CONTAINER_ID, "");
}  // namespace

TEST(ChannelRecords, DefaultCommonChannel) {
    CommonChannelConfig c;
    EXPECT_EQ(c.channelID, 0);
    EXPECT_EQ(c.name, "");
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(CommonChannelConfig::DEF_CONTAINER_ID, 0xFFFFFFFFu);
    EXPECT_EQ(print(c), "\"\", channel=0, active, containerId=4294967295");
}

TEST(ChannelRecords, CommonChannelPrintsDecimalNumbersOnAHexStream) {
    CommonChannelConfig c;
    // 200 and 17 read differently in the two bases (c8 and 11 in hex), so a printer that kept the
    // stream's base would fail.
    c.channelID = 200;
    c.name = "CAN 1";
    c.active = false;
    c.containerID = 17;
    EXPECT_EQ(print(c, true), "\"CAN 1\", channel=200, not active, containerId=17");
}

TEST(ChannelRecords, DefaultPseudoCanChannelPrints) {
    PseudoCanChannelConfig c;
    // The expected canType text is taken from the enum's own printer, so this test does not fix
    // how the type is spelled.
    EXPECT_EQ(print(c), "\"\", channel=0, active, containerId=4294967295, canId=0, canType=" + print(CT_STANDARD) +
                            ", pseudoId=4294967295, pseudoName=noChannel");
}

TEST(ChannelRecords, PseudoCanChannelPrintsEveryField) {
    PseudoCanChannelConfig c;
    c.channelID = 12;
    c.name = "In";
    c.containerID = 3;
    // 1792 would appear as 700 in hex, and channel 12 as c. The container numbers 3 and 4 look
    // alike in both bases and prove nothing about it.
    c.baseCANID = 1792;
    c.cantype = CT_EXTENDED;
    c.pseudoChannelContainerID = 4;
    c.pseudoChannelName = "DigitalCAN";
    EXPECT_EQ(print(c, true), "\"In\", channel=12, active, containerId=3, canId=1792, canType=" + print(CT_EXTENDED) +
                                  ", pseudoId=4, pseudoName=DigitalCAN");
}

TEST(ChannelRecords, SetDefaultsRestoresAllEightFields) {
    PseudoCanChannelConfig c;
    // Each field gets a value other than its default, so one that setDefaults() forgets shows up
    // in the printed comparison.
    c.channelID = 9;
    c.name = "x";
    c.active = false;
    c.containerID = 1;
    c.baseCANID = 2;
    c.cantype = CT_EXTENDED;
    c.pseudoChannelContainerID = 3;
    c.pseudoChannelName = "y";
    CommonChannelConfig& base = c;
    base.setDefaults();  // virtual: the pseudo-CAN defaults too
    EXPECT_EQ(print(c), print(PseudoCanChannelConfig()));
    EXPECT_EQ(c.pseudoChannelName, PseudoCanChannelConfig::DEF_PSEUDO_NAME);
    EXPECT_EQ(c.pseudoChannelContainerID, PseudoCanChannelConfig::DEF_PSEUDO_CONTAINER_ID);
    EXPECT_EQ(c.baseCANID, PseudoCanChannelConfig::DEF_CAN_ID);
    EXPECT_EQ(c.cantype, PseudoCanChannelConfig::DEF_CAN_TYPE);

    PseudoCanChannelConfig copy(c);
    EXPECT_EQ(print(copy), print(c));
}

TEST(WakeUpGroups, RangesCountModulo256) {
    // The last channel is exclusive and counting wraps from 255 to 0: 254 to 1 gives 254, 255, 0
    // and stops before 1. Equal bounds give an empty group, not the full circle.
    struct Case {
        unsigned char first;
        unsigned char last;
        Set channels;
    } cases[] = {
        {4, 4, {}},
        {0, 4, {0, 1, 2, 3}},
        {254, 1, {254, 255, 0}},
        {255, 0, {255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        WakeUpGroup group(true, c.first, c.last);
        EXPECT_TRUE(group.active);
        EXPECT_EQ(group.channels, c.channels);
    }
    EXPECT_TRUE(WakeUpGroup(false).channels.empty());
    // The form with one number holds just that channel, and an inactive group still remembers it.
    EXPECT_EQ(WakeUpGroup(false, 7).channels, Set{7});
}

TEST(WakeUpGroups, AddingGroupsCollectsTheChannelsOfActiveGroups) {
    WakeUpConfig config;
    // An inactive group is stored in groups but adds nothing to the channels of the configuration.
    config.addWakeUpGroup(false, 3);
    ASSERT_EQ(config.groups.size(), 1u);
    EXPECT_FALSE(config.groups[0].active);
    EXPECT_TRUE(config.channels.empty());

    config.addWakeUpGroup(true, 0, 4);
    EXPECT_EQ(config.channels, (Set{0, 1, 2, 3}));

    // 260 - 256 = 4, which extends the collected 0 to 3 by one.
    config.addWakeUpGroup(true, 260);  // narrowed to 8 bits
    EXPECT_EQ(config.groups.back().channels, Set{4});
    EXPECT_EQ(config.channels, (Set{0, 1, 2, 3, 4}));

    // Named variables of mixed types, where the other calls pass literals: the call must accept
    // both. The range 10 to 12 adds 10 and 11.
    const bool active = true;
    unsigned char first = 10;
    unsigned int last = 12;
    config.addWakeUpGroup(active, first, last);
    config.addWakeUpGroup(false, 20u, 30);
    // An active group without channels still counts as the sixth group but leaves the channel set
    // unchanged.
    config.addWakeUpGroup(true);
    EXPECT_EQ(config.groups.size(), 6u);
    EXPECT_EQ(config.channels, (Set{0, 1, 2, 3, 4, 10, 11}));
}

TEST(WakeUpGroups, AddingAConfigurationAppendsWithoutMerging) {
    WakeUpConfig a;
    a.addWakeUpGroup(true, 1);
    WakeUpConfig b;
    // The same channel as in a: the group is kept a second time, giving 1 + 2 = 3 groups, while
    // the channel set still holds 1 once.
    b.addWakeUpGroup(true, 1);
    b.addWakeUpGroup(false, 2);
    a.addWakeUpConfig(b);
    ASSERT_EQ(a.groups.size(), 3u);
    EXPECT_EQ(a.groups[1].channels, Set{1});
    EXPECT_FALSE(a.groups[2].active);
    EXPECT_EQ(a.channels, Set{1});

    WakeUpConfig copy;
    copy = a;
    EXPECT_EQ(print(copy), print(a));
    // Clearing the source shows that the assigned copy owns its groups.
    a.clear();
    EXPECT_TRUE(a.groups.empty());
    EXPECT_TRUE(a.channels.empty());
    EXPECT_EQ(copy.groups.size(), 3u);
}

TEST(WakeUpGroups, Printers) {
    WakeUpConfig config;
    config.addWakeUpGroup(true, 0, 2);
    config.addWakeUpGroup(false, 2);
    EXPECT_EQ(print(config.groups[0]), "active, channels: 0 1");
    EXPECT_EQ(print(config.groups[1]), "inactive, channels: 2");
    // Each group ends with a newline and the summary does not. The summary puts a space after
    // every number, hence the trailing one, while a group puts it before.
    EXPECT_EQ(print(config, true), "active, channels: 0 1\ninactive, channels: 2\nactive channels: 0 1 ");
    EXPECT_EQ(print(WakeUpGroup(true)), "active, channels:");
    EXPECT_EQ(print(WakeUpConfig()), "active channels: ");

    // Channels 0 to 2 look the same in hex, so 250 and 251 (fa and fb) are needed to show that the
    // numbers stay decimal.
    WakeUpConfig wide;
    wide.addWakeUpGroup(true, 250, 252);
    EXPECT_EQ(print(wide, true), "active, channels: 250 251\nactive channels: 250 251 ");
}
