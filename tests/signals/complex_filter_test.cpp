// The complex recording filter file: its values, the recording filters with their items and
// formats, what an invalid file leaves, the dump, and the object the factory builds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "signals/ComplexFilterConfigFile.h"
#include "signals/SignalFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
std::string filter(const std::string& body) {
    return "<Filter>" + body + "</Filter>";
}

std::string item(const std::string& bus, const std::string& signal) {
    return "<item bus=\"" + bus + "\" signal=\"" + signal + "\"/>";
}

// The dump of a file that holds nothing, up to the filter section.
const std::string kEmptyDefinitions =
    "[INFO] ==================== CAN signal configuration ============\n"
    "[INFO] no CAN signals configured\n"
    "[INFO] ==================== LIN signal configuration ============\n"
    "[INFO] no LIN signals configured\n"
    "[INFO] ==================== FlexRay signal configuration ============\n"
    "[INFO] no FlexRay signals configured\n"
    "[INFO] ==================== Digital input configuration ============\n"
    "[INFO] no digital inputs configured\n"
    "[INFO] ==================== Analog input configuration ============\n"
    "[INFO] no analog inputs configured\n";
}  // namespace

class ComplexFilterTest : public SignalXmlTest {
protected:
    void SetUp() override { ASSERT_EQ(useSignalFile(COMPLEXFILTER_CLASS), ""); }

    std::unique_ptr<ComplexFilterConfigFile> readFile() {
        return read<ComplexFilterConfigFile>(true, nullptr, nullptr);
    }
};

TEST_F(ComplexFilterTest, ReadsTheFileValuesAndEveryFilterInFileOrder) {
    write("<isActive>true</isActive><ringBufferSize>30</ringBufferSize><version>1.2</version>" +
          filter("<index>7</index><filterIsActive>1</filterIsActive><name>Braking</name><type>complex</type>"
                 "<sampleRate>100</sampleRate><edgeTriggering>true</edgeTriggering>"
                 "<filenameInfix>brk</filenameInfix><format>RAW</format><pre>3</pre><post>4</post>"
                 "<event>DI.1 == 1</event>" +
                 item("CAN", "12") + item("GPIO", "3") + item("Analog", "0") + item("flexray", "7") +
                 item("LIN", "2")) +
          filter("<index>7</index><name>Second</name>"));
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(file->isActive);
    EXPECT_EQ(file->ringBufferSize, 30);
    EXPECT_EQ(file->version, "1.2");
    ASSERT_EQ(file->filters.size(), 2u);
    const ComplexFilterConfigFile::filter_t& first = file->filters[0];
    EXPECT_EQ(first.index, 7u);
    EXPECT_TRUE(first.isActive);
    EXPECT_EQ(first.name, "Braking");
    EXPECT_EQ(first.sampleRate, 100u);
    EXPECT_TRUE(first.edgeTriggering);
    EXPECT_EQ(first.filenameInfix, "brk");
    EXPECT_EQ(first.format, ComplexFilterConfigFile::FORMAT_RAW);
    EXPECT_EQ(first.pre, 3u);
    EXPECT_EQ(first.post, 4u);
    EXPECT_EQ(first.event, "DI.1 == 1");
    EXPECT_EQ(first.signals,
              (std::vector<std::string>{"CAN.signal12", "DI.3", "AI.0", "FLEXRAY.signal7", "LIN.signal2"}));
    // A filter with the same index is a record of its own; its values start from their resets.
    const ComplexFilterConfigFile::filter_t& second = file->filters[1];
    EXPECT_EQ(second.index, 7u);
    EXPECT_EQ(second.name, "Second");
    EXPECT_FALSE(second.isActive);
    EXPECT_EQ(second.format, ComplexFilterConfigFile::FORMAT_MDF);
    EXPECT_EQ(second.event, "");
    EXPECT_TRUE(second.signals.empty());
    EXPECT_TRUE(file->parsedFilter.signals.empty());
    EXPECT_TRUE(file->busChannels.empty());
}

TEST_F(ComplexFilterTest, AFilterIsNamedByTheLastNameRead) {
    // Without a name of its own, the filter takes the last definition's name.
    write(group("CANSignals", signal(1, "<name>Speed</name>")) + filter("<index>1</index>"));
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->filters.size(), 1u);
    EXPECT_EQ(file->filters[0].name, "Speed");
}

