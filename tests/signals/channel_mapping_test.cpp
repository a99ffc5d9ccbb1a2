// The channel-mapping file: its records with the values they carry over, the one-byte
// channel numbers, what an invalid file leaves, and the dump.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "signals/ChannelMappingConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

namespace {
using Mapping = ChannelMappingConfigFile::channelMapping_t;

std::string mapping(const std::string& body) {
    return "<Mapping>" + body + "</Mapping>";
}

std::vector<std::vector<unsigned>> values(const std::vector<Mapping>& mappings) {
    std::vector<std::vector<unsigned>> result;
    for (const Mapping& m : mappings) result.push_back({m.busId, m.channelID, m.mapChannelID});
    return result;
}
}  // namespace

class ChannelMappingTest : public ClassFileTest {
protected:
    void SetUp() override { ASSERT_EQ(use(CHANNEL_MAPPING_CLASS), ""); }
};

TEST_F(ChannelMappingTest, RecordsInFileOrderWithTheValuesTheyCarryOver) {
    write(mapping("<busId>LIN</busId><channelID>1</channelID>") +
          mapping("<busId>can</busId><channelID>2</channelID><mapChannelID>5</mapChannelID>") +
          mapping("<channelID>3</channelID>") +
          mapping("<busId>CAN</busId><channelID>2</channelID><mapChannelID>6</mapChannelID>") +
          mapping("<busId>FlexRay</busId><channelID>300</channelID><mapChannelID>257</mapChannelID>"));
    auto file = read<ChannelMappingConfigFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(log.empty()) << log.front();
    // The first record's missing mapChannelID is 0, the third takes bus and mapChannelID of
    // the second; duplicates stay; 300 and 257 keep their low byte.
    EXPECT_EQ(values(file->mappings), (std::vector<std::vector<unsigned>>{
                                          {BUSID_LIN, 1, 0},
                                          {BUSID_CAN, 2, 5},
                                          {BUSID_CAN, 3, 5},
                                          {BUSID_CAN, 2, 6},
                                          {BUSID_FLEXRAY, 44, 1},
                                      }));
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== ChannelMapping configuration ====================\n"
              "[INFO] LIN channel 1 mapped to channel 0\n"
              "[INFO] CAN channel 2 mapped to channel 5\n"
              "[INFO] CAN channel 3 mapped to channel 5\n"
              "[INFO] CAN channel 2 mapped to channel 6\n"
              "[INFO] FlexRay channel 44 mapped to channel 1\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(ChannelMappingTest, AFileWithoutMappingsPrintsThatThereIsNone) {
    // No backup-archive line in this dump.
    write("", "qvzl:backupArchive=\"m.tgz\"");
    auto file = read<ChannelMappingConfigFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->backupArchive, "m.tgz");
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== ChannelMapping configuration ====================\n"
              "[INFO] no channel mapping\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(ChannelMappingTest, AnUnknownBusKindLeavesNoMapping) {
    write(mapping("<busId>CAN</busId><channelID>1</channelID><mapChannelID>2</mapChannelID>") +
          mapping("<busId>Bogus</busId><channelID>3</channelID>"));
    auto file = read<ChannelMappingConfigFile>();
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), std::vector<std::string>{invalidLine()});
    EXPECT_TRUE(file->mappings.empty());
    EXPECT_EQ(values({file->parsedMapping}), (std::vector<std::vector<unsigned>>{{0, 0, 0}}));
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

TEST_F(ChannelMappingTest, TheFactoryBuildsNone) {
    write(mapping("<busId>CAN</busId>"));
    CaptureStdout out;
    EXPECT_EQ(ConfigFileAdmin::getInstance().getConfigFile(CC_CHANNEL_MAPPING), nullptr);
}
