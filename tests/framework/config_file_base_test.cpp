// Reading one configuration file through ConfigFileBase: locating it through the registry,
// validating, parsing through the table, the text lines, the backup archive, the answer to
// an invalid file and the dump frame. Missing and empty files (default copies from the fixed
// directory) are in config_file_base_private.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "platform/util/DES.h"
#include "support/HangGuard.h"
#include "support/OutputCapture.h"

namespace {
// Closing line of a read that ends invalid. The tests expect it last, after any line that gives
// the reason.
const std::string kInvalidLine =
    "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults";
// Start of a line that reports a fault found by the reader. The message follows, then " in file "
// with the path and " at line: " with the number.
const std::string kErrorPrefix = "[ERROR] ConfigFileBase::error() parsing XML configuration: ";
// What fileLines holds after an invalid read, in place of the text of the file.
const std::vector<std::string> kInvalidList = {"Invalid configuration file, using defaults"};

// Registers the test class and points both overrides at one temporary directory. Each test has to
// write Test.xml before it constructs a TestConfigFile, or the read goes looking for a default
// copy in the fixed directory.
class ConfigFileBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        addTestClass(config);
        config.setOverrides();
        // Done ahead of the captures in the tests, so that output of this call cannot get into a
        // compared log.
        ConfigFileAdmin::getInstance();
    }
    // The debug level is static and outlives the test. Resetting it here also covers a test that a
    // failed ASSERT leaves before its own reset.
    void TearDown() override { ConfigFileBase::debug = 0; }

    void writeInstance(const std::string& body, const std::string& attributes = "") {
        config.writeFile("Test.xml", testInstance(body, attributes));
    }

    TempConfig config;
};

// Lines of a file as the base keeps them: carriage returns stripped, empty lines skipped.
std::vector<std::string> keptLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string line : splitLines(text)) {
        // Stripping has to come before the check for emptiness: a line holding just a carriage
        // return becomes empty here and is then dropped. At most one carriage return is removed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}
}  // namespace

TEST_F(ConfigFileBaseTest, ValidFileFillsFieldsBackupArchiveAndTextLines) {
    // The body packs several rules into one file: "  42 pieces" reads as 42, as leading blanks and
    // trailing text are passed over, the two channel lists are merged, and the fields of an Item
    // come in either order.
    writeInstance(R"(
  <name>Logger front</name>
  <active>1</active>
  <count>  42 pieces</count>
  <channels>1 2</channels>
  <channels>2 3</channels>
  <canId>2047</canId>
  <Item><label>first</label><value>10</value></Item>
  <Item><value>20</value><label>second</label></Item>
)",
                  "qvzl:backupArchive=\"backup-2024-05-01.tgz\"");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();

    EXPECT_TRUE(file.valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(file.name, "Logger front");
    EXPECT_TRUE(file.active);
    EXPECT_EQ(file.count, 42);
    // The lists "1 2" and "2 3" add up to {1, 2, 3}: a second element extends the set, and the
    // duplicate 2 is absorbed.
    EXPECT_EQ(file.channels, (std::set<unsigned char>{1, 2, 3}));
    EXPECT_EQ(file.canId, 2047u);
    // The start tag of Item resets currentItem and its end tag appends it, so nothing from the
    // first record can leak into the second.
    ASSERT_EQ(file.items.size(), 2u);
    EXPECT_EQ(file.items[0].label, "first");
    EXPECT_EQ(file.items[0].value, 10u);
    EXPECT_EQ(file.items[1].label, "second");
    EXPECT_EQ(file.items[1].value, 20u);
    EXPECT_EQ(file.backupArchive, "backup-2024-05-01.tgz");
    EXPECT_EQ(file.xmlFilePath, config.path("Test.xml"));
    // A valid read does not go through setDefaults(); the fields start from their initialisers and
    // are overwritten by what the file holds.
    EXPECT_EQ(file.setDefaultsCalls, 0);
    EXPECT_EQ(*file.fileLines, keptLines(config.readFile("Test.xml")));
}

TEST_F(ConfigFileBaseTest, TextLinesKeepEveryLineWithoutCarriageReturnsOrEmptyLines) {
    // Every line is kept, the last one without a line end and long ones included.
    std::string exact(1023, 'a');
    std::string longer(3000, 'b');
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<TestConfiguration xmlns=\"urn:quorvel:configuration\">\r\n"
        "\r\n"
        "  <name>" +
        exact +
        "</name>\r\n"
        "\n"
        "  <!-- " +
        longer +
        " -->\n"
        "  <active>true</active>\n"
        "</TestConfiguration>";
    // Written directly, not through testInstance(), so that the mixed line ends and the missing
    // last one reach the disk exactly as given.
    config.writeFile("Test.xml", text);
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    // Eight lines go in and six come out: the two empty ones, one of them ended by a carriage
    // return and line feed, are dropped. Indentation and the XML comment stay, since the lines are
    // taken from the text and not from the parsed elements.
    std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<TestConfiguration xmlns=\"urn:quorvel:configuration\">",
        "  <name>" + exact + "</name>",
        "  <!-- " + longer + " -->",
        "  <active>true</active>",
        "</TestConfiguration>",
    };
    EXPECT_EQ(*file.fileLines, expected);
}

