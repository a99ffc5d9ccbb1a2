// The camera file: common settings, cameras keyed by channel (the first record of a channel
// wins), the stored passwords (decrypted, never logged or printed, never carried from one
// camera to the next), the defaults after an invalid file and the dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/DES.h"
#include "settings/CameraConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
// Plain passwords and what they are stored as under the key "testkey1".
const char* const kAdminPlain = "cam-admin-1";
const char* const kAdminStored = "755400FE6260159369CBD868E750C3FB";
const char* const kVideoPlain = "video-pass";
const char* const kVideoStored = "F89897A7DEC21EB191953EDE499E6919";
const char* const kDroppedPlain = "dropped-pw";
const char* const kDroppedStored = "D9C7C9429AE95FE1F154620F311874BD";

std::string camera(const std::string& body) {
    return "<Camera>" + body + "</Camera>";
}
std::string camera(unsigned channel, const std::string& body) {
    return camera("<channelID>" + std::to_string(channel) + "</channelID>" + body);
}
std::string password(const char* stored) {
    return std::string("<adminPassword>") + stored + "</adminPassword>";
}

class CameraFileTest : public ClassFileTest {
protected:
    void SetUp() override {
        use(CAMERA_CLASS);
        ASSERT_TRUE(DES::setKey("testkey1"));
    }
    void TearDown() override { DES::clearKey(); }
};
}  // namespace

TEST_F(CameraFileTest, ReadsTheCommonSettingsAndEveryCamera) {
    write(
        "<Common><videoMarkerOnly>1</videoMarkerOnly><videoLength>90</videoLength><timeRefresh>250</timeRefresh>"
        "<videoFilePassword>" +
        std::string(kVideoStored) + "</videoFilePassword></Common>" +
        camera(4,
               "<active>true</active><name>Rear</name><device>eth2</device><ip>10.0.0.4</ip>"
               "<videoChannel>3</videoChannel><hostIp>10.0.0.1</hostIp><hostMask>255.0.0.0</hostMask>" +
                   password(kAdminStored) + "<containerID>77</containerID>"));
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(errors(), std::vector<std::string>{});
    EXPECT_EQ(file->common.videoLength, 90u);
    EXPECT_EQ(file->common.timeRefresh, 250u);
    EXPECT_TRUE(file->common.videoMarkerOnly);
    EXPECT_EQ(file->common.videoFilePassword, kVideoPlain);
    ASSERT_EQ(file->cameras.size(), 1u);
    const CameraConfigFile::CameraConfiguration& cam = file->cameras.at(4);
    EXPECT_EQ(cam.channelID, 4);
    EXPECT_TRUE(cam.active);
    EXPECT_EQ(cam.name, "Rear");
    EXPECT_EQ(cam.device, "eth2");
    EXPECT_EQ(cam.ip, "10.0.0.4");
    EXPECT_EQ(cam.videoChannel, "3");
    EXPECT_EQ(cam.hostIp, "10.0.0.1");
    EXPECT_EQ(cam.hostMask, "255.0.0.0");
    EXPECT_EQ(cam.gatewayIp, "");
    EXPECT_EQ(cam.adminPassword, kAdminPlain);
    EXPECT_EQ(cam.containerID, 77u);
}

TEST_F(CameraFileTest, ACameraWithoutItsElementsGetsTheRecordDefaults) {
    write(camera("") + camera(1, "<videoChannel>2</videoChannel><containerID>5</containerID>") + camera(2, ""));
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->cameras.size(), 3u);
    // Neither the values of the camera before nor those of the first record reach it.
    for (unsigned channel : {0u, 2u}) {
        SCOPED_TRACE(channel);
        const CameraConfigFile::CameraConfiguration& cam = file->cameras.at(channel);
        EXPECT_FALSE(cam.active);
        EXPECT_EQ(cam.name, "");
        EXPECT_EQ(cam.videoChannel, "1");
        EXPECT_EQ(cam.containerID, 0xFFFFFFFFu);
        EXPECT_EQ(cam.adminPassword, "");
    }
}

TEST_F(CameraFileTest, TheFirstRecordOfAChannelWins) {
    write(camera(1, "<name>first</name>") + camera(1, "<name>second</name><active>true</active>"));
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();  // dropped without a message
    ASSERT_EQ(file->cameras.size(), 1u);
    EXPECT_EQ(file->cameras.at(1).name, "first");
    EXPECT_FALSE(file->cameras.at(1).active);
}

TEST_F(CameraFileTest, APasswordNeverReachesTheNextCamera) {
    // After a stored camera and after a dropped one, a camera without a password of its own
    // has none.
    write(camera(1, password(kAdminStored)) + camera(2, "") + camera(1, password(kDroppedStored)) + camera(3, "") +
          camera(4, "<adminPassword></adminPassword>"));
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->cameras.size(), 4u);
    EXPECT_EQ(file->cameras.at(1).adminPassword, kAdminPlain);
    EXPECT_EQ(file->cameras.at(2).adminPassword, "");
    EXPECT_EQ(file->cameras.at(3).adminPassword, "");
    EXPECT_EQ(file->cameras.at(4).adminPassword, "");
}

