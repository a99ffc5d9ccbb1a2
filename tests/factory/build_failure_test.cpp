// A build that throws: the factory and the trace-stream list release everything they built
// and pass the exception on; memory running out while a file is read ends that read as an
// invalid file instead. The failures are made by this program's own operator new, which
// passes every allocation through unless a test arms it, and which counts the allocations
// still held.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ethernet/EthernetConfigFile.h"
#include "factory/FactoryTest.h"
#include "fpga/FPGAConfigFile.h"
#include "fpga/FPGAKConfigFile.h"
#include "fpga/FPGAX1ConfigFile.h"
#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace {
// One thread only: the library has none of its own.
struct AllocationControl {
    long held = 0;            // allocations not yet freed
    size_t failSize = 0;      // armed: the allocation of this size ...
    int failCountdown = 0;    // ... that is the countdown-th one after arming
    bool failInside = false;  // fail the allocation right after it instead of it
    bool failNext = false;
};
AllocationControl control;

void armFailure(size_t size, int occurrence, bool inside) {
    control.failSize = size;
    control.failCountdown = occurrence;
    control.failInside = inside;
    control.failNext = false;
}
}  // namespace

void* operator new(std::size_t size) {
    if (control.failNext) {
        control.failNext = false;
        throw std::bad_alloc();
    }
    if (control.failCountdown > 0 && size == control.failSize && --control.failCountdown == 0) {
        if (!control.failInside) throw std::bad_alloc();
        control.failNext = true;
    }
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++control.held;
    return p;
}

// The replaced operator new takes its memory from malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    if (!p) return;
    --control.held;
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

using namespace factorytest;

namespace {
// Device index: modules K and X1; firmware index: the Ethernet file.
class BuildFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.copySample("FPGA.xsd");
        config.copySample("FPGAX1.xml");
        config.copySample("Ethernet.xsd");
        config.copySample("Ethernet.xml");
        for (const char* name : {"HsCan", "Lin", "Serial", "Analog", "DigitalIn", "DigitalOut"}) {
            config.copySample(std::string(name) + ".xsd");
            config.copySample(std::string(name) + ".xml");
        }
        config.writeFile("FPGAK.xml", TempConfig::instance("FPGA", ""));
        config.addRecord(TempConfig::Device, TempConfig::Record("FPGAK", "FPGA.xsd", "FPGAK.xml"));
        config.addRecord(TempConfig::Device, TempConfig::Record("FPGAX1", "FPGA.xsd", "FPGAX1.xml"));
        for (auto [cls, name] : std::vector<std::pair<const char*, const char*>>{{"HS_CAN", "HsCan"},
                                                                                 {"LIN", "Lin"},
                                                                                 {"SERIAL", "Serial"},
                                                                                 {"ANALOG", "Analog"},
                                                                                 {"DIGITAL_IN", "DigitalIn"},
                                                                                 {"DIGITAL_OUT", "DigitalOut"}}) {
            config.addRecord(TempConfig::Device,
                             TempConfig::Record(cls, std::string(name) + ".xsd", std::string(name) + ".xml"));
        }
        config.addRecord(TempConfig::Firmware, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
        config.setOverrides();
        // Files an hour old: the schema cache keeps no copy of a just-written schema whose
        // release could fall into a count on a slow machine.
        const struct timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        for (const std::string& name : TempConfig::entriesOf(config.dir())) {
            ASSERT_EQ(::utimensat(AT_FDCWD, config.path(name).c_str(), old, 0), 0) << name;
        }
        ConfigFileAdmin& admin = quietRegistry();
        ASSERT_TRUE(admin.valid);
        // Whatever the first reads set up once for the whole process is in place before the
        // counts are compared.
        CaptureStdout out;
        std::vector<std::unique_ptr<ITraceStreamConfigFile>> files = admin.getTraceStreamConfigFiles();
        ASSERT_EQ(files.size(), 3u);
        for (const auto& file : files) ASSERT_TRUE(dynamic_cast<ConfigFileBase&>(*file).isValid());
    }
    void TearDown() override { armFailure(0, 0, false); }

