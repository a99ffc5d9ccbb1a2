// The CCP/XCP measurement and sequence files with the fixed directories: a missing or empty
// instance file is replaced by the default copy from /opt/quorvel/etc/, and without a default
// copy the object keeps its defaults. Each class is built as the registry's factory builds it.
// These tests run where /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "support/ClassFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"
#include "support/SampleClasses.h"

namespace {
struct DataFile {
    ClassFiles cls;
    // The dump of the object without records.
    std::string emptyDump;
};

void PrintTo(const DataFile& file, std::ostream* out) {
    *out << file.cls.indexName;
}

const DataFile kDataFiles[] = {
    {CCPXCP_MEASUREMENT_CLASS,
     "[INFO] ==================== CCP XCP measurement ===================\n"
     "[INFO] backup archive: \n"
     "[INFO] Device Items[0]:\n"
     "[INFO] ==================== End of CCP XCP measurement ====================\n"},
    {CCPXCP_SEQUENCE_CLASS,
     "[INFO] ==================== CCP XCP sequence ===================\n"
     "[INFO] backup archive: \n"
     "[INFO] CCPSequence items:\n"
     "[INFO] XCPSequence items:\n"
     "[INFO] ==================== End of CCP XCP sequence ====================\n"},
};

class DataFileDefaultCopyTest : public ClassFileTest, public ::testing::WithParamInterface<DataFile> {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        ASSERT_EQ(use(GetParam().cls), "");
    }

    std::unique_ptr<ConfigFileBase> build() {
        CaptureStderr err;
        CaptureStdout out;
        std::unique_ptr<ConfigFileBase> file =
            ConfigFileAdmin::getInstance().getConfigFile(ConfigFileBase::getConfigClass(current.indexName));
        log = out.lines();
        for (const std::string& line : err.lines()) log.push_back(line);
        return file;
    }

    std::string missingLine() const {
        return "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path(current.instance) +
               " does not exist or has no size";
    }
};
}  // namespace

TEST_P(DataFileDefaultCopyTest, MissingOrEmptyInstanceIsReadFromTheDefaultCopy) {
    placeDefaultCopy(current.instance);
    const std::string golden = readAt(std::string(QVTEST_GOLDEN_DIR) + "/" + current.indexName + ".txt");
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        makeMissingOrEmpty(config, current.instance, empty);
        std::unique_ptr<ConfigFileBase> file = build();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{
                           missingLine(),
                           "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                               FIXED_SCHEMA_DIR + current.instance,
                       }));
        EXPECT_TRUE(file->isValid());
        EXPECT_EQ(dump(*file), golden);
        EXPECT_EQ(config.readFile(current.instance), TempConfig::readSample(current.instance));
    }
}

TEST_P(DataFileDefaultCopyTest, MissingInstanceWithoutDefaultCopyGivesTheDefaults) {
    std::unique_ptr<ConfigFileBase> file = build();
    ASSERT_NE(file, nullptr);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), missingLine());
    EXPECT_EQ(log.back(), invalidLine());
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(*file->fileLines, invalidNotice());
    EXPECT_EQ(dump(*file), GetParam().emptyDump);
}

INSTANTIATE_TEST_SUITE_P(CcpXcp, DataFileDefaultCopyTest, ::testing::ValuesIn(kDataFiles),
                         [](const ::testing::TestParamInfo<DataFile>& info) {
                             return std::string(info.param.cls.indexName);
                         });
