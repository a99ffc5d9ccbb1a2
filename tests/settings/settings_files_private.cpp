// Missing and empty camera, add-on module and linked-logger files: the default copy from
// /opt/quorvel/etc/ is read in their place, and without one the file falls back to its
// defaults. These tests run where /opt and /var/opt are private, empty tmpfs mounts and skip
// elsewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/DES.h"
#include "settings/CameraConfigFile.h"
#include "settings/QMDConfigFile.h"
#include "settings/QRNConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"
#include "support/SampleClasses.h"

namespace {
// Runs the camera, add-on module and linked-logger files through the same two situations: an
// instance that is missing while a default copy exists, and one that is empty without a copy. A
// test prepares the files with missingWithCopy() or emptyWithoutCopy(), reads its class, and then
// calls expectCopied() or expectNoCopy() for the part common to the classes. What remains in each
// test is a look at fields whose sample values or defaults show where the contents came from.
class SettingsDefaultCopyTest : public ClassFileTest {
protected:
    // Skipping returns before a test can place a default copy, so the real fixed directory is left
    // alone.
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
    }

    // The class's instance is missing and its default copy lies in the fixed directory.
    void missingWithCopy(const ClassFiles& cls) {
        use(cls);
        placeDefaultCopy(cls.instance);
    }
    // The class's instance is empty and no default copy exists.
    void emptyWithoutCopy(const ClassFiles& cls) {
        use(cls);
        // Writing an empty text creates the file with size zero, which is treated like a missing
        // one.
        config.writeFile(cls.instance, "");
    }

    // The instance file must now hold the sample's text, so the default copy was written to the
    // instance path and not just read from its own place. The whole error list is compared: one
    // line about the missing file and no further one.
    void expectCopied() const {
        EXPECT_EQ(config.readFile(current.instance), TempConfig::readSample(current.instance));
        EXPECT_EQ(errors(), std::vector<std::string>{"[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                                     config.path(current.instance) + " does not exist or has no size"});
    }
    // ASSERT_FALSE leaves this helper before back() could be called on an empty list. Earlier
    // error lines are allowed; the last one must report the invalid file.
    void expectNoCopy(const ConfigFileBase& file) const {
        EXPECT_FALSE(file.valid);
        ASSERT_FALSE(errors().empty());
        EXPECT_EQ(errors().back(), invalidLine());
        EXPECT_EQ(*file.fileLines, invalidNotice());
    }
};
}  // namespace

TEST_F(SettingsDefaultCopyTest, CameraMissingFileIsReadFromTheDefaultCopy) {
    missingWithCopy(CAMERA_CLASS);
    // The key has to be set before the read, because the passwords checked below are stored
    // encrypted. It is cleared right after the read, so it does not stay set for later tests.
    ASSERT_TRUE(DES::setKey("testkey1"));
    auto file = read<CameraConfigFile>();
    DES::clearKey();
    EXPECT_TRUE(file->valid);
    expectCopied();
    EXPECT_EQ(file->backupArchive, "vehicle7-2024-03-18.tgz");
    EXPECT_EQ(file->common.videoLength, 120u);
    EXPECT_EQ(file->common.videoFilePassword, "video-pass");
    ASSERT_EQ(file->cameras.size(), 2u);
    EXPECT_EQ(file->cameras.at(1).name, "Front camera");
    EXPECT_EQ(file->cameras.at(1).adminPassword, "cam-admin-1");
}

TEST_F(SettingsDefaultCopyTest, CameraEmptyFileWithoutDefaultCopyGivesTheDefaults) {
    emptyWithoutCopy(CAMERA_CLASS);
    auto file = read<CameraConfigFile>();
    expectNoCopy(*file);
    // The default length of 60 differs from the 120 of the sample, so a copy read by mistake would
    // show here.
    EXPECT_EQ(file->common.videoLength, 60u);
    EXPECT_EQ(file->common.timeRefresh, 200u);
    EXPECT_TRUE(file->common.videoMarkerOnly);
    EXPECT_TRUE(file->cameras.empty());
}

TEST_F(SettingsDefaultCopyTest, QMDMissingFileIsReadFromTheDefaultCopy) {
    missingWithCopy(QMD_CLASS);
    auto file = read<QMDConfigFile>();
    EXPECT_TRUE(file->valid);
    expectCopied();
    EXPECT_TRUE(file->active);
    ASSERT_EQ(file->modules.size(), 2u);
    EXPECT_EQ(file->modules[1].name, "video-overlay");
}

TEST_F(SettingsDefaultCopyTest, QMDEmptyFileWithoutDefaultCopyGivesTheDefaults) {
    emptyWithoutCopy(QMD_CLASS);
    auto file = read<QMDConfigFile>();
    expectNoCopy(*file);
    EXPECT_FALSE(file->active);
    EXPECT_TRUE(file->modules.empty());
}

TEST_F(SettingsDefaultCopyTest, QRNMissingFileIsReadFromTheDefaultCopy) {
    missingWithCopy(QRN_CLASS);
    auto file = read<QRNConfigFile>();
    EXPECT_TRUE(file->valid);
    expectCopied();
    EXPECT_EQ(file->qrnConfig.qrnId, 2);
    EXPECT_EQ(file->qrnConfig.CANChannelStart, 12);
    ASSERT_EQ(file->qrnConfig.members.size(), 2u);
    EXPECT_EQ(file->qrnConfig.members[0].name, "Test vehicle 7 front");
}

TEST_F(SettingsDefaultCopyTest, QRNEmptyFileWithoutDefaultCopyGivesTheDefaults) {
    emptyWithoutCopy(QRN_CLASS);
    auto file = read<QRNConfigFile>();
    expectNoCopy(*file);
    EXPECT_FALSE(file->qrnConfig.qrnActive);
    // The defaults are not all "off": keepOthersAwake starts as true while the link itself is
    // inactive.
    EXPECT_TRUE(file->qrnConfig.keepOthersAwake);
    EXPECT_EQ(file->qrnConfig.qrnName, "");
    EXPECT_TRUE(file->qrnConfig.members.empty());
}
