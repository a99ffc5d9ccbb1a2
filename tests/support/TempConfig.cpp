/*
 * Builds a throwaway configuration directory, fills it with schemas, index files and instances,
 * and removes it again. The add and set methods change the lists in memory and then write the
 * whole index file anew through writeIndex(), so the file on disk matches what was added so far.
 * Every write goes through writeFile(), which makes missing subdirectories and throws on failure.
 * setOverrides() then points the library at the directory, and a flag shared by the whole process
 * reports a second call.
 */
#include "support/TempConfig.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/ConfigFileBase.h"

namespace {
// Callback for the nftw() walk in the destructor. The walk uses FTW_DEPTH, so a directory comes
// after its contents and is empty when remove() reaches it; FTW_PHYS keeps it from following
// symbolic links, so a link goes but its target stays.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    ::remove(path);
    // A nonzero value would end the walk, so an entry that cannot be removed does not keep the
    // rest from being tried.
    return 0;
}

// For element content only: quotes stay as they are, so the result does not suit an attribute
// value. Each input character is handled once, so an inserted ampersand is not escaped again.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Makes each directory above the last slash; the search starts at 1 to skip the leading one. For
// /tmp/q/sub/a.xml it tries /tmp, /tmp/q and /tmp/q/sub, and leaves a.xml to the caller. Results
// are ignored because most of these directories exist already; a real failure shows when
// writeFile() cannot open the file.
void makeParents(const std::string& path) {
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0755);
    }
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // For an empty file this sets the fail state of text, since nothing is inserted, but str()
    // still returns the empty string.
    text << in.rdbuf();
    return text.str();
}

// One registry per process: a second setOverrides() would point at files the registry
// never reads.
bool overridesSetInProcess = false;
}  // namespace

TempConfig::TempConfig(bool copyCommonSchemas) {
    // An empty TMPDIR counts as unset.
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qvtest.XXXXXX";
    // mkdtemp() replaces the XXXXXX in place, so it needs a writable buffer with a terminating
    // null.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        throw std::runtime_error(std::string("mkdtemp failed: ") + std::strerror(errno));
    }
    // The slash lets path() simply append a name. The directory must be set before copySample(),
    // which writes through path().
    directory = std::string(name.data()) + "/";
    if (copyCommonSchemas) {
        copySample("Configuration.xsd");
        copySample("Globals.xsd");
        copySample("CANTypes.xsd");
    }
}

