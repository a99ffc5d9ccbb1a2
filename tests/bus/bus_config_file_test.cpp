// The per-bus file base: the standalone and module forms, the channel claim, the per-record
// wake flags and the groups they activate, and the default records after the read.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/BusConfigFile.h"
#include "support/ClassFileTest.h"

namespace {
using Set = std::set<unsigned char>;

// A bus file of the smallest kind: "Channel" records with a number. It registers "wakeUp"
// itself as well, to show that the base's flag entry wins.
class ProbeBusFile : public BusConfigFile {
public:
    // Shared by the parser table, the class registration and the generated schema, which must
    // agree on the root element.
    static constexpr const char* ROOT = "ProbeConfiguration";

    // Standalone form: without a channel set the base accepts whatever channel a record names.
    ProbeBusFile() : BusConfigFile(CC_GPS, ROOT) { init(); }
    // One wake configuration, which the base copies for both keep-awake and wake-up.
    ProbeBusFile(const Set& channels, const WakeUpConfig& wake) : BusConfigFile(CC_GPS, ROOT, channels, wake) {
        init();
    }
    // The order is keep-awake, wake-up, nml. The three parameters share one type, so the compiler
    // would not notice a swap.
    ProbeBusFile(const Set& channels, const WakeUpConfig& keepAwakeGroups, const WakeUpConfig& wakeUpGroups,
                 const WakeUpConfig& nmlGroups)
        : BusConfigFile(CC_GPS, ROOT, channels, keepAwakeGroups, wakeUpGroups, nmlGroups) {
        init();
    }

    // Clears the per-record state at the start tag. A record without a channelID thus counts as
    // channel 0 instead of inheriting the number of the record before it.
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override {
        ConfigFileBase::startElement(uri, localName, qName, attributes);
        if (nameIs(localName, "Channel")) {
            current = 0;
            // Needed because a dropped record leaves endElement() before its flags are used;
            // without this they would act on the next record that is kept.
            resetRecordFlags();
        }
    }
    // Works at the end tag, when the number and flags are complete whatever order the children
    // came in. The claim comes first, so a dropped record neither adds an entry nor activates a
    // group.
    void endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) override {
        if (!nameIs(localName, "Channel")) return;
        if (!claimChannel(current)) return;
        records.push_back(std::to_string(current));
        // A null target stands for the file's own configuration of that kind.
        handleWakeForChannel(current, nullptr, nullptr, nullptr);
    }
    // Takes back records stored before an error was found: in the invalid-file test "2" and "0"
    // are gone afterwards.
    void setDefaults() override { records.clear(); }
    void print(std::ostream&) const override {}

    // Read records as their number, default records as "d" and the number.
    std::vector<std::string> records;
    unsigned char current = 0;
    // Gives the invalid-file test a number that can be out of range: 70000 does not fit into 16
    // bits, whose maximum is 65535.
    unsigned short count = 0;
    // Target of the second "wakeUp" parser. It stays false as long as the base's entry for that
    // element wins.
    bool ownWakeUp = false;

private:
    // The order is fixed: parsers first, then the read that uses them, then defaults for the
    // channels the read left over. It is called from the derived constructors because during the
    // base constructor virtual calls would not yet reach startElement() and endElement() of this
    // class.
    void init() {
        addParsers({
            {ROOT, nullptr},
            {"Channel", nullptr},
            {"channelID", new IntParser<unsigned char>(&current)},
            {"count", new IntParser<unsigned short>(&count)},
            {"wakeUp", new BoolParser(&ownWakeUp)},
        });
        readConfigFile();
        // The "d" prefix tells a default record from one that was read for the same channel.
        addDefaultRecords([this](unsigned char channel) { records.push_back("d" + std::to_string(channel)); });
    }
};

// Makes one inactive group per set and leaves the configuration's own channel set empty, so
// whatever is found there later was put there by an activation.
WakeUpConfig inactiveGroups(std::initializer_list<Set> sets) {
    WakeUpConfig config;
    for (const Set& s : sets) {
        config.groups.push_back(WakeUpGroup(false));
        config.groups.back().channels = s;
    }
    return config;
}

