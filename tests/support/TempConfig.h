#pragma once
// A temporary configuration for tests: a fresh directory holding schemas, index files and
// instance files, which the library's directory overrides can point at.
//
//   TempConfig config;                                   // copies the sample's common schemas
//   config.writeClassSchema("Analog.xsd", "AnalogConfiguration", TempConfig::anyOf(
//       "<xs:element name=\"name\" type=\"xs:string\"/>"));
//   config.writeFile("Analog.xml", TempConfig::instance("AnalogConfiguration", "<name>a</name>"));
//   config.addRecord(TempConfig::Device, {"ANALOG", "Analog.xsd", "Analog.xml"});
//   config.setOverrides();                               // before the first getInstance()
//   AnalogConfigFile file;                               // reads config.path("Analog.xml")
//
// The registry is built once per process, on the first ConfigFileAdmin::getInstance(), from
// the index files in the schema directory override. So: write the index files and call
// setOverrides() before anything builds the registry, and give every index-file scenario a
// test of its own (ctest runs each test in a process of its own). setOverrides() fails the
// test when it is called a second time in one process.
//
// The destructor removes the directory with everything in it and clears the overrides that
// setOverrides() set.

#include <string>
#include <vector>

class TempConfig {
public:
    // Which index file a record goes to.
    enum Index { Device, Firmware };

    // One "ConfigurationFile" record. Empty optional fields are left out of the file;
    // writeNamespace writes an empty "namespace" element when nameSpace is empty.
    struct Record {
        Record() = default;
        Record(const std::string& cls, const std::string& schemaName, const std::string& instanceName)
            : configurationClass(cls), schema(schemaName), instance(instanceName) {}
        std::string configurationClass;
        std::string schema;
        std::string instance;
        std::string nameSpace;
        std::string schemaDirectory;
        std::string instanceDirectory;
        std::vector<std::string> devicePaths;
        std::string traceDirectory;
        bool writeNamespace = false;
    };

    // copyCommonSchemas: copy Configuration.xsd, Globals.xsd and CANTypes.xsd from the
    // sample configuration (etc/) into the directory.
    explicit TempConfig(bool copyCommonSchemas = true);
    ~TempConfig();
    TempConfig(const TempConfig&) = delete;
    TempConfig& operator=(const TempConfig&) = delete;

    // The directory, ending in '/'.
    const std::string& dir() const { return directory; }
    // dir() + name.
    std::string path(const std::string& name) const { return directory + name; }

    // Writes a file below dir() (creating subdirectories); the text is written as it is.
    void writeFile(const std::string& name, const std::string& text) const;
    std::string readFile(const std::string& name) const;
    bool exists(const std::string& name) const;
    void removeFile(const std::string& name) const;
    // Copies a file of the sample configuration (etc/) into dir().
    void copySample(const std::string& name) const;

    // Adds a record, a firmware component or the XSD version to an index file and writes
    // that file again (DeviceConfiguration.xml or FirmwareConfiguration.xml in dir()).
    void addRecord(Index index, const Record& record);
    void addComponent(const std::string& name);
    void setXsdVersion(Index index, const std::string& version);
    // Writes both index files from what was added so far (an index without records is an
    // empty "Configuration" element). Index files are otherwise written only once something
    // was added to them, so that a test can leave one out.
    void writeIndexFiles() const;

    // Points both directory overrides at dir() (or at the given directories).
    void setOverrides();
    void setOverrides(const std::string& schemaDirectory, const std::string& instanceDirectory);

    // A class schema in the configuration namespace that includes Globals.xsd and
    // CANTypes.xsd and declares the root element with the given content model (the inside
    // of its complex type) and the optional backup-archive attribute; declarations are
    // further top-level declarations.
    static std::string classSchema(const std::string& root, const std::string& content,
                                   const std::string& declarations = "");
    void writeClassSchema(const std::string& name, const std::string& root, const std::string& content,
                          const std::string& declarations = "") const;
    // Content model "any of these elements, in any order, any number of times".
    static std::string anyOf(const std::string& elements);

    // An instance document: the XML declaration, then the root element in the configuration
    // namespace with the prefix qvzl bound to it, the given attributes and body, and a line end.
    static std::string instance(const std::string& root, const std::string& body, const std::string& attributes = "");

    // Text of a file of the sample configuration.
    static std::string readSample(const std::string& name);
    // The names in a directory (without "." and ".."), sorted.
    static std::vector<std::string> entriesOf(const std::string& directory);

private:
    void writeIndex(Index index) const;

    std::string directory;
    std::vector<Record> records[2];
    std::vector<std::string> components;
    std::string xsdVersion[2];
    bool overridesSet = false;
};
