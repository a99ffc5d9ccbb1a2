// CAN, LIN and serial files whose instance is missing or empty: the default copy from
// /opt/quorvel/etc/ is read, and without one the file falls back to its defaults. These tests
// run where /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bus/CanLinSerialFileTest.h"
#include "bus/HighSpeedCanConfigFile.h"
#include "bus/LinConfigFile.h"
#include "bus/LowSpeedCanConfigFile.h"
#include "bus/MultiTransceiverCanConfigFile.h"
#include "bus/SerialConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {
using Channels = std::set<unsigned char>;

// One row of the table the tests loop over. Construction is what reads the file, so the rows hold
// functions instead of finished objects: a test first arranges the default copy and the instance
// on disk, then calls one of them.
struct Kind {
    ClassFiles cls;
    std::function<std::unique_ptr<ConfigFileBase>()> standalone;
    // Module form offering the channels 0 and 1.
    std::function<std::unique_ptr<ConfigFileBase>()> module;
    // Channel numbers of the sample's records, in order, read standalone and for the module.
    std::vector<unsigned> sampleIds;
    // Shorter than sampleIds where the sample has records for channels that are not offered: the
    // high-speed CAN sample gives 0, 1, 2, 3 standalone, but only 0, 1 for the module.
    std::vector<unsigned> moduleIds;
};

const std::vector<unsigned int> NO_CLOCKS;
const std::vector<unsigned int> HS_RATES(canInterface_t::HS_CAN_DEFAULT_BAUDRATES.begin(),
                                         canInterface_t::HS_CAN_DEFAULT_BAUDRATES.end());
const std::vector<unsigned int> SERIAL_RATES(serialInterface_t::SERIAL_DEFAULT_BAUDRATES.begin(),
                                             serialInterface_t::SERIAL_DEFAULT_BAUDRATES.end());

template <class T>
std::function<std::unique_ptr<ConfigFileBase>()> build() {
    // Each call makes a new object and so a new read of the disk. T must be default-constructible
    // and derive from ConfigFileBase.
    return [] { return std::unique_ptr<ConfigFileBase>(new T()); };
}

std::vector<Kind> kinds() {
    // The lambdas below capture this set by value, because they outlive the function in the
    // returned rows and a reference would dangle.
    const Channels two{0, 1};
    return {
        {HS_CAN_CLASS,
         build<HighSpeedCanConfigFile>(),
         [two] {
             return std::unique_ptr<ConfigFileBase>(
                 new HighSpeedCanConfigFile(two, WakeUpConfig(), WakeUpConfig(), NO_CLOCKS, 0, Channels{}, HS_RATES));
         },
         {0, 1, 2, 3},
         {0, 1}},
        {LS_CAN_CLASS,
         build<LowSpeedCanConfigFile>(),
         [two] {
             return std::unique_ptr<ConfigFileBase>(
                 new LowSpeedCanConfigFile(two, WakeUpConfig(), WakeUpConfig(), NO_CLOCKS, 0, 0));
         },
         {0},
         {0}},  // channel 1 is the remote control
        {MT_CAN_CLASS,
         build<MultiTransceiverCanConfigFile>(),
         [two] {
             return std::unique_ptr<ConfigFileBase>(
                 new MultiTransceiverCanConfigFile(two, WakeUpConfig(), NO_CLOCKS, 0));
         },
         {0, 1},
         {0, 1}},
        {LIN_CLASS,
         build<LinConfigFile>(),
         [two] { return std::unique_ptr<ConfigFileBase>(new LinConfigFile(two, WakeUpConfig(), WakeUpConfig())); },
         {0, 1},
         {0, 1}},
        {SERIAL_CLASS,
         build<SerialConfigFile>(),
         [two] {
             return std::unique_ptr<ConfigFileBase>(
                 new SerialConfigFile(two, WakeUpConfig(), WakeUpConfig(), WakeUpConfig(), true, SERIAL_RATES));
         },
         {0, 1},
         {0, 1}},
    };
}

// Channel numbers of the file's records, in order.
std::vector<unsigned> recordIds(const ConfigFileBase& file) {
    std::vector<unsigned> ids;
    // The CAN kinds share this branch through their common base. A type that matches no branch
    // gives an empty list, which looks the same as a file without records, so a new kind needs its
    // own branch.
    if (auto* can = dynamic_cast<const CommonCanConfigFile*>(&file)) {
        for (const canInterface_t& i : can->canInterfaces) ids.push_back(i.channelID);
    } else if (auto* lin = dynamic_cast<const LinConfigFile*>(&file)) {
        for (const linInterface_t& i : lin->linInterfaces) ids.push_back(i.channelID);
    } else if (auto* serial = dynamic_cast<const SerialConfigFile*>(&file)) {
        for (const serialInterface_t& i : serial->serialInterfaces) ids.push_back(i.channelID);
    }
    return ids;
}