// A valid read adds its lines to the list and does not clear it first, so two lines become four.
// Code that reads an object again has to allow for this.
TEST_F(ConfigFileBaseTest, ReadingTwiceAppendsTheLinesTwice) {
    writeInstance("<name>x</name>");
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    std::vector<std::string> once = *file.fileLines;
    ASSERT_EQ(once.size(), 2u);
    file.read();
    EXPECT_TRUE(file.valid);
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(*file.fileLines, twice);
}

TEST_F(ConfigFileBaseTest, InvalidReadReplacesTheListAClientHolds) {
    writeInstance("<name>x</name>");
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    // Copies the shared pointer, so the test holds the same vector as the object, as a client
    // would. The next line copies the contents for the later comparison.
    std::shared_ptr<std::vector<std::string>> held = file.fileLines;
    std::vector<std::string> before = *held;

    // The schema's boolean type rejects "yes", which makes the second read invalid.
    writeInstance("<active>yes</active>");
    CaptureStdout out;
    file.read();
    out.text();
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(*file.fileLines, kInvalidList);
    // Compares the pointers: an invalid read installs a new vector and does not edit the old one.
    // Emptying it in place would change the lines under a client that is still using them.
    EXPECT_NE(file.fileLines, held);
    EXPECT_EQ(*held, before);
}

// Every kind of invalid file ends the same way: setDefaults(), the one-line text list and
// the error line naming the instance file, whatever was parsed before the fault.
TEST_F(ConfigFileBaseTest, InvalidFilesFallBackToDefaults) {
    // Valid elements that give these fields values other than their defaults, such as a count of 3
    // against 7. When they precede the fault, finding the defaults afterwards shows that the
    // parsed values were taken back.
    const std::string values =
        "<name>parsed</name><active>true</active><count>3</count><channels>4</channels>"
        "<Item><label>l</label></Item>";
    struct Case {
        const char* what;
        std::string text;
        bool readerError;  // reported through error(), before the invalid-file line
    };
    // The numbers lie just past a limit: 536870912 is one above the largest 29-bit CAN id, 65536
    // one above an unsigned short, and 4294967296 one above 32 bits. The test schema declares
    // count as a plain string, so its bad texts pass validation and are left to the integer
    // parser.
    const Case cases[] = {
        {"malformed XML", testInstance(values + "<name>unclosed"), true},
        {"not XML at all", "this is not a configuration file\n", true},
        {"element the schema lacks", testInstance(values + "<bogus/>"), true},
        {"wrong root element", TempConfig::instance("OtherConfiguration", values), true},
        {"root in another namespace", "<TestConfiguration xmlns=\"urn:other\"><name>x</name></TestConfiguration>\n",
         true},
        {"common boolean type rejects the text", testInstance(values + "<active>yes</active>"), true},
        {"common CAN id type rejects the text", testInstance(values + "<canId>536870912</canId>"), true},
        {"integer parser rejects letters", testInstance(values + "<count>abc</count>"), false},
        {"integer parser rejects a text of blanks", testInstance(values + "<count> </count>"), false},
        {"integer parser rejects a value above the range", testInstance(values + "<count>65536</count>"), false},
        {"list token that is not a number", testInstance(values + "<channels>1 x2</channels>"), true},
        {"list token beyond 32 bits", testInstance(values + "<channels>4294967296</channels>"), true},
        {"start-tag handler aborts the parse", testInstance(values + "<abort/>"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config.writeFile("Test.xml", c.text);
        CaptureStdout out;
        // A new object for each case, so that neither fields nor the count of setDefaults() calls
        // carry over from the case before.
        TestConfigFile file;
        std::vector<std::string> log = out.lines();

        EXPECT_FALSE(file.valid);
        EXPECT_EQ(file.setDefaultsCalls, 1);
        EXPECT_EQ(file.name, TestConfigFile::DEF_NAME);
        EXPECT_FALSE(file.active);
        EXPECT_EQ(file.count, TestConfigFile::DEF_COUNT);
        EXPECT_TRUE(file.channels.empty());
        EXPECT_TRUE(file.items.empty());
        EXPECT_EQ(*file.fileLines, kInvalidList);
        EXPECT_EQ(file.xmlFilePath, config.path("Test.xml"));
        // back() on an empty vector is undefined, so the test stops here when nothing was logged.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), kInvalidLine);
        if (c.readerError) {
            // A fault found by the reader needs at least two lines, its own and the closing one.
            // The number is not fixed further, as the reader may report more than one error.
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log[0].compare(0, kErrorPrefix.size(), kErrorPrefix), 0) << log[0];
            EXPECT_NE(log[0].find(" in file "), std::string::npos) << log[0];
            EXPECT_NE(log[0].find(" at line: "), std::string::npos) << log[0];
        } else {
            // The integer parser rejects without a line of its own.
            EXPECT_EQ(log.size(), 1u) << log.front();
        }
    }
}

TEST_F(ConfigFileBaseTest, RejectedTextDoesNotStopTheParse) {
    // The parse goes on after a rejected text, so a later schema error is still reported.
    writeInstance("\n<count>abc</count>\n<active>yes</active>\n");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].compare(0, kErrorPrefix.size(), kErrorPrefix), 0) << log[0];
    EXPECT_NE(log[0].find(" at line: 4"), std::string::npos) << log[0];
    EXPECT_EQ(log[1], kInvalidLine);
}

