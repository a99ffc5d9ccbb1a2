// The wake-up masks and flags that configureDevice() writes from a configuration: the merged
// module view with the Ethernet spy file (platforms 112 and 16) and the older modules' files
// (other platforms), the general settings, the chip's groups and the notifications. Each test
// registers its own configuration (one process per test); the device and the chip are
// temporary directories.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfiguratorFixture.h"
#include "support/OutputCapture.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"
#include "support/TempConfig.h"

namespace {
using Lines = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// The attribute files of the device's group "wakeup-0".
const char* const DEVICE_ATTRIBUTES[] = {"can",     "lin", "uart",     "digitalIn",    "flexray",       "eth",
                                         "most",    "ecl", "oem-most", "oem-flexray",  "oem-digitalIn", "oem-ecl-can",
                                         "clamp15", "rtc", "marker",   "remoteControl"};

// Each run ends with one of these two lines, so they close the lists of expected lines.
const char* const CHANGED = "[INFO] WakeUpConfigurator::configureDevice() fpga configuration changed";
const char* const UNCHANGED = "[INFO] WakeUpConfigurator::configureDevice() fpga configuration did not change";

// The log line of a device file that got a new value.
std::string written(const std::string& relativePath, const std::string& current, const std::string& value) {
    // The values are given as text because the log prints a flag either as 0 and 1 or as false and
    // true, depending on the value's type and on the flags of std::cout at that moment.
    return "[INFO] ConfiguratorBase::writeAttribute: " + relativePath + ": currentValue=" + current +
           ", newValue=" + value;
}

// A "Channel" record of a bus file.
std::string channel(unsigned id, const std::string& body = "") {
    // The body follows the channel number, so elements of a channel have to be passed in the order
    // in which they shall stand in the record.
    return "<Channel><channelID>" + std::to_string(id) + "</channelID>" + body + "</Channel>";
}
std::string active(bool on) {
    return std::string("<active>") + (on ? "true" : "false") + "</active>";
}
const std::string WAKES = "<wakeUp>true</wakeUp>";

// A test first registers its classes, then calls build(), then withChip() if the chip is to be
// written, and at last run() or runWrites(). Classes registered after build() come too late, since
// the registry has been built by then.
class WakeUpMasksTest : public ::testing::Test {
protected:
    // The flags of std::cout decide how a bool is logged and outlive the configurator, so each
    // test puts back those it found.
    void SetUp() override { savedFlags = std::cout.flags(); }
    void TearDown() override { std::cout.flags(savedFlags); }

    // Registers a module class (shipped module schema) with the instance <index name>.xml.
    void module(configClass_t cls, const std::string& body) {
        registerModule(cls);
        config.writeFile(configClassIndexName(cls) + std::string(".xml"), TempConfig::instance("FPGA", body));
    }
    void registerModule(configClass_t cls) {
        // The module classes share one schema file, so it is copied for the first of them only.
        if (!moduleSchema) config.copySample("FPGA.xsd");
        moduleSchema = true;
        const std::string name = configClassIndexName(cls);
        config.addRecord(TempConfig::Device, {name, "FPGA.xsd", name + ".xml"});
    }
    // Registers a class with its shipped schema and an instance holding body.
    void file(const ClassFiles& cls, const std::string& body) {
        registerClass(cls);
        config.writeFile(cls.instance, TempConfig::instance(cls.root, body));
    }
    // Registers a class with its shipped schema and instance.
    void sample(const ClassFiles& cls) {
        registerClass(cls);
        config.copySample(cls.instance);
    }
    // Registers a class with its shipped schema and its shipped instance with one text replaced.
    void sampleWith(const ClassFiles& cls, const std::string& from, const std::string& to) {
        registerClass(cls);
        std::string text = TempConfig::readSample(cls.instance);
        // Only the first place that holds the text is replaced; a sample with several channels
        // keeps the others as shipped.
        const std::size_t at = text.find(from);
        // A sample without the text fails the test here, instead of letting it run on an unchanged
        // file. ASSERT leaves this helper only, not the test that called it, and needs a function
        // returning void.
        ASSERT_NE(at, std::string::npos) << from;
        config.writeFile(cls.instance, text.replace(at, from.size(), to));
    }
    void registerClass(const ClassFiles& cls) {
        config.copySample(cls.schema);
        config.addRecord(cls.index, {cls.indexName, cls.schema, cls.instance});
    }
    // The shipped general settings with the clamp-15 wake-up flag given.
    void general(bool clamp15wakeUp) {
        // With true the text is replaced by itself, which still checks that the sample contains
        // the element.
        sampleWith(GENERAL_CLASS, "<clamp15wakeUp>true</clamp15wakeUp>",
                   clamp15wakeUp ? "<clamp15wakeUp>true</clamp15wakeUp>" : "<clamp15wakeUp>false</clamp15wakeUp>");
    }

