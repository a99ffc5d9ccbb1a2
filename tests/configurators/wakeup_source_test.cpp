// What the device reports back: the wake-up source in its order with the module rules, the
// log of every source, the shutdown reason of the chip and the channel lists. Each test
// registers its own modules (one process per test); the device and the chip are
// temporary directories.

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ConfiguratorFixture.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
using Lines = std::vector<std::string>;

// Covers the common, module and OEM sources, so a module's missing file comes up only where a test
// removes it.
const char* const ALL_SOURCES[] = {"powerOn", "restart", "clamp15",  "rtc",         "marker",        "remoteControl",
                                   "can",     "lin",     "uart",     "digitalIn",   "eth",           "flexray",
                                   "most",    "ecl",     "oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can"};

// Runs the configurator against files below a temporary directory: dev/ stands for the device and
// sbc/ for the chip. Tests change a source by rewriting its file and then asking again, as the
// values are read afresh on each call.
class WakeUpSourceTest : public ::testing::Test {
protected:
    // Registers the module classes and writes every source file of the device, 0 unless given.
    void setUpDevice(std::initializer_list<configClass_t> classes, const std::map<std::string, std::string>& values) {
        for (configClass_t cls : classes) config.addRecord(TempConfig::Device, deviceRecord(cls));
        config.writeIndexFiles();
        config.setOverrides();
        // Builds the registry from the index files, so the records and overrides must be in place
        // first. It is one instance per process, so a test calls setUpDevice() once and names all
        // its modules there.
        ConfigFileAdmin::getInstance();
        for (const char* source : ALL_SOURCES) {
            // Values are text, decimal or with 0x, and get the newline that a sysfs attribute ends
            // with.
            auto value = values.find(source);
            config.writeFile(std::string("dev/wakesrc-0/") + source,
                             (value == values.end() ? std::string("0") : value->second) + "\n");
        }
        // An explicit directory skips the search for a device, so the registered modules affect
        // the sources and not the path.
        configurator = std::make_unique<TestWakeUpConfigurator>(device().c_str());
        // The constructor points sbcPath at the real chip's directory. It has to be redirected
        // before anything reads the shutdown reason, or the test would depend on the host.
        configurator->sbcPath = config.path("sbc/");
    }

    std::string device() const { return config.path("dev/"); }

    // The result of getWakeUpSource() and the sources it read, in order.
    std::string wakeUpSource(std::vector<std::string>* read = nullptr) {
        // The debug level makes readAttribute() log each path, and sourcesRead() recovers the
        // reading order from those lines. Without it the list would be empty.
        ConfiguratorDebug debug(1);
        CaptureStdout out;
        std::string source = configurator->getWakeUpSource();
        if (read) *read = sourcesRead(out.lines());
        return source;
    }

    struct Step {
        const char* source;
        const char* value;
        const char* expected;
    };
    // Writes each step's value into its source, then expects the wake-up source it gives.
    void expectSteps(std::initializer_list<Step> steps) {
        // Steps build on each other, as values written earlier stay in place. A typical step
        // clears the source that decided before, so that the next one in order shows.
        for (const Step& step : steps) {
            config.writeFile(std::string("dev/wakesrc-0/") + step.source, std::string(step.value) + "\n");
            EXPECT_EQ(wakeUpSource(), step.expected) << step.source << " = " << step.value;
        }
    }

    std::vector<std::string> sourcesRead(const Lines& lines) const {
        const std::string prefix = "[DEBUG] ConfiguratorBase::readAttribute() attrPath=" + device() + "wakesrc-0/";
        std::vector<std::string> sources;
        for (const std::string& line : lines) {
            // rfind() with position 0 tests for a line that starts with the prefix. The name runs
            // up to the next space; if there is none, the count is huge and substr() stops at the
            // end of the line.
            if (line.rfind(prefix, 0) == 0)
                sources.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
        }
        return sources;
    }