// Returns the group states in group order, so that a single comparison shows which group was
// activated and that the others were not.
std::vector<bool> activity(const WakeUpConfig& config) {
    std::vector<bool> out;
    for (const WakeUpGroup& g : config.groups) out.push_back(g.active);
    return out;
}

// Uses the GPS class name to match the CC_GPS id that the constructors pass to the base.
const ClassFiles PROBE_CLASS{"GPS", "Probe.xsd", "Probe.xml", ProbeBusFile::ROOT};

class BusConfigFileTest : public ClassFileTest {
protected:
    // The probe's schema is written before the class is registered. Its unbounded choice lets
    // elements repeat and come in any order, which the test of a flag raised and lowered again in
    // one record relies on.
    void SetUp() override {
        config.writeClassSchema("Probe.xsd", ProbeBusFile::ROOT, TempConfig::anyOf(R"(
            <xs:element name="Channel">
              <xs:complexType>
                <xs:choice minOccurs="0" maxOccurs="unbounded">
                  <xs:element name="channelID" type="qvzl:channelIdType"/>
                  <xs:element name="count" type="qvzl:uint16Type"/>
                  <xs:element name="wakeUp" type="qvzl:booleanType"/>
                  <xs:element name="keepAwake" type="qvzl:booleanType"/>
                  <xs:element name="nml" type="qvzl:booleanType"/>
                </xs:choice>
              </xs:complexType>
            </xs:element>)"));
        useWritten({PROBE_CLASS});
    }
};
}  // namespace

TEST_F(BusConfigFileTest, FlagsAreLoweredAfterEveryConstructor) {
    write("");
    // Capturing starts before the constructors because they read the file and write their messages
    // to standard output.
    CaptureStdout out;
    ProbeBusFile standalone;
    ProbeBusFile one(Set{0}, inactiveGroups({{0}}));
    ProbeBusFile three(Set{0}, WakeUpConfig(), WakeUpConfig(), WakeUpConfig());
    out.text();
    for (const ProbeBusFile* f : {&standalone, &one, &three}) {
        EXPECT_TRUE(f->valid);
        EXPECT_FALSE(f->wakeUp || f->keepAwake || f->nml);
    }
    EXPECT_TRUE(standalone.acceptAllChannels);
    EXPECT_TRUE(standalone.moduleChannels.empty());
    EXPECT_FALSE(one.acceptAllChannels);
    EXPECT_FALSE(three.acceptAllChannels);
}

// Activating a group adds its whole channel set, so channel 0 is listed as well although just
// channel 1 asked for it. The group {2} stays inactive.
TEST_F(BusConfigFileTest, AWakeUpRequestActivatesTheFirstGroupOfTheChannel) {
    write(channel(1, "<wakeUp>true</wakeUp>"));
    CaptureStdout out;
    ProbeBusFile file(Set{0, 1, 2}, inactiveGroups({{0, 1}, {2}}));
    out.text();
    EXPECT_EQ(activity(file.wakeUpConfig), (std::vector<bool>{true, false}));
    EXPECT_EQ(file.wakeUpConfig.channels, (Set{0, 1}));
    // The base's flag entry was registered first: the subclass's own parser never ran.
    EXPECT_FALSE(file.ownWakeUp);
    EXPECT_FALSE(file.wakeUp);
}

// The search stops at {3, 4}. Channel 5 must therefore not appear, although channel 3 is also in
// {3, 5}. The text "1" counts as true.
TEST_F(BusConfigFileTest, OnlyTheFirstOfTwoGroupsHoldingTheChannelIsActivated) {
    write(channel(3, "<wakeUp>1</wakeUp>"));
    CaptureStdout out;
    ProbeBusFile file(Set{3}, inactiveGroups({{3, 4}, {3, 5}}));
    out.text();
    EXPECT_EQ(activity(file.wakeUpConfig), (std::vector<bool>{true, false}));
    EXPECT_EQ(file.wakeUpConfig.channels, (Set{3, 4}));
}