    // Builds the registry, sets the platform code, writes the device's files ("0" unless
    // given) and the chip's empty groups, and builds the configurator on the device.
    void build(int platformCode, const Values& values = {}) {
        // The index files and the overrides have to be in place before the first getInstance(),
        // because the registry is built once per process from what it finds then.
        config.writeIndexFiles();
        config.setOverrides();
        {
            // Swallows what the registry prints while it is built, so it does not mix with the
            // lines a test looks at.
            CaptureStdout out;
            ConfigFileAdmin::getInstance();
        }
        // Kept in a member so that the platform code stays in force through the construction of
        // the configurator and through each run.
        platform = std::make_unique<PlatformOverride>(platformCode);
        for (const char* attribute : DEVICE_ATTRIBUTES) {
            auto value = values.find(attribute);
            // Every attribute gets a file, since one that cannot be read is never written. Tests
            // pass the value a run will arrive at, such as clamp15 and marker "1", to keep that
            // write out of the expected lines.
            config.writeFile(std::string("dev/wakeup-0/") + attribute,
                             (value == values.end() ? std::string("0") : value->second) + "\n");
        }
        config.writeFile("dev/remote_active", "0\n");
        ::mkdir(config.path("sbc").c_str(), 0700);
        for (const char* group : {"active-0", "wakeup-0", "nml-0"})
            ::mkdir(config.path("sbc/").append(group).c_str(), 0700);
        CaptureStdout out;
        configurator = std::make_unique<TestWakeUpConfigurator>(config.path("dev").c_str());
        // Set after construction so that the temporary directory replaces whatever chip path the
        // constructor chose. The path ends in a slash, as the group names are appended to it.
        configurator->sbcPath = config.path("sbc/");
    }
    // The chip switches, as the set-up would have found them.
    void withChip(bool nml) {
        // Needs the configurator that build() makes. The argument controls the "nml-0" group
        // alone; the active and wake-up groups are written in either case.
        configurator->configureSBC = true;
        configurator->supportsNML = nml;
    }

