// The CCP/XCP sequence file: CCP sequences of commands and XCP sequences of packets with their
// start conditions and executions, the order and replacement rules, the getters, the keyword
// parsers, the dump and the reset, read against the sample schema etc/CCPXCPSequence.xsd.
// Missing and empty files are in ccpxcp_data_files_private.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ccpxcp/CCPXCPSequenceFile.h"
#include "ccpxcp/CcpXcpFileFixture.h"
#include "support/KeywordParserChecks.h"

using namespace ccp_xcp;

namespace {
const std::string kDumpHead =
    "[INFO] ==================== CCP XCP sequence ===================\n"
    "[INFO] backup archive: ";
const std::string kItemEnd = "[INFO] *********************\n\n";
const std::string kDumpTail = "[INFO] ==================== End of CCP XCP sequence ====================\n";

// The dump of a file without sequences.
std::string emptyDump(const std::string& archive = "") {
    return kDumpHead + archive + "\n[INFO] CCPSequence items:\n[INFO] XCPSequence items:\n" + kDumpTail;
}

class SequenceTest : public CcpXcpClassTest<CCPXCPSequenceFile> {
protected:
    SequenceTest() : CcpXcpClassTest(CCPXCP_SEQUENCE_CLASS) {}

    static std::string ccpSequence(unsigned id, const std::string& inner = "") {
        return element("CCPSequence", element("sequenceID", id) + inner);
    }
    static std::string xcpSequence(unsigned id, const std::string& inner = "") {
        return element("XCPSequence", element("sequenceID", id) + inner);
    }
    static std::string cro(unsigned no, const std::string& inner = "") {
        return element("cro", element("croNo", no) + inner);
    }
    static std::string cto(unsigned no, const std::string& inner = "") {
        return element("cto", element("ctoNo", no) + inner);
    }
    static std::string execution(const std::string& mode) {
        return "<sequenceExecution><mode>" + mode + "</mode></sequenceExecution>";
    }

    // The numbers of a sequence's commands or packets, in the order it holds them.
    template <class Map>
    static std::vector<uint16_t> numbersOf(const Map& steps) {
        std::vector<uint16_t> numbers;
        for (const auto& entry : steps) numbers.push_back(entry.first);
        return numbers;
    }

    std::unique_ptr<CCPXCPSequenceFile> file;
};

void expectNoSequence(const CCPXCPSequenceFile& file, const std::string& archive = "") {
    EXPECT_EQ(file.getCCPSequenceByNr(0), nullptr);
    EXPECT_EQ(file.getXCPSequenceByNr(0), nullptr);
    EXPECT_EQ(dumpOf(file), emptyDump(archive));
}
}  // namespace

TEST_F(SequenceTest, SampleSequences) {
    writeSample();
    file = readWritten();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(file->backupArchive, "backup-2026-03-14.tar.gz");
    const CCPSequence* connect = file->getCCPSequenceById(1);
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->name, CCPXCPSequenceFile::CCP_SEQ_CONNECT_NAME);
    EXPECT_EQ(connect->cros.at(1).cmd, CCP_CRO_Message::CMD_CONNECT);
    EXPECT_EQ(file->getCCPSequenceById(2)->cros.at(1).cmd, CCP_CRO_Message::CMD_DISCONNECT);
    EXPECT_EQ(file->getXCPSequenceById(1)->ctos.at(1).pid, XCP_Message::CMD_CONNECT);
    EXPECT_EQ(file->getXCPSequenceById(3)->execution.mode, SEQUENCE_PERIODIC);
    EXPECT_FALSE(file->fileLines->empty());
}