TEST_F(ConfigFileBaseTest, HandlerAbortIsReportedLikeASchemaError) {
    writeInstance("\n  <name>x</name>\n  <abort/>\n");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0],
              kErrorPrefix + "aborted by the start-tag handler in file " + config.path("Test.xml") + " at line: 4");
    EXPECT_EQ(log[1], kInvalidLine);
}

TEST_F(ConfigFileBaseTest, SchemaDocumentsComeOnlyFromTheSchemaDirectories) {
    writeInstance("<name>x</name>");
    // The registry still names Test.xsd, but the file is gone. That gives three lines: the failed
    // lookup, the parse error that results from it and the closing line.
    config.removeFile("Test.xsd");
    {
        CaptureStdout out;
        TestConfigFile file;
        std::vector<std::string> log = out.lines();
        EXPECT_FALSE(file.valid);
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::resolveEntity() cannot find schema document \"" +
                              config.path("Test.xsd") + "\"");
        EXPECT_EQ(log[1].compare(0, kErrorPrefix.size(), kErrorPrefix), 0) << log[1];
        EXPECT_EQ(log[2], kInvalidLine);
    }
    // A class schema may not include a schema from elsewhere.
    const std::string outside = std::string(QVTEST_SAMPLE_DIR) + "/Globals.xsd";
    std::string schema = testSchema();
    // 13 is the length of "Globals.xsd" with its two quotes. If the schema did not contain that
    // text, find() would return npos and replace() would throw, so the test cannot go on with an
    // unchanged schema.
    schema.replace(schema.find("\"Globals.xsd\""), 13, "\"" + outside + "\"");
    config.writeFile("Test.xsd", schema);
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    ASSERT_FALSE(log.empty());
    // The file named here is a common schema of the expected name; it is refused because of where
    // it lies.
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::resolveEntity() refused external resource \"" + outside + "\"");
    EXPECT_EQ(log.back(), kInvalidLine);
}

TEST_F(ConfigFileBaseTest, UnknownElementIsWarnedAndItsTextDropped) {
    // The schema allows this element but the parser table has no entry for it. Such a gap between
    // the two gives a warning and leaves the file valid, unlike an element that the schema lacks.
    writeInstance("<unknown>dropped</unknown><name>kept</name>");
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "kept");
    EXPECT_EQ(
        log,
        std::vector<std::string>{
            "[WARNING] ConfigFileBase::startElement() parsing XML configuration: read unknown element \"unknown\""});
}

TEST_F(ConfigFileBaseTest, ElementNamesCompareWithoutRegardToCase) {
    // The schema declares both spellings and the table holds only "name", so the value can arrive
    // only through a match that ignores case.
    writeInstance("<Name>upper</Name>");
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "upper");
    // The current element keeps the spelling of the file, not that of the table, and still names
    // the last element started once the read is over.
    EXPECT_EQ(file.current(), "Name");  // the name as read
}

TEST_F(ConfigFileBaseTest, StringElementCollectsItsRunsAndStartsAfreshEachTime) {
    // A CDATA section makes the reader deliver the text in several runs.
    writeInstance("<name>first <![CDATA[and more]]> text</name>");
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    EXPECT_EQ(file.name, "first and more text");

    // The second element has to replace the first and not extend it: the result is "two", not
    // "onetwo". The value of the previous read must not survive either.
    writeInstance("<name>one</name><name>two</name>");
    file.read();
    ASSERT_TRUE(file.valid);
    EXPECT_EQ(file.name, "two");
}

TEST_F(ConfigFileBaseTest, AnElementsTextInSeveralRunsIsParsedOnceWhole) {
    // Character references, entities and CDATA sections make the reader deliver an element's
    // text in several runs; every parser sees the whole text once, and a record's fields are
    // complete when its end tag commits it.
    ASSERT_TRUE(DES::setKey("testkey1"));
    writeInstance(
        "<count>1&#48;0</count><canId>2&#48;<![CDATA[4]]>7</canId><channels>1&#50; 3</channels>"
        "<password>24DC9C97159B5C4&#49;</password><Item><label>a&amp;b</label><value>4&#50;</value></Item>");
    TestConfigFile file;
    // The key can be dropped as soon as the object exists, since the field already holds the
    // decrypted text. Clearing it before the checks keeps a failed ASSERT from leaving it set for
    // later tests.
    DES::clearKey();
    EXPECT_TRUE(file.valid);
    // The text arrives as "1", "0" and "0". Parsing each run by itself would leave 0, the value of
    // the last one; the joined text gives 100.
    EXPECT_EQ(file.count, 100);
    EXPECT_EQ(file.canId, 2047u);
    // The runs join to "12 3". Treated one by one they would give 1, 2 and 3 instead of 12 and 3.
    EXPECT_EQ(file.channels, (std::set<unsigned char>{12, 3}));
    EXPECT_EQ(file.password, "secret");
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_EQ(file.items[0].label, "a&b");
    EXPECT_EQ(file.items[0].value, 42u);
}