    // Runs configureDevice(); its log lines.
    Lines run() {
        CaptureStdout out;
        configurator->configureDevice();
        Lines lines = out.lines();
        return lines;
    }
    // The log lines of the device files written, then the completion line.
    Lines runWrites() {
        Lines lines;
        for (const std::string& line : run()) {
            // rfind() with position 0 only looks at the start of the line, so this is a test for a
            // prefix. Error and debug lines are dropped, which is why a test that expects errors
            // has to use run().
            if (line.rfind("[INFO] ConfiguratorBase::", 0) == 0 || line.rfind("[INFO] WakeUpConfigurator::", 0) == 0 ||
                line.rfind("[WARNING] WakeUpConfigurator::", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // Gives the whole file with its line end, so expected values are written as "1\n".
    std::string device(const std::string& attribute) const { return config.readFile("dev/wakeup-0/" + attribute); }
    std::string chip(const std::string& group, const std::string& attribute) const {
        return config.readFile("sbc/" + group + "/" + attribute);
    }
    // The files of a chip group, sorted.
    Lines chipFiles(const std::string& group) const { return TempConfig::entriesOf(config.path("sbc/" + group)); }

    // Members are destroyed in reverse order: the configurator goes first, then the platform
    // override, and the directory they worked with last.
    TempConfig config;
    std::unique_ptr<PlatformOverride> platform;
    std::unique_ptr<TestWakeUpConfigurator> configurator;
    std::ios::fmtflags savedFlags{};
    bool moduleSchema = false;
};
}  // namespace

// ---------------------------------------------------------------------------------------
// The merged module view: platforms 16 and 112

TEST_F(WakeUpMasksTest, CanMasksTakeThePhysicalChannelsOfBothInterfaceLists) {
    // High-speed 0 and 1 and low-speed 12, all active; 1 and 12 wake the logger; 2 is in the
    // waking group of 1 but not logged.
    module(CC_FPGAX1,
           "<HighSpeedCAN><channels>0 1 2</channels><wakeUpGroup>0</wakeUpGroup><wakeUpGroup>1 2</wakeUpGroup>"
           "<nmlChannels>0 1</nmlChannels></HighSpeedCAN>"
           "<LowSpeedCAN><channels>12</channels><wakeUpGroup>12</wakeUpGroup></LowSpeedCAN>");
    // Channel 1 is logged and wakes its group "1 2", but channel 2 is not active and gets no bit.
    // Together with channel 12 the wake-up mask is 2 + 4096 = 4098, and the active mask is 1 + 2 +
    // 4096 = 4099.
    file(HS_CAN_CLASS, channel(0, active(true)) + channel(1, active(true) + WAKES + "<nml>true</nml>") +
                           channel(2, active(false) + WAKES));
    file(LS_CAN_CLASS, channel(12, active(true) + WAKES));
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}});
    withChip(true);

    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/can", "0", "4098"), CHANGED}));
    EXPECT_EQ(device("can"), "4098\n");
    EXPECT_EQ(chip("active-0", "can"), "4099\n");
    EXPECT_EQ(chip("wakeup-0", "can"), "4098\n");
    // Only channel 1 carries the nml flag, so just bit 1 is set, although the module lists
    // channels 0 and 1 for it.
    EXPECT_EQ(chip("nml-0", "can"), "2\n");
    // On platforms 16 and 112 a change is announced to the device with "-1"; the other platforms
    // use "1", as the test of the module files shows. The chip is told "1" with a line end in both
    // cases.
    EXPECT_EQ(config.readFile("dev/update_config"), "-1");
    EXPECT_EQ(config.readFile("sbc/update_config"), "1\n");
}

// The shipped module X1 with the shipped bus, spy and general settings files.
class SampleViewTest : public WakeUpMasksTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it saves the stream flags that the tear-down
        // restores.
        WakeUpMasksTest::SetUp();
        registerModule(CC_FPGAX1);
        config.copySample("FPGAX1.xml");
        for (const ClassFiles& cls :
             {HS_CAN_CLASS, LIN_CLASS, SERIAL_CLASS, ANALOG_CLASS, DIGITAL_IN_CLASS, DIGITAL_OUT_CLASS,
              WAKEUPLINE_CLASS, ETH_SOCKET_CLASS, ETH_SPY_CLASS, ETH_100_CLASS, GENERAL_CLASS})
            sample(cls);
    }
};

TEST_F(SampleViewTest, EveryBusOfTheModuleAndTheSpyPorts) {
    build(16);
    withChip(true);
    // Only files whose value changes are logged. The masks of uart and the flags rtc and
    // remoteControl come out as the 0 already stored, so they are missing here but are checked
    // below.
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/can", "0", "1"), written("wakeup-0/lin", "0", "1"),
                                  written("wakeup-0/digitalIn", "0", "3"), written("wakeup-0/clamp15", "0", "1"),
                                  written("wakeup-0/marker", "0", "1"), written("wakeup-0/eth", "0", "1"), CHANGED}));
    const std::map<std::string, std::string> expected = {
        {"can", "1\n"},     {"lin", "1\n"}, {"uart", "0\n"},   {"digitalIn", "3\n"},     {"eth", "1\n"},
        {"clamp15", "1\n"}, {"rtc", "0\n"}, {"marker", "1\n"}, {"remoteControl", "0\n"}, {"flexray", "0\n"}};
    for (const auto& file : expected) EXPECT_EQ(device(file.first), file.second) << file.first;
    // Channels 0-2 and 4-7 of high-speed CAN are logged; 0 to 4 of serial; 0, 1 and 3 of the
    // digital inputs; spy port 0.
    const std::map<std::string, std::string> active = {
        {"can", "247\n"}, {"lin", "3\n"}, {"uart", "31\n"}, {"digitalIn", "11\n"}, {"eth", "1\n"}};
    // Bit n stands for channel n. For CAN this gives 1 + 2 + 4 for channels 0-2 and 16 + 32 + 64 +
    // 128 for 4-7, in all 247; the digital inputs 0, 1 and 3 give 1 + 2 + 8 = 11.
    for (const auto& file : active) EXPECT_EQ(chip("active-0", file.first), file.second) << file.first;
    // The groups were created empty, so their listing shows exactly what the run wrote. The flags
    // clamp15, marker, rtc and remoteControl appear in the wake-up group only, since they are not
    // channels that are logged.
    EXPECT_EQ(chipFiles("active-0"), (Lines{"can", "digitalIn", "eth", "lin", "uart"}));
    EXPECT_EQ(chipFiles("wakeup-0"),
              (Lines{"can", "clamp15", "digitalIn", "eth", "lin", "marker", "remoteControl", "rtc", "uart"}));
    EXPECT_EQ(chip("wakeup-0", "remoteControl"), "0\n");
    // High-speed channel 1 is logged for network management.
    EXPECT_EQ(chipFiles("nml-0"), (Lines{"can", "lin", "uart"}));
    EXPECT_EQ(chip("nml-0", "can"), "2\n");
}

