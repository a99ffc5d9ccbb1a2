// Compiled schemas are kept across reads, and validation stays what it was: for every way of
// reading (first read, cached read, after the schema file changed, after the schema
// directory override changed) a good file is valid, a file only the schema rejects is
// invalid, a file of another class is invalid, and a broken schema set stays invalid with
// its error lines. Two threads reading at once get the same results.

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "framework/TestConfigFile.h"
#include "support/OutputCapture.h"

namespace {
const std::string kErrorPrefix = "[ERROR] ConfigFileBase::error() parsing XML configuration: ";

// A second class in the same namespace with a schema of its own.
class OtherConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ROOT = "OtherConfiguration";
    explicit OtherConfigFile(configClass_t cls = CC_NAS) : ConfigFileBase(cls, TAG_ROOT, nullptr) {
        addParsers({{TAG_ROOT, nullptr}, {"name", new StringParser(&name)}});
        readConfigFile();
    }
    void setDefaults() override { name.clear(); }
    void print(std::ostream&) const override {}
    std::string name;
};

// The broken class: its schema refers to a type that no schema declares.
class BrokenConfigFile : public OtherConfigFile {
public:
    BrokenConfigFile() : OtherConfigFile(CC_NOTIFICATION) {}
};

std::string otherSchema() {
    return TempConfig::classSchema(OtherConfigFile::TAG_ROOT,
                                   TempConfig::anyOf("<xs:element name=\"name\" type=\"xs:string\"/>"));
}

std::string brokenSchema() {
    return TempConfig::classSchema(OtherConfigFile::TAG_ROOT,
                                   TempConfig::anyOf("<xs:element name=\"name\" type=\"qvzl:noSuchType\"/>"));
}

// The test class's schema: "name", "count" of the given type and perhaps "label".
std::string testClassSchema(const std::string& countType, bool label) {
    return TempConfig::classSchema(
        TestConfigFile::TAG_ROOT,
        TempConfig::anyOf("<xs:element name=\"name\" type=\"xs:string\"/><xs:element name=\"count\" type=\"" +
                          countType + "\"/>" + (label ? "<xs:element name=\"label\" type=\"xs:string\"/>" : "")));
}

// Schema A (count any text, no label) and B (count a byte, label), of the same length, so a
// rewrite within one tick of the file clock changes neither size nor modification time.
void schemasOfOneLength(std::string& a, std::string& b) {
    a = testClassSchema("xs:string", false);
    b = testClassSchema("xs:unsignedByte", true);
    size_t length = std::max(a.size(), b.size()) + 8;
    a += "<!--" + std::string(length - a.size() - 8, 'x') + "-->\n";
    b += "<!--" + std::string(length - b.size() - 8, 'x') + "-->\n";
}

// Rewrites a file in place and gives it back its modification time: as a change within one
// tick of the file clock leaves it.
void rewriteKeepingTimes(const std::string& path, const std::string& text) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
}

class SchemaCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        addTestClass(config);
        writeClasses(config);
        for (const char* cls : {"NAS", "NOTIFICATION"}) {
            TempConfig::Record record(cls, std::string(cls) + ".xsd", std::string(cls) + ".xml");
            config.addRecord(TempConfig::Device, record);
        }
        config.setOverrides();
        ConfigFileAdmin::getInstance();
    }

    // Test.xsd (schema A), the other classes' schemas and their instances.
    static void writeClasses(const TempConfig& dir) {
        std::string a, b;
        schemasOfOneLength(a, b);
        dir.writeFile("Test.xsd", a);
        dir.writeFile("NAS.xsd", otherSchema());
        dir.writeFile("NAS.xml", TempConfig::instance(OtherConfigFile::TAG_ROOT, "<name>other</name>"));
        dir.writeFile("NOTIFICATION.xsd", brokenSchema());
        dir.writeFile("NOTIFICATION.xml", TempConfig::instance(OtherConfigFile::TAG_ROOT, "<name>x</name>"));
    }

    TempConfig config;
};

struct Read {
    bool valid;
    std::vector<std::string> log;
};

template <class File>
Read readFile() {
    CaptureStdout out;
    File file;
    return {file.valid, out.lines()};
}
}  // namespace

