// Reading never leaves the machine or the schema directories, and no input lets an
// exception out of a constructor: external entities, external DTDs, foreign schema hints
// and entity bombs end as invalid files with nothing fetched, quickly; garbage of every
// kind ends as an invalid file.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "support/LoopbackListener.h"
#include "support/OutputCapture.h"

namespace {
// The list is compared as a whole, so a further line in fileLines fails a check just as a missing
// one does.
const std::vector<std::string> kInvalidList = {"Invalid configuration file, using defaults"};

class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The class and the overrides are set up before getInstance(), which reports on index
        // files while it runs, as the last test of this group shows.
        addTestClass(config);
        config.setOverrides();
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
    }

    // Reads text as the test class's file and checks that it ends invalid with defaults.
    void expectInvalid(const std::string& what, const std::string& text) {
        // The same checks run for many texts, so the trace is what tells which case failed.
        SCOPED_TRACE(what);
        config.writeFile("Test.xml", text);
        CaptureStderr err;
        CaptureStdout out;
        // The clock covers the constructor alone, because that is where the file is read; writing
        // the file and collecting the output stay outside.
        auto start = std::chrono::steady_clock::now();
        // Declared outside the try block so that the object is still there for the checks that
        // follow it.
        std::unique_ptr<TestConfigFile> file;
        try {
            file.reset(new TestConfigFile);
        } catch (...) {
            out.text();
            ADD_FAILURE() << "an exception left the constructor";
            return;
        }
        auto elapsed = std::chrono::steady_clock::now() - start;
        std::vector<std::string> log = out.lines();
        err.text();
        // The limit turns an entity expansion or a wait for a network answer into a failure, even
        // if the file ends invalid afterwards.
        EXPECT_LT(elapsed, std::chrono::milliseconds(500));
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(file->setDefaultsCalls, 1);
        // Several texts carry a well-formed name element, so this also shows that no value read
        // before the rejection remains.
        EXPECT_EQ(file->name, TestConfigFile::DEF_NAME);
        EXPECT_EQ(*file->fileLines, kInvalidList);
        // A fatal check, because back() on an empty vector is undefined.
        ASSERT_FALSE(log.empty());
        // Only the last line is fixed; lines before it may differ from case to case.
        EXPECT_EQ(log.back(),
                  "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"Test.xml\", using defaults");
    }

    TempConfig config;
};

// The doctype stands between the XML declaration and the root element, where XML requires it. The
// body goes in unescaped, so that references such as &x; stay references.
std::string withDoctype(const std::string& doctype, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype + "\n<TestConfiguration xmlns=\"" +
           std::string(ConfigFileInfo::QV_XML_NAMESPACE) + "\">" + body + "</TestConfiguration>\n";
}
}  // namespace

TEST_F(HostileInputTest, ExternalResourcesAreNeverFetched) {
    // One listener serves all cases, and its count is checked once at the end, so a single
    // connection from any of them fails the test.
    LoopbackListener server;
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // The listener cannot notice a local read. Here the default name checked by expectInvalid()
    // shows that the content of the file did not become the name.
    expectInvalid(
        "external entity from a local file",
        withDoctype("<!DOCTYPE TestConfiguration [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>", "<name>&x;</name>"));
    expectInvalid("external entity from a server",
                  withDoctype("<!DOCTYPE TestConfiguration [<!ENTITY x SYSTEM \"" + server.url("/entity") + "\">]>",
                              "<name>&x;</name>"));
    // The reference %p; stands inside the DOCTYPE itself, so a parser that resolves it would fetch
    // before it reaches the root element.
    expectInvalid("external parameter entity", withDoctype("<!DOCTYPE TestConfiguration [<!ENTITY % p SYSTEM \"" +
                                                               server.url("/p.dtd") + "\"> %p;]>",
                                                           "<name>x</name>"));
    expectInvalid("external DTD", withDoctype("<!DOCTYPE TestConfiguration SYSTEM \"" + server.url("/evil.dtd") + "\">",
                                              "<name>x</name>"));
    expectInvalid(
        "foreign schema location on a server",
        testInstance("<name>x</name>", xsi + " xsi:schemaLocation=\"urn:evil " + server.url("/evil.xsd") + "\""));
    expectInvalid(
        "schema location without namespace on a server",
        testInstance("<name>x</name>", xsi + " xsi:noNamespaceSchemaLocation=\"" + server.url("/n.xsd") + "\""));
    // A local path opens no connection either, so only the invalid result counts here.
    expectInvalid("foreign schema location outside the schema directory",
                  testInstance("<name>x</name>", xsi + " xsi:schemaLocation=\"urn:evil " +
                                                     std::string(QVTEST_SAMPLE_DIR) + "/Globals.xsd\""));
    expectInvalid("XInclude of a server resource",
                  testInstance("<name>x</name><xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"" +
                               server.url("/inc.xml") + "\"/>"));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(HostileInputTest, EntityBombEndsAtOnce) {
    // Each of a1 to a9 refers ten times to the entity before it: a1 is 10 copies of "lol", a2 is
    // 100, and a9 is 10^9 copies or 3 * 10^9 characters, from a text of well under one kilobyte.
    std::string doctype = "<!DOCTYPE TestConfiguration [\n<!ENTITY a0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        doctype += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) doctype += "&a" + std::to_string(i - 1) + ";";
        doctype += "\">\n";
    }
    doctype += "]>";
    expectInvalid("billion laughs", withDoctype(doctype, "<name>&a9;</name>"));
    // One short entity is refused as well, so the rejection does not depend on the size of the
    // expansion.
    expectInvalid("internal entity",
                  withDoctype("<!DOCTYPE TestConfiguration [<!ENTITY e \"v\">]>", "<name>&e;</name>"));
}