TEST_F(SampleViewTest, ASecondRunOverTheSameConfigurationChangesNothingOnTheDevice) {
    build(112);
    withChip(false);
    EXPECT_EQ(run().back(), CHANGED);
    EXPECT_EQ(config.readFile("dev/update_config"), "-1");
    EXPECT_EQ(config.readFile("sbc/update_config"), "1\n");
    // Removing the notification files shows whether the second run writes them again. The chip's
    // files are spoiled as well, one removed and one given a wrong value, to see that they are
    // restored.
    config.removeFile("dev/update_config");
    config.removeFile("sbc/update_config");
    config.removeFile("sbc/active-0/can");
    config.writeFile("sbc/wakeup-0/lin", "7\n");

    // The result depends on the device files alone: the chip's files are written again, yet the
    // run counts as unchanged and neither side is notified.
    EXPECT_EQ(run(), Lines{UNCHANGED});
    EXPECT_FALSE(config.exists("dev/update_config"));
    EXPECT_FALSE(config.exists("sbc/update_config"));
    // The chip is written on every run.
    EXPECT_EQ(chip("active-0", "can"), "247\n");
    EXPECT_EQ(chip("wakeup-0", "lin"), "1\n");
    // The chip was enabled without NML support, so this group stays empty on both runs.
    EXPECT_EQ(chipFiles("nml-0"), Lines{});
}

TEST_F(SampleViewTest, WithoutTheChipSwitchOnlyTheDeviceIsWritten) {
    // The values are the results of the shipped files, so the first run finds nothing to change
    // and the single file altered below is the only cause of the second result.
    build(16, {{"can", "1"}, {"lin", "1"}, {"digitalIn", "3"}, {"eth", "1"}, {"clamp15", "1"}, {"marker", "1"}});
    EXPECT_EQ(run(), Lines{UNCHANGED});
    config.writeFile("dev/wakeup-0/uart", "0x10\n");
    // The stored 0x10 is read as a number and logged in decimal, 16. The serial lines have no
    // wake-up bit in this configuration, so the mask goes back to 0.
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/uart", "16", "0"), CHANGED}));
    EXPECT_EQ(config.readFile("dev/update_config"), "-1");
    // Only the directories made by build() are there: without the switch not even the chip's
    // notification file is written.
    EXPECT_EQ(TempConfig::entriesOf(config.path("sbc")), (Lines{"active-0", "nml-0", "wakeup-0"}));
    EXPECT_EQ(chipFiles("active-0"), Lines{});
    EXPECT_EQ(chipFiles("wakeup-0"), Lines{});
}