TEST_F(SequenceTest, EveryElementReachesItsField) {
    file = read(ccpSequence(7,
                            "<name>Session_Connect</name><deviceID>255</deviceID><startCondition><condition>"
                            "complexTrigger</condition><complexTriggerID>65535</complexTriggerID></startCondition>"
                            "<sequenceExecution><mode>Periodic</mode><timePeriod>500</timePeriod>"
                            "</sequenceExecution>" +
                                cro(4, "<cmd>1b</cmd><croData>0x01 ff 1FF 7</croData>")) +
                xcpSequence(7, "<name>x</name><deviceID>2</deviceID>" + execution("oneTime") +
                                   cto(2,
                                       "<header>AA</header><pid>0xfe</pid><ctoData>01 02</ctoData>"
                                       "<tail>ee dd</tail>")));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    const CCPSequence& c = *file->getCCPSequenceById(7);
    EXPECT_EQ(c.name, "Session_Connect");
    EXPECT_EQ(c.sequenceID, 7);
    EXPECT_EQ(c.deviceID, 255);
    EXPECT_EQ(c.startCondition.condition, CONDITION_COMPLEX_TRIGGER);
    EXPECT_EQ(c.startCondition.complexTriggerID, 65535);
    EXPECT_EQ(c.execution.mode, SEQUENCE_PERIODIC);
    EXPECT_EQ(c.execution.timePeriod, 500);
    const CRO& command = c.cros.at(4);
    EXPECT_EQ(command.croNo, 4);
    EXPECT_EQ(command.cmd, 0x1Bu);
    // A token of more than a byte keeps its low byte.
    EXPECT_EQ(command.croData, (std::vector<uint8_t>{0x01, 0xFF, 0xFF, 0x07}));

    // The XCP sequence of the same id is kept apart.
    const XCPSequence& x = *file->getXCPSequenceById(7);
    EXPECT_EQ(x.name, "x");
    EXPECT_EQ(x.deviceID, 2);
    EXPECT_EQ(x.execution.mode, SEQUENCE_ONE_TIME);
    EXPECT_EQ(x.startCondition.condition, CONDITION_OFF);
    const CTO& packet = x.ctos.at(2);
    EXPECT_EQ(packet.ctoNo, 2);
    EXPECT_EQ(packet.header, std::vector<uint8_t>{0xAA});
    EXPECT_EQ(packet.pid, XCP_Message::CMD_DISCONNECT);
    EXPECT_EQ(packet.ctoData, (std::vector<uint8_t>{0x01, 0x02}));
    EXPECT_EQ(packet.tail, (std::vector<uint8_t>{0xEE, 0xDD}));
    EXPECT_NE(dump(*file).find("[INFO] CCP sequence: sequenceID=7,"), std::string::npos);
    EXPECT_NE(dump(*file).find("[INFO] XCP sequence: sequenceID=7,"), std::string::npos);
}

TEST_F(SequenceTest, CommandsInNumberOrderTheFirstOfANumberStaying) {
    file = read(ccpSequence(1, cro(3, "<cmd>3</cmd>") + cro(1, "<cmd>1</cmd><croData>11</croData>") +
                                   cro(2, "<cmd>2</cmd>") + cro(1, "<cmd>9</cmd><croData>99</croData>")) +
                xcpSequence(1, cto(5, "<pid>5</pid>") + cto(4) + cto(5, "<pid>6</pid>")));
    ASSERT_TRUE(file->valid);
    const CCPSequence& c = *file->getCCPSequenceById(1);
    EXPECT_EQ(numbersOf(c.cros), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(c.cros.at(1).cmd, 1u);
    EXPECT_EQ(c.cros.at(1).croData, std::vector<uint8_t>{0x11});
    const XCPSequence& x = *file->getXCPSequenceById(1);
    EXPECT_EQ(numbersOf(x.ctos), (std::vector<uint16_t>{4, 5}));
    EXPECT_EQ(x.ctos.at(5).pid, 5u);
    // Each record starts afresh.
    EXPECT_EQ(x.ctos.at(4).pid, 0u);
}

TEST_F(SequenceTest, TheLastSequenceOfAnIdReplacesTheEarlierOne) {
    file = read(ccpSequence(2, "<name>first</name><deviceID>1</deviceID>" + cro(1) + cro(2)) +
                ccpSequence(2, "<name>second</name>" + cro(3)) + ccpSequence(1));
    ASSERT_TRUE(file->valid);
    const CCPSequence& c = *file->getCCPSequenceById(2);
    EXPECT_EQ(c.name, "second");
    EXPECT_EQ(c.deviceID, 0);
    EXPECT_EQ(numbersOf(c.cros), std::vector<uint16_t>{3});
    EXPECT_EQ(file->getCCPSequenceById(1)->name, "");
}

TEST_F(SequenceTest, GettersByIdAndByNumber) {
    file = read(xcpSequence(9) + xcpSequence(3) + ccpSequence(5));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getXCPSequenceByNr(0)->sequenceID, 3);
    EXPECT_EQ(file->getXCPSequenceByNr(1)->sequenceID, 9);
    EXPECT_EQ(file->getXCPSequenceByNr(2), nullptr);
    EXPECT_EQ(file->getXCPSequenceByNr(65535), nullptr);
    EXPECT_EQ(file->getCCPSequenceByNr(0)->sequenceID, 5);
    EXPECT_EQ(file->getCCPSequenceByNr(1), nullptr);
    EXPECT_EQ(file->getXCPSequenceById(9), file->getXCPSequenceByNr(1));
    EXPECT_EQ(file->getXCPSequenceById(5), nullptr);
    EXPECT_EQ(file->getCCPSequenceById(3), nullptr);
}