namespace {
// Puts another version of its instance file in place when the parse reaches the root's
// end tag, as a writer replacing the file during a read would.
class ReplacedDuringReadFile : public TestConfigFile {
public:
    // The base is told not to read. During its constructor a virtual call would not reach the
    // endElement() below, and the two members here would not be initialised yet.
    ReplacedDuringReadFile(const TempConfig& config, const std::string& replacement)
        : TestConfigFile(true, false), config(config), replacement(replacement) {
        // By now the object is a ReplacedDuringReadFile with its members set, so the parser's
        // callbacks arrive at the override.
        readConfigFile();
    }
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override {
        TestConfigFile::endElement(uri, localName, qName);
        if (nameIs(localName, TAG_ROOT)) {
            // The new text goes to a second name and is then renamed over Test.xml. rename()
            // replaces the name in one step, so a reader sees either the old file or the new one,
            // not a half-written mix.
            config.writeFile("Test.xml.new", replacement);
            ::rename(config.path("Test.xml.new").c_str(), config.path("Test.xml").c_str());
        }
    }

private:
    // A reference, so the TempConfig has to outlive this object. The replacement text is held as a
    // copy.
    const TempConfig& config;
    std::string replacement;
};
}  // namespace

// The swap happens when the values are already parsed. If the text lines came from opening the
// path again, they would show the second version next to the values of the first.
TEST_F(ConfigFileBaseTest, ValuesAndTextLinesComeFromTheSameVersionOfTheFile) {
    const std::string first = testInstance("\n  <name>first version</name>\n");
    const std::string second = testInstance("\n  <name>second version</name>\n  <count>2</count>\n");
    config.writeFile("Test.xml", first);
    ReplacedDuringReadFile file(config, second);
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "first version");
    EXPECT_EQ(*file.fileLines, keptLines(first));
    // Confirms that the swap really took place; without it the checks above would pass for an
    // unchanged file.
    EXPECT_EQ(config.readFile("Test.xml"), second);
}

TEST_F(ConfigFileBaseTest, ALoggedValueCannotForgeALogLine) {
    // A line end (and a carriage return written as a reference) inside a value read at debug
    // level 1 stays inside its own log line.
    writeInstance("<unknown>u\n[ERROR] ConfigFileBase::readConfigFile() forged&#13;</unknown>");
    // The text of an element without a table entry is logged from level 1 on, which is what brings
    // the forged text into the log.
    ConfigFileBase::debug = 1;
    CaptureStdout out;
    { TestConfigFile file; }
    std::vector<std::string> log = out.lines();
    ConfigFileBase::debug = 0;
    EXPECT_TRUE(linesStartingWith(log, "[ERROR]").empty()) << linesStartingWith(log, "[ERROR]").front();
    // The line feed and the carriage return appear as the two-character forms \n and \r. The
    // reference is needed for the second, because an XML parser turns a carriage return written
    // literally into a line feed.
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] ConfigFileBase::characters()"),
              std::vector<std::string>{"[DEBUG] ConfigFileBase::characters() read unknown XML data: "
                                       "u\\n[ERROR] ConfigFileBase::readConfigFile() forged\\r"});
}

TEST_F(ConfigFileBaseTest, AFileAboveTheSizeLimitIsInvalidWithoutBeingRead) {
    // Blanks after the root element keep the document valid at any size.
    const std::string document = testInstance("<name>large</name>");
    const uint64_t limit = ConfigFileBase::MAX_FILE_SIZE;
    // Keeps the subtraction below from wrapping around, as both operands are unsigned.
    ASSERT_LT(document.size(), limit);
    // Fills the file up to exactly the limit, which still has to be accepted. The second half of
    // the test adds one blank more, so the two reads pin the boundary to the byte.
    config.writeFile("Test.xml", document + std::string(limit - document.size(), ' '));
    {
        TestConfigFile file;
        EXPECT_TRUE(file.valid);
        EXPECT_EQ(file.name, "large");
    }
    config.writeFile("Test.xml", document + std::string(limit - document.size() + 1, ' '));
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(file.name, TestConfigFile::DEF_NAME);
    // The reason names the limit, and the line number is 0 because the fault is found before any
    // line is parsed. There is no other line between this one and the closing line.
    EXPECT_EQ(log,
              (std::vector<std::string>{kErrorPrefix + "cannot read the file: larger than " + std::to_string(limit) +
                                            " bytes in file " + config.path("Test.xml") + " at line: 0",
                                        kInvalidLine}));
}

TEST_F(ConfigFileBaseTest, ASchemaThatIsNotARegularFileIsRefusedWithoutWaiting) {
    writeInstance("<name>x</name>");
    config.removeFile("Test.xsd");
    // A FIFO without a writer makes a plain open for reading wait. The read has to notice the file
    // type and return, and the guard below covers the case that it does not.
    ASSERT_EQ(::mkfifo(config.path("Test.xsd").c_str(), 0644), 0);
    HangGuard guard;
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    ASSERT_FALSE(log.empty());
    // The wording differs from that for a missing schema: "cannot read" with a reason, not "cannot
    // find".
    EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::resolveEntity() cannot read schema document \"" +
                          config.path("Test.xsd") + "\": not a regular file (FIFO)");
    EXPECT_EQ(log.back(), kInvalidLine);
}

