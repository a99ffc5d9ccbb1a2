#include "framework/ConfigFileBase.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "framework/ConfigFileAdmin.h"
#include "platform/util/DES.h"
#include "platform/util/FileUtil.h"

using xercesc::XMLUni;

namespace {
const char* kInvalidFileLine = "Invalid configuration file, using defaults";

std::map<std::string, configClass_t> buildClassTable() {
    std::map<std::string, configClass_t> table;
    for (unsigned cls = 1; cls < CC_COUNT; ++cls) {
        if (const char* name = configClassIndexName(cls)) {
            table.emplace(name, static_cast<configClass_t>(cls));
        }
    }
    return table;
}

// Schema-location form of a directory: decoding gives the directory back, and a blank no
// longer splits the location list.
std::string encodeLocation(const std::string& directory) {
    std::string out;
    for (char c : directory) {
        if (c == ' ') {
            out += "%20";
        } else if (c == '%') {
            out += "%25";
        } else {
            out += c;
        }
    }
    return out;
}

// The utility library's hexdump of bytes (16 a line, offsets from 0, with the characters), one
// plain debug line per dump line: "[DEBUG] " + label + " 0000: ...".
void logHexdump(const std::string& bytes, const char* label) {
    std::ostringstream dump;
    hexdump(dump, bytes.data(), bytes.size(), label, 16, 0, true);
    std::istringstream lines(dump.str());
    for (std::string line; std::getline(lines, line);) LogLine::plain(LogLevel::Debug, std::cout) << line;
}
}  // namespace

// Library start-up, in this order: overrides and debug level, process locale, XML parser
// platform (terminated by xmlMonitor at unload), class table.
uint32_t ConfigFileBase::debug = 0;
std::string ConfigFileBase::alternativeXSDDirectory;
std::string ConfigFileBase::alternativeXMLDirectory;
std::string ConfigFileBase::alternativeXSDPath;
thread_local const ConfigFileInfo* ConfigFileBase::validationRecord = nullptr;
ConfigFileBase::XMLPlatformMonitor ConfigFileBase::xmlMonitor;
const std::map<std::string, configClass_t> ConfigFileBase::classes = buildClassTable();

ConfigFileBase::XMLPlatformMonitor::XMLPlatformMonitor() {
    std::setlocale(LC_ALL, "en_US.UTF-8");
    xercesc::XMLPlatformUtils::Initialize(XMLUni::fgXercescDefaultLocale);
}

ConfigFileBase::XMLPlatformMonitor::~XMLPlatformMonitor() {
    xercesc::XMLPlatformUtils::Terminate();
}

// ---------------------------------------------------------------------------------------
// Construction

// Hands the reader's content events to the object. Before a start or end tag reaches the
// object's handlers (a subclass's among them), the text collected since the last tag goes
// to the current element's parser.
class ConfigFileBase::ContentForwarder : public xercesc::ContentHandler {
public:
    explicit ContentForwarder(ConfigFileBase& owner) : owner(owner) {}

    void characters(const XMLCh* const chars, const XMLSize_t length) override { owner.characters(chars, length); }
    void endDocument() override {
        owner.flushText();
        owner.endDocument();
    }
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override {
        owner.flushText();
        owner.endElement(uri, localName, qName);
    }
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) override {
        owner.ignorableWhitespace(chars, length);
    }
    void processingInstruction(const XMLCh* const target, const XMLCh* const data) override {
        owner.processingInstruction(target, data);
    }
    void setDocumentLocator(const xercesc::Locator* const locator) override { owner.setDocumentLocator(locator); }
    void startDocument() override { owner.startDocument(); }
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override {
        owner.flushText();
        owner.startElement(uri, localName, qName, attributes);
    }
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        owner.startPrefixMapping(prefix, uri);
    }
    void endPrefixMapping(const XMLCh* const prefix) override { owner.endPrefixMapping(prefix); }
    void skippedEntity(const XMLCh* const name) override { owner.skippedEntity(name); }

private:
    ConfigFileBase& owner;
};

