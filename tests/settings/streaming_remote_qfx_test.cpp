// The online streaming, remote control and QFX files: fields, defaults and dumps.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/OnlineStreamingConfigFile.h"
#include "settings/QFXConfigFile.h"
#include "settings/RemoteConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

// Reads the online streaming, remote control and QFX files from small XML bodies and compares
// fields, dumps and defaults. A test writes a body for one of the three classes, constructs the
// matching object through read(), and looks at the object and the errors of that read. Several
// tests reuse one pointer for a second read, so each read has to follow its own write().
class StreamingRemoteQfxTest : public ClassFileTest {
protected:
    void SetUp() override { use({ONLINE_STREAMING_CLASS, REMOTE_CLASS, QFX_CLASS}); }
};

TEST_F(StreamingRemoteQfxTest, OnlineStreaming) {
    // writeToDisk is left out, so it keeps its default of true although active is switched off.
    // The attribute given as third argument comes back in the dump's backup archive line.
    write(ONLINE_STREAMING_CLASS, "<active>false</active>", "qvzl:backupArchive=\"s.tgz\"");
    auto file = read<OnlineStreamingConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(file->active);
    EXPECT_TRUE(file->writeToDisk);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Online streaming configuration ==========\n"
              "[INFO] backup archive: s.tgz\n"
              "[INFO] online streaming is disabled\n"
              "[INFO] writing to disk is enabled\n"
              "[INFO] ==================== End of configuration ====================\n");

    // The switches take the digits as well as the words: 0 reads as false.
    write(ONLINE_STREAMING_CLASS, "<active>true</active><writeToDisk>0</writeToDisk>");
    file = read<OnlineStreamingConfigFile>();
    EXPECT_TRUE(file->active);
    EXPECT_FALSE(file->writeToDisk);
    file->setDefaults();
    EXPECT_TRUE(file->writeToDisk);
}

TEST_F(StreamingRemoteQfxTest, RemoteControl) {
    // 65535 is the largest unsigned 16-bit number; a signed 16-bit field would give it back as -1.
    write(REMOTE_CLASS, "<rcVoice><recordLength>65535</recordLength></rcVoice>", "qvzl:backupArchive=\"r.tgz\"");
    auto file = read<RemoteConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->rcVoice.recordLength, 65535);
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Remote configuration ====================\n"
              "[INFO] backup archive: r.tgz\n"
              "[INFO] RCVoice: recording length = 65535\n"
              "[INFO] ==================== End of configuration ====================\n");
    // setDefaults() works on an object already filled from a file and takes the length from 65535
    // back to 120.
    file->setDefaults();
    EXPECT_EQ(file->rcVoice.recordLength, 120);

    // Without rcVoice the length stays 120.
    write(REMOTE_CLASS, "");
    file = read<RemoteConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->rcVoice.recordLength, 120);

    // A length that is no number makes the file invalid.
    write(REMOTE_CLASS, "<rcVoice><recordLength>long</recordLength></rcVoice>");
    file = read<RemoteConfigFile>();
    EXPECT_FALSE(file->valid);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), invalidLine(REMOTE_CLASS));
    EXPECT_EQ(file->rcVoice.recordLength, 120);
}

TEST_F(StreamingRemoteQfxTest, RCVoicePrinterWritesDecimal) {
    RemoteConfigFile::RCVoiceConfiguration voice;
    voice.recordLength = 200;
    std::ostringstream out;
    // With std::hex in force 200 would come out as c8, so the expected text shows that the printer
    // sets decimal itself.
    out << std::hex << voice;
    EXPECT_EQ(out.str(), "[INFO] RCVoice: recording length = 200");
    voice.clear();
    EXPECT_EQ(voice.recordLength, 120);
}

TEST_F(StreamingRemoteQfxTest, InvalidFilesGiveTheDefaults) {
    // Values read before the schema error are dropped too.
    write(ONLINE_STREAMING_CLASS, "<active>false</active><writeToDisk>false</writeToDisk><bogus/>");
    write(REMOTE_CLASS, "<rcVoice><recordLength>5</recordLength></rcVoice><bogus/>");
    write(QFX_CLASS, "<active>true</active><bogus/>");
    auto streaming = read<OnlineStreamingConfigFile>();
    auto remote = read<RemoteConfigFile>();
    auto qfx = read<QFXConfigFile>();
    // The three types share just their base class here, and a braced list needs one element type,
    // hence the casts.
    for (const ConfigFileBase* file :
         {static_cast<const ConfigFileBase*>(streaming.get()), static_cast<const ConfigFileBase*>(remote.get()),
          static_cast<const ConfigFileBase*>(qfx.get())}) {
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(*file->fileLines, invalidNotice());
    }
    // The file said false for both streaming switches, 5 for the length and true for QFX. Each
    // expected value is the opposite or differs, so a value left over from the broken file would
    // fail. Note that active defaults to true for streaming but to false for QFX.
    EXPECT_TRUE(streaming->active);
    EXPECT_TRUE(streaming->writeToDisk);
    EXPECT_EQ(remote->rcVoice.recordLength, 120);
    EXPECT_FALSE(qfx->active);
}