TEST_F(ConfigFileBaseTest, BackupArchiveIsReadOnlyUnderThePrefixQvzl) {
    // Binds a second prefix to the same namespace. For XML both prefixes name the same attribute,
    // so the schema accepts it, but the archive is looked up by the literal prefix and stays
    // empty.
    writeInstance("<name>x</name>", "xmlns:other=\"urn:quorvel:configuration\" other:backupArchive=\"a.tgz\"");
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.backupArchive, "");
}

TEST_F(ConfigFileBaseTest, BackupArchiveNeedsTheRootInTheTable) {
    writeInstance("<name>x</name>", "qvzl:backupArchive=\"a.tgz\"");
    CaptureStdout out;
    // Without its table entry the root counts as an unknown element: it gets the warning, and its
    // backupArchive attribute is not read. The file itself remains valid, so a class that forgets
    // the entry loses the archive name with only this warning to show for it.
    TestConfigFile file(/*registerRoot=*/false);
    std::vector<std::string> log = out.lines();
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.backupArchive, "");
    EXPECT_EQ(log, std::vector<std::string>{"[WARNING] ConfigFileBase::startElement() parsing XML configuration: "
                                            "read unknown element \"TestConfiguration\""});
}

TEST_F(ConfigFileBaseTest, DebugLinesByLevel) {
    writeInstance("<name>n</name><unknown>u</unknown>", "qvzl:backupArchive=\"b.tgz\"");
    const ConfigFileInfo* info = ConfigFileAdmin::getInstance().getFileInfo(TestConfigFile::CLASS);
    ASSERT_NE(info, nullptr);
    std::ostringstream dump;
    // The record's own output operator provides the expected text, so the test does not repeat the
    // format. It has to stay on one line, because it is compared as part of a single log line.
    dump << *info;
    const std::string warning =
        "[WARNING] ConfigFileBase::startElement() parsing XML configuration: read unknown element \"unknown\"";

    std::vector<std::string> level[4];
    // The object is created and destroyed inside the capture, so the line about terminating Xerces
    // from the destructor is part of every list from level 1 up.
    for (unsigned debug = 0; debug <= 3; ++debug) {
        ConfigFileBase::debug = debug;
        CaptureStdout out;
        { TestConfigFile file; }
        level[debug] = out.lines();
    }
    ConfigFileBase::debug = 0;

    // Warnings do not depend on the debug level; at level 0 this one is all that is logged.
    EXPECT_EQ(level[0], std::vector<std::string>{warning});
    // Level 1 adds the course of the read: setup, record, file name, error count and teardown. It
    // also shows the text of unknown elements.
    EXPECT_EQ(level[1], (std::vector<std::string>{
                            "[DEBUG] ConfigFileBase::ConfigFileBase() Xerces successfully initialized: GPS",
                            "[DEBUG] ConfigFileBase::readConfigFile() " + dump.str(),
                            "[DEBUG] ConfigFileBase::readConfigFile() parsing XML file Test.xml",
                            warning,
                            "[DEBUG] ConfigFileBase::characters() read unknown XML data: u",
                            "[DEBUG] ConfigFileBase::readConfigFile() parse error count: 0",
                            "[DEBUG] ConfigFileBase::~ConfigFileBase() Xerces successfully terminated",
                        }));
    // Level 2 adds two lines, the locator and the backup archive. Both come before the warning,
    // since they belong to the start of the document and to the root element.
    EXPECT_EQ(level[2], (std::vector<std::string>{
                            "[DEBUG] ConfigFileBase::ConfigFileBase() Xerces successfully initialized: GPS",
                            "[DEBUG] ConfigFileBase::readConfigFile() " + dump.str(),
                            "[DEBUG] ConfigFileBase::readConfigFile() parsing XML file Test.xml",
                            "[DEBUG] ConfigFileBase::setDocumentLocator() locator set",
                            "[DEBUG] ConfigFileBase::readBackupArchive() backup archive: b.tgz",
                            warning,
                            "[DEBUG] ConfigFileBase::characters() read unknown XML data: u",
                            "[DEBUG] ConfigFileBase::readConfigFile() parse error count: 0",
                            "[DEBUG] ConfigFileBase::~ConfigFileBase() Xerces successfully terminated",
                        }));
    // Level 3 adds a line for each start tag and each element text. The line for a start tag comes
    // before anything that its handling logs, such as the archive or the warning.
    EXPECT_EQ(level[3], (std::vector<std::string>{
                            "[DEBUG] ConfigFileBase::ConfigFileBase() Xerces successfully initialized: GPS",
                            "[DEBUG] ConfigFileBase::readConfigFile() " + dump.str(),
                            "[DEBUG] ConfigFileBase::readConfigFile() parsing XML file Test.xml",
                            "[DEBUG] ConfigFileBase::setDocumentLocator() locator set",
                            "[DEBUG] ConfigFileBase::startElement() start XML element: TestConfiguration",
                            "[DEBUG] ConfigFileBase::readBackupArchive() backup archive: b.tgz",
                            "[DEBUG] ConfigFileBase::startElement() start XML element: name",
                            "[DEBUG] ConfigFileBase::characters() parsing chars: n",
                            "[DEBUG] ConfigFileBase::startElement() start XML element: unknown",
                            warning,
                            "[DEBUG] ConfigFileBase::characters() parsing chars: u",
                            "[DEBUG] ConfigFileBase::characters() read unknown XML data: u",
                            "[DEBUG] ConfigFileBase::readConfigFile() parse error count: 0",
                            "[DEBUG] ConfigFileBase::~ConfigFileBase() Xerces successfully terminated",
                        }));
}

