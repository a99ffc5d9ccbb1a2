// The analog input file: records as written standalone; in the module form only offered
// channels, each once, sampling intervals clamped by the module's groups and default
// records for the offered channels the file leaves out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/AnalogConfigFile.h"
#include "bus/IoFileTest.h"
#include "support/BusRecordChecks.h"

namespace {
using Group = AnalogConfigFile::analogInSamplingIntGroup_t;

// Tests here follow one path: write() lays down the file body, read() constructs the file object,
// whose constructor does the parsing, and the assertions compare the object and the captured log.
class AnalogFileTest : public IoFileTest {
protected:
    // Picking the class before the test body runs lets write(), read() and invalidLine() work here
    // without a class argument, unlike in the CAN tests.
    void SetUp() override { use(ANALOG_CLASS); }

    // Builds a record with just a channel number and an interval, so the other fields keep their
    // defaults. The value is unsigned because one test passes 4000000000, which is above the
    // signed 32-bit maximum of 2147483647.
    static std::string interval(int id, unsigned value) {
        return channel(id, "<samplingInterval>" + std::to_string(value) + "</samplingInterval>");
    }

    // Keeps the order of the records and any repeats, so one comparison shows which records were
    // kept, which were dropped and where default records were put.
    static std::vector<int> ids(const AnalogConfigFile& file) {
        std::vector<int> out;
        for (const AnalogChannel& c : file.analogConfig.channels) out.push_back(c.channelID);
        return out;
    }
    // Uses the same order as ids(), so equal positions in the two results belong to the same
    // record.
    static std::vector<unsigned> intervals(const AnalogConfigFile& file) {
        std::vector<unsigned> out;
        for (const AnalogChannel& c : file.analogConfig.channels) out.push_back(c.samplingInterval);
        return out;
    }

    // Leaves out the sampling interval because group limits can move it even in a default record:
    // 10000 becomes 5000 in a group limited to 1000 to 5000. Callers compare the interval
    // themselves.
    static void expectDefaultRecord(const AnalogChannel& c, int channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(c.channelID, channel);
        EXPECT_EQ(c.name, "Analog");
        EXPECT_TRUE(c.active);
        EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
        EXPECT_EQ(c.baseCANID, 0u);
        EXPECT_EQ(c.cantype, CT_STANDARD);
        EXPECT_EQ(c.pseudoChannelContainerID, 0xFFFFFFFFu);
        EXPECT_EQ(c.pseudoChannelName, "noChannel");
        EXPECT_EQ(c.direction, MessageBase::in);
    }
};
}  // namespace

// The repeated channel 3 must survive in the standalone form, and its two intervals differ so that
// the records can be told apart.
TEST_F(AnalogFileTest, StandaloneKeepsEveryRecordAsWritten) {
    write(interval(3, 1) + channel(1, "<name>second</name>") + interval(3, 4000000000u));
    auto file = read<AnalogConfigFile>();
    EXPECT_TRUE(file->valid);
    // The streamed log.front() is evaluated only if the expectation fails, that is when the log
    // has a line; on an empty log it is not reached.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(ids(*file), (std::vector<int>{3, 1, 3}));
    // Standalone intervals are never clamped; an omitted interval takes its default.
    EXPECT_EQ(intervals(*file), (std::vector<unsigned>{1, 10000, 4000000000u}));
    EXPECT_EQ(file->analogConfig.channels[1].name, "second");
    // The standalone form has no set of offered channels. acceptAllChannels tells this empty set
    // apart from a module that has none left to claim.
    EXPECT_TRUE(file->moduleChannels.empty());
    EXPECT_TRUE(file->acceptAllChannels);
}

// The values differ from the defaults, so an element that was not stored would show. "OUT" and
// "Extended" also show that direction and CAN type are matched without regard to case, since other
// tests write them in lower case.
TEST_F(AnalogFileTest, ReadsEveryElementOfARecord) {
    write(channel(5,
                  "<active>false</active><name>Oil pressure</name><direction>OUT</direction>"
                  "<samplingInterval>2500</samplingInterval><baseCANID>768</baseCANID>"
                  "<cantype>Extended</cantype><pseudoChannelContainerID>21</pseudoChannelContainerID>"
                  "<pseudoChannelName>AnalogCAN</pseudoChannelName><containerID>9</containerID>"),
          "qvzl:backupArchive=\"backup-7.tgz\"");
    auto file = read<AnalogConfigFile>();
    EXPECT_TRUE(file->valid);
    // A fatal assertion, because the next line indexes the first record and must not run on an
    // empty vector.
    ASSERT_EQ(file->analogConfig.channels.size(), 1u);
    expectAnalog(file->analogConfig.channels[0], 5, false, "Oil pressure", MessageBase::out, 2500, 768, CT_EXTENDED, 21,
                 "AnalogCAN", 9);
    EXPECT_EQ(file->backupArchive, "backup-7.tgz");
}