TEST_F(SequenceTest, ABadByteIsReportedAndSkipped) {
    file = read(ccpSequence(1, cro(1, "<croData>01 zz 02</croData>")));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>{"[ERROR] failed to parse hex value"});
    EXPECT_EQ(file->getCCPSequenceById(1)->cros.at(1).croData, (std::vector<uint8_t>{0x01, 0x02}));
}

TEST(SequenceKeywordParsers, ExecutionModes) {
    using namespace keywordcheck;
    const LogForm form{
        false, "Read unknown sequence execution mode: ", "", nullptr, "", 2, false, "CCPXCPSequenceFile::parse() "};
    checkParser<CCPXCPSequenceFile::SequenceExecutionModeParser, sequenceExecutionMode_t>(
        form, {{"oneTime", SEQUENCE_ONE_TIME}, {"periodic", SEQUENCE_PERIODIC}}, SEQUENCE_UNKNOWN, {"once", ""});
}

TEST_F(SequenceTest, AnUnknownKeywordMakesTheFileFallBackToNoSequence) {
    struct Case {
        std::string body;
        std::string errorLine;
    };
    const Case cases[] = {
        {xcpSequence(1, execution("sometimes")),
         "[ERROR] CCPXCPSequenceFile::parse() Read unknown sequence execution mode: sometimes"},
        {ccpSequence(1, "<startCondition><condition>never</condition></startCondition>"),
         "[ERROR] ::parse() Read unknown ConditionEvent: never -> set UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        file = read(ccpSequence(2, cro(1)) + c.body);
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(errors(), (std::vector<std::string>{c.errorLine, invalidLine()}));
        EXPECT_EQ(*file->fileLines, invalidNotice());
        expectNoSequence(*file);
    }
}

TEST_F(SequenceTest, NumbersOutsideTheirWidthMakeTheFileInvalid) {
    struct Case {
        std::string body;
        bool valid;
    };
    const Case cases[] = {
        {ccpSequence(65535), true},
        {ccpSequence(65536), false},
        {ccpSequence(1, "<deviceID>256</deviceID>"), false},
        {ccpSequence(1, cro(65536)), false},
        {ccpSequence(1, cro(1, "<cmd>FFFFFFFFF</cmd>")), false},
        {ccpSequence(1, cro(1, "<cmd>zz</cmd>")), false},
        {xcpSequence(1, "<sequenceExecution><timePeriod>65536</timePeriod></sequenceExecution>"), false},
        {xcpSequence(1, cto(1, "<pid>-1</pid>")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        file = read(c.body);
        EXPECT_EQ(file->valid, c.valid);
        if (!c.valid) expectNoSequence(*file);
    }
}

TEST_F(SequenceTest, DumpAndReset) {
    file = read("");
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file), emptyDump());

    file = read(xcpSequence(4, cto(1)) + ccpSequence(8, cro(1)) + ccpSequence(3), "qvzl:backupArchive=\"s.tgz\"");
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file), kDumpHead + "s.tgz\n[INFO] CCPSequence items:\n" + printed(*file->getCCPSequenceById(3)) +
                               kItemEnd + printed(*file->getCCPSequenceById(8)) + kItemEnd +
                               "[INFO] XCPSequence items:\n" + printed(*file->getXCPSequenceById(4)) + kItemEnd +
                               kDumpTail);

    // The reset keeps the backup archive's name (the base's).
    file->setDefaults();
    expectNoSequence(*file, "s.tgz");
    EXPECT_EQ(file->getCCPSequenceById(8), nullptr);
}

TEST(SequenceNames, ReadableWithoutAFileObject) {
    EXPECT_EQ(std::string(CCPXCPSequenceFile::CCP_SEQ_CONNECT_NAME), "Session_Connect");
    EXPECT_EQ(std::string(CCPXCPSequenceFile::CCP_SEQ_DISCONNECT_NAME), "Session_Disconnect");
    EXPECT_EQ(std::string(CCPXCPSequenceFile::XCP_SEQ_CONNECT_NAME), "Session_Connect");
    EXPECT_EQ(std::string(CCPXCPSequenceFile::XCP_SEQ_DISCONNECT_NAME), "Session_Disconnect");
}