TEST_F(ConfigFileBaseTest, StoredPasswordIsDecryptedAndNeverLogged) {
    // Single-DES ECB of "secret" padded with zero bytes, under the key "testkey1".
    const std::string stored = "24DC9C97159B5C41";
    ASSERT_TRUE(DES::setKey("testkey1"));
    // Covers both kinds of secret: password goes through a parser that decrypts it, while
    // passwordHash has no parser and is only marked as secret in the table.
    writeInstance("<password>" + stored + "</password><passwordHash>5e884898da28</passwordHash>");
    // Level 3 logs element texts, which makes it the level where a secret would show.
    ConfigFileBase::debug = 3;
    CaptureStdout out;
    TestConfigFile file;
    std::string log = out.text();
    ConfigFileBase::debug = 0;
    DES::clearKey();

    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.password, "secret");
    // Three things must be missing from the whole log: the stored form, the decrypted password and
    // the hash.
    EXPECT_EQ(log.find(stored), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
    EXPECT_EQ(log.find("5e884898da28"), std::string::npos);
    std::vector<std::string> lines = splitLines(log);
    // The lines about decrypting are still written, with a placeholder instead of the value, so
    // the log shows that the step ran.
    EXPECT_EQ(linesStartingWith(lines, "[DEBUG] password "),
              (std::vector<std::string>{"[DEBUG] password string encrypted: \"<hidden>\"",
                                        "[DEBUG] password int    encrypted: \"<hidden>\""}));
    // One line for each of the two elements. The hash is hidden here too, although no parser
    // handles it.
    EXPECT_EQ(linesStartingWith(lines, "[DEBUG] ConfigFileBase::characters() parsing chars: "),
              (std::vector<std::string>{"[DEBUG] ConfigFileBase::characters() parsing chars: <hidden>",
                                        "[DEBUG] ConfigFileBase::characters() parsing chars: <hidden>"}));
}

TEST_F(ConfigFileBaseTest, ObjectWithoutReaderReadsAsAnInvalidFile) {
    writeInstance("<name>x</name>");
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    // Takes the reader away after a good read, so the failure below can only come from its
    // absence.
    file.dropReader();
    CaptureStdout out;
    file.read();
    std::vector<std::string> log = out.lines();
    EXPECT_FALSE(file.valid);
    EXPECT_EQ(file.setDefaultsCalls, 1);
    EXPECT_EQ(*file.fileLines, kInvalidList);
    // No error() line comes first, as there is no parser to report one. The outcome is otherwise
    // that of an invalid file, defaults included.
    EXPECT_EQ(log, std::vector<std::string>{kInvalidLine});
}

TEST_F(ConfigFileBaseTest, SchemaLocationTakesEverySchemaFromTheOverride) {
    writeInstance("<name>x</name>");
    TestConfigFile file;
    ASSERT_TRUE(file.valid);
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    // All three pairs name the override directory, the common schemas as well as the class schema.
    EXPECT_EQ(file.schemaLocation(), ns + " " + config.path("Test.xsd") + " " + ns + " " + config.path("Globals.xsd") +
                                         " " + ns + " " + config.path("CANTypes.xsd"));
}

// Registers the test class with a schema directory of its own (holding a schema that
// rejects the instance) and an instance directory of its own.
class RecordDirectoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        recordSchemas.copySample("Globals.xsd");
        recordSchemas.copySample("CANTypes.xsd");
        // An empty sequence allows no child elements, so an instance with a name element is
        // invalid under this schema. Whether a read is valid therefore tells which schema was
        // used.
        recordSchemas.writeFile("Test.xsd", TempConfig::classSchema(TestConfigFile::TAG_ROOT, "<xs:sequence/>"));
        addTestClass(config, recordInstances.dir(), recordSchemas.dir());
        // The two instances differ in their name value, which shows the directory that was read.
        // No override is set here; each test decides that for itself.
        recordInstances.writeFile("Test.xml", testInstance("<name>from the record's directory</name>"));
        config.writeFile("Test.xml", testInstance("<name>from the override</name>"));
    }
    TempConfig config;
    TempConfig recordSchemas{false};
    TempConfig recordInstances{false};
};

TEST_F(RecordDirectoriesTest, OverridesWinOverTheRecordsDirectories) {
    config.setOverrides();
    TestConfigFile file;
    EXPECT_TRUE(file.valid);  // the override's schema, not the record's one that rejects it
    EXPECT_EQ(file.name, "from the override");
    EXPECT_EQ(file.xmlFilePath, config.path("Test.xml"));
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    EXPECT_EQ(file.schemaLocation(), ns + " " + config.path("Test.xsd") + " " + ns + " " + config.path("Globals.xsd") +
                                         " " + ns + " " + config.path("CANTypes.xsd"));
}