TEST_F(ComplexFilterTest, FileFormatsWithoutRegardToCase) {
    struct Case {
        const char* text;
        ComplexFilterConfigFile::fileFormat_t format;
        const char* printed;
    };
    const Case cases[] = {
        {"MDF", ComplexFilterConfigFile::FORMAT_MDF, "MDF"}, {"mdf_sorted", ComplexFilterConfigFile::FORMAT_MDF, "MDF"},
        {"csv", ComplexFilterConfigFile::FORMAT_CSV, "CSV"}, {"Raw", ComplexFilterConfigFile::FORMAT_RAW, "RAW"},
        {"QVT", ComplexFilterConfigFile::FORMAT_QVT, "QVT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(filter(std::string("<format>") + c.text + "</format>"));
        DebugLevel debug(2);
        auto file = readFile();
        ASSERT_TRUE(file->isValid());
        ASSERT_EQ(file->filters.size(), 1u);
        EXPECT_EQ(file->filters[0].format, c.format);
        EXPECT_NE(printed(file->filters[0]).find(std::string(" | format=") + c.printed + " | "), std::string::npos);
        EXPECT_EQ(
            linesStartingWith(log, "[DEBUG] ComplexFilterConfigFile::parse()"),
            std::vector<std::string>{std::string("[DEBUG] ComplexFilterConfigFile::parse() file format: ") + c.text});
    }
}

TEST_F(ComplexFilterTest, AnUnknownFormatMakesTheFileInvalid) {
    write("<isActive>true</isActive><ringBufferSize>20</ringBufferSize><version>v</version>" +
          group("CANSignals", signal(1, "<name>a</name>")) + filter("<index>1</index>") +
          filter("<format>XLS</format>"));
    auto file = readFile();
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[ERROR] ComplexFilterConfigFile::parse() read unknown file format: XLS", invalidLine()}));
    // The definitions and filters are gone; the file's own values keep what was read.
    EXPECT_TRUE(file->filters.empty());
    EXPECT_TRUE(file->canSignals.empty());
    EXPECT_TRUE(file->isActive);
    EXPECT_EQ(file->ringBufferSize, 20);
    EXPECT_EQ(file->version, "v");
    EXPECT_EQ(*file->fileLines, invalidNotice());
}

TEST_F(ComplexFilterTest, AnItemOfABusWithoutSignalsIsLoggedAndSkipped) {
    write(filter(item("Ethernet", "4") + item("CAN", "5")));
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "[ERROR] ComplexFilterConfigFile::startElement() unsupported bus id 6 (Ethernet)"});
    ASSERT_EQ(file->filters.size(), 1u);
    EXPECT_EQ(file->filters[0].signals, std::vector<std::string>{"CAN.signal5"});
}

TEST_F(ComplexFilterTest, DebugEntriesOfTheItems) {
    write(filter(item("lin", "-3") + item("Ethernet", "4")));
    DebugLevel debug(2);
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    // The number as the file gives it, also in the name.
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] ComplexFilterConfigFile::startElement()"),
              (std::vector<std::string>{
                  "[DEBUG] ComplexFilterConfigFile::startElement() current item's signal bus reference: LIN",
                  "[DEBUG] ComplexFilterConfigFile::startElement() current item's signal reference: -3",
                  "[DEBUG] ComplexFilterConfigFile::startElement() current item's signal bus reference: Ethernet",
                  "[DEBUG] ComplexFilterConfigFile::startElement() current item's signal reference: 4",
              }));
    ASSERT_EQ(file->filters.size(), 1u);
    EXPECT_EQ(file->filters[0].signals, std::vector<std::string>{"LIN.signal-3"});
}