    // Runs the list with a failure armed; true when bad_alloc came out of it.
    bool listThrows(size_t size, int occurrence, bool inside) {
        ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
        CaptureStdout out;
        armFailure(size, occurrence, inside);
        try {
            std::vector<std::unique_ptr<ITraceStreamConfigFile>> files = admin.getTraceStreamConfigFiles();
        } catch (const std::bad_alloc&) {
            armFailure(0, 0, false);
            return true;
        }
        armFailure(0, 0, false);
        return false;
    }

    TempConfig config;
};
}  // namespace

TEST_F(BuildFailureTest, AFailedModuleAllocationFreesTheModuleBuiltBefore) {
    // The module classes add no member: the second allocation of that size is module X1's,
    // made after module K was built.
    static_assert(sizeof(FPGAKConfigFile) == sizeof(FPGAX1ConfigFile), "model classes add no member");
    long before = control.held;
    EXPECT_TRUE(listThrows(sizeof(FPGAX1ConfigFile), 2, false));
    EXPECT_EQ(control.held, before);
    // The count sees the objects of the list while they are held.
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> files;
    {
        CaptureStdout out;
        files = ConfigFileAdmin::getInstance().getTraceStreamConfigFiles();
    }
    EXPECT_GT(control.held, before);
    files.clear();
    files.shrink_to_fit();
    EXPECT_EQ(control.held, before);
}

TEST_F(BuildFailureTest, AConstructorThatThrowsFreesItsObjectAndTheOthers) {
    // The Ethernet object's constructor fails on its first allocation, after both modules
    // were built.
    long before = control.held;
    EXPECT_TRUE(listThrows(sizeof(EthernetConfigFile), 1, true));
    EXPECT_EQ(control.held, before);
}

TEST_F(BuildFailureTest, AModuleConstructorThatThrowsInTheFactory) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    long before = control.held;
    {
        CaptureStdout out;
        armFailure(sizeof(FPGAX1ConfigFile), 1, true);
        EXPECT_THROW(admin.getConfigFile(CC_FPGAX1), std::bad_alloc);
        armFailure(0, 0, false);
    }
    EXPECT_EQ(control.held, before);
    // Afterwards the factory builds as before.
    CaptureStdout out;
    std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(CC_FPGAX1);
    out.text();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isValid());
}

TEST_F(BuildFailureTest, MemoryRunningOutWhileTheTextLinesAreKeptEndsTheReadAsInvalid) {
    // A line of a length of its own: the allocation of its copy in the text lines fails.
    const std::string line = "<!-- " + std::string(2990, 'x') + " -->";
    std::string text = TempConfig::readSample("Analog.xml");
    text.insert(text.find('\n') + 1, line + "\n");
    config.writeFile("Analog.xml", text);
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    {
        CaptureStdout out;
        std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(CC_ANALOG);
        out.text();
        ASSERT_TRUE(file->isValid());
        EXPECT_EQ(std::count(file->fileLines->begin(), file->fileLines->end(), line), 1);
    }
    // Reads the file with that allocation failing; false when an exception left the factory.
    auto readFailing = [&](std::unique_ptr<ConfigFileBase>& file, std::vector<std::string>& log) {
        CaptureStdout out;
        armFailure(line.size() + 1, 1, false);
        try {
            file = admin.getConfigFile(CC_ANALOG);
        } catch (...) {
            armFailure(0, 0, false);
            return false;
        }
        armFailure(0, 0, false);
        log = out.lines();
        return true;
    };
    std::unique_ptr<ConfigFileBase> file;
    std::vector<std::string> log;
    ASSERT_TRUE(readFailing(file, log)) << "an exception left the constructor";
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(*file->fileLines, std::vector<std::string>{"Invalid configuration file, using defaults"});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[ERROR] ConfigFileBase::readConfigFile() XML parsing failed: unexpected exception",
                       "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Analog.xml\", using "
                       "defaults"}));
    file.reset();
    // Nothing of such a read stays held (counted from the second: the first exception sets
    // up what the process keeps for good).
    long before = control.held;
    ASSERT_TRUE(readFailing(file, log));
    file.reset();
    EXPECT_EQ(control.held, before);
}