TEST_F(RecordDirectoriesTest, WithoutOverridesTheRecordsDirectoriesServeAndCommonSchemasComeFromTheDefault) {
    // The registry reads the index through the override; the file itself is read without.
    config.setOverrides();
    // Looks the record up while the override still leads to the index files. The overrides may be
    // cleared only after this.
    ASSERT_NE(ConfigFileAdmin::getInstance().getFileInfo(TestConfigFile::CLASS), nullptr);
    ConfigFileBase::setXsdDirectory("");
    ConfigFileBase::setXmlDirectory("");
    // Replaces the rejecting schema in the record's directory with the full one, so that the
    // instance can pass there.
    recordSchemas.writeFile("Test.xsd", testSchema());
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "from the record's directory");
    EXPECT_EQ(file.xmlFilePath, recordInstances.path("Test.xml"));
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    // Just the class schema follows the record's directory. The common schemas are named in the
    // default directory, even though copies of them lie next to the class schema.
    EXPECT_EQ(file.schemaLocation(), ns + " " + recordSchemas.path("Test.xsd") + " " + ns +
                                         " /opt/quorvel/etc/Globals.xsd " + ns + " /opt/quorvel/etc/CANTypes.xsd");
}

namespace {
// Writes the common schemas, Test.xsd and the index files registering the test class into
// the subdirectory sub of parent.
void writeSchemaDirectory(const TempConfig& parent, const std::string& sub) {
    // The names are appended to sub without a separator, so sub has to end in a slash.
    for (const char* name : {"Configuration.xsd", "Globals.xsd", "CANTypes.xsd"}) {
        parent.writeFile(sub + name, TempConfig::readSample(name));
    }
    parent.writeFile(sub + "Test.xsd", testSchema());
    // The record has no directory entries of its own, which leaves the overrides to decide where
    // the schema and the instance are.
    parent.writeFile(sub + "DeviceConfiguration.xml",
                     "<Configuration xmlns=\"urn:quorvel:configuration\"><ConfigurationFile><schema>Test.xsd</schema>"
                     "<instance>Test.xml</instance><configurationClass>GPS</configurationClass></ConfigurationFile>"
                     "</Configuration>\n");
    parent.writeFile(sub + "FirmwareConfiguration.xml", "<Configuration xmlns=\"urn:quorvel:configuration\"/>\n");
}

// Reads the test class through overrides naming the subdirectories schemaSub and
// instanceSub of a new directory; the schema override is kept as escapedSchemaSub, and every
// schema location names it so.
void expectReadThrough(const std::string& schemaSub, const std::string& instanceSub,
                       const std::string& escapedSchemaSub) {
    TempConfig parent(false);
    writeSchemaDirectory(parent, schemaSub + "/");
    parent.writeFile(instanceSub + "/Test.xml", testInstance("<name>read</name>"));
    // Passes the plain directory names without a final slash. The escaping and the slash expected
    // below are added by the setters.
    parent.setOverrides(parent.path(schemaSub), parent.path(instanceSub));

    const std::string escaped = parent.path(escapedSchemaSub + "/");
    EXPECT_EQ(ConfigFileBase::alternativeXSDDirectory, escaped);
    // The instance directory is used as a file path and gets only the slash. Escaping it would
    // name a different directory.
    EXPECT_EQ(ConfigFileBase::alternativeXMLDirectory, parent.path(instanceSub + "/"));
    // The index files lie in the same directory as the schemas, so the registry too has to cope
    // with the escaped form.
    EXPECT_TRUE(ConfigFileAdmin::getInstance().isValid());
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "read");
    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    EXPECT_EQ(file.schemaLocation(), ns + " " + escaped + "Test.xsd " + ns + " " + escaped + "Globals.xsd " + ns + " " +
                                         escaped + "CANTypes.xsd");
}
}  // namespace

// A schema location is a list separated by blanks, so an unescaped blank in a directory would
// split one entry into two.
TEST(ConfigFileBaseOverrides, BlankInTheSchemaDirectoryReadsThroughItsEscapedForm) {
    expectReadThrough("schema dir", "instance dir", "schema%20dir");
}

// The percent sign turns into %25 and the blank into %20, so "schema%41 dir" is kept as
// "schema%2541%20dir". The instance directory "instances%41" stays as it is.
TEST(ConfigFileBaseOverrides, PercentSignsInTheSchemaDirectoryAreKeptThroughTheLocation) {
    // "%41" decodes to "A": the location must name the directory itself.
    expectReadThrough("schema%41 dir", "instances%41", "schema%2541%20dir");
}