// The first record moves seven fields away from their defaults and the second gives just its
// number. A value carried over from one record to the next would therefore turn up in the second.
TEST_F(AnalogFileTest, EachRecordStartsFromTheDefaults) {
    write(channel(0,
                  "<name>first</name><pseudoChannelName>AnalogCAN</pseudoChannelName>"
                  "<pseudoChannelContainerID>3</pseudoChannelContainerID><samplingInterval>5</samplingInterval>"
                  "<direction>out</direction><baseCANID>7</baseCANID><active>false</active>") +
          channel(1));
    auto file = read<AnalogConfigFile>();
    ASSERT_EQ(file->analogConfig.channels.size(), 2u);
    const AnalogChannel& second = file->analogConfig.channels[1];
    expectDefaultRecord(second, 1);
    EXPECT_EQ(second.samplingInterval, 10000u);
}

// Channel 1 is claimed by the file's record and comes first. The remaining offered channels, 0 and
// 2, follow in ascending order because they are taken from a std::set.
TEST_F(AnalogFileTest, ModuleFormAddsDefaultRecordsAfterTheFileRecords) {
    write(channel(1, "<name>read</name>"));
    auto file = read<AnalogConfigFile>(std::set<unsigned char>{0, 1, 2}, std::vector<Group>{});
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(ids(*file), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(file->analogConfig.channels[0].name, "read");
    expectDefaultRecord(file->analogConfig.channels[1], 0);
    expectDefaultRecord(file->analogConfig.channels[2], 2);
    EXPECT_EQ(file->analogConfig.channels[2].samplingInterval, 10000u);
    // A record read from the file removes its number from moduleChannels, but adding a default
    // record does not. After construction the set thus names the channels that were filled with
    // defaults.
    EXPECT_EQ(file->moduleChannels, (std::set<unsigned char>{0, 2}));
}

// Channel 7 is not in the offer, and the second record of channel 2 finds its number already
// taken. Both are dropped silently: the file stays valid and the log empty. Channels 2 and 0 are
// claimed, so no default record follows.
TEST_F(AnalogFileTest, ModuleFormKeepsOfferedChannelsOnlyEachOnce) {
    write(channel(7, "<name>not offered</name>") + channel(2, "<name>first</name>") +
          channel(2, "<name>second</name>") + channel(0));
    auto file = read<AnalogConfigFile>(std::set<unsigned char>{0, 2}, std::vector<Group>{});
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(ids(*file), (std::vector<int>{2, 0}));
    EXPECT_EQ(file->analogConfig.channels[0].name, "first");
    EXPECT_TRUE(file->moduleChannels.empty());
}

// A group lists its minimum, its maximum and its channels. With 1000 to 5000, channel 0 is raised
// from 500 to 1000, channel 2 keeps 2000 and channel 1 is lowered from 9000 to 5000.
TEST_F(AnalogFileTest, ModuleFormClampsIntervalsToTheGroupOfTheChannel) {
    write(interval(0, 500) + interval(2, 2000) + interval(3, 1) + interval(1, 9000));
    auto file =
        read<AnalogConfigFile>(std::set<unsigned char>{0, 1, 2, 3}, std::vector<Group>{{1000, 5000, {0, 1, 2}}});
    EXPECT_EQ(ids(*file), (std::vector<int>{0, 2, 3, 1}));
    // Channel 3 is in no group and keeps its interval.
    EXPECT_EQ(intervals(*file), (std::vector<unsigned>{1000, 2000, 1, 5000}));
}

// Channel 1 has no record in the file. Its default interval of 10000 lies above the group's
// maximum, so the default record ends up with 5000.
TEST_F(AnalogFileTest, DefaultRecordsAreClampedToo) {
    write(interval(0, 500) + interval(2, 2000));
    auto file = read<AnalogConfigFile>(std::set<unsigned char>{0, 1, 2}, std::vector<Group>{{1000, 5000, {0, 1, 2}}});
    EXPECT_EQ(ids(*file), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(intervals(*file), (std::vector<unsigned>{1000, 2000, 5000}));
}

// In the first case the second group would give 8000, but the first group already holds channel 4
// and gives 5000. In the third case the first group holds channel 3 only, so the search goes on to
// the second.
TEST_F(AnalogFileTest, TheFirstGroupHoldingAChannelDecides) {
    struct Case {
        std::vector<Group> groups;
        unsigned read;
        unsigned expected;
    } cases[] = {
        {{{1000, 5000, {4}}, {6000, 8000, {4}}}, 9000, 5000},
        {{{1000, 5000, {4}}, {6000, 8000, {4}}}, 500, 1000},
        {{{6000, 8000, {3}}, {1000, 5000, {4}}}, 9000, 5000},
        // Limits the wrong way round: below min gives min, anything else max.
        {{{5000, 1000, {4}}}, 4000, 5000},
        {{{5000, 1000, {4}}}, 6000, 1000},
        {{{5000, 1000, {4}}}, 500, 5000},
    };
    // Writing the file and constructing a new object inside the loop keeps the cases independent
    // of one another. The trace names the interval that was read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        write(interval(4, c.read));
        auto file = read<AnalogConfigFile>(std::set<unsigned char>{4}, c.groups);
        EXPECT_EQ(intervals(*file), std::vector<unsigned>{c.expected});
    }
}

// The schema accepts the three wake elements, so the file is valid, but the analog module form is
// given no wake groups for them to activate. The flags must still be down once the file has been
// read.
TEST_F(AnalogFileTest, AnalogRecordsNeverWake) {
    write(channel(0, "<wakeUp>true</wakeUp><keepAwake>true</keepAwake><nml>true</nml>"));
    auto file = read<AnalogConfigFile>(std::set<unsigned char>{0}, std::vector<Group>{});
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(file->wakeUpConfig.groups.empty());
    EXPECT_TRUE(file->keepAwakeConfig.groups.empty());
    EXPECT_TRUE(file->nmlConfig.groups.empty());
    EXPECT_FALSE(file->wakeUp || file->keepAwake || file->nml);
}

TEST_F(AnalogFileTest, InvalidModuleFileGivesEveryOfferedChannelItsDefaultRecord) {
    // Channels 2 and 0 are read before the rejected direction makes the file invalid.
    write(interval(2, 3000) + channel(0, "<direction>sideways</direction>") + interval(1, 20));
    // An invalid file discards the records already read and offers their channels again, so the
    // result is 0, 1, 2 in ascending order and the 3000 read for channel 2 is gone. Only channel 1
    // is in the group, which turns its default of 10000 into 5000.
    auto file = read<AnalogConfigFile>(std::set<unsigned char>{0, 1, 2}, std::vector<Group>{{1000, 5000, {1}}});
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(ids(*file), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(intervals(*file), (std::vector<unsigned>{10000, 5000, 10000}));
    for (const AnalogChannel& c : file->analogConfig.channels) expectDefaultRecord(c, c.channelID);
    // The order matters: first the line naming the rejected text, then the general line saying
    // that defaults are used.
    EXPECT_EQ(errors(),
              (std::vector<std::string>{
                  "[ERROR] ConfigFileBase::parse() read unknown analog channel direction: sideways", invalidLine()}));
    EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
}

// The first record is valid but is discarded together with the rejected one. Nothing is offered in
// the standalone form, so no default records take their place.
TEST_F(AnalogFileTest, InvalidStandaloneFileHasNoChannel) {
    write(channel(1) + "<Channel><samplingInterval>-1</samplingInterval></Channel>");
    auto file = read<AnalogConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_TRUE(file->analogConfig.channels.empty());
    ASSERT_FALSE(errors().empty());
    // Comparing the last line alone keeps the test independent of how many messages the rejected
    // -1 produces before it.
    EXPECT_EQ(errors().back(), invalidLine());
}

TEST_F(AnalogFileTest, DumpOfTwoChannels) {
    write(channel(3,
                  "<active>false</active><name>Oil pressure</name><direction>out</direction>"
                  "<samplingInterval>2000</samplingInterval><baseCANID>256</baseCANID><cantype>extended</cantype>"
                  "<pseudoChannelContainerID>8</pseudoChannelContainerID>"
                  "<pseudoChannelName>AnalogCAN</pseudoChannelName><containerID>7</containerID>") +
              channel(1),
          "qvzl:backupArchive=\"archive-1.tgz\"");
    auto file = read<AnalogConfigFile>();
    // The stream is left in hexadecimal on purpose. The expected text has 256 and 2000 in decimal,
    // so the printer must set the number base itself rather than rely on its caller.
    std::ostringstream hex;
    hex << std::hex;
    file->print(hex);
    EXPECT_EQ(hex.str(),
              "[INFO] ==================== Analog configuration ==================\n"
              "[INFO] backup archive: archive-1.tgz\n"
              "[INFO] [INFO] Analog#0: \"Oil pressure\", channel=3, not active, containerId=7, canId=256, "
              "canType=extended, pseudoId=8, pseudoName=AnalogCAN, direction=out, sampling interval=2000\u00b5s\n"
              "[INFO] Analog#1: \"Analog\", channel=1, active, containerId=4294967295, canId=0, canType=standard, "
              "pseudoId=4294967295, pseudoName=noChannel, direction=in, sampling interval=10000\u00b5s\n"
              "[INFO] ==================== End of configuration ====================\n");
}

// The channel list prints as an empty string, which leaves the dump's own "[INFO] " prefix alone
// on its line.
TEST_F(AnalogFileTest, DumpOfNoChannel) {
    write("");
    auto file = read<AnalogConfigFile>();
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Analog configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] \n"
              "[INFO] ==================== End of configuration ====================\n");
}