ConfigFileBase::ConfigFileBase(configClass_t cls, const char* root, ConfigFileInfo* info)
    : configClass(cls),
      fileLines(std::make_shared<std::vector<std::string>>()),
      rootTag(root),
      fileInfo(info),
      contentForwarder(std::make_unique<ContentForwarder>(*this)) {
    try {
        ConfigFileBase::initXMLReader();
    } catch (const xercesc::XMLException& e) {
        LogLine(LogLevel::Error, "ConfigFileBase", "ConfigFileBase")
            << "Xerces initialization failed: " << xmlToUtf8(e.getMessage());
        delete xmlReader;
        xmlReader = nullptr;
        return;
    }
    if (debug >= 1) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "ConfigFileBase")
            << "Xerces successfully initialized: " << configClass;
    }
}

ConfigFileBase::~ConfigFileBase() {
    SchemaCache::giveBack(xmlReader);
    if (debug >= 1) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "~ConfigFileBase") << "Xerces successfully terminated";
    }
}

void ConfigFileBase::initXMLReader() {
    xmlReader = SchemaCache::takeReader();
    attachHandlers(*xmlReader, readerHandlers());
}

ReaderHandlers ConfigFileBase::readerHandlers() {
    // The object's own handlers, content events through the forwarder that joins the text.
    ReaderHandlers handlers;
    handlers.content = contentForwarder.get();
    handlers.errors = this;
    handlers.lexical = this;
    handlers.resolver = &resolver;
    return handlers;
}

// ---------------------------------------------------------------------------------------
// Reading

std::string ConfigFileBase::schemaDirectoryPath() {
    return alternativeXSDPath.empty() ? std::string(ConfigFileInfo::DEF_XSD_DIR) : alternativeXSDPath;
}

void ConfigFileBase::invalidate() {
    setDefaults();
    fileLines = std::make_shared<std::vector<std::string>>(1, kInvalidFileLine);
}

bool ConfigFileBase::loadFile(const std::string& path, bool assureFile, std::string& bytes) {
    FileRead read = readRegularFile(path, MAX_FILE_SIZE, bytes);
    if (assureFile && (read.state == FileReadState::Missing || (read.ok() && bytes.empty()))) {
        // After a failed copy the file stays invalid, whatever it holds by now.
        assureFileExistenceAndContent(path);
        read = readRegularFile(path, MAX_FILE_SIZE, bytes);
    }
    if (!read.ok()) {
        // Reported as the reader reports a document it cannot open.
        std::basic_string<XMLCh> message = utf8ToXml("cannot read the file: " + read.reason);
        std::basic_string<XMLCh> systemId = utf8ToXml(absolutePath(path));
        error(xercesc::SAXParseException(message.c_str(), u"", systemId.c_str(), 0, 0));
        return false;
    }
    return true;
}

void ConfigFileBase::parseFile(const std::string& path, const std::string& schemaLocation, const char* logClass,
                               bool assureFile, ReportFailure reportFailure) {
    bool lent = false;
    try {
        // The object's own reader always holds the location of its last read.
        std::basic_string<XMLCh> location = utf8ToXml(schemaLocation);
        xmlReader->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation, const_cast<XMLCh*>(location.c_str()));
        valid = true;
        std::string bytes;
        if (!loadFile(path, assureFile, bytes)) return;
        // Values and lines come from these bytes alone, whatever happens to the file meanwhile.
        std::string systemId = absolutePath(path);
        BufferSource document(std::move(bytes), systemId);
        // A reader with the compiled schemas where they load cleanly, else the object's own
        // reader, which loads them for this parse and reports what is wrong with them.
        SchemaCache::Lease lease = SchemaCache::lend(schemaLocation, systemId, readerHandlers());
        lent = static_cast<bool>(lease);
        xercesc::SAX2XMLReader* reader = lent ? lease.get() : xmlReader;
        pendingText.clear();
        reader->parse(document);
        lease.finished();
        if (debug >= 1) {
            LogLine(LogLevel::Debug, logClass, "readConfigFile")
                << "parse error count: " << static_cast<unsigned long long>(reader->getErrorCount());
        }
        if (reader->getErrorCount() != 0) valid = false;
        if (resolver.refusedAny()) valid = false;
        if (valid) captureLines(document.bytes());
    } catch (const xercesc::SAXParseException& e) {
        error(e);
    } catch (const xercesc::SAXException& e) {
        valid = false;
        reportFailure(xmlToUtf8(e.getMessage()));
    } catch (const xercesc::XMLException& e) {
        valid = false;
        reportFailure(xmlToUtf8(e.getMessage()));
    } catch (...) {
        valid = false;
        reportFailure("unexpected exception");
    }
    // A lent reader serves other reads now; its locator is no longer this object's.
    if (lent) locator = nullptr;
}