    // The sources printWakeUpSource() logged, in order, and its other lines.
    std::vector<std::string> sourcesLogged(Lines* others = nullptr) {
        // Takes the names from the log itself, not from debug lines, so it shows what is logged
        // and not what getWakeUpSource() consults.
        CaptureStdout out;
        configurator->printWakeUpSource();
        const std::string prefix = "[INFO] WakeUpConfigurator::readWakeUpSource() wakeup: ";
        std::vector<std::string> sources;
        for (const std::string& line : out.lines()) {
            if (line.rfind(prefix, 0) == 0) {
                // The name is right-aligned in 16 columns, so "can" comes after 13 spaces, which
                // the next line strips.
                std::string name = line.substr(prefix.size(), 16);
                sources.push_back(name.substr(name.find_first_not_of(' ')));
            } else if (others) {
                others->push_back(line);
            }
        }
        return sources;
    }

    TempConfig config;
    std::unique_ptr<TestWakeUpConfigurator> configurator;
};

using Sources = std::vector<std::string>;
}  // namespace

// Bit 0 is channel 1. For example 23 is binary 10111: bits 0 to 2 form the run "1-3" and bit 4
// stands alone as "5". A run of two is also written with a dash, and bit 63 gives 64, so the full
// 64-bit width must be kept.
TEST(WakeBitsToString, ListsRunsOfChannels) {
    struct Case {
        unsigned long long bits;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "1"},
        {3, "1-2"},
        {5, "1, 3"},
        {23, "1-3, 5"},
        {1536, "10-11"},
        {0x8000000000000000ULL, "64"},
        {0xC000000000000001ULL, "1, 63-64"},
        {0xFFFFFFFFFFFFFFFFULL, "1-64"},
        {0x5555555555555555ULL & 0xFF, "1, 3, 5, 7"},
        {0xFFFFFFFF00000000ULL, "33-64"},
    };
    for (const Case& c : cases) EXPECT_EQ(WakeUpConfigurator::wakeBitsToString(c.bits), c.text) << c.bits;
}

// With all sources at 0 the list is read to its end and the answer falls back to "Power-On".
TEST_F(WakeUpSourceTest, ModuleLReadsItsSourcesInOrderAndFindsNone) {
    setUpDevice({CC_FPGAL}, {});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "Power-On");
    EXPECT_EQ(read, (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "can"}));
}

TEST_F(WakeUpSourceTest, TheFirstSourceSetDecidesAndNothingFurtherIsRead) {
    setUpDevice({CC_FPGAL}, {{"powerOn", "1"}, {"can", "3"}});
    Sources read;
    // "PowerOn" without a hyphen means the powerOn source was set, while "Power-On" is the
    // fallback when none was. The two must stay distinct.
    EXPECT_EQ(wakeUpSource(&read), "PowerOn");
    EXPECT_EQ(read, Sources{"powerOn"});
}

TEST_F(WakeUpSourceTest, TheCommonSourcesInTheirOrder) {
    // All sources but powerOn are set at once, and the steps clear them in turn to show the
    // priority. For the last, 0x1003 has bits 0, 1 and 12, hence "CAN#1-2, 13". The value 2 in rtc
    // gives plain "RTC", without a channel.
    setUpDevice({CC_FPGAL}, {{"restart", "1"},
                             {"clamp15", "1"},
                             {"rtc", "2"},
                             {"marker", "0x1"},
                             {"remoteControl", "1"},
                             {"can", "0x1003"}});
    EXPECT_EQ(wakeUpSource(), "Restart");
    expectSteps({{"restart", "0", "Clamp15"},
                 {"clamp15", "0", "RTC"},
                 {"rtc", "0", "Trigger"},
                 {"marker", "0", "RemoteControl"},
                 {"remoteControl", "0", "CAN#1-2, 13"},
                 {"can", "0", "Power-On"}});
}

TEST_F(WakeUpSourceTest, ModuleKNeverReadsRestart) {
    // restart is set but has no effect, since this module's list leaves it out. The answer comes
    // from lin, where 6 has bits 1 and 2, so channels 2 to 3.
    setUpDevice({CC_FPGAK}, {{"restart", "1"}, {"lin", "6"}});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "LIN#2-3");
    EXPECT_EQ(read, (Sources{"powerOn", "clamp15", "rtc", "marker", "remoteControl", "lin"}));
}