TEST_F(WakeUpMasksTest, AnInactiveSpyPortAddsNothingAndSpyPortsHaveNoNmlMask) {
    auto port = [](unsigned id, bool on, bool wakes) {
        return "<EthernetSpyChannel><channelID>" + std::to_string(id) + "</channelID>" + active(on) + "<wakeUp>" +
               (wakes ? "true" : "false") + "</wakeUp></EthernetSpyChannel>";
    };
    // The arguments are number, active, wakes. Ports 0, 1 and 3 are active, 1 + 2 + 8 = 11. Of
    // these, 0 and 3 wake, 1 + 8 = 9; port 2 would wake too but is inactive and gets no bit in
    // either mask.
    file(ETH_SPY_CLASS, "<EthernetSpyGroup>" + port(0, true, true) + port(1, true, false) + port(2, false, true) +
                            port(3, true, true) + "</EthernetSpyGroup>");
    general(true);
    build(112, {{"clamp15", "1"}, {"marker", "1"}});
    withChip(true);
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/eth", "0", "9"), CHANGED}));
    EXPECT_EQ(chip("active-0", "eth"), "11\n");
    EXPECT_EQ(chip("wakeup-0", "eth"), "9\n");
    // NML support is switched on here, so the empty group comes from the spy ports having no such
    // mask and not from the switch.
    EXPECT_EQ(chipFiles("nml-0"), Lines{});
    EXPECT_EQ(config.readFile("dev/update_config"), "-1");
}

TEST_F(WakeUpMasksTest, TheMost150ModuleWritesMostEclAndFlexRay) {
    registerModule(CC_OEM0);
    config.copySample("OEM0.xml");
    // The shipped MOST file does not wake, so its flag is turned on; otherwise "most" would stay 0
    // and no write would show.
    sampleWith(MOST150_CLASS, "<wakeUp>false</wakeUp>", "<wakeUp>true</wakeUp>");
    sample(ECL_CLASS);
    sample(FLEXRAY_CLASS);
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}});
    withChip(true);
    // FlexRay-A wakes its group with FlexRay-B; the flags go to the device only.
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/flexray", "0", "3"), written("wakeup-0/most", "false", "true"),
                                  written("wakeup-0/ecl", "false", "true"), CHANGED}));
    // The log prints this flag as true, but the file still gets the digit 1.
    EXPECT_EQ(device("most"), "1\n");
    EXPECT_EQ(device("ecl"), "1\n");
    EXPECT_EQ(chip("active-0", "flexray"), "3\n");
    EXPECT_EQ(chipFiles("active-0"), Lines{"flexray"});
    EXPECT_EQ(chipFiles("nml-0"), Lines{"flexray"});
    // The mask is written even when no channel is logged for network management, so the file
    // exists and holds 0.
    EXPECT_EQ(chip("nml-0", "flexray"), "0\n");
    // The OEM flags belong to the module-file platforms.
    EXPECT_EQ(device("oem-most"), "0\n");
}

TEST_F(WakeUpMasksTest, AMost25ModuleWritesNoMostFile) {
    module(CC_OEM1, "<MOST25><channels>0</channels><wakeUpGroup>0</wakeUpGroup></MOST25>");
    sample(MOST25_CLASS);
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}});
    // run() is compared in full, so not even an error or a debug line may appear. The wake-up
    // group of the MOST25 channel has no effect on this platform.
    EXPECT_EQ(run(), Lines{UNCHANGED});
    EXPECT_EQ(device("most"), "0\n");
}

TEST_F(WakeUpMasksTest, TheRemoteControlWakesWhenSelectedAndActivated) {
    module(CC_FPGAX1, "<LowSpeedCAN><channels>0 1</channels></LowSpeedCAN>");
    sample(LS_CAN_CLASS);
    general(true);
    build(16, {{"can", "0"}, {"clamp15", "1"}, {"marker", "1"}});
    withChip(false);
    // The log shows false and true, while the files get 1. The chip was enabled without NML
    // support and still receives the flag in its wake-up group.
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/remoteControl", "false", "true"), CHANGED}));
    EXPECT_EQ(device("remoteControl"), "1\n");
    EXPECT_EQ(chip("wakeup-0", "remoteControl"), "1\n");
}

TEST_F(WakeUpMasksTest, ADeactivatedRemoteControlDoesNotWake) {
    module(CC_FPGAX1, "<LowSpeedCAN><channels>0 1</channels></LowSpeedCAN>");
    // Channel 1 is marked as the remote-control interface but is not active. The stored 1 set
    // below must go back to 0, which shows that the flag is cleared and not merely left unset.
    file(LS_CAN_CLASS, channel(0, active(true)) + channel(1, active(false) + "<rcInterface>true</rcInterface>"));
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}, {"remoteControl", "1"}});
    EXPECT_EQ(runWrites(), (Lines{written("wakeup-0/remoteControl", "true", "false"), CHANGED}));
    EXPECT_EQ(device("remoteControl"), "0\n");
}