void ConfigFileBase::readConfigFile() {
    try {
        readInstanceFile();
    } catch (...) {
        // Only memory can run out here. The read still ends as an invalid file when memory
        // allows it, and nothing leaves the caller's constructor either way.
        valid = false;
        try {
            invalidate();
            LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile")
                << "invalid configuration file \"" << xmlFilePath << "\", using defaults";
        } catch (...) {
        }
    }
}

void ConfigFileBase::readInstanceFile() {
    const ConfigFileInfo* info = nullptr;
    bool candidate = validationRecord && validationRecord->configClass == configClass;
    if (candidate) {
        info = validationRecord;
    } else {
        info = ConfigFileAdmin::getInstance().getFileInfo(configClass);
    }
    if (!info) {
        LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile")
            << "cannot read XML file for " << configClass << ", no meta data (i.e. XML file path) available";
        return;
    }
    if (debug >= 1) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "readConfigFile") << *info;
    }

    std::string schemaDir = !alternativeXSDDirectory.empty() ? alternativeXSDDirectory
                            : !info->schemaDirectory.empty() ? info->schemaDirectory
                                                             : std::string(ConfigFileInfo::DEF_XSD_DIR);
    std::string instanceDir;
    if (candidate) {
        instanceDir =
            !info->instanceDirectory.empty() ? info->instanceDirectory : std::string(ConfigFileInfo::DEF_XML_DIR);
    } else {
        instanceDir = !alternativeXMLDirectory.empty()   ? alternativeXMLDirectory
                      : !info->instanceDirectory.empty() ? info->instanceDirectory
                                                         : std::string(ConfigFileInfo::DEF_XML_DIR);
    }
    xmlFilePath = instanceDir + info->instance;
    std::string commonDir =
        !alternativeXSDDirectory.empty() ? alternativeXSDDirectory : std::string(ConfigFileInfo::DEF_XSD_DIR);
    std::string location = info->nameSpace + " " + schemaDir + info->schema + " " + ConfigFileInfo::QV_XML_NAMESPACE +
                           " " + commonDir + "Globals.xsd " + ConfigFileInfo::QV_XML_NAMESPACE + " " + commonDir +
                           "CANTypes.xsd";
    std::string instanceName = info->instance;

    if (!xmlReader) {
        // The reader could not be created: the file cannot be judged.
        valid = false;
    } else {
        resolver.clear();
        resolver.allow(decodeUri(schemaDir));
        resolver.allow(decodeUri(commonDir));
        if (debug >= 1) {
            // The record's instance name, not the path, is named in this line.
            LogLine(LogLevel::Debug, "ConfigFileBase", "readConfigFile") << "parsing XML file " << instanceName;
        }
        // An object of another class built while a candidate file is judged (a module's bus
        // file) reads as usual but never replaces a missing or empty file: validating leaves
        // the files outside the candidate path alone.
        bool assureFile = !validationRecord || candidate;
        parseFile(xmlFilePath, location, "ConfigFileBase", assureFile, [](const std::string& text) {
            LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile") << "XML parsing failed: " << text;
        });
    }

    if (valid) return;
    invalidate();
    LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile")
        << "invalid configuration file \"" << instanceName << "\", using defaults";
}