// Ten arguments with values unlike the defaults show that each lands in its own field;
// setDefaults() must then undo them on the same object.
TEST(AnalogRecords, FieldWiseConstructorTakesActiveBeforeName) {
    AnalogChannel c(4, false, "A-5", MessageBase::out, 250, 0x600, CT_EXTENDED, 12, "pseudo", 13);
    expectAnalog(c, 4, false, "A-5", MessageBase::out, 250, 0x600, CT_EXTENDED, 12, "pseudo", 13);
    c.setDefaults();
    EXPECT_EQ(c.name, AnalogChannel::DEF_ANALOG_CHANNEL_NAME);
    EXPECT_EQ(c.samplingInterval, AnalogChannel::DEF_SAMPLING_INTERVAL);
    EXPECT_EQ(c.pseudoChannelName, "noChannel");
    EXPECT_EQ(c.direction, MessageBase::in);
}

TEST(AnalogRecords, ConfigPrinterSeparatesChannelsByNewlines) {
    AnalogConfig config;
    std::ostringstream empty;
    empty << config;
    EXPECT_EQ(empty.str(), "");
    // Eleven records are needed to reach index 10, which would print as "a" if the hexadecimal
    // setting of the stream leaked into the output.
    config.channels.resize(11);
    std::ostringstream out;
    out << std::hex << config;
    std::vector<std::string> lines = splitLines(out.str());
    ASSERT_EQ(lines.size(), 11u);
    // rfind() with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(lines[10].rfind("[INFO] Analog#10: \"Analog\", channel=0, ", 0), 0u) << lines[10];
    // Newlines stand between the records and not after the last one; the caller ends the final
    // line.
    EXPECT_NE(out.str().back(), '\n');
    config.setDefaults();
    EXPECT_TRUE(config.channels.empty());
}