class CanLinSerialDefaultCopyTest : public CanLinSerialTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the base set-up does not run and GoogleTest leaves out
        // the test body.
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        CanLinSerialTest::SetUp();
    }

    // Builds the file with the standard output captured into log.
    std::unique_ptr<ConfigFileBase> readWith(const std::function<std::unique_ptr<ConfigFileBase>()>& make) {
        // The capture has to exist before make() runs, since the messages are printed during
        // construction. log is overwritten on each call and holds the lines of the latest read
        // only.
        CaptureStdout out;
        std::unique_ptr<ConfigFileBase> file = make();
        log = out.lines();
        return file;
    }
};
}  // namespace

TEST_F(CanLinSerialDefaultCopyTest, MissingInstanceIsReadFromTheDefaultCopy) {
    for (const Kind& kind : kinds()) {
        placeDefaultCopy(kind.cls.instance);
        auto file = readWith(kind.standalone);
        EXPECT_TRUE(file->valid) << kind.cls.instance;
        EXPECT_EQ(recordIds(*file), kind.sampleIds) << kind.cls.instance;
        // Guards log[0] below, which would be undefined on an empty vector. A failure here ends
        // the whole test, so the remaining kinds are not checked.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path(kind.cls.instance) +
                              " does not exist or has no size");
        // Reading has a side effect: the default copy is also written to the instance path, with
        // the same content as the sample.
        EXPECT_EQ(config.readFile(kind.cls.instance), TempConfig::readSample(kind.cls.instance));
    }
}

TEST_F(CanLinSerialDefaultCopyTest, EmptyInstanceIsReplacedByTheDefaultCopy) {
    for (const Kind& kind : kinds()) {
        placeDefaultCopy(kind.cls.instance);
        // A file of zero length takes the same path as a missing one, although it exists.
        config.writeFile(kind.cls.instance, "");
        auto file = readWith(kind.module);
        EXPECT_TRUE(file->valid) << kind.cls.instance;
        // The module form keeps the copy's records of the offered channels 0 and 1.
        EXPECT_EQ(recordIds(*file), kind.moduleIds) << kind.cls.instance;
        EXPECT_EQ(config.readFile(kind.cls.instance), TempConfig::readSample(kind.cls.instance));
    }
}

TEST_F(CanLinSerialDefaultCopyTest, MissingInstanceWithoutDefaultCopyGivesTheDefaults) {
    // No default copy is placed here, and none may be left over from another test, or the file
    // would be read as valid.
    for (const Kind& kind : kinds()) {
        auto standalone = readWith(kind.standalone);
        EXPECT_FALSE(standalone->valid) << kind.cls.instance;
        // Comparing the whole filtered list demands exactly one such line, so both a missing and a
        // repeated report fail.
        EXPECT_EQ(linesStartingWith(log, "[ERROR] ConfigFileBase::readConfigFile()"),
                  std::vector<std::string>{invalidLine(kind.cls)});
        // The standalone form is given no channels, so there is nothing to create default records
        // for.
        EXPECT_TRUE(recordIds(*standalone).empty()) << kind.cls.instance;
        EXPECT_EQ(*standalone->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});

        auto module = readWith(kind.module);
        EXPECT_FALSE(module->valid) << kind.cls.instance;
        // Here the records come from the offered channels, one for each. That holds for low-speed
        // CAN too, which gets 0 and 1 although its sample yields only 0.
        EXPECT_EQ(recordIds(*module), (std::vector<unsigned>{0, 1})) << kind.cls.instance;
        // Checked after both reads: falling back to the defaults must not create an instance on
        // disk.
        EXPECT_FALSE(config.exists(kind.cls.instance));
    }
}

TEST_F(CanLinSerialDefaultCopyTest, MultiTransceiverFileWithoutDefaultCopyHasNoMode) {
    auto file = readWith(build<MultiTransceiverCanConfigFile>());
    // transceiverMode is reached through the concrete type, and the assertion after the cast stops
    // the test before a null pointer could be used.
    auto* mt = dynamic_cast<MultiTransceiverCanConfigFile*>(file.get());
    ASSERT_NE(mt, nullptr);
    EXPECT_FALSE(mt->valid);
    // With no file to select a mode the value stays 2, which the dump below reports as an error
    // line instead of a mode. No interface lines follow, as there are no records.
    EXPECT_EQ(mt->transceiverMode, 2);
    EXPECT_EQ(dump(*mt),
              "[INFO] ==================== Multi transceiver CAN configuration ==================\n"
              "[INFO] backup archive: \n"
              "[ERROR] No mode selected\n"
              "[INFO] ==================== End of configuration ====================\n");
}