TEST_F(WakeUpSourceTest, AnUnreadableSourceCountsAsZero) {
    setUpDevice({CC_FPGAK}, {{"digitalIn", "0x10"}});
    // One source fails on opening and the other on parsing. Each logs an error and the search goes
    // on to digitalIn, where 0x10 is bit 4 and so input 5.
    config.removeFile("dev/wakesrc-0/lin");
    config.writeFile("dev/wakesrc-0/uart", "garbage\n");
    // Debugging is left off here, so the captured output holds the two error lines and nothing
    // else.
    CaptureStdout out;
    EXPECT_EQ(configurator->getWakeUpSource(), "Digital#5");
    const std::string error = "[ERROR] ConfiguratorBase::readAttributeFile() ";
    EXPECT_EQ(out.lines(), (Lines{error + "failed to open " + device() + "wakesrc-0/lin",
                                  error + "failed to read attribute value from " + device() + "wakesrc-0/uart"}));
}

TEST_F(WakeUpSourceTest, TheCanFdMiscModuleAloneIsLoggedButNotConsulted) {
    // can is set, yet the result is the fallback, because the module adds nothing to the sources
    // consulted. The log does list can, so the two lists have to be kept apart when either is
    // changed.
    setUpDevice({CC_FPGAX12CANFD_MISC}, {{"can", "1"}});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "Power-On");
    EXPECT_EQ(read, (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl"}));
    EXPECT_EQ(sourcesLogged(), (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "lin",
                                        "uart", "digitalIn", "can"}));
}

TEST_F(WakeUpSourceTest, ModuleX1ConsultsRestartAgainAndItsBuses) {
    setUpDevice({CC_FPGAX1}, {{"uart", "2"}});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "Serial#2");
    // restart appears twice: once among the common sources and again at the head of this module's
    // own list. The value 2 in uart is bit 1, hence "Serial#2".
    EXPECT_EQ(read, (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "restart", "lin", "can",
                             "uart"}));
}

TEST_F(WakeUpSourceTest, TheEthernetModulesConsultEthernetAndFlexRay) {
    setUpDevice({CC_FPGAY_A_ETH100_PLUS, CC_FPGAXFR}, {{"flexray", "0x3"}});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "Flexray#1-2");
    EXPECT_EQ(read, (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "restart", "eth", "can",
                             "lin", "uart", "flexray"}));
    // flexray is still 0x3, but eth comes earlier in the order and now decides. 5 has bits 0 and
    // 2, so channels 1 and 3.
    config.writeFile("dev/wakesrc-0/eth", "5\n");
    EXPECT_EQ(wakeUpSource(), "ETH#1, 3");
}

TEST_F(WakeUpSourceTest, TheMost150ModuleNamesMostAndEcl) {
    setUpDevice({CC_FPGAXM150}, {{"ecl", "1"}});
    EXPECT_EQ(wakeUpSource(), "ECL");
    // ecl is still set, so the change of answer shows that most is consulted first. Neither name
    // carries a channel.
    config.writeFile("dev/wakesrc-0/most", "1\n");
    EXPECT_EQ(wakeUpSource(), "MOST");
}

TEST_F(WakeUpSourceTest, Oem1ShiftsItsCanChannelsAndDoublesItsDigitalInputs) {
    setUpDevice({CC_OEM1}, {{"oem-most", "1"}, {"oem-flexray", "1"}, {"oem-digitalIn", "1"}, {"oem-ecl-can", "1"}});
    EXPECT_EQ(wakeUpSource(), "MOST");
    // Bit 0 of oem-flexray stands for both channels. For the digital inputs, 1 is doubled to 2,
    // which is bit 1 and so "Digital#2"; note that FlexRay is spelled differently here than for
    // the Ethernet modules.
    expectSteps({{"oem-most", "0", "FlexRay#1-2"},
                 {"oem-flexray", "0", "Digital#2"},
                 // A value whose bits the doubling loses still decides, with no channel.
                 {"oem-digitalIn", "0x80000000", "Digital#"},
                 {"oem-digitalIn", "0", "CAN#15"},
                 {"oem-ecl-can", "0x40001", "CAN#15"}});
}