void ConfigFileBase::captureLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t count = 1;
    for (const char* p = bytes.data();
         (p = static_cast<const char*>(std::memchr(p, '\n', bytes.data() + bytes.size() - p))); ++p) {
        ++count;
    }
    lines.reserve(count);
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        std::string::size_type end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string::size_type length = end - start;
        if (length > 0 && bytes[end - 1] == '\r') --length;
        if (length > 0) lines.emplace_back(bytes, start, length);
        start = end + 1;
    }
    if (fileLines->empty()) {
        fileLines->swap(lines);
        return;
    }
    // Reserved first, the append cannot fail halfway.
    fileLines->reserve(fileLines->size() + lines.size());
    fileLines->insert(fileLines->end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void ConfigFileBase::assureFileExistenceAndContent(const std::string& path) {
    struct stat64 st {};
    if (!path.empty() && ::stat64(path.c_str(), &st) == 0 && st.st_size != 0) {
        return;
    }
    if (!path.empty() && !isMissingOrEmptyFile(path)) {
        // A link, a FIFO, a device: what is there may be a medium not mounted yet or a peer's
        // channel, and is never replaced.
        LogLine(LogLevel::Error, "ConfigFileBase", "assureFileExistenceAndContent")
            << path << " is not a regular file, not replaced by the default copy";
        valid = false;
        return;
    }
    LogLine(LogLevel::Error, "ConfigFileBase", "assureFileExistenceAndContent")
        << path << " does not exist or has no size";
    std::string::size_type slash = path.rfind('/');
    std::string source =
        std::string(ConfigFileInfo::DEF_XSD_DIR) + (slash == std::string::npos ? path : path.substr(slash + 1));
    // Nothing is deleted first: the copy goes over the path only while that still holds
    // nothing or an empty file, so a writer's update made meanwhile is kept.
    if (cpFile(source, path, true, [&path] { return isMissingOrEmptyFile(path); }) < 0) {
        LogLine(LogLevel::Error, "ConfigFileBase", "assureFileExistenceAndContent")
            << "failed to copy default configuration " << source << " to " << path;
        valid = false;
    } else {
        LogLine(LogLevel::Info, "ConfigFileBase", "assureFileExistenceAndContent")
            << "using default configuration from " << source;
    }
}

// ---------------------------------------------------------------------------------------
// SAX handlers

void ConfigFileBase::startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
                                  const xercesc::Attributes& attributes) {
    // Converted into the object's own buffers: no allocation per element.
    const std::string& name = elementName;
    assignUtf8(elementName, localName);
    if (debug >= 3) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "startElement") << "start XML element: " << name;
    }
    auto it = parserMap.find(name.c_str());
    currentEntry = it;
    if (it != parserMap.end()) {
        currentElement = name;
        if (it->second) it->second->clearTarget();
    } else {
        currentElement.clear();
        LogLine(LogLevel::Warning, "ConfigFileBase", "startElement")
            << "parsing XML configuration: read unknown element \"" << name << "\"";
    }
    if (rootTag && !currentElement.empty() && nameIs(currentElement, rootTag)) {
        readBackupArchive(attributes);
    }
}

void ConfigFileBase::readBackupArchive(const xercesc::Attributes& attributes) {
    static const std::basic_string<XMLCh> qname = utf8ToXml("qvzl:backupArchive");
    if (const XMLCh* value = attributes.getValue(qname.c_str())) {
        backupArchive = xmlToUtf8(value);
    }
    if (debug >= 2) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "readBackupArchive") << "backup archive: " << backupArchive;
    }
}

void ConfigFileBase::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Built from (chars, length): the run is not relied on to be zero-terminated.
    pendingText.append(chars, length);
}