// Flags take effect at the end of the record, so the last value read decides and the earlier true
// leaves no trace. The text "0" counts as false.
TEST_F(BusConfigFileTest, ALaterFalseInTheSameRecordLowersTheFlag) {
    write(channel(1, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake><wakeUp>false</wakeUp><keepAwake>0</keepAwake>"));
    CaptureStdout out;
    ProbeBusFile file(Set{1}, inactiveGroups({{1}}));
    out.text();
    EXPECT_EQ(activity(file.wakeUpConfig), std::vector<bool>{false});
    EXPECT_EQ(activity(file.keepAwakeConfig), std::vector<bool>{false});
    EXPECT_TRUE(file.wakeUpConfig.channels.empty());
}

// Channels 4 and 9 are not offered and the second record of channel 2 is a repeat, which leaves
// "2" and "0" in file order. Channels 1 and 3 then get default records in ascending order.
TEST_F(BusConfigFileTest, ModuleFormKeepsOfferedChannelsOnceAndAppendsDefaults) {
    write(channel(4) + channel(2) + channel(9) + channel(2) + channel(0));
    CaptureStdout out;
    ProbeBusFile file(Set{0, 1, 2, 3}, WakeUpConfig());
    out.text();
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.records, (std::vector<std::string>{"2", "0", "d1", "d3"}));
    EXPECT_EQ(file.moduleChannels, (Set{1, 3}));
}

// With no wake groups the raised flags have nothing to activate, but they must still be lowered.
TEST_F(BusConfigFileTest, StandaloneKeepsEveryRecordAndActivatesNothing) {
    write(channel(4, "<wakeUp>true</wakeUp>") + channel(4, "<keepAwake>true</keepAwake><nml>true</nml>") + channel(1));
    CaptureStdout out;
    ProbeBusFile file;
    out.text();
    EXPECT_EQ(file.records, (std::vector<std::string>{"4", "4", "1"}));
    EXPECT_TRUE(file.wakeUpConfig.groups.empty() && file.wakeUpConfig.channels.empty());
    EXPECT_TRUE(file.keepAwakeConfig.groups.empty() && file.nmlConfig.groups.empty());
    EXPECT_FALSE(file.wakeUp || file.keepAwake || file.nml);
}

// Keep-awake on channel 0 activates the first group in one copy, wake-up on channel 2 the second
// group in the other. Shared state would show both groups active in both. The nml request finds no
// groups.
TEST_F(BusConfigFileTest, OneConfigurationFormActsOnTwoCopiesAndHasNoNmlGroups) {
    write(channel(0, "<keepAwake>true</keepAwake><nml>true</nml>") + channel(2, "<wakeUp>true</wakeUp>"));
    CaptureStdout out;
    ProbeBusFile file(Set{0, 2}, inactiveGroups({{0}, {2}}));
    out.text();
    EXPECT_EQ(activity(file.keepAwakeConfig), (std::vector<bool>{true, false}));
    EXPECT_EQ(file.keepAwakeConfig.channels, Set{0});
    EXPECT_EQ(activity(file.wakeUpConfig), (std::vector<bool>{false, true}));
    EXPECT_EQ(file.wakeUpConfig.channels, Set{2});
    EXPECT_TRUE(file.nmlConfig.groups.empty());
    EXPECT_TRUE(file.nmlConfig.channels.empty());
    EXPECT_FALSE(file.nml);
}

TEST_F(BusConfigFileTest, ThreeConfigurationFormTakesThemInOrder) {
    write(channel(5, "<nml>true</nml><keepAwake>true</keepAwake>"));
    CaptureStdout out;
    // The sets around channel 5 differ, so the result tells which argument went where: {5, 6} is
    // keep-awake and {5, 8} is nml. The wake-up groups stay inactive because the record does not
    // ask for wake-up.
    ProbeBusFile file(Set{5}, inactiveGroups({{5, 6}}), inactiveGroups({{5}, {7}}), inactiveGroups({{1}, {5, 8}}));
    out.text();
    EXPECT_EQ(file.keepAwakeConfig.channels, (Set{5, 6}));
    EXPECT_EQ(activity(file.wakeUpConfig), (std::vector<bool>{false, false}));
    EXPECT_EQ(activity(file.nmlConfig), (std::vector<bool>{false, true}));
    EXPECT_EQ(file.nmlConfig.channels, (Set{5, 8}));
}

TEST_F(BusConfigFileTest, FlagsOfADroppedRecordNeverActOnTheNextRecord) {
    // Channel 7 is not offered, the second record of channel 1 is a repeat: both are dropped
    // with their flags; the records kept ask for nothing.
    write(channel(1) + channel(7, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake><nml>true</nml>") + channel(0) +
          channel(1, "<wakeUp>true</wakeUp>") + channel(2));
    CaptureStdout out;
    ProbeBusFile file(Set{0, 1, 2}, inactiveGroups({{0}, {1}, {2}}), inactiveGroups({{0}, {1}, {2}}),
                      inactiveGroups({{0}, {1}, {2}}));
    out.text();
    EXPECT_EQ(file.records, (std::vector<std::string>{"1", "0", "2"}));
    // Each offered channel has a group of its own, so a leaked flag would show up in the group of
    // the record that took it over.
    for (const WakeUpConfig* c : {&file.keepAwakeConfig, &file.wakeUpConfig, &file.nmlConfig}) {
        EXPECT_EQ(activity(*c), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(c->channels.empty());
    }
}

// Channels 2 and 0 were claimed before the bad count was reached. The reset puts them back on
// offer, so all four channels get default records and no entry without the "d" remains.
TEST_F(BusConfigFileTest, InvalidModuleFileGivesEveryOfferedChannelADefaultRecord) {
    write(channel(2) + channel(0) + channel(1, "<count>70000</count>"));
    CaptureStdout out;
    ProbeBusFile file(Set{0, 1, 2, 3}, WakeUpConfig());
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(file.records, (std::vector<std::string>{"d0", "d1", "d2", "d3"}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Probe.xml\", using defaults");

    CaptureStdout again;
    ProbeBusFile standalone;
    again.text();
    EXPECT_FALSE(standalone.valid);
    EXPECT_TRUE(standalone.records.empty());
}

TEST_F(BusConfigFileTest, HandleWakeForChannelOnExplicitTargets) {
    write("");
    CaptureStdout out;
    // Channel 5 is not offered here and gets no record, yet the direct calls below act on it: the
    // method looks at the groups and not at the offer.
    ProbeBusFile file(Set{0}, inactiveGroups({{5}}));
    out.text();
    WakeUpConfig other = inactiveGroups({{4}, {5, 6}});
    // No record raised the flags, so the test does it by hand through the public members.
    file.keepAwake = true;
    file.wakeUp = true;
    file.nml = true;
    // The first argument is the keep-awake target. Channel 5 is not in {4}, so the second group of
    // the explicit target is the one activated.
    file.handleWakeForChannel(5, &other, nullptr, nullptr);
    EXPECT_EQ(activity(other), (std::vector<bool>{false, true}));
    EXPECT_EQ(other.channels, (Set{5, 6}));
    // The own keep-awake copy is untouched; the own wake-up copy served the null target.
    EXPECT_EQ(activity(file.keepAwakeConfig), std::vector<bool>{false});
    EXPECT_EQ(activity(file.wakeUpConfig), std::vector<bool>{true});
    EXPECT_FALSE(file.keepAwake || file.wakeUp || file.nml);

    // A channel no group holds only lowers the flag; an active group stays active.
    file.wakeUp = true;
    file.handleWakeForChannel(9, nullptr, nullptr, nullptr);
    EXPECT_FALSE(file.wakeUp);
    EXPECT_EQ(file.wakeUpConfig.channels, Set{5});
    // A second request for an active group changes nothing; the channel set cannot hold 5 twice.
    file.wakeUp = true;
    file.handleWakeForChannel(5, nullptr, nullptr, nullptr);
    EXPECT_EQ(activity(file.wakeUpConfig), std::vector<bool>{true});
    EXPECT_EQ(file.wakeUpConfig.channels, Set{5});
    // Without a raised flag nothing happens.
    file.handleWakeForChannel(4, &other, &other, &other);
    // Channel 4 is in this group, so a flag still raised from the calls above would have activated
    // it.
    EXPECT_FALSE(other.groups[0].active);
}
