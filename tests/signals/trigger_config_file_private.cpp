// The trigger file with the fixed directories: a missing or empty instance file is replaced by
// the default copy from /opt/quorvel/etc/. These tests run where /opt and /var/opt are
// private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "signals/TriggerFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {
class TriggerDefaultCopyTest : public TriggerFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        TriggerFileTest::SetUp();
    }

    std::string missingLine() const {
        return "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("Trigger.xml") +
               " does not exist or has no size";
    }
};
}  // namespace

TEST_F(TriggerDefaultCopyTest, AMissingOrEmptyInstanceIsReadFromTheDefaultCopy) {
    placeDefaultCopy("Trigger.xml");
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        makeMissingOrEmpty(config, "Trigger.xml", empty);
        auto file = read<TriggerConfigFile>(false);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], missingLine());
        EXPECT_EQ(log[1], "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                              FIXED_SCHEMA_DIR + "Trigger.xml");
        EXPECT_EQ(errors(), std::vector<std::string>{missingLine()});
        EXPECT_TRUE(file->isValid());
        EXPECT_EQ(file->triggers.size(), 3u);
        // The creation path ran on the copy: the monitor item is bound.
        EXPECT_NE(file->rcMonitors.at(1).items[0].baseSignal, nullptr);
        EXPECT_EQ(config.readFile("Trigger.xml"), TempConfig::readSample("Trigger.xml"));
    }
}

TEST_F(TriggerDefaultCopyTest, WithoutADefaultCopyTheFileHasItsDefaults) {
    auto file = read<TriggerConfigFile>(false);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], missingLine());
    EXPECT_EQ(log.back(), invalidLine());
    EXPECT_FALSE(file->isValid());
    EXPECT_TRUE(file->triggers.empty());
    EXPECT_TRUE(file->eventSignals.empty());
    EXPECT_EQ(*file->fileLines, invalidNotice());
    // Nothing to substitute: no substitution error.
    for (const std::string& line : errors()) EXPECT_EQ(line.find("predefined events"), std::string::npos) << line;
    const std::string text = dump(*file);
    EXPECT_NE(text.find("[INFO] backup archive: \n[INFO] ==================== CAN signal configuration ============\n"
                        "[INFO] no CAN signals configured\n"),
              std::string::npos);
    EXPECT_NE(text.find("[INFO] no event signals configured\n"), std::string::npos);
}
