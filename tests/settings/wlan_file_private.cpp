// The WLAN file when its instance file is missing or empty: the default copy from
// /opt/quorvel/etc/ is read, and without one the file gives its defaults. These tests run where
// /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "settings/WLANConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"
#include "support/SampleClasses.h"

// Reads the WLAN file when its instance is missing or has no content, once with a default copy in
// the fixed directory and once without. Each test goes through both states in a loop and reads a
// new object per round. With a copy the instance file is filled from it and the read is valid;
// without one the object reports an invalid file and holds its defaults.
class MissingWLANFileTest : public ClassFileTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        use(WLAN_CLASS);
    }
};

TEST_F(MissingWLANFileTest, AMissingOrEmptyInstanceIsReplacedByTheDefaultCopy) {
    // The returned text is kept to compare it with the instance file after each read.
    const std::string sample = placeDefaultCopy(WLAN_CLASS.instance);
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        // The state is made anew in each round, because the first read leaves a filled instance
        // file behind.
        makeMissingOrEmpty(config, WLAN_CLASS.instance, empty);
        auto file = read<WLANConfigFile>();
        EXPECT_TRUE(file->valid);
        EXPECT_TRUE(file->wlanConfig.active);
        EXPECT_EQ(file->wlanConfig.networks.size(), 4u);
        EXPECT_EQ(errors(),
                  std::vector<std::string>{"[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                           config.path(WLAN_CLASS.instance) + " does not exist or has no size"});
        EXPECT_EQ(config.readFile(WLAN_CLASS.instance), sample);
    }
}

TEST_F(MissingWLANFileTest, WithoutDefaultCopyTheFileGivesItsDefaults) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        // The first round runs with no instance file at all; the second creates one of size zero.
        if (empty) config.writeFile(WLAN_CLASS.instance, "");
        auto file = read<WLANConfigFile>();
        EXPECT_FALSE(file->valid);
        EXPECT_FALSE(file->wlanConfig.active);
        EXPECT_TRUE(file->wlanConfig.networks.empty());
        EXPECT_EQ(*file->fileLines, invalidNotice());
        EXPECT_EQ(errors().back(), invalidLine());
        EXPECT_EQ(dump(*file),
                  "[INFO] ==================== WLAN configuration ====================\n"
                  "[INFO] backup archive: \n"
                  "[INFO] [active: 0]\n"
                  "[INFO] ==================== End of configuration ====================\n");
    }
    // Neither read may create a default copy in the fixed directory by itself.
    EXPECT_FALSE(existsAt(FIXED_SCHEMA_DIR + WLAN_CLASS.instance));
}