// The same file that gives Oem1 a CAN channel gives a bare "ECL" here, so the module class decides
// how the value is read.
TEST_F(WakeUpSourceTest, Oem0NamesItsEclCanSourceEcl) {
    setUpDevice({CC_OEM0}, {{"oem-ecl-can", "1"}});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "ECL");
    EXPECT_EQ(read, (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "oem-most",
                             "oem-flexray", "oem-digitalIn", "oem-ecl-can"}));
    EXPECT_EQ(sourcesLogged(), (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "oem-most",
                                        "oem-flexray", "oem-digitalIn", "oem-ecl-can"}));
}

TEST_F(WakeUpSourceTest, EveryMissingOemSourceIsConsultedTwice) {
    // With nothing set, the four OEM sources are gone through a second time before the fallback.
    // In the test above oem-ecl-can decides in the first pass, so each is read once.
    setUpDevice({CC_OEM0}, {});
    Sources read;
    EXPECT_EQ(wakeUpSource(&read), "Power-On");
    EXPECT_EQ(read,
              (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "oem-most", "oem-flexray",
                       "oem-digitalIn", "oem-ecl-can", "oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can"}));
}

TEST_F(WakeUpSourceTest, OneSourceLineIsRightAlignedWithFourHexDigits) {
    // No module is needed, as readWakeUpSource() is called directly. 0x1abcd has five hex digits
    // and is printed in full: four is the least width, not a limit.
    setUpDevice({}, {{"can", "3"}, {"oem-digitalIn", "0x1abcd"}});
    // Taken before the calls, since hex output, width and zero fill change the state of std::cout.
    // The method must put back both flags and fill, or later numbers would print wrongly.
    const std::ios::fmtflags flags = std::cout.flags();
    const char fill = std::cout.fill();
    CaptureStdout out;
    configurator->readWakeUpSource("can");
    configurator->readWakeUpSource("oem-digitalIn");
    EXPECT_EQ(out.lines(), (Lines{"[INFO] WakeUpConfigurator::readWakeUpSource() wakeup:              can: 0x0003",
                                  "[INFO] WakeUpConfigurator::readWakeUpSource() wakeup:    oem-digitalIn: 0x1abcd"}));
    EXPECT_EQ(std::cout.flags(), flags);
    EXPECT_EQ(std::cout.fill(), fill);
}

TEST_F(WakeUpSourceTest, TheLogCoversEveryModuleAndEndsWithTheShutdownReason) {
    // Unlike getWakeUpSource(), the log does not stop at a source that is set, here eth. can is
    // listed twice, so entries shared between modules are not merged.
    setUpDevice({CC_FPGAL, CC_FPGAY_A_ETH1000_PLUS, CC_FPGAXM150, CC_ETHERNET_SPY, CC_OEM1}, {{"eth", "0x2"}});
    config.writeFile("sbc/sd_prev_cycle", "5\n");
    Lines others;
    EXPECT_EQ(sourcesLogged(&others), (Sources{"powerOn", "restart", "clamp15", "rtc", "marker", "remoteControl", "can",
                                               "lin", "uart", "digitalIn", "can", "flexray", "most", "ecl", "eth",
                                               "oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can"}));
    EXPECT_EQ(others, Lines{"[INFO] WakeUpConfigurator::printWakeUpSource() shutdown/restart reason in last cycle: "
                            "0x05 (voltage drop)"});
}