TEST_F(SchemaCacheTest, EveryWayOfReadingValidatesAsBefore) {
    std::string schemaA, schemaB;
    schemasOfOneLength(schemaA, schemaB);
    const std::string countAnyText = testInstance("<name>a</name><count>300</count>");
    const std::string withLabel = testInstance("<name>a</name><label>x</label>");
    const std::string otherRoot = TempConfig::instance(OtherConfigFile::TAG_ROOT, "<name>a</name>");
    TempConfig moved;
    struct Way {
        const char* what;
        std::function<void()> setUp;
        std::string good;      // valid under the schema of this way
        std::string rejected;  // rejected by that schema only: the class's parsers accept it
    };
    const Way ways[] = {
        {"first read", [] {}, countAnyText, withLabel},
        {"cached read", [] {}, countAnyText, withLabel},
        {"after the schema file changed", [&] { rewriteKeepingTimes(config.path("Test.xsd"), schemaB); }, withLabel,
         countAnyText},
        {"after the schema directory override changed",
         [&] {
             writeClasses(moved);
             ConfigFileBase::setXsdDirectory(moved.dir());
             ConfigFileBase::setXmlDirectory(moved.dir());
         },
         countAnyText, withLabel},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.setUp();
        const TempConfig& dir = ConfigFileBase::alternativeXMLDirectory == moved.dir() ? moved : config;
        // The other class's grammar is compiled and in use before the test class reads.
        Read other = readFile<OtherConfigFile>();
        EXPECT_TRUE(other.valid);

        dir.writeFile("Test.xml", way.good);
        {
            CaptureStdout out;
            TestConfigFile file;
            out.text();
            EXPECT_TRUE(file.valid);
            EXPECT_EQ(file.name, "a");
        }
        dir.writeFile("Test.xml", way.rejected);
        Read rejected = readFile<TestConfigFile>();
        EXPECT_FALSE(rejected.valid);
        EXPECT_FALSE(linesStartingWith(rejected.log, kErrorPrefix).empty());

        dir.writeFile("Test.xml", otherRoot);
        EXPECT_FALSE(readFile<TestConfigFile>().valid);
        dir.writeFile("NAS.xml", testInstance("<name>a</name>"));
        EXPECT_FALSE(readFile<OtherConfigFile>().valid);
        dir.writeFile("NAS.xml", TempConfig::instance(OtherConfigFile::TAG_ROOT, "<name>other</name>"));

        // Never cached: every read reports the schema's errors again, the same way.
        Read broken = readFile<BrokenConfigFile>();
        Read again = readFile<BrokenConfigFile>();
        EXPECT_FALSE(broken.valid);
        EXPECT_FALSE(again.valid);
        EXPECT_FALSE(linesStartingWith(broken.log, kErrorPrefix).empty());
        EXPECT_EQ(broken.log.back(),
                  "[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"NOTIFICATION.xml\", using "
                  "defaults");
        EXPECT_EQ(again.log, broken.log);
    }
    ConfigFileBase::setXsdDirectory(config.dir());
    ConfigFileBase::setXmlDirectory(config.dir());
}

TEST_F(SchemaCacheTest, RepairedSchemaTakesEffectAtTheNextRead) {
    EXPECT_FALSE(readFile<BrokenConfigFile>().valid);
    config.writeFile("NOTIFICATION.xsd", otherSchema());
    EXPECT_TRUE(readFile<BrokenConfigFile>().valid);
    config.writeFile("NOTIFICATION.xsd", brokenSchema());
    EXPECT_FALSE(readFile<BrokenConfigFile>().valid);
}

TEST_F(SchemaCacheTest, TwoThreadsReadingAtOnceGetTheResultsOfOne) {
    config.writeFile("Test.xml", testInstance("<name>a</name><count>300</count>"));
    auto readMany = [](std::vector<std::string>& failures) {
        for (int i = 0; i < 60; ++i) {
            TestConfigFile test;
            OtherConfigFile other;
            BrokenConfigFile broken;
            if (!test.valid || test.name != "a" || test.count != 300) failures.push_back("test class");
            if (!other.valid || other.name != "other") failures.push_back("other class");
            if (broken.valid) failures.push_back("broken class");
        }
    };
    std::vector<std::string> first, second;
    {
        CaptureStdout out;
        std::thread a(readMany, std::ref(first));
        std::thread b(readMany, std::ref(second));
        a.join();
        b.join();
        out.text();
    }
    EXPECT_EQ(first, std::vector<std::string>());
    EXPECT_EQ(second, std::vector<std::string>());
}