TEST(ConfigFileBaseOverrides, RelativeDirectoriesAreTakenFromTheWorkingDirectoryWhenSet) {
    TempConfig parent(false);
    writeSchemaDirectory(parent, "etc/");
    parent.writeFile("etc/Test.xml", testInstance("<name>through relative directories</name>"));
    // Called this way, getcwd() allocates the buffer itself, so the test has to free it at the
    // end.
    char* saved = ::getcwd(nullptr, 0);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(::chdir(parent.dir().c_str()), 0);
    // The working directory is now the parent, so "etc" is resolved against it at this point and
    // stored as an absolute path.
    parent.setOverrides("etc", "etc");
    // A later change of the working directory moves nothing.
    ASSERT_EQ(::chdir("/"), 0);

    EXPECT_EQ(ConfigFileBase::alternativeXSDDirectory, parent.path("etc/"));
    EXPECT_EQ(ConfigFileBase::alternativeXMLDirectory, parent.path("etc/"));
    EXPECT_TRUE(ConfigFileAdmin::getInstance().isValid());
    {
        CaptureStdout out;
        TestConfigFile file;
        std::vector<std::string> log = out.lines();
        EXPECT_TRUE(file.valid);
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(file.name, "through relative directories");
        EXPECT_EQ(file.xmlFilePath, parent.path("etc/Test.xml"));
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    EXPECT_EQ(::chdir(saved), 0);
    std::free(saved);
}

TEST(ConfigFileBaseOverrides, SettersStoreTheirTexts) {
    ConfigFileBase::setXsdDirectory("/data/my schemas");
    // The blank is escaped and the missing slash added. The next call shows that a slash already
    // there is not doubled.
    EXPECT_EQ(ConfigFileBase::alternativeXSDDirectory, "/data/my%20schemas/");
    ConfigFileBase::setXsdDirectory("/data/schemas/");
    EXPECT_EQ(ConfigFileBase::alternativeXSDDirectory, "/data/schemas/");
    // An empty text clears the override and does not turn into "/", which would name the root
    // directory.
    ConfigFileBase::setXsdDirectory("");
    EXPECT_EQ(ConfigFileBase::alternativeXSDDirectory, "");

    // The same rules without the escaping: the blank stays in the instance directory.
    ConfigFileBase::setXmlDirectory("/data/my instances");
    EXPECT_EQ(ConfigFileBase::alternativeXMLDirectory, "/data/my instances/");
    ConfigFileBase::setXmlDirectory("");
    EXPECT_EQ(ConfigFileBase::alternativeXMLDirectory, "");
}

TEST(ConfigFileBaseNoRecord, ClassWithoutRecordStaysAsConstructed) {
    TempConfig config;
    // The index is valid but has a record for another class only, so the lookup for GPS finds
    // nothing.
    config.addRecord(TempConfig::Device, {"ANALOG", "Analog.xsd", "Analog.xml"});
    config.writeIndexFiles();
    config.setOverrides();
    CaptureStdout out;
    TestConfigFile file;
    std::vector<std::string> log = out.lines();
    EXPECT_EQ(log, std::vector<std::string>{"[ERROR] ConfigFileBase::readConfigFile() cannot read XML file for GPS, "
                                            "no meta data (i.e. XML file path) available"});
    EXPECT_FALSE(file.valid);
    // Unlike an invalid file, a missing record leaves the object untouched: no setDefaults(), no
    // text lines, no path. The name below is the initial value of the field.
    EXPECT_EQ(file.setDefaultsCalls, 0);
    EXPECT_TRUE(file.fileLines->empty());
    EXPECT_EQ(file.xmlFilePath, "");
    EXPECT_EQ(file.name, TestConfigFile::DEF_NAME);
}

TEST(ConfigFileBaseClasses, GetConfigClassLooksNamesUpExactly) {
    EXPECT_EQ(ConfigFileBase::getConfigClass("ANALOG"), CC_ANALOG);
    // The lookup respects case and does not trim, so "analog" and "ANALOG " both give CC_NONE, as
    // the empty name does.
    EXPECT_EQ(ConfigFileBase::getConfigClass("analog"), CC_NONE);
    EXPECT_EQ(ConfigFileBase::getConfigClass(""), CC_NONE);
    EXPECT_EQ(ConfigFileBase::getConfigClass("ANALOG "), CC_NONE);
    // The name of a class may hold characters that an identifier cannot, here the hyphen, so names
    // and enumerators do not match letter for letter.
    EXPECT_EQ(ConfigFileBase::getConfigClass("ETHERNET_100BASE-T1"), CC_ETHERNET_100BASE_T1);
}

TEST(ConfigFileBaseDump, FrameInTheUsualAndThePlainForm) {
    // Constructed without a read, so the dump needs neither a file nor a registry and shows the
    // initial values.
    TestConfigFile file(true, false);
    file.backupArchive = "backup-1.tgz";
    std::ostringstream usual;
    file.print(usual);
    // The header writes the backup archive line right after the title, ahead of the fields of the
    // class.
    EXPECT_EQ(usual.str(),
              "[INFO] ==================== Test configuration ===================\n"
              "[INFO] backup archive: backup-1.tgz\n"
              "[INFO] name=default-name\n"
              "[INFO] ==================== End of configuration ====================\n");
    // The general and notification dumps carry no "[INFO] " prefix.
    file.dumpForm = ConfigFileBase::DumpForm::Plain;
    std::ostringstream plain;
    file.print(plain);
    // Besides the missing prefix the archive line changes its form, from "backup archive: " to the
    // key and value "backupArchive=".
    EXPECT_EQ(plain.str(),
              "==================== Test configuration ===================\n"
              "backupArchive=backup-1.tgz\n"
              "name=default-name\n"
              "==================== End of configuration ====================\n");
}