TEST_F(WakeUpSourceTest, TheLogOfTheOlderModules) {
    setUpDevice({CC_FPGAK, CC_FPGAXCFD, CC_FPGAY_A_ETH100, CC_FPGAXFR, CC_OEM0, CC_OEM1}, {});
    // The chip's file is not written in this test, so an attempt to read it would add an error
    // line to this list.
    Lines others;
    EXPECT_EQ(sourcesLogged(&others),
              (Sources{"powerOn", "clamp15", "rtc", "marker", "remoteControl", "lin", "uart", "digitalIn", "can",
                       "digitalIn", "flexray", "oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can", "oem-most",
                       "oem-flexray", "oem-digitalIn", "oem-ecl-can"}));
    // No Ethernet module with the chip: no reason line, and the chip is not read.
    EXPECT_EQ(others, Lines{});
}

// The return value says whether the code is a fault, and the text comes back through the argument.
// Codes 2 to 5 and 12 to 17 are faults; 18 and above are undefined and do not count as faults.
TEST_F(WakeUpSourceTest, TheShutdownReasonTable) {
    setUpDevice({CC_FPGAY_A_ETH100_PLUS}, {});
    struct Case {
        const char* code;
        const char* text;
        bool fault;
    };
    // The code is read as decimal or with 0x but printed in hex with at least two digits, so 10
    // becomes 0x0a. 4294967295 is the largest 32-bit value and must not turn negative or be cut.
    const Case cases[] = {
        {"0", "0x00 (unknown)", false},
        {"1", "0x01 (data timeout)", false},
        {"2", "0x02 (CPU start timeout)", true},
        {"3", "0x03 (CPU ping timeout)", true},
        {"4", "0x04 (FPGA heart-beat timeout)", true},
        {"5", "0x05 (voltage drop)", true},
        {"6", "0x06 (manual via button)", false},
        {"7", "0x07 (restart request)", false},
        {"8", "0x08 (immediate restart request)", false},
        {"9", "0x09 (immediate shutdown request)", false},
        {"10", "0x0a (shutdown after delay)", false},
        {"11", "0x0b (restart after delay)", false},
        {"12", "0x0c (voltage too high)", true},
        {"13", "0x0d (voltage too low)", true},
        {"14", "0x0e (temperature too high)", true},
        {"15", "0x0f (temperature too low)", true},
        {"16", "0x10 (FSBLRestart - Artix error)", true},
        {"0x11", "0x11 (FSBLRestart - Storage Subsystem error)", true},
        {"18", "0x12 (undefined code)", false},
        {"26", "0x1a (undefined code)", false},
        {"4294967295", "0xffffffff (undefined code)", false},
    };
    for (const Case& c : cases) {
        config.writeFile("sbc/sd_prev_cycle", std::string(c.code) + "\n");
        // The old text proves that the argument is replaced and not appended to.
        std::string text = "old";
        EXPECT_EQ(configurator->getShutdownReasonLastCycle(text), c.fault) << c.code;
        EXPECT_EQ(text, std::string("shutdown/restart reason in last cycle: ") + c.text) << c.code;
    }
}

TEST_F(WakeUpSourceTest, NoShutdownReasonWithoutTheChipOrItsFile) {
    // This module has the chip, so the read is attempted and fails. The result is then false with
    // the text emptied, not left as it was, and the error is logged.
    setUpDevice({CC_FPGAY_A_ETH1000_PLUS}, {});
    std::string text = "old";
    CaptureStdout out;
    EXPECT_FALSE(configurator->getShutdownReasonLastCycle(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(out.lines(), Lines{"[ERROR] ConfiguratorBase::readAttributeFile() failed to open " +
                                 config.path("sbc/sd_prev_cycle")});
}

TEST_F(WakeUpSourceTest, OnlyTheEthernetModulesWithTheChipReportAReason) {
    setUpDevice({CC_FPGAL, CC_FPGAY_A_ETH100}, {});
    // The file exists with a fault code, so the empty text comes from the module rule and not from
    // a failed read. The empty output shows that no error was logged either.
    config.writeFile("sbc/sd_prev_cycle", "5\n");
    std::string text = "old";
    CaptureStdout out;
    EXPECT_FALSE(configurator->getShutdownReasonLastCycle(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(out.text(), "");
}