TEST_F(ComplexFilterTest, AnItemWithoutValidAttributesEndsTheRead) {
    struct Case {
        const char* item;
        const char* error;  // start of the first error line
    };
    const Case cases[] = {
        {"<item signal=\"1\"/>",
         "[ERROR] ConfigFileBase::error() parsing XML configuration: missing required "
         "attribute 'bus' in file "},
        {"<item bus=\"Bogus\" signal=\"1\"/>",
         "[ERROR] ConfigFileBase::error() parsing XML configuration: invalid attribute value for attribute 'bus' in "
         "file "},
        {"<item bus=\"CAN\"/>",
         "[ERROR] ConfigFileBase::error() parsing XML configuration: missing required "
         "attribute 'signal' in file "},
        // The number parser's own error, reported by the reader like a parse error.
        {"<item bus=\"CAN\" signal=\"twelve\"/>",
         "[ERROR] ConfigFileBase::error() parsing XML configuration: invalid character encountered in file "},
        // Beyond 32 bits: refused on every ABI, never cut to a smaller number.
        {"<item bus=\"CAN\" signal=\"4294967308\"/>", "[ERROR] ConfigFileBase::error() parsing XML configuration: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        write(filter("<index>1</index>") + filter(c.item));
        auto file = readFile();
        EXPECT_FALSE(file->isValid());
        ASSERT_EQ(errors().size(), 2u);
        EXPECT_EQ(errors()[0].rfind(c.error, 0), 0u) << errors()[0];
        EXPECT_EQ(errors()[1], invalidLine());
        EXPECT_TRUE(file->filters.empty());
    }
}

TEST_F(ComplexFilterTest, SetDefaultsKeepsTheFileValues) {
    write("<isActive>true</isActive><ringBufferSize>60</ringBufferSize><version>3</version>" +
          group("LINSignals", signal(2, "<name>l</name>")) + filter("<index>1</index>"));
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    file->busChannels[BUSID_LIN] = {2};
    file->setDefaults();
    EXPECT_TRUE(file->filters.empty());
    EXPECT_TRUE(file->linSignals.empty());
    EXPECT_TRUE(file->isActive);
    EXPECT_EQ(file->ringBufferSize, 60);
    EXPECT_EQ(file->version, "3");
    EXPECT_EQ(file->busChannels.size(), 1u);
}

TEST_F(ComplexFilterTest, DumpOfAFileThatHoldsNothing) {
    write("");
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(dump(*file),
              "[INFO] ================== Complex Filter configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] Active: false\n"
              "[INFO] ringBuffer size = 50%\n"
              "[INFO] Version: ''\n" +
                  kEmptyDefinitions +
                  "[INFO] ==================== Filter configuration ===================\n"
                  "[INFO] no filters configured\n"
                  "[INFO] ==================== Busses and channels ===================\n"
                  "[INFO] busChannels is empty\n"
                  "[INFO] ==================== End of configuration ====================\n");
    EXPECT_EQ(printed(*file), dump(*file));
}

TEST_F(ComplexFilterTest, DumpOfFiltersAndBusChannels) {
    write(filter("<index>2</index><filterIsActive>true</filterIsActive><name>n</name><sampleRate>5</sampleRate>"
                 "<filenameInfix>x</filenameInfix><format>csv</format><pre>1</pre><post>2</post>"
                 "<event>RC.F1</event>" +
                 item("CAN", "1") + item("LIN", "2")) +
              filter("<index>3</index><name>m</name><edgeTriggering>1</edgeTriggering>"),
          "qvzl:backupArchive=\"b.tgz\"");
    auto file = readFile();
    ASSERT_TRUE(file->isValid());
    file->busChannels[BUSID_CAN] = {3, 1};
    file->busChannels[BUSID_LIN] = {};
    // A format value without a name writes nothing after its label.
    file->filters[1].format = static_cast<ComplexFilterConfigFile::fileFormat_t>(9);
    EXPECT_EQ(dump(*file),
              "[INFO] ================== Complex Filter configuration ==================\n"
              "[INFO] backup archive: b.tgz\n"
              "[INFO] Active: false\n"
              "[INFO] ringBuffer size = 50%\n"
              "[INFO] Version: ''\n" +
                  kEmptyDefinitions +
                  "[INFO] ==================== Filter configuration ===================\n"
                  "[INFO] [ Filter | index=2 | name=n | active=true | sampleRate=5 | trigger=level | "
                  "fileInfix=x | format=CSV | pre=1 | post=2 | event=RC.F1 | CAN.signal1,LIN.signal2\n"
                  "[INFO] [ Filter | index=3 | name=m | active=false | sampleRate=0 | trigger=edge | "
                  "fileInfix= | format= | pre=0 | post=0 | event= | \n"
                  "[INFO] ==================== Busses and channels ===================\n"
                  "[INFO] CAN: 1 3 \n"
                  "[INFO] LIN: empty\n"
                  "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(ComplexFilterTest, TheFactoryBuildsItWithoutSignals) {
    write(group("CANSignals", signal(1, "<name>a</name>")) + filter("<filterIsActive>true</filterIsActive>"
                                                                    "<event>RC.F2 || DI.4</event>"));
    std::unique_ptr<ConfigFileBase> built;
    {
        DebugLevel debug(1);
        CaptureStdout out;
        built = ConfigFileAdmin::getInstance().getConfigFile(CC_COMPLEXFILTER);
        log = out.lines();
    }
    auto* file = dynamic_cast<ComplexFilterConfigFile*>(built.get());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isValid());
    EXPECT_TRUE(file->noSignalObjects);
    EXPECT_EQ(file->signalStorage, nullptr);
    EXPECT_TRUE(file->busChannels.empty());
    for (const char* name : {"CAN.signal1", "RC.F2", "DI.4"}) {
        EXPECT_EQ(BaseSignal::getInstance(name, nullptr), nullptr) << name;
    }
    // No debug dump without signal creation.
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] ComplexFilterConfigFile::ComplexFilterConfigFile()").empty());
}
