// The external memory device and NAS files: the mode keywords (without regard to case,
// with their error and debug lines), the platform rule of parallel logging, the NAS mode
// (exact), the printers and the dumps, the NAS dump written as log lines.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/util/ExtLogMode.h"
#include "settings/ExtMemDevConfigFile.h"
#include "settings/NasConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"

namespace {
std::string modes(const std::string& config, const std::string& firmware, const std::string& logging) {
    return "<configUpdateMode>" + config + "</configUpdateMode><fwUpdateMode>" + firmware +
           "</fwUpdateMode><externalLoggingMode>" + logging + "</externalLoggingMode>";
}
}  // namespace

class ExtMemDevFileTest : public ClassFileTest {
protected:
    void SetUp() override { use(EXT_MEM_DEV_CLASS); }

    // Reads the file with the standard error captured too.
    std::unique_ptr<ExtMemDevConfigFile> readBoth() {
        CaptureStderr err;
        auto file = read<ExtMemDevConfigFile>();
        errLines = err.lines();
        return file;
    }

    PlatformOverride platform{6};
    std::vector<std::string> errLines;
};

TEST_F(ExtMemDevFileTest, ModeKeywordsCompareWithoutRegardToCase) {
    struct Case {
        const char* config;
        const char* firmware;
        const char* logging;
        uint32_t configMode;
        uint32_t firmwareMode;
        extLogMode_t loggingMode;
    };
    const Case cases[] = {
        {"off", "off", "off", 0, 0, EXT_LOG_OFF},
        {"USER", "User", "Parallel", 1, 1, EXT_LOG_PARALLEL},
        {"Auto", "AUTO", "NAS", 2, 2, EXT_LOG_NAS},
        {"TEMP", "user", "nas", 3, 1, EXT_LOG_NAS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        write(modes(c.config, c.firmware, c.logging));
        auto file = readBoth();
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->configUpdateMode, c.configMode);
        EXPECT_EQ(file->fwUpdateMode, c.firmwareMode);
        EXPECT_EQ(file->externalLoggingMode, c.loggingMode);
        EXPECT_TRUE(errLines.empty());
    }
}

TEST_F(ExtMemDevFileTest, AnUnknownModeIsReportedAndTurnsTheFileToDefaults) {
    struct Case {
        std::string body;
        const char* error;
    };
    const Case cases[] = {
        {modes("temporary", "auto", "nas"), "[ERROR] read unknown config update mode: temporary"},
        {modes("auto", "temp", "nas"), "[ERROR] read unknown firmware update mode: temp"},
        {modes("auto", "auto", "1"), "[ERROR] read unknown external logging mode: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        write(c.body);
        auto file = readBoth();
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(errLines, std::vector<std::string>{c.error});
        EXPECT_EQ(errors(), std::vector<std::string>{invalidLine()});
        EXPECT_EQ(file->configUpdateMode, 1u);
        EXPECT_EQ(file->fwUpdateMode, 1u);
        EXPECT_EQ(file->externalLoggingMode, EXT_LOG_OFF);
    }
}

TEST_F(ExtMemDevFileTest, Platform112HasNoParallelLogging) {
    struct Case {
        int platform;
        const char* logging;
        extLogMode_t expected;
    };
    const Case cases[] = {
        {112, "parallel", EXT_LOG_OFF},     {112, "nas", EXT_LOG_NAS},         {112, "off", EXT_LOG_OFF},
        {16, "parallel", EXT_LOG_PARALLEL}, {0, "parallel", EXT_LOG_PARALLEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.platform) + " " + c.logging);
        PlatformOverride probe(c.platform);
        write(modes("user", "user", c.logging));
        auto file = readBoth();
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->externalLoggingMode, c.expected);
    }
}

TEST_F(ExtMemDevFileTest, TheParsersLogEveryModeFromDebugLevelOne) {
    write(modes("TEMP", "auto", "x"));
    {
        DebugLevel debug(1);
        readBoth();
    }
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] protocol: "),
              (std::vector<std::string>{"[DEBUG] protocol: TEMP", "[DEBUG] protocol: auto", "[DEBUG] protocol: x"}));
    readBoth();
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG]").empty());
}

TEST_F(ExtMemDevFileTest, Dump) {
    write(modes("temp", "off", "parallel"), "qvzl:backupArchive=\"usb.tgz\"");
    auto file = readBoth();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file),
              "[INFO] =============== External device configuration ===============\n"
              "[INFO] backup archive: usb.tgz\n"
              "[INFO] Configuration update mode: temp\n"
              "[INFO] Firmware update mode: off\n"
              "[INFO] External logging mode: parallel\n"
              "[INFO] ==================== End of configuration ====================\n");
}

TEST(ExtLogMode, Printer) {
    EXPECT_EQ(printed(EXT_LOG_OFF), "off");
    EXPECT_EQ(printed(EXT_LOG_EXCLUSIVE), "exclusive");
    EXPECT_EQ(printed(EXT_LOG_PARALLEL), "parallel");
    EXPECT_EQ(printed(EXT_LOG_NAS), "nas");
    EXPECT_EQ(printed(static_cast<extLogMode_t>(7)), "unknown value 7");
}

class NasFileTest : public ClassFileTest {
protected:
    void SetUp() override { use(NAS_CLASS); }

    // What print writes to the standard output and to its stream.
    std::pair<std::vector<std::string>, std::string> printOf(const NasConfigFile& file) {
        std::ostringstream stream;
        CaptureStdout out;
        file.print(stream);
        return {out.lines(), stream.str()};
    }
};

TEST_F(NasFileTest, DownloadStationAndTheDumpAsLogLines) {
    write("<mode>download_station</mode>", "qvzl:backupArchive=\"n.tgz\"");
    auto file = read<NasConfigFile>();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->mode, NasConfigFile::NAS_DOWNLOAD_STATION);
    auto [lines, stream] = printOf(*file);
    EXPECT_EQ(stream, "");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[INFO] NASCF::print() ==================== NAS configuration ===================",
                         "[INFO] NASCF::print() nasMode=download station",
                         "[INFO] NASCF::print() ==================== End of configuration ===================="}));
}

TEST_F(NasFileTest, ModeKeywordsCompareExactly) {
    write("<mode>Download_Station</mode>");
    auto file = read<NasConfigFile>();
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(file->mode, NasConfigFile::NAS_COLLECTOR);
    EXPECT_EQ(errors(), std::vector<std::string>{invalidLine()});
    EXPECT_EQ(printOf(*file).first[1], "[INFO] NASCF::print() nasMode=collector");
}

TEST_F(NasFileTest, TheKeywordParserLogsModesByTheirNames) {
    write("<mode>download_station</mode>");
    {
        DebugLevel debug(2);
        read<NasConfigFile>();
    }
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] StringMapParser"),
              std::vector<std::string>{
                  "[DEBUG] StringMapParser::parse() from XML: download_station, parsed: download station"});
}

TEST(NasMode, Printer) {
    EXPECT_EQ(printed(NasConfigFile::NAS_COLLECTOR), "collector");
    EXPECT_EQ(printed(NasConfigFile::NAS_DOWNLOAD_STATION), "download station");
    EXPECT_EQ(printed(static_cast<NasConfigFile::nasMode_t>(2)), "");
}
