// The wake-up line file: pulses per output, standalone and for one module (offered
// channels only, a default pulse for every offered channel the file leaves out), the
// printers and the dump.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bus/BusFileFixture.h"
#include "bus/WakeUpLineConfigFile.h"

namespace {
std::string pulse(unsigned id, const std::string& body = "") {
    return "<WakeImpulse><channelID>" + std::to_string(id) + "</channelID>" + body + "</WakeImpulse>";
}

std::vector<unsigned> channelIds(const WakeUpLineConfig& config) {
    std::vector<unsigned> ids;
    for (const WakeUpLineChannel& ch : config.channels) ids.push_back(ch.channelID);
    return ids;
}

void expectDefaultPulse(const WakeUpLineChannel& ch, unsigned id) {
    SCOPED_TRACE("default pulse " + std::to_string(id));
    EXPECT_EQ(ch.channelID, id);
    EXPECT_EQ(ch.name, "WakeUpLine");
    EXPECT_TRUE(ch.active);
    EXPECT_EQ(ch.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(ch.amplitude, 7000);
    EXPECT_EQ(ch.duration, 1000);
    EXPECT_EQ(ch.pauseDuration, 1000);
    EXPECT_EQ(ch.count, 1);
    EXPECT_FALSE(ch.recordOwnPulse);
}
}  // namespace

class WakeUpLineFileTest : public BusFileFixture {
protected:
    void SetUp() override { use(WAKEUPLINE_CLASS); }
};

TEST(WakeUpLineRecords, DefaultsAndClientConstructor) {
    WakeUpLineChannel ch;
    expectDefaultPulse(ch, 0);
    ch.amplitude = 1;
    ch.count = 9;
    ch.recordOwnPulse = true;
    ch.name = "x";
    ch.setDefaults();
    expectDefaultPulse(ch, 0);

    WakeUpLineChannel client(4, "out-4", false, 12);
    EXPECT_EQ(client.channelID, 4);
    EXPECT_EQ(client.name, "out-4");
    EXPECT_FALSE(client.active);
    EXPECT_EQ(client.containerID, 12u);
    EXPECT_EQ(client.amplitude, 7000);
    EXPECT_EQ(client.count, 1);

    WakeUpLineConfig config;
    config.channels.push_back(client);
    config.setDefaults();
    EXPECT_TRUE(config.channels.empty());
}

TEST(WakeUpLineRecords, PulsePrinterLeavesBooleansAsWords) {
    WakeUpLineChannel ch(2, "WUL", true, 5);
    ch.amplitude = 12000;
    ch.duration = 50;
    ch.pauseDuration = 250;
    ch.count = 3;
    ch.recordOwnPulse = true;
    std::ostringstream out;
    out << std::hex << ch;
    EXPECT_EQ(out.str(),
              "\"WUL\", channel=2, active, containerId=5, amplitude: 12000mV, duration: 50ms, pause duration: 250ms, "
              "count: 3, rec own pulse: true");
    out << ' ' << false;
    EXPECT_EQ(out.str().substr(out.str().size() - 6), " false");
}

TEST(WakeUpLineRecords, ConfigPrinterSeparatesPulsesByNewlines) {
    WakeUpLineConfig config;
    EXPECT_EQ(printed(config), "");
    config.channels.emplace_back(0, "a", true, 1);
    config.channels.emplace_back(1, "b", false, 2);
    EXPECT_EQ(printed(config),
              "[INFO] \"a\", channel=0, active, containerId=1, amplitude: 7000mV, duration: 1000ms, pause duration: "
              "1000ms, count: 1, rec own pulse: false\n"
              "[INFO] \"b\", channel=1, not active, containerId=2, amplitude: 7000mV, duration: 1000ms, pause "
              "duration: 1000ms, count: 1, rec own pulse: false");
}

TEST_F(WakeUpLineFileTest, StandaloneKeepsEveryPulseAsWritten) {
    write(pulse(3,
                "<active>false</active><name>horn</name><amplitude>65535</amplitude><duration>20</duration>"
                "<pauseDuration>0</pauseDuration><count>255</count><recordOwnPulse>1</recordOwnPulse>") +
          pulse(3));
    auto file = read<WakeUpLineConfigFile>();
    ASSERT_TRUE(file->valid);
    const auto& pulses = file->wakeUpLineConfig.channels;
    ASSERT_EQ(channelIds(file->wakeUpLineConfig), (std::vector<unsigned>{3, 3}));
    EXPECT_FALSE(pulses[0].active);
    EXPECT_EQ(pulses[0].name, "horn");
    EXPECT_EQ(pulses[0].amplitude, 65535);
    EXPECT_EQ(pulses[0].duration, 20);
    EXPECT_EQ(pulses[0].pauseDuration, 0);
    EXPECT_EQ(pulses[0].count, 255);
    EXPECT_TRUE(pulses[0].recordOwnPulse);
    EXPECT_EQ(pulses[0].containerID, 0xFFFFFFFFu);  // no element fills it
    // Each pulse starts from the defaults.
    expectDefaultPulse(pulses[1], 3);
    EXPECT_TRUE(file->acceptAllChannels);
}

TEST_F(WakeUpLineFileTest, ModuleKeepsOfferedChannelsAndAddsDefaultPulses) {
    write(pulse(1, "<name>first</name>") + pulse(4) + pulse(1, "<name>again</name>"));
    auto file = read<WakeUpLineConfigFile>(std::set<unsigned char>{0, 1});
    ASSERT_TRUE(file->valid);
    const auto& pulses = file->wakeUpLineConfig.channels;
    ASSERT_EQ(channelIds(file->wakeUpLineConfig), (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(pulses[0].name, "first");
    expectDefaultPulse(pulses[1], 0);
    EXPECT_EQ(file->moduleChannels, (std::set<unsigned char>{0}));
}

TEST_F(WakeUpLineFileTest, InvalidFileGivesTheDefaults) {
    write(pulse(0, "<name>taken</name>") + pulse(1, "<amplitude>70000</amplitude>"));
    auto standalone = read<WakeUpLineConfigFile>();
    EXPECT_FALSE(standalone->valid);
    EXPECT_EQ(errors().back(), invalidLine());
    EXPECT_TRUE(standalone->wakeUpLineConfig.channels.empty());
    EXPECT_EQ(*standalone->fileLines, invalidNotice());

    // Module form: channel 0 was taken before the error; every offered channel still gets
    // its default pulse.
    auto module = read<WakeUpLineConfigFile>(std::set<unsigned char>{0, 1, 2});
    EXPECT_FALSE(module->valid);
    ASSERT_EQ(channelIds(module->wakeUpLineConfig), (std::vector<unsigned>{0, 1, 2}));
    for (unsigned i = 0; i < 3; ++i) expectDefaultPulse(module->wakeUpLineConfig.channels[i], i);
}

TEST_F(WakeUpLineFileTest, EmptyListDump) {
    write("", "qvzl:backupArchive=\"b.tgz\"");
    auto file = read<WakeUpLineConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Wake up line configuration ==================\n"
              "[INFO] backup archive: b.tgz\n"
              "[INFO] \n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(WakeUpLineFileTest, Dump) {
    write(pulse(1, "<name>WUL-1</name><count>3</count><recordOwnPulse>true</recordOwnPulse>"));
    auto file = read<WakeUpLineConfigFile>(std::set<unsigned char>{0, 1});
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Wake up line configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] [INFO] \"WUL-1\", channel=1, active, containerId=4294967295, amplitude: 7000mV, duration: "
              "1000ms, pause duration: 1000ms, count: 3, rec own pulse: true\n"
              "[INFO] \"WakeUpLine\", channel=0, active, containerId=4294967295, amplitude: 7000mV, duration: "
              "1000ms, pause duration: 1000ms, count: 1, rec own pulse: false\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(WakeUpLineFileWithoutRecord, ModuleFormStillGetsDefaultPulses) {
    TempConfig config;
    config.writeIndexFiles();
    config.setOverrides();
    CaptureStdout out;
    WakeUpLineConfigFile standalone;
    WakeUpLineConfigFile module(std::set<unsigned char>{2, 5});
    out.text();
    EXPECT_FALSE(standalone.valid);
    EXPECT_TRUE(standalone.wakeUpLineConfig.channels.empty());
    ASSERT_EQ(channelIds(module.wakeUpLineConfig), (std::vector<unsigned>{2, 5}));
    expectDefaultPulse(module.wakeUpLineConfig.channels[1], 5);
}