TEST_F(CameraFileTest, WithoutAKeyThePasswordsStayEmpty) {
    DES::clearKey();
    write("<Common><videoFilePassword>" + std::string(kVideoStored) + "</videoFilePassword></Common>" +
          camera(1, password(kAdminStored)));
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->common.videoFilePassword, "");
    EXPECT_EQ(file->cameras.at(1).adminPassword, "");
}

TEST_F(CameraFileTest, PasswordsAreNeverLoggedOrPrinted) {
    write("<Common><videoFilePassword>" + std::string(kVideoStored) + "</videoFilePassword></Common>" +
              camera(1, "<name>cab</name>" + password(kAdminStored)) + camera(1, password(kDroppedStored)),
          "qvzl:backupArchive=\"b.tgz\"");
    std::unique_ptr<CameraConfigFile> file;
    {
        DebugLevel debug(3);
        file = read<CameraConfigFile>();
    }
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->cameras.at(1).adminPassword, kAdminPlain);
    ASSERT_EQ(file->common.videoFilePassword, kVideoPlain);
    EXPECT_FALSE(linesStartingWith(log, "[DEBUG] password").empty());  // read at this level
    std::vector<std::string> texts = log;
    texts.push_back(dump(*file));
    texts.push_back(printed(file->common));
    texts.push_back(printed(file->cameras.at(1)));
    for (const std::string& text : texts) {
        for (const char* secret :
             {kAdminPlain, kAdminStored, kVideoPlain, kVideoStored, kDroppedPlain, kDroppedStored}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
        }
    }
}

TEST_F(CameraFileTest, ValidAndInvalidFilesWithoutTheCommonSettings) {
    const struct {
        const char* what;
        std::string body;
        bool valid;
        unsigned videoLength;
        unsigned timeRefresh;
        bool videoMarkerOnly;
    } cases[] = {
        // A valid file keeps the values before reading.
        {"valid", camera(1, ""), true, 0, 0, false},
        // An invalid one ends with the defaults and no camera.
        {"not a number", camera(1, "") + camera(2, "<containerID>many</containerID>"), false, 60, 200, true},
        {"unknown element", camera(1, "") + "<Lens/>", false, 60, 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.body);
        auto file = read<CameraConfigFile>();
        EXPECT_EQ(file->valid, c.valid);
        EXPECT_EQ(file->common.videoLength, c.videoLength);
        EXPECT_EQ(file->common.timeRefresh, c.timeRefresh);
        EXPECT_EQ(file->common.videoMarkerOnly, c.videoMarkerOnly);
        EXPECT_EQ(file->common.videoFilePassword, "");
        EXPECT_EQ(file->cameras.size(), c.valid ? 1u : 0u);
        if (!c.valid) {
            EXPECT_EQ(errors().back(), invalidLine());
            EXPECT_EQ(*file->fileLines, invalidNotice());
        }
    }
}

TEST_F(CameraFileTest, DumpListsTheCamerasInChannelOrder) {
    write(
        "<Common><videoLength>30</videoLength><timeRefresh>100</timeRefresh>"
        "<videoMarkerOnly>false</videoMarkerOnly></Common>" +
            camera(10,
                   "<name>ten</name><active>true</active><device>eth1</device><ip>10.0.0.10</ip>"
                   "<hostIp>10.0.0.1</hostIp><hostMask>255.255.255.0</hostMask><containerID>7</containerID>" +
                       password(kAdminStored)) +
            camera(3, "<name>three</name>"),
        "qvzl:backupArchive=\"cams.tgz\"");
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Camera configuration ====================\n"
              "[INFO] backup archive: cams.tgz\n"
              "[INFO] videoLength=30, timeRefresh=100, videoMarkerOnly=false\n"
              "[INFO] Cam3: name=three, active=false, device=, ip=, videoChannel=1, hostIp/Mask=/, gatewayIp=, "
              "containerId=4294967295\n"
              "[INFO] Cam10: name=ten, active=true, device=eth1, ip=10.0.0.10, videoChannel=1, "
              "hostIp/Mask=10.0.0.1/255.255.255.0, gatewayIp=, containerId=7\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(CameraFileTest, DumpOfAFileWithOnlyTheCommonSettings) {
    write("<Common><videoMarkerOnly>true</videoMarkerOnly></Common>");
    auto file = read<CameraConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->cameras.empty());
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Camera configuration ====================\n"
              "[INFO] backup archive: \n"
              "[INFO] videoLength=0, timeRefresh=0, videoMarkerOnly=true\n"
              "[INFO] ==================== End of configuration ====================\n");
}