namespace {
// Registers the class without its index record, so there is no path to an XML file and the test
// needs no write().
class AnalogWithoutIndexRecordTest : public IoFileTest {
protected:
    void SetUp() override { useNoRecord(ANALOG_CLASS); }
};
}  // namespace

// A module must get a record for each offered channel even when there is no file to read. Channel
// 5 has its default of 10000 raised to the group minimum of 20000, while channel 2 is in no group
// and keeps 10000.
TEST_F(AnalogWithoutIndexRecordTest, ModuleFormStillGivesEveryOfferedChannelARecord) {
    auto module = read<AnalogConfigFile>(std::set<unsigned char>{5, 2}, std::vector<Group>{{20000, 30000, {5}}});
    EXPECT_FALSE(module->valid);
    EXPECT_EQ(log, std::vector<std::string>{"[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for "
                                            "Analog, no meta data (i.e. XML file path) available"});
    ASSERT_EQ(module->analogConfig.channels.size(), 2u);
    EXPECT_EQ(module->analogConfig.channels[0].channelID, 2);
    EXPECT_EQ(module->analogConfig.channels[0].samplingInterval, 10000u);
    EXPECT_EQ(module->analogConfig.channels[1].channelID, 5);
    EXPECT_EQ(module->analogConfig.channels[1].samplingInterval, 20000u);

    auto standalone = read<AnalogConfigFile>();
    EXPECT_FALSE(standalone->valid);
    EXPECT_TRUE(standalone->analogConfig.channels.empty());
}