TEST_F(WakeUpMasksTest, TheRcTouchModuleOverwritesTheCanMaskAndTheRemoteControl) {
    module(CC_FPGAX1, "<HighSpeedCAN><channels>0 1</channels><wakeUpGroup>0 1</wakeUpGroup></HighSpeedCAN>");
    // No instance file is written for this class, unlike with module(). Its registration alone is
    // enough to bring in the extra writes expected below.
    registerModule(CC_FPGAXRCTOUCH);
    // Channel 1 has no wake-up flag of its own but shares a group with channel 0. One waking
    // member is enough for all active members, so the mask is 1 + 2 = 3.
    file(HS_CAN_CLASS, channel(0, active(true) + WAKES) + channel(1, active(true)));
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}});
    withChip(true);
    // The order matters: the CAN step writes 3 to the device and the chip, and afterwards the
    // device's file alone is set to 4. If the steps were swapped, the ordinary mask would replace
    // the 4.
    EXPECT_EQ(runWrites(),
              (Lines{written("wakeup-0/can", "0", "3"), written("/remote_active", "0", "1"),
                     written("wakeup-0/remoteControl", "0", "1"), written("wakeup-0/can", "3", "4"), CHANGED}));
    EXPECT_EQ(device("can"), "4\n");
    EXPECT_EQ(device("remoteControl"), "1\n");
    EXPECT_EQ(config.readFile("dev/remote_active"), "1\n");
    // The chip has the masks of the CAN step only.
    EXPECT_EQ(chip("wakeup-0", "can"), "3\n");
    EXPECT_EQ(chip("wakeup-0", "remoteControl"), "0\n");
}

TEST_F(WakeUpMasksTest, AChannelWithoutABitIsLeftOutWithAWarning) {
    module(CC_FPGAX1, "<DigitalIn><channels>8 40</channels><wakeUpGroup>8 40</wakeUpGroup></DigitalIn>");
    // Channel 8 has a bit but is not active; channel 40 is active and wakes but has no bit.
    // Neither adds to the masks, so both stay 0 and the run reports no change despite the warning.
    file(DIGITAL_IN_CLASS, channel(8, active(false)) + channel(40, active(true) + WAKES));
    general(true);
    build(16, {{"clamp15", "1"}, {"marker", "1"}});
    withChip(true);
    EXPECT_EQ(runWrites(), (Lines{"[WARNING] WakeUpConfigurator::configureDevice() channel 40 of \"digitalIn\" has no "
                                  "bit in the wake-up masks, left out",
                                  UNCHANGED}));
    EXPECT_EQ(device("digitalIn"), "0\n");
    EXPECT_EQ(chip("active-0", "digitalIn"), "0\n");
}

// ---------------------------------------------------------------------------------------
// The older modules' files: every other platform

