/*
 * Builds the registry that tells which file belongs to a configuration class. The constructor
 * installs the element parsers, then reads the device index and after it the firmware index.
 * During a parse the parsers fill currentFileInfo, currentDevicePath and currentComponent, and
 * endElement stores the finished values, with readingDeviceFile choosing the map for a file
 * record. Lookups search the device map before the firmware map.
 */
#include "framework/ConfigFileAdmin.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "platform/util/LogUtil.h"

namespace {
constexpr configClass_t kServiceClass = CC_SERVICE;
}

// The static object is constructed on the first call, and that call includes reading both index
// files. Code run by the constructor must not call getInstance() again. The base class's
// readConfigFile() without arguments does so, which is why the indexes are read through
// readConfigFile(bool).
ConfigFileAdmin& ConfigFileAdmin::getInstance() {
    static ConfigFileAdmin admin;
    return admin;
}

ConfigFileAdmin::ConfigFileAdmin() : ConfigFileBase(CC_NONE, nullptr, nullptr) {
    // A null parser marks an element that is known but whose text is ignored; a name absent from
    // the table is logged as unknown. The other parsers keep the addresses of these members, so
    // the members must be reused in place for each record.
    addParsers({
        {"Configuration", nullptr},
        {"ConfigurationFile", nullptr},
        {"namespace", new StringParser(&currentFileInfo.nameSpace)},
        {"schema", new StringParser(&currentFileInfo.schema)},
        {"instance", new StringParser(&currentFileInfo.instance)},
        {"schemaDirectory", new StringParser(&currentFileInfo.schemaDirectory)},
        {"instanceDirectory", new StringParser(&currentFileInfo.instanceDirectory)},
        {"configurationClass", new ConfigClassParser(&currentFileInfo.configClass)},
        {"devicePath", new StringParser(&currentDevicePath)},
        {"traceDirectory", new StringParser(&currentFileInfo.traceDirectory)},
        {"FirmwareComponents", nullptr},
        {"component", new StringParser(&currentComponent)},
        {"XSDVersion", new StringParser(&xsdVersion)},
    });
    readConfigFile(true);
    readConfigFile(false);

    // The service file is registered from the fixed instance directory only.
    std::string servicePath = std::string(ConfigFileInfo::DEF_XML_DIR) + "Service.xml";
    struct stat64 st {};
    // Only the firmware map is checked, and a record read from the index wins over this built-in
    // one.
    if (::stat64(servicePath.c_str(), &st) == 0 && firmwareFileInfos.count(kServiceClass) == 0) {
        ConfigFileInfo service;
        service.nameSpace = ConfigFileInfo::QV_XML_NAMESPACE;
        service.schema = "Service.xsd";
        service.instance = "Service.xml";
        service.schemaDirectory = ConfigFileInfo::DEF_XSD_DIR;
        service.instanceDirectory = ConfigFileInfo::DEF_XML_DIR;
        service.configClass = kServiceClass;
        firmwareFileInfos.emplace(kServiceClass, service);
    }
}

bool ConfigFileAdmin::configFileExists(const char* path) const {
    struct stat64 st {};
    if (path && ::stat64(path, &st) == 0) return true;
    // errno is saved before the first log line, because writing output may change it.
    int err = errno;
    LogLine::plain(LogLevel::Error) << "configuration: Cannot open the required configuration file "
                                    << (path ? path : "");
    LogLine::plain(LogLevel::Error) << "configuration: " << std::strerror(err);
    return false;
}

void ConfigFileAdmin::readConfigFile(bool device) {
    std::map<configClass_t, ConfigFileInfo>& infos = device ? deviceFileInfos : firmwareFileInfos;
    try {
        readIndexFile(device);
    } catch (...) {
        // Only memory can run out here; the index then counts as invalid.
        valid = false;
        infos.clear();
    }
}

void ConfigFileAdmin::readIndexFile(bool device) {
    // endElement has no argument that names the index being read, so this flag must be set before
    // the parse starts.
    readingDeviceFile = device;
    // A parse that broke off inside a record may have left values behind, which would otherwise
    // leak into the first record of this file.
    currentFileInfo.reset();
    // The directory as given (blanks kept): the "%20" form serves schema locations only.
    std::string dir = schemaDirectoryPath();
    std::string path = dir + (device ? DEF_DEVICE_CONFIG_FILE : DEF_FIRMWARE_CONFIG_FILE);
    // A missing index returns here without changing valid and without adding an "Invalid ..." line
    // to fileLines.
    if (!configFileExists(path.c_str())) return;

    std::string schemaDir =
        alternativeXSDDirectory.empty() ? std::string(ConfigFileInfo::DEF_XSD_DIR) : alternativeXSDDirectory;
    // The location is a blank-separated pair of namespace and schema file, so the directory must
    // be in its encoded form: "/my dir/" is held as "/my%20dir/" and stays one item.
    std::string location = std::string(ConfigFileInfo::QV_XML_NAMESPACE) + " " + schemaDir + "Configuration.xsd";
    if (debug != 0) {
        LogLine(LogLevel::Debug, "CFA", "readConfigFile") << "parsing XML file " << path;
    }
    clearSchemaDirectories();
    allowSchemaDirectory(dir);
    if (!xmlReader) {
        valid = false;
    } else {
        // With false for assureFile, a missing or empty index is not replaced by a default copy,
        // unlike the files of the configuration classes. parseFile sets valid to true at its
        // start, so an invalid device index does not carry over into the firmware read.
        parseFile(path, location, "CFA", false, [](const std::string& message) {
            LogLine::plain(LogLevel::Error) << "XML parsing failed: " << message;
        });
    }
    if (valid) return;
    // An invalid index (or a parse ended by an exception) keeps nothing of that file.
    std::map<configClass_t, ConfigFileInfo>& infos = device ? deviceFileInfos : firmwareFileInfos;
    infos.clear();
    fileLines->push_back(device ? "Invalid device configuration file, using defaults."
                                : "Invalid firmware configuration file, using defaults.");
    LogLine::plain(LogLevel::Error) << "invalid configuration file \"" << path << "\"";
}