void ConfigFileBase::flushText() {
    if (pendingText.empty()) return;
    // Emptied however the parser ends; the buffer is kept for the next text.
    struct Clear {
        std::basic_string<XMLCh>& text;
        ~Clear() { text.clear(); }
    } clear{pendingText};
    const std::basic_string<XMLCh>& text = pendingText;
    // The entry of the current element, as its start tag found it (entries stay where they
    // are while the table changes).
    ParserMap::iterator entry = currentElement.empty() ? parserMap.end() : currentEntry;
    if (debug >= 3) {
        bool secret =
            !currentElement.empty() && (secretElements.count(currentElement) ||
                                        (entry != parserMap.end() && entry->second && entry->second->isSecret()));
        LogLine(LogLevel::Debug, "ConfigFileBase", "characters")
            << "parsing chars: " << (secret ? PasswordParser::PLACEHOLDER : xmlToUtf8(text.c_str(), text.size()));
    }
    if (!currentElement.empty()) {
        if (entry != parserMap.end() && entry->second) {
            if (!entry->second->parse(text.c_str())) valid = false;
        }
    } else if (debug >= 1) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "characters")
            << "read unknown XML data: " << xmlToUtf8(text.c_str(), text.size());
    }
}

void ConfigFileBase::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {}

void ConfigFileBase::setDocumentLocator(const xercesc::Locator* const loc) {
    locator = loc;
    if (debug >= 2) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "setDocumentLocator") << "locator set";
    }
}

void ConfigFileBase::error(const xercesc::SAXParseException& e) {
    valid = false;
    LogLine(LogLevel::Error, "ConfigFileBase", "error")
        << "parsing XML configuration: " << xmlToUtf8(e.getMessage()) << " in file " << xmlToUtf8(e.getSystemId())
        << " at line: " << static_cast<unsigned long long>(e.getLineNumber());
}

void ConfigFileBase::fatalError(const xercesc::SAXParseException& e) {
    error(e);
}

void ConfigFileBase::warning(const xercesc::SAXParseException& e) {
    LogLine(LogLevel::Warning, "ConfigFileBase", "warning")
        << "parsing XML configuration: " << xmlToUtf8(e.getMessage()) << " in file " << xmlToUtf8(e.getSystemId())
        << " at line: " << static_cast<unsigned long long>(e.getLineNumber());
}

void ConfigFileBase::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    throwParseException("document type declarations are not allowed in configuration files");
}

void ConfigFileBase::throwParseException(const char* message) {
    std::basic_string<XMLCh> text = utf8ToXml(message ? message : "");
    if (locator) {
        throw xercesc::SAXParseException(text.c_str(), locator->getPublicId(), locator->getSystemId(),
                                         locator->getLineNumber(), locator->getColumnNumber());
    }
    throw xercesc::SAXException(text.c_str());
}

// ---------------------------------------------------------------------------------------
// Table and statics

void ConfigFileBase::addParsers(std::initializer_list<ParserEntry> entries) {
    for (const ParserEntry& entry : entries) {
        parserMap.insert(entry);
    }
}

bool ConfigFileBase::sameName(const std::string& element, const char* name) {
    // ASCII names compare here; any other byte takes the long way.
    const char* text = element.c_str();
    for (const char* c = text;; ++c, ++name) {
        unsigned char a = static_cast<unsigned char>(*c);
        unsigned char b = static_cast<unsigned char>(*name);
        if (a >= 0x80 || b >= 0x80) return strcasecmp(text, name - (c - text)) == 0;
        if (a != b && foldAscii(a) != foldAscii(b)) return false;
        if (a == 0) return true;
    }
}

bool ConfigFileBase::sameName(const XMLCh* localName, const char* name) {
    // ASCII names compare without a conversion; any other character takes the long way.
    for (const XMLCh* c = localName;; ++c, ++name) {
        unsigned char b = static_cast<unsigned char>(*name);
        if (*c >= 0x80 || b >= 0x80) {
            return strcasecmp(xmlToUtf8(localName).c_str(), name - (c - localName)) == 0;
        }
        unsigned char a = static_cast<unsigned char>(*c);
        if (a != b && foldAscii(a) != foldAscii(b)) return false;
        if (a == 0) return true;
    }
}

std::string ConfigFileBase::toString(const XMLCh* text) {
    return xmlToUtf8(text);
}

