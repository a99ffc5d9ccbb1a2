// The class table read by every part that knows the classes: the names of the registry, the
// factory's objects, their trace streams, the module characteristics and remote-control
// connections, and the validation verdicts of classes without an object. Each test runs in a
// process of its own.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "factory/FactoryTest.h"
#include "fpga/FPGAConfigFile.h"
#include "framework/ConfigClassTable.h"
#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

using namespace factorytest;

namespace {
// An empty registry in a directory of its own; nothing is registered, so every object built
// reads no file.
class ClassTableTest : public ::testing::Test {
protected:
    // The index files and the overrides have to be in place before quietRegistry() runs, because
    // the registry is built once per process and later getInstance() calls return that same
    // object.
    void SetUp() override {
        config.writeIndexFiles();
        config.setOverrides();
        quietRegistry();
    }
    TempConfig config;
};
}  // namespace

TEST(ClassTable, RowsStandAtTheirNumbersAndEndAt74) {
    for (unsigned cls = 0; cls < CC_COUNT; ++cls) {
        const ConfigClassRow* row = configClassRow(cls);
        ASSERT_NE(row, nullptr) << cls;
        EXPECT_EQ(row->number, cls);
        // The next test compares a std::string with displayName, which is undefined for a null
        // char pointer, so this column may not be null. indexName may be, and is checked before
        // use.
        EXPECT_NE(row->displayName, nullptr) << cls;
    }
    for (unsigned cls : {75u, 76u, 200u, 255u}) EXPECT_EQ(configClassRow(cls), nullptr) << cls;
}

TEST(ClassTable, TheRegistryNamesComeFromTheTable) {
    for (unsigned cls = 0; cls < CC_COUNT; ++cls) {
        SCOPED_TRACE(cls);
        const ConfigClassRow& row = *configClassRow(cls);
        EXPECT_EQ(configClassIndexName(cls), row.indexName);
        EXPECT_EQ(configClassDisplayName(cls), row.displayName);
        std::ostringstream printed;
        printed << static_cast<configClass_t>(cls);
        EXPECT_EQ(printed.str(), row.displayName);
        // A class without an index name cannot be looked up by one. For the others the name must
        // lead back to the same number, so two rows that shared an index name would fail here for
        // at least one of them.
        if (row.indexName) {
            EXPECT_EQ(static_cast<unsigned>(ConfigFileBase::getConfigClass(row.indexName)), cls);
        }
    }
}

TEST(ClassTable, ModuleCharacteristicsAreTheModuleRowsStreams) {
    for (unsigned cls = 0; cls < CC_COUNT; ++cls) {
        SCOPED_TRACE(cls);
        const ConfigClassRow& row = *configClassRow(cls);
        const FPGAConfigFile::fpgaCharacteristics_t& characteristics = FPGAConfigFile::characteristicsOf(cls);
        if (row.kind == ConfigObjectKind::Module) {
            EXPECT_EQ(characteristics.id, row.streamId);
            EXPECT_STREQ(characteristics.deviceName, row.streamName);
        } else {
            EXPECT_EQ(characteristics.id, 0);
            // EXPECT_STREQ compares the text and treats null as different from "", so a class that
            // is no module must still give a real empty string.
            EXPECT_STREQ(characteristics.deviceName, "");
            EXPECT_FALSE(row.rcConnection);
        }
    }
}

TEST_F(ClassTableTest, TheFactoryBuildsWhatEachRowSays) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    for (unsigned cls = 0; cls < CC_COUNT; ++cls) {
        SCOPED_TRACE(cls);
        const ConfigClassRow& row = *configClassRow(cls);
        std::unique_ptr<ConfigFileBase> file;
        {
            CaptureStdout out;
            file = admin.getConfigFile(static_cast<configClass_t>(cls));
        }
        const bool hasObject = row.kind == ConfigObjectKind::ConfigFile || row.kind == ConfigObjectKind::Module;
        EXPECT_EQ(row.make != nullptr, hasObject);
        // The checks after this block dereference the object, so rows without one end here. Such a
        // row must not name the device index as the source of its trace streams either.
        if (!hasObject) {
            EXPECT_EQ(file, nullptr);
            EXPECT_NE(row.streamIndex, TraceStreamIndex::Device);
            continue;
        }
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->configClass, cls);
        auto* module = dynamic_cast<FPGAConfigFile*>(file.get());
        EXPECT_EQ(module != nullptr, row.kind == ConfigObjectKind::Module);
        if (module) {
            EXPECT_EQ(module->hasRcConnection(), row.rcConnection);
        }
        // A class with trace streams announces them under the row's name and id.
        auto* streams = dynamic_cast<ITraceStreamConfigFile*>(file.get());
        // The cast goes sideways from ConfigFileBase to the stream interface and gives null when
        // the object does not implement it. A row must therefore have a stream name exactly when
        // its object has streams.
        EXPECT_EQ(streams != nullptr, row.streamName != nullptr);
        if (streams) {
            OnlineStreamingConfigMessage online;
            streams->getOnlineStreamingConfig(online);
            EXPECT_EQ(online.streamName, row.streamName);
            EXPECT_EQ(online.streamId, row.streamId);
        }
    }
}

TEST_F(ClassTableTest, APresentFileOfAClassWithoutObjectGetsItsRowsVerdict) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    TempConfig candidate(false);
    candidate.writeFile("Present.xml", "not even XML");
    for (unsigned cls = 0; cls < CC_COUNT; ++cls) {
        const ConfigClassRow& row = *configClassRow(cls);
        // Rows with a make function are left out because their verdict is not taken from
        // validWithoutObject. For the rest, the text that is no XML and the empty log show that
        // the verdict is the row's and not the result of a parse.
        if (row.make) continue;
        SCOPED_TRACE(cls);
        CaptureStdout out;
        bool result = admin.isValidConfigFile(info(static_cast<configClass_t>(cls), "Present.xml", candidate.dir()));
        std::vector<std::string> lines = out.lines();
        EXPECT_EQ(result, row.validWithoutObject);
        // gtest evaluates the streamed message only when the check fails, and then lines has at
        // least one entry, so front() is not called on an empty vector.
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}