// The result decides about the whole index: on false, flushText() clears valid, and readIndexFile
// then empties the map being filled. One unknown class name therefore drops the records of all
// classes in that file.
bool ConfigFileAdmin::ConfigClassParser::parse(const XMLCh* text) {
    std::string name = xmlToUtf8(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of a UTF-8 sequence can give where char is signed.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    *target = getConfigClass(name.c_str());
    if (debug != 0) {
        LogLine(LogLevel::Debug, "CFA", "parse") << "classname=" << name << ", parseTarget=" << *target;
    }
    if (*target == CC_NONE) {
        LogLine(LogLevel::Error, "CFA", "parse") << "read unknown configuration class " << name;
        return false;
    }
    return true;
}

// The forwarder hands over pending text before it calls this handler, so the element's value has
// already been parsed into its member here.
void ConfigFileAdmin::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (nameIs(localName, "ConfigurationFile")) {
        if (debug != 0) {
            LogLine(LogLevel::Debug, "CFA", "endElement") << "parsedFileInfo " << currentFileInfo;
        }
        if (currentFileInfo.nameSpace.empty()) currentFileInfo.nameSpace = ConfigFileInfo::QV_XML_NAMESPACE;
        std::map<configClass_t, ConfigFileInfo>& infos = readingDeviceFile ? deviceFileInfos : firmwareFileInfos;
        // emplace keeps an existing entry, so when a class is listed twice in one index the first
        // record stays. The reset after it gives the next record an empty start.
        infos.emplace(currentFileInfo.configClass, currentFileInfo);
        currentFileInfo.reset();
    } else if (nameIs(localName, "devicePath")) {
        // An element without text runs no parser, so it appends an empty path. Clearing the member
        // afterwards keeps this path from being stored a second time for such an element.
        currentFileInfo.devicePaths.push_back(currentDevicePath);
        currentDevicePath.clear();
    } else if (nameIs(localName, "component")) {
        fwComponentNames.push_back(currentComponent);
        currentComponent.clear();
    }
}

// A class found in both maps gets its device record. The pointer refers into the map and stays
// valid while that entry exists; reading an index again can clear the map. Null means that neither
// index registers the class.
const ConfigFileInfo* ConfigFileAdmin::getFileInfo(configClass_t cls) const {
    auto it = deviceFileInfos.find(cls);
    if (it != deviceFileInfos.end()) return &it->second;
    it = firmwareFileInfos.find(cls);
    if (it != firmwareFileInfos.end()) return &it->second;
    return nullptr;
}

bool ConfigFileAdmin::isAvailable(configClass_t cls) const {
    return deviceFileInfos.count(cls) != 0 || firmwareFileInfos.count(cls) != 0;
}

// Returns copies, device records first, each map in class order. A class registered in both maps
// appears twice when both flags are set.
std::vector<ConfigFileInfo> ConfigFileAdmin::getAllFileInfos(bool device, bool firmware) {
    std::vector<ConfigFileInfo> infos;
    if (device) {
        for (const auto& entry : deviceFileInfos) infos.push_back(entry.second);
    }
    if (firmware) {
        for (const auto& entry : firmwareFileInfos) infos.push_back(entry.second);
    }
    return infos;
}

void ConfigFileAdmin::getFWComponentNames(std::vector<std::string>& names) const {
    names = fwComponentNames;
}

void ConfigFileAdmin::print(std::ostream& out) const {
    printBanner(out, "==================== Configuration meta data ==================");
    out << "[INFO] XSD version: " << xsdVersion << std::endl;
    out << "[INFO]" << std::endl;
    out << "[INFO] -------------------- Device Configuration ---------------------" << std::endl;
    if (deviceFileInfos.empty()) out << "[INFO] no device configuration files" << std::endl;
    for (const auto& entry : deviceFileInfos) out << entry.second << std::endl;
    out << "[INFO]" << std::endl;
    out << "[INFO] -------------------- Firmware Configuration -------------------" << std::endl;
    if (firmwareFileInfos.empty()) out << "[INFO] no firmware configuration files" << std::endl;
    for (const auto& entry : firmwareFileInfos) out << entry.second << std::endl;
    out << "[INFO]" << std::endl;
    // This heading ends without a line break, since the first name or the "no firmware components"
    // line begins with one.
    out << "[INFO] -------------------- Firmware Components ---------------------";
    if (fwComponentNames.empty()) {
        out << std::endl << "[INFO] no firmware components";
    }
    for (size_t i = 0; i < fwComponentNames.size(); ++i) {
        // A new line starts before every tenth name: 23 names give lines of 10, 10 and 3.
        if (i % 10 == 0) out << std::endl << "[INFO]";
        out << ' ' << fwComponentNames[i];
    }
    out << std::endl;
    printFooter(out);
}
