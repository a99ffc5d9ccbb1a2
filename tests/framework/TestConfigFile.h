#pragma once
// A small configuration class for the framework tests: one field per kind of parser, a
// record element assembled in the start and end handlers, an element whose start tag aborts
// the parse, a secret element that is accepted and dropped, and access to what the base keeps.

#include <set>
#include <string>
#include <vector>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "framework/ConfigFileBase.h"
#include "support/TempConfig.h"

class TestConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ROOT = "TestConfiguration";
    static constexpr configClass_t CLASS = CC_GPS;  // display name "GPS"
    static constexpr const char* DEF_NAME = "default-name";
    static constexpr unsigned short DEF_COUNT = 7;

    struct Item {
        std::string label;
        unsigned int value = 0;
    };

    std::string name = DEF_NAME;
    bool active = false;
    unsigned short count = DEF_COUNT;
    std::set<unsigned char> channels;
    unsigned int canId = 0;
    std::string password;
    std::vector<Item> items;
    Item currentItem;
    int setDefaultsCalls = 0;
    DumpForm dumpForm = DumpForm::Info;

    // registerRoot: the root element is the first table entry (as every class does);
    // read: readConfigFile() at the end of the constructor.
    explicit TestConfigFile(bool registerRoot = true, bool read = true) : ConfigFileBase(CLASS, TAG_ROOT, nullptr) {
        if (registerRoot) addParsers({{TAG_ROOT, nullptr}});
        addParsers({
            {"name", new StringParser(&name)},
            {"active", new BoolParser(&active)},
            {"count", new IntParser<unsigned short>(&count)},
            {"channels", new ChannelIDListParser(&channels)},
            {"canId", new IntParser<unsigned int>(&canId)},
            {"password", new PasswordParser(&password)},
            {"Item", nullptr},
            {"label", new StringParser(&currentItem.label)},
            {"value", new IntParser<unsigned int>(&currentItem.value)},
            {"abort", nullptr},
            {"passwordHash", nullptr},
        });
        markSecret("passwordHash");
        if (read) readConfigFile();
    }

    void setDefaults() override {
        ++setDefaultsCalls;
        name = DEF_NAME;
        active = false;
        count = DEF_COUNT;
        channels.clear();
        canId = 0;
        password.clear();
        items.clear();
        currentItem = Item();
    }

    void print(std::ostream& out) const override {
        printHeader(out, "==================== Test configuration ===================", dumpForm);
        out << (dumpForm == DumpForm::Info ? "[INFO] " : "") << "name=" << name << std::endl;
        printFooter(out, dumpForm);
    }

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override {
        ConfigFileBase::startElement(uri, localName, qName, attributes);
        if (nameIs(localName, "Item")) currentItem = Item();
        if (nameIs(localName, "abort")) throwParseException("aborted by the start-tag handler");
    }

    void endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) override {
        if (nameIs(localName, "Item")) items.push_back(currentItem);
    }

    // The external schema location of the last read.
    std::string schemaLocation() const {
        if (!xmlReader) return std::string();
        auto* value =
            static_cast<const XMLCh*>(xmlReader->getProperty(xercesc::XMLUni::fgXercesSchemaExternalSchemaLocation));
        return xmlToUtf8(value);
    }

    void read() { readConfigFile(); }
    const std::string& current() const { return currentElement; }
    const ParserMap& table() const { return parserMap; }
    bool hasReader() const { return xmlReader != nullptr; }
    // As if the reader could not be created.
    void dropReader() {
        delete xmlReader;
        xmlReader = nullptr;
    }
};

// The schema of TestConfigFile: its elements in any order, plus "Name" (the same name in
// other case) and "unknown" (not in the table).
inline std::string testSchema() {
    return TempConfig::classSchema(TestConfigFile::TAG_ROOT, TempConfig::anyOf(R"(
        <xs:element name="name" type="xs:string"/>
        <xs:element name="Name" type="xs:string"/>
        <xs:element name="active" type="qvzl:booleanType"/>
        <xs:element name="count" type="xs:string"/>
        <xs:element name="channels" type="qvzl:channelListType"/>
        <xs:element name="canId" type="qvzl:canIdType"/>
        <xs:element name="password" type="xs:string"/>
        <xs:element name="passwordHash" type="xs:string"/>
        <xs:element name="abort" type="xs:string"/>
        <xs:element name="unknown" type="xs:string"/>
        <xs:element name="Item">
          <xs:complexType>
            <xs:choice minOccurs="0" maxOccurs="unbounded">
              <xs:element name="label" type="xs:string"/>
              <xs:element name="value" type="xs:string"/>
            </xs:choice>
          </xs:complexType>
        </xs:element>)"));
}

// Writes Test.xsd, the device record of the test class ("GPS", instance Test.xml) and an
// empty firmware index.
inline void addTestClass(TempConfig& config, const std::string& instanceDirectory = "",
                         const std::string& schemaDirectory = "") {
    config.writeFile("Test.xsd", testSchema());
    TempConfig::Record record;
    record.configurationClass = "GPS";
    record.schema = "Test.xsd";
    record.instance = "Test.xml";
    record.instanceDirectory = instanceDirectory;
    record.schemaDirectory = schemaDirectory;
    config.addRecord(TempConfig::Device, record);
    config.writeIndexFiles();
}

// An instance of the test class.
inline std::string testInstance(const std::string& body, const std::string& attributes = "") {
    return TempConfig::instance(TestConfigFile::TAG_ROOT, body, attributes);
}