TEST_F(HostileInputTest, ForeignSchemaHintForTheConfigurationNamespaceIsIgnored) {
    // The namespace's grammar is loaded from the schema directory already; the hint fetches
    // nothing and the file stays what its content makes it.
    LoopbackListener server;
    // Unlike the urn:evil cases, the hint names the namespace of the document itself, and the file
    // has to stay valid with its own name "x".
    config.writeFile("Test.xml", testInstance("<name>x</name>",
                                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                              "xsi:schemaLocation=\"" +
                                                  std::string(ConfigFileInfo::QV_XML_NAMESPACE) + " " +
                                                  server.url("/evil.xsd") + "\""));
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name, "x");
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(HostileInputTest, NoGarbageLetsAnExceptionOutOrCrashes) {
    std::string binary;
    // The factor 7919 is odd, so any 256 consecutive bytes hold every byte value once, NUL
    // included. The sequence starts with 13 and 252 and is the same in each run.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + 13) & 0xFF);
    std::string nested = "<Item>";
    // With the tag before the loop, 20001 elements are opened and none is closed, which strains a
    // parser that recurses per level.
    for (int i = 0; i < 20000; ++i) nested += "<Item>";
    // The text with the NUL byte is given its length, 6 + 3 + 7 = 16, because a string built from
    // the bare literal would end at the NUL.
    const std::string cases[][2] = {
        {"nothing but the XML declaration", "<?xml version=\"1.0\"?>\n"},
        {"binary bytes", binary},
        {"NUL bytes inside the document", testInstance(std::string("<name>a\0b</name>", 16))},
        {"invalid UTF-8", testInstance("<name>\xff\xfe\xc3</name>")},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"X-NO-SUCH-CODE\"?><TestConfiguration/>"},
        {"character reference to NUL", testInstance("<name>&#0;</name>")},
        {"character reference to a surrogate", testInstance("<name>&#xD800;</name>")},
        {"undefined entity", testInstance("<name>&undefined;</name>")},
        {"deep nesting", testInstance(nested)},
        {"truncated document", testInstance("<name>abc</name>").substr(0, 80)},
        {"number beyond 64 bits", testInstance("<Item><value>99999999999999999999999</value></Item>")},
        {"list number beyond 32 bits", testInstance("<channels>1 2 99999999999</channels>")},
        {"second root element", testInstance("<name>a</name>") + "<TestConfiguration/>\n"},
        {"processing instruction before the declaration", "<?pi x?><?xml version=\"1.0\"?><TestConfiguration/>"},
    };
    for (const auto& c : cases) expectInvalid(c[0], c[1]);
}

TEST_F(HostileInputTest, LargeValidInputStaysValid) {
    // The counterpart to the rejections: 1 << 20 is 1048576 characters, and a guard against large
    // input must not refuse or shorten them.
    std::string big(1 << 20, 'x');
    config.writeFile("Test.xml", testInstance("<name>" + big + "</name>"));
    TestConfigFile file;
    EXPECT_TRUE(file.valid);
    EXPECT_EQ(file.name.size(), big.size());
}

TEST_F(HostileInputTest, InstancePathNamingADirectoryIsInvalid) {
    ASSERT_EQ(::mkdir(config.path("Test.xml").c_str(), 0755), 0);
    CaptureStdout out;
    std::unique_ptr<TestConfigFile> file;
    // This check does not stop the test when it fails, so the pointer is tested before it is used.
    EXPECT_NO_THROW(file.reset(new TestConfigFile));
    out.text();
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->valid);
    EXPECT_EQ(*file->fileLines, kInvalidList);
}

// Does without the fixture, whose SetUp() would call getInstance() before the broken index file is
// in place.
TEST(HostileIndexFile, DoctypeInAnIndexFileMakesItInvalidAndFetchesNothing) {
    LoopbackListener server;
    TempConfig config;
    config.writeIndexFiles();
    config.writeFile("DeviceConfiguration.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE Configuration SYSTEM \"" +
                                                    server.url("/evil.dtd") + "\">\n<Configuration xmlns=\"" +
                                                    ConfigFileInfo::QV_XML_NAMESPACE + "\"/>\n");
    config.setOverrides();
    CaptureStderr err;
    CaptureStdout out;
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    out.text();
    std::vector<std::string> errors = err.lines();
    EXPECT_EQ(admin.fileLines->front(), "Invalid device configuration file, using defaults.");
    // The whole of stderr must be this one line, which carries the full path, while the message
    // for a class's own file goes to stdout with the bare name.
    EXPECT_EQ(errors, std::vector<std::string>{"[ERROR] invalid configuration file \"" +
                                               config.path("DeviceConfiguration.xml") + "\""});
    EXPECT_EQ(server.connections(), 0);
}