TEST_F(WakeUpMasksTest, TheModuleFilesOneByOne) {
    registerModule(CC_FPGAK);
    config.copySample("FPGAK.xml");
    registerModule(CC_FPGAL);
    config.copySample("FPGAL.xml");
    // Channels 12 and 13 are active in the bus file below, yet the "can" mask ends up as 1: on
    // this platform they do not appear there as bits 12 and 13, unlike channel 12 in the merged
    // view.
    module(CC_FPGAN, "<HighSpeedCAN><channels>12 13</channels><wakeUpGroup>12</wakeUpGroup></HighSpeedCAN>");
    registerModule(CC_OEM0);
    config.copySample("OEM0.xml");
    module(CC_OEM1,
           "<MOST25><channels>0</channels><wakeUpGroup>0</wakeUpGroup></MOST25>"
           "<FlexRay><channels>0 1</channels></FlexRay>"
           "<DigitalIn><channels>0 1</channels><wakeUpGroup>1</wakeUpGroup></DigitalIn>");
    // Only channel 2 wakes, but channel 3 gets its bit as well, 4 + 8 = 12, as the active members
    // of a waking group are taken together.
    file(LIN_CLASS, channel(2, active(true) + WAKES) + channel(3, active(true)));
    sample(LS_CAN_CLASS);
    file(HS_CAN_CLASS, channel(12, active(true) + WAKES) + channel(13, active(true)));
    sample(MOST150_CLASS);
    sample(MOST25_CLASS);
    sample(FLEXRAY_CLASS);
    sampleWith(ECL_CLASS, "<wakeUp>true</wakeUp>", "<wakeUp>false</wakeUp>");
    file(DIGITAL_IN_CLASS, channel(0, active(true)) + channel(1, active(true) + WAKES));
    general(false);
    // The stored values differ from the results wherever a write is to be seen: uart, clamp15 and
    // rtc go back to 0. The marker is already 1 and stays so, hence it has no line below.
    build(1, {{"uart", "5"}, {"clamp15", "1"}, {"rtc", "1"}, {"marker", "1"}});
    withChip(true);

    // The lines follow the order of the modules, and two of them write "oem-flexray". The first
    // sets it to true, then OEM1, whose FlexRay channels have no waking group, sets it to false.
    // The last write counts, so the file ends as 0.
    EXPECT_EQ(
        runWrites(),
        (Lines{written("wakeup-0/lin", "0", "12"),
               // Module K has no serial lines: its mask is written all the same.
               written("wakeup-0/uart", "5", "0"), written("wakeup-0/can", "0", "1"),
               written("wakeup-0/oem-flexray", "false", "true"), written("wakeup-0/oem-most", "false", "true"),
               written("wakeup-0/oem-flexray", "true", "false"), written("wakeup-0/oem-digitalIn", "false", "true"),
               written("wakeup-0/oem-ecl-can", "0", "1"), written("wakeup-0/clamp15", "1", "0"),
               written("wakeup-0/rtc", "1", "0"), written("wakeup-0/remoteControl", "0", "1"), CHANGED}));
    const std::map<std::string, std::string> expected = {
        {"lin", "12\n"},     {"uart", "0\n"},        {"digitalIn", "0\n"},     {"can", "1\n"},
        {"oem-most", "1\n"}, {"oem-flexray", "0\n"}, {"oem-digitalIn", "1\n"}, {"oem-ecl-can", "1\n"},
        {"clamp15", "0\n"},  {"rtc", "0\n"},         {"marker", "1\n"},        {"remoteControl", "1\n"}};
    for (const auto& file : expected) EXPECT_EQ(device(file.first), file.second) << file.first;
    // These platforms announce a change to the device with "1", where the merged view uses "-1".
    EXPECT_EQ(config.readFile("dev/update_config"), "1");
    EXPECT_EQ(config.readFile("sbc/update_config"), "1\n");
    EXPECT_EQ(chipFiles("active-0"), (Lines{"can", "digitalIn", "lin", "uart"}));
    // The remote-control channel of module L is no CAN interface.
    EXPECT_EQ(chip("active-0", "can"), "1\n");
    EXPECT_EQ(chip("active-0", "lin"), "12\n");
    EXPECT_EQ(chip("wakeup-0", "remoteControl"), "1\n");
    EXPECT_EQ(chip("wakeup-0", "clamp15"), "0\n");
    // As in the merged view, only the bus masks for CAN, LIN and serial lines have an NML file;
    // the digital inputs have none.
    EXPECT_EQ(chipFiles("nml-0"), (Lines{"can", "lin", "uart"}));
}

TEST_F(WakeUpMasksTest, AnUnreadableDeviceFileIsNeitherWrittenNorAChange) {
    general(true);
    build(0, {{"clamp15", "garbage"}, {"remoteControl", "1"}});
    // Has to follow build(), which creates a file for every attribute.
    config.removeFile("dev/wakeup-0/marker");
    const std::string dev = config.path("dev/wakeup-0/");
    // run() is used because runWrites() would drop the error lines. The stored 1 of remoteControl
    // causes no line: with no module registered, this run leaves that file alone.
    EXPECT_EQ(
        run(),
        (Lines{"[ERROR] ConfiguratorBase::readAttributeFile() failed to read attribute value from " + dev + "clamp15",
               "[ERROR] ConfiguratorBase::readAttributeFile() failed to open " + dev + "marker", UNCHANGED}));
    EXPECT_EQ(device("clamp15"), "garbage\n");
    EXPECT_FALSE(config.exists("dev/wakeup-0/marker"));
    // Two files that could not be read are errors but not changes, so the device is not told to
    // take over a new configuration.
    EXPECT_FALSE(config.exists("dev/update_config"));
}