TempConfig::~TempConfig() {
    // Only the object that set the overrides clears them, so another TempConfig that merely holds
    // files can go out of scope without disturbing them.
    if (overridesSet) {
        ConfigFileBase::setXsdDirectory("");
        ConfigFileBase::setXmlDirectory("");
    }
    ::nftw(directory.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void TempConfig::writeFile(const std::string& name, const std::string& text) const {
    std::string full = path(name);
    makeParents(full);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also leaves the stream in a fail state, so this one check covers opening and
    // writing.
    if (!out) throw std::runtime_error("cannot write " + full);
}

std::string TempConfig::readFile(const std::string& name) const {
    return readWhole(path(name));
}

// True for a directory as well as a file.
bool TempConfig::exists(const std::string& name) const {
    struct stat st {};
    return ::stat(path(name).c_str(), &st) == 0;
}

void TempConfig::removeFile(const std::string& name) const {
    ::unlink(path(name).c_str());
}

void TempConfig::copySample(const std::string& name) const {
    writeFile(name, readSample(name));
}

// A directory that cannot be opened gives an empty list, just like an empty one.
std::vector<std::string> TempConfig::entriesOf(const std::string& directory) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(directory.c_str())) {
        while (dirent* entry = ::readdir(d)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(d);
    }
    // readdir() promises no order; sorting lets tests compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string TempConfig::readSample(const std::string& name) {
    return readWhole(std::string(QVTEST_SAMPLE_DIR) + "/" + name);
}

// The enum value is the array subscript: Device is 0 and Firmware 1, matching the arrays of two.
// Equal records are kept, so a test can register the same class twice.
void TempConfig::addRecord(Index index, const Record& record) {
    records[index].push_back(record);
    writeIndex(index);
}

void TempConfig::addComponent(const std::string& name) {
    components.push_back(name);
    writeIndex(Firmware);
}

void TempConfig::setXsdVersion(Index index, const std::string& version) {
    xsdVersion[index] = version;
    writeIndex(index);
}

void TempConfig::writeIndexFiles() const {
    writeIndex(Device);
    writeIndex(Firmware);
}

void TempConfig::writeIndex(Index index) const {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<Configuration xmlns=\"" << ConfigFileInfo::QV_XML_NAMESPACE << "\">\n";
    if (!xsdVersion[index].empty()) xml << "  <XSDVersion>" << escape(xsdVersion[index]) << "</XSDVersion>\n";
    for (const Record& r : records[index]) {
        xml << "  <ConfigurationFile>\n";
        // An empty nameSpace gives no element by default and an empty element when writeNamespace
        // is set, so tests can tell a missing namespace from an empty one.
        if (!r.nameSpace.empty() || r.writeNamespace)
            xml << "    <namespace>" << escape(r.nameSpace) << "</namespace>\n";
        xml << "    <schema>" << escape(r.schema) << "</schema>\n";
        xml << "    <instance>" << escape(r.instance) << "</instance>\n";
        if (!r.schemaDirectory.empty())
            xml << "    <schemaDirectory>" << escape(r.schemaDirectory) << "</schemaDirectory>\n";
        if (!r.instanceDirectory.empty()) {
            xml << "    <instanceDirectory>" << escape(r.instanceDirectory) << "</instanceDirectory>\n";
        }
        xml << "    <configurationClass>" << escape(r.configurationClass) << "</configurationClass>\n";
        for (const std::string& p : r.devicePaths) xml << "    <devicePath>" << escape(p) << "</devicePath>\n";
        if (!r.traceDirectory.empty())
            xml << "    <traceDirectory>" << escape(r.traceDirectory) << "</traceDirectory>\n";
        xml << "  </ConfigurationFile>\n";
    }
    // Components belong to the firmware index alone, so the device index never gets this block.
    if (index == Firmware && !components.empty()) {
        xml << "  <FirmwareComponents>\n";
        for (const std::string& c : components) xml << "    <component>" << escape(c) << "</component>\n";
        xml << "  </FirmwareComponents>\n";
    }
    xml << "</Configuration>\n";
    writeFile(index == Device ? "DeviceConfiguration.xml" : "FirmwareConfiguration.xml", xml.str());
}

void TempConfig::setOverrides() {
    setOverrides(directory, directory);
}

void TempConfig::setOverrides(const std::string& schemaDirectory, const std::string& instanceDirectory) {
    if (overridesSetInProcess) {
        // ADD_FAILURE() marks the test as failed but does not leave the function, so the new
        // directories are still set below.
        ADD_FAILURE() << "directory overrides set twice in one process: the registry is built once per "
                         "process, so run each test in a process of its own (ctest does)";
    }
    // Nothing resets this flag, not even the destructor, so a second TempConfig in the same
    // process is reported too.
    overridesSetInProcess = true;
    overridesSet = true;
    ConfigFileBase::setXsdDirectory(schemaDirectory);
    ConfigFileBase::setXmlDirectory(instanceDirectory);
}

// The content and declarations go in unescaped and must be well-formed schema text using the xs
// prefix. The content comes before the attribute because a complex type requires that order. The
// includes are relative, so Globals.xsd and CANTypes.xsd must lie beside the written schema, where
// the constructor copies them by default.
std::string TempConfig::classSchema(const std::string& root, const std::string& content,
                                    const std::string& declarations) {
    std::ostringstream xsd;
    xsd << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:qvzl=\"" << ConfigFileInfo::QV_XML_NAMESPACE
        << "\"\n"
        << "           targetNamespace=\"" << ConfigFileInfo::QV_XML_NAMESPACE
        << "\" elementFormDefault=\"qualified\">\n"
        << "  <xs:include schemaLocation=\"Globals.xsd\"/>\n"
        << "  <xs:include schemaLocation=\"CANTypes.xsd\"/>\n"
        << "  <xs:element name=\"" << root << "\">\n"
        << "    <xs:complexType>\n"
        << content << "\n"
        << "      <xs:attribute ref=\"qvzl:backupArchive\" use=\"optional\"/>\n"
        << "    </xs:complexType>\n"
        << "  </xs:element>\n"
        << declarations << "\n"
        << "</xs:schema>\n";
    return xsd.str();
}

void TempConfig::writeClassSchema(const std::string& name, const std::string& root, const std::string& content,
                                  const std::string& declarations) const {
    writeFile(name, classSchema(root, content, declarations));
}

// Each repetition of the choice picks one element, which gives free order and count; the minimum
// of 0 also allows an empty root.
std::string TempConfig::anyOf(const std::string& elements) {
    return "      <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n" + elements + "\n      </xs:choice>";
}

// The body and attributes are inserted as they are, so a test can also write invalid content. A
// default namespace does not apply to attributes, so one from the configuration namespace needs
// the prefix, as in qvzl:backupArchive.
std::string TempConfig::instance(const std::string& root, const std::string& body, const std::string& attributes) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<" << root << " xmlns=\"" << ConfigFileInfo::QV_XML_NAMESPACE << "\" xmlns:qvzl=\""
        << ConfigFileInfo::QV_XML_NAMESPACE << "\"" << (attributes.empty() ? "" : " ") << attributes << ">" << body
        << "</" << root << ">\n";
    return xml.str();
}
