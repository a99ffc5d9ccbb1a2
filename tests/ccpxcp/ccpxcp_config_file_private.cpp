// The CCP/XCP device and transport file with the fixed directories: a missing or empty instance
// file is replaced by the default copy from /opt/quorvel/etc/. These tests run where /opt and
// /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ccpxcp/CcpXcpFileFixture.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {
class CcpXcpDefaultCopyTest : public CcpXcpFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        CcpXcpFileTest::SetUp();
    }

    std::string missingLine() const {
        return "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + config.path("CCPXCP.xml") +
               " does not exist or has no size";
    }
};
}  // namespace

TEST_F(CcpXcpDefaultCopyTest, MissingOrEmptyInstanceIsReadFromTheDefaultCopy) {
    placeDefaultCopy("CCPXCP.xml");
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        makeMissingOrEmpty(config, "CCPXCP.xml", empty);
        std::unique_ptr<CCPXCPConfigFile> file = readWritten();
        EXPECT_EQ(log, (std::vector<std::string>{
                           missingLine(),
                           "[INFO] ConfigFileBase::assureFileExistenceAndContent() using default configuration from " +
                               FIXED_SCHEMA_DIR + "CCPXCP.xml",
                       }));
        EXPECT_TRUE(file->valid);
        EXPECT_EQ(file->getDeviceName(1), "Engine ECU");
        EXPECT_EQ(file->getTesttoolsConfig().size(), 3u);
        EXPECT_EQ(config.readFile("CCPXCP.xml"), TempConfig::readSample("CCPXCP.xml"));
    }
}

TEST_F(CcpXcpDefaultCopyTest, MissingInstanceWithoutDefaultCopyGivesNoDevices) {
    std::unique_ptr<CCPXCPConfigFile> file = readWritten();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], missingLine());
    EXPECT_EQ(log.back(), invalidLine());
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0), nullptr);
    EXPECT_TRUE(file->getTesttoolsConfig().empty());
    EXPECT_EQ(*file->fileLines, invalidNotice());
}
