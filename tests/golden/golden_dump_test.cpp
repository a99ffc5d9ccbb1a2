// The dump of every class of the sample configuration against its expected text, one file per
// class: tests/golden/<index name>.txt. The whole sample is registered (index files and
// schemas from etc/, the instance files copied to a temporary directory); the factory builds
// the class's object (the channel mapping is built directly, as its clients do), which must read its file validly and
// without a log line, and its dump is what print() writes to the standard output, log lines it writes there included.
//
// After an intended change of a dump, rewrite the expected texts and review the difference:
//   QVTEST_REWRITE_GOLDEN=1 ctest --test-dir out/native -R GoldenDump
// With the variable set to 1, each test writes the dump it got into its file and passes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/ConfigFileAdmin.h"
#include "signals/ChannelMappingConfigFile.h"
#include "support/OutputCapture.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"
#include "support/TempConfig.h"

namespace {
bool rewriting() {
    const char* value = std::getenv("QVTEST_REWRITE_GOLDEN");
    return value && std::string(value) == "1";
}

std::string goldenPath(const ClassFiles& cls) {
    return std::string(QVTEST_GOLDEN_DIR) + "/" + cls.indexName + ".txt";
}

class GoldenDumpTest : public ::testing::TestWithParam<ClassFiles> {
protected:
    void SetUp() override {
        for (const ClassFiles& cls : SAMPLE_CLASSES) instances.copySample(cls.instance);
        instances.setOverrides(QVTEST_SAMPLE_DIR, instances.dir());
        CaptureStderr err;
        CaptureStdout out;
        ConfigFileAdmin::getInstance();
    }
    TempConfig instances{false};
    // Dumps that depend on the device do not depend on the host's identification file.
    PlatformOverride platform{0};
};

// "ETHERNET_100BASE-T1" → "ETHERNET_100BASE_T1".
std::string testName(const ::testing::TestParamInfo<ClassFiles>& info) {
    std::string name = info.param.indexName;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}
}  // namespace

TEST_P(GoldenDumpTest, SampleFileReadsCleanlyAndDumpsAsRecorded) {
    const ClassFiles& cls = GetParam();
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    ASSERT_TRUE(admin.isValid());
    const configClass_t number = ConfigFileBase::getConfigClass(cls.indexName);
    ASSERT_TRUE(admin.isAvailable(number)) << cls.indexName;

    std::unique_ptr<ConfigFileBase> file;
    std::string log;
    {
        CaptureStderr err;
        CaptureStdout out;
        // The factory builds no channel mapping: its clients build it themselves.
        file =
            number == CC_CHANNEL_MAPPING ? std::make_unique<ChannelMappingConfigFile>() : admin.getConfigFile(number);
        log = out.text();
        log += err.text();
    }
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isValid());
    EXPECT_EQ(log, "");

    std::string dump;
    {
        CaptureStdout out;
        file->print(std::cout);
        dump = out.text();
    }
    if (rewriting()) {
        std::ofstream(goldenPath(cls), std::ios::binary | std::ios::trunc) << dump;
        return;
    }
    std::ifstream golden(goldenPath(cls), std::ios::binary);
    ASSERT_TRUE(golden) << "no expected dump " << goldenPath(cls) << " (QVTEST_REWRITE_GOLDEN=1 writes it)";
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(dump, expected.str()) << "expected dump: " << goldenPath(cls);
}

INSTANTIATE_TEST_SUITE_P(SampleClasses, GoldenDumpTest, ::testing::ValuesIn(SAMPLE_CLASSES), testName);