// A relative override is made absolute at once: schema locations are resolved against the
// instance file's directory, and a later change of the working directory must not move it.
void ConfigFileBase::setXsdDirectory(const std::string& directory) {
    alternativeXSDPath = absolutePath(directory);
    addTerminatingSlash(alternativeXSDPath);
    alternativeXSDDirectory = encodeLocation(alternativeXSDPath);
}

void ConfigFileBase::setXmlDirectory(const std::string& directory) {
    alternativeXMLDirectory = absolutePath(directory);
    addTerminatingSlash(alternativeXMLDirectory);
}

configClass_t ConfigFileBase::getConfigClass(const char* name) {
    if (!name) return CC_NONE;
    auto it = classes.find(name);
    return it == classes.end() ? CC_NONE : it->second;
}

void ConfigFileBase::printBanner(std::ostream& out, const std::string& banner, DumpForm form) {
    out << (form == DumpForm::Info ? "[INFO] " : "") << banner << std::endl;
}

void ConfigFileBase::printHeader(std::ostream& out, const std::string& banner, DumpForm form) const {
    printBanner(out, banner, form);
    out << (form == DumpForm::Info ? "[INFO] backup archive: " : "backupArchive=") << backupArchive << std::endl;
}

void ConfigFileBase::printFooter(std::ostream& out, DumpForm form) {
    printBanner(out, "==================== End of configuration ====================", form);
}

const char* ConfigFileBase::printActive(bool active) {
    return active ? "active" : "not active";
}

bool ConfigFileBase::runGuarded(const char* cls, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        LogLine(LogLevel::Error, cls, cls) << "STL exception received: " << e.what();
    } catch (...) {
        LogLine(LogLevel::Error, cls, cls) << "unknown exception received";
    }
    return false;
}

void ConfigFileBase::readGuarded(const char* cls) {
    runGuarded(cls, [this] { readConfigFile(); });
}

// ---------------------------------------------------------------------------------------
// Value parsers

bool ConfigFileBase::BoolParser::parse(const XMLCh* text) {
    std::string value = xmlToUtf8(text);
    *target = value == "true" || value == "1";
    return true;
}

bool ConfigFileBase::DoubleParser::parse(const XMLCh* text) {
    // strtod with the C locale: the same reading whatever the client's LC_NUMERIC is.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    std::string value = xmlToUtf8(text);
    *target = cLocale ? ::strtod_l(value.c_str(), nullptr, cLocale) : std::strtod(value.c_str(), nullptr);
    return true;
}

bool ConfigFileBase::ChannelIDListParser::parse(const XMLCh* text) {
    forEachToken(xmlToUtf8(text), [this](const std::string& token) {
        target->insert(static_cast<unsigned char>(parseInt32(token) & 0xFF));
    });
    return true;
}

bool ConfigFileBase::PasswordParser::parse(const XMLCh* text) {
    std::string stored = xmlToUtf8(text);
    if (debug >= 1) {
        LogLine::plain(LogLevel::Debug, std::cout) << "password string encrypted: \"" << PLACEHOLDER << "\"";
    }
    if (!stored.empty()) {
        DES::decrypt(stored, *target);
        if (debug >= 1) {
            LogLine::plain(LogLevel::Debug, std::cout) << "password int    encrypted: \"" << PLACEHOLDER << "\"";
        }
    } else {
        target->clear();
    }
    return true;
}

bool ConfigFileBase::Utf8ToIsoConverter::parse(const XMLCh* text) {
    std::string input = xmlToUtf8(text);
    std::vector<char> output(input.size() + 1, '\0');
    if (debug >= 1) {
        logHexdump(input, "utf8");
    }
    iconv_t cd = iconv_open("ISO-8859-1", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        int err = errno;
        LogLine(LogLevel::Error, "ConfigFileBase", "parse")
            << "cannot open conversion descriptor. " << std::strerror(err);
        *target = input;
        return false;
    }
    char* in = input.empty() ? nullptr : &input[0];
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = input.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            // Invalid or unmappable input is not consumed: stop, keep the text unchanged.
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        *target = input;
        return false;
    }
    *target = std::string(output.data());
    if (debug >= 1) {
        logHexdump(*target, "iso");
    }
    return true;
}
