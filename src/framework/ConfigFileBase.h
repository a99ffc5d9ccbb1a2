#pragma once
// Common base of every configuration file: locating, validating and parsing one XML file
// through a table from element names to value parsers, with defaults on failure.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <strings.h>
#include <vector>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "framework/BlockPool.h"
#include "framework/ConfigFileInfo.h"
#include "framework/SchemaCache.h"

// Records filled by the default interface builders (bus-interface library and analog inputs).
struct serialInterface_t;
struct linInterface_t;
struct canInterface_t;
class AnalogConfig;

// Base of every element-text parser. A parser is bound to one field of the configuration
// object that owns the table; it never owns that field.
class AbstractParser {
public:
    AbstractParser() = default;
    // A copy is a parser of its own: no handle holds it yet.
    AbstractParser(const AbstractParser&) {}
    AbstractParser& operator=(const AbstractParser&) { return *this; }
    virtual ~AbstractParser() = default;
    // Parsers are small and made for every object: their blocks are kept for reuse.
    static void* operator new(std::size_t size) { return takeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { giveBlock(block, size); }
    // Start-tag hook; only the string parsers empty their target.
    virtual bool clearTarget() { return true; }
    // One run of the element's text; false rejects it and makes the file invalid.
    virtual bool parse(const XMLCh* text) = 0;
    // True for parsers whose text must never reach the log.
    virtual bool isSecret() const { return false; }

private:
    friend class ConfigFileBase;
    // Handles that hold the parser; the last one deletes it.
    unsigned long handles = 0;
};

class ConfigFileBase : public xercesc::DefaultHandler {
    friend class ConfigFileAdmin;

public:
    // Largest configuration file that is read (instance and index files, schemas).
    // Configuration files are a few kilobytes; a read holds the bytes, the parser's 16-bit
    // copy and the text lines at once, so a file far beyond any configuration is refused
    // before it is read instead of exhausting the device's memory.
    static constexpr uint64_t MAX_FILE_SIZE = 16u * 1024 * 1024;

    // Shared handle of one parser; may be empty (an element that only structures the file).
    // The parser counts its handles itself: a table entry costs no allocation of its own.
    class parseptr_t {
    public:
        parseptr_t() = default;
        parseptr_t(AbstractParser* parser) noexcept : ptr(parser) { hold(ptr); }  // takes ownership
        parseptr_t(const parseptr_t& other) noexcept : ptr(other.ptr) { hold(ptr); }
        parseptr_t(parseptr_t&& other) noexcept : ptr(other.ptr) { other.ptr = nullptr; }
        ~parseptr_t() { drop(ptr); }
        parseptr_t& operator=(AbstractParser* parser) {
            parseptr_t(parser).swap(*this);
            return *this;
        }
        parseptr_t& operator=(const parseptr_t& other) {
            parseptr_t(other).swap(*this);
            return *this;
        }
        parseptr_t& operator=(parseptr_t&& other) noexcept {
            parseptr_t(std::move(other)).swap(*this);
            return *this;
        }
        AbstractParser* get() const { return ptr; }
        AbstractParser* operator->() const { return ptr; }
        explicit operator bool() const { return ptr != nullptr; }
        void reset() { parseptr_t().swap(*this); }

    private:
        void swap(parseptr_t& other) noexcept { std::swap(ptr, other.ptr); }
        static void hold(AbstractParser* parser) noexcept {
            if (parser) ++parser->handles;
        }
        static void drop(AbstractParser* parser) noexcept {
            if (parser && --parser->handles == 0) delete parser;
        }
        AbstractParser* ptr = nullptr;
    };

    // Table ordering: descending, without regard to ASCII case; names equal but for case
    // are one key, so the first registration of a name wins. The order of strcasecmp in the
    // C locale, written out: every element's lookup and every registration compares names.
    struct TagCompare {
        bool operator()(const char* a, const char* b) const {
            for (;; ++a, ++b) {
                unsigned char x = static_cast<unsigned char>(*a);
                unsigned char y = static_cast<unsigned char>(*b);
                if (x == y) {
                    if (x == 0) return false;
                    continue;
                }
                x = foldAscii(x);
                y = foldAscii(y);
                if (x != y) return x > y;
            }
        }
    };
    // An ASCII capital letter as its small letter; every other byte as it is.
    static constexpr unsigned char foldAscii(unsigned char c) {
        return static_cast<unsigned char>(c - 'A') < 26 ? static_cast<unsigned char>(c | 0x20) : c;
    }

    using ParserMap =
        std::map<const char*, parseptr_t, TagCompare, PoolAllocator<std::pair<const char* const, parseptr_t>>>;
    using ParserEntry = std::pair<const char*, parseptr_t>;

    class XMLPlatformMonitor {
    public:
        XMLPlatformMonitor();
        virtual ~XMLPlatformMonitor();
    };

    // Value parsers (defined below).
    class StringParser;
    class BoolParser;
    class DoubleParser;
    template <class T>
    class IntParser;
    template <class T>
    class HexParser;
    template <class T>
    class IntVectorHexParser;
    template <class T>
    class IntArrayParser;
    class ChannelIDListParser;
    template <class T>
    class StringMapParser;
    class PasswordParser;
    class Utf8ToIsoConverter;

    // Shared enumerations, one byte each (printers in KeywordParsers.h).
    enum brrMode_t : uint8_t { BRR_SLAVE = 0, BRR_MASTER = 1 };
    enum ethSpeed_t : uint8_t { ETH_SPEED_AUTO = 0, ETH_SPEED_100M = 1, ETH_SPEED_1G = 2, ETH_SPEED_10G = 3 };
    enum socketType_t : uint8_t {
        SOCKET_NONE = 0,
        SOCKET_RJ45 = 1,
        SOCKET_100BASE_T1 = 2,
        SOCKET_1000BASE_T1 = 3,
        SOCKET_MINI_PHY = 4
    };

    // Keyword parsers of shared enumerations (defined in KeywordParsers.h).
    class SerialTRxParser;
    class SerialParityParser;
    class SerialProtocolParser;
    class SerialStopBitParser;
    class LinVersionParser;
    class EthernetSpeedParser;
    class CantypeParser;
    class BrrModeParser;
    class DhcpParser;
    class SocketTypeParser;
    class FlexRayTypeParser;
    class CANTypeParser;
    class SignalValueTypeParser;
    class SignalEndianParser;
    class FlexRayBaudRateParser;
    class DigitalInEdgeTypeParser;
    class DigitalInSampleModeParser;
    class AnalogDirectionParser;
    class BusIdParser;

    ConfigFileBase(configClass_t configClass, const char* rootTag, ConfigFileInfo* fileInfo);
    ~ConfigFileBase() override;
    ConfigFileBase(const ConfigFileBase&) = delete;
    ConfigFileBase& operator=(const ConfigFileBase&) = delete;

    // SAX2 handlers. The text of an element is collected over all the runs the reader
    // delivers (character references, entities, CDATA sections) and reaches the element's
    // parser once, before the next start or end tag is handled.
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void error(const xercesc::SAXParseException& e) override;
    void fatalError(const xercesc::SAXParseException& e) override;
    void warning(const xercesc::SAXParseException& e) override;
    // A document type declaration is refused: configuration files have none.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;

    // The object's dump: its records between printHeader() and printFooter().
    virtual void print(std::ostream& out) const = 0;
    // Resets what a parse fills (what stays is the class's own choice); the read calls it
    // when the file turns out invalid.
    virtual void setDefaults() = 0;
    // Creates the validating reader with this object as its handlers. The base constructor
    // calls its own version; an override only takes effect when called again.
    virtual void initXMLReader();
    // Finds the class's record, then checks and parses its file; an invalid file ends in
    // setDefaults() and an error line. A class calls it once its parser table is complete,
    // at the end of its constructor or init().
    virtual void readConfigFile();

    // The frame of every dump. Usual form: each line starts with "[INFO] ", the archive line
    // is "backup archive: " and the name. Plain form (the general and notification dumps):
    // no prefix, the archive line is "backupArchive=" and the name.
    enum class DumpForm { Info, Plain };
    // The banner line ("==================== LIN configuration ==================").
    static void printBanner(std::ostream& out, const std::string& banner, DumpForm form = DumpForm::Info);
    // The banner line, then the backup archive line.
    void printHeader(std::ostream& out, const std::string& banner, DumpForm form = DumpForm::Info) const;
    // "==================== End of configuration ====================".
    static void printFooter(std::ostream& out, DumpForm form = DumpForm::Info);

    bool isValid() const { return valid; }
    configClass_t getConfigClassOf() const { return configClass; }

    // Aborts the parse with a located parse error; never returns.
    [[noreturn]] void throwParseException(const char* message);
    void assureFileExistenceAndContent(const std::string& path);
    void readBackupArchive(const xercesc::Attributes& attributes);

    // Whether an element name equals name without regard to ASCII case, as the parser table
    // compares names; the second form takes the local name of a SAX handler.
    static bool nameIs(const std::string& element, const char* name) {
        // Most names a handler tries differ in their first character.
        return firstMayMatch(static_cast<unsigned char>(element.c_str()[0]), name) && sameName(element, name);
    }
    static bool nameIs(const XMLCh* localName, const char* name) {
        return (*localName >= 0x80 || firstMayMatch(static_cast<unsigned char>(*localName), name)) &&
               sameName(localName, name);
    }

    // Directory overrides; a relative directory is taken from the working directory at the
    // call. An empty text removes the override.
    static void setXsdDirectory(const std::string& directory);
    static void setXmlDirectory(const std::string& directory);
    static configClass_t getConfigClass(const char* name);
    static const char* printActive(bool active);

    // Default interface builders: each replaces the list's contents with count default
    // records numbered from 0 (names "Serial-1", "LIN-1", "LSCAN1", "HSCAN01", "Analog-1").
    // The CAN builders number the channels from first: low speed channel and channelID
    // first + i; high speed channel i, channelID first + i, name counted from first + 1.
    static void addSerialInterfaces(std::vector<serialInterface_t>& interfaces, unsigned int count);
    // Every record keeps channelID 0; the index goes to the channel field only.
    static void addLINInterfaces(std::vector<linInterface_t>& interfaces, unsigned int count);
    static void addLSCANInterfaces(std::vector<canInterface_t>& interfaces, unsigned int first, unsigned int count);
    static void addHSCANInterfaces(std::vector<canInterface_t>& interfaces, unsigned int first, unsigned int count);
    // Empties config's channels first (AnalogConfig::setDefaults).
    static void addAnalogInterfaces(AnalogConfig& config, unsigned int count);

    // Full path of the instance file; empty until readConfigFile() ran.
    std::string xmlFilePath;
    // Value of the root element's attribute "qvzl:backupArchive".
    std::string backupArchive;
    bool valid = false;
    configClass_t configClass;
    // Text lines of the file; shared with whoever copies the pointer.
    std::shared_ptr<std::vector<std::string>> fileLines;

    static uint32_t debug;
    // Schema-directory override as set, made absolute, in schema-location form ("%20" in
    // place of blanks, "%25" in place of '%', trailing '/').
    static std::string alternativeXSDDirectory;
    static std::string alternativeXMLDirectory;
    static const std::map<std::string, configClass_t> classes;

protected:
    // Writes the error line of an exception that ended a parse.
    using ReportFailure = void (*)(const std::string& message);
    // Reads path once into memory (after the default copy of a missing or empty file when
    // assureFile), parses it with the schema location from that buffer and, for a valid
    // file, appends its lines from the same bytes. Every exception ends the read as invalid
    // (parse errors reported through error(), the others through reportFailure). The outcome
    // is `valid`.
    void parseFile(const std::string& path, const std::string& schemaLocation, const char* logClass, bool assureFile,
                   ReportFailure reportFailure);
    // The schema documents of the next parse may come only from these directories.
    void allowSchemaDirectory(const std::string& directory) { resolver.allow(directory); }
    void clearSchemaDirectories() { resolver.clear(); }

    // Inserts the entries in order; a name already in the table keeps its first parser.
    void addParsers(std::initializer_list<ParserEntry> entries);
    // Marks an element whose text is a secret: it never reaches the log.
    void markSecret(const char* name) { secretElements.insert(name); }
    // Parser text of the current element as a char string (for subclass handlers).
    static std::string toString(const XMLCh* text);

    // Runs one step of a deriving class's constructor, catching what leaves it: a
    // std::exception gives the error line "[ERROR] cls::cls() STL exception received: " and
    // its text, anything else "[ERROR] cls::cls() unknown exception received". Returns false
    // when it caught one.
    static bool runGuarded(const char* cls, const std::function<void()>& step);
    // readConfigFile() under runGuarded; the valid flag stays as the reading left it.
    void readGuarded(const char* cls);

    std::string currentElement;
    ParserMap parserMap;
    xercesc::SAX2XMLReader* xmlReader = nullptr;
    const xercesc::Locator* locator = nullptr;
    const char* rootTag;
    ConfigFileInfo* fileInfo;

    // Appends every line of the file's bytes (carriage returns stripped, empty lines skipped);
    // the list is left as it was when memory runs out.
    void captureLines(const std::string& bytes);
    // Directory of the index files and default schemas for file-system use (blanks kept).
    static std::string schemaDirectoryPath();

private:
    class ContentForwarder;

    // Whether a name starting with first may equal name (the quick test of nameIs).
    static bool firstMayMatch(unsigned char first, const char* name) {
        unsigned char other = static_cast<unsigned char>(*name);
        return first >= 0x80 || other >= 0x80 || foldAscii(first) == foldAscii(other);
    }
    static bool sameName(const std::string& element, const char* name);
    static bool sameName(const XMLCh* localName, const char* name);

    void readInstanceFile();
    void invalidate();
    // This object's handlers, resolver and security manager, for the reader of a parse.
    ReaderHandlers readerHandlers();
    // Reads the file to parse (after the default copy when assureFile); false, with the
    // failure reported like a reader error, when there is nothing to parse.
    bool loadFile(const std::string& path, bool assureFile, std::string& bytes);
    // Hands the text collected since the last tag to the current element's parser, once.
    void flushText();

    std::set<std::string, bool (*)(const std::string&, const std::string&)> secretElements{
        [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }};
    LocalSchemaResolver resolver;
    std::unique_ptr<ContentForwarder> contentForwarder;
    // Text of the current element delivered since the last tag, in all its runs.
    std::basic_string<XMLCh> pendingText;
    // Name of the element whose start tag is being handled.
    std::string elementName;
    // The table entry of currentElement (meaningful while it is not empty).
    ParserMap::iterator currentEntry{};

    // Raw schema-directory override (blanks kept), for file-system paths.
    static std::string alternativeXSDPath;
    // While a candidate file is validated on this thread: the record read in place of the
    // registry's (by the object of its class; objects of other classes built meanwhile read as
    // usual, but without replacing a missing or empty file by its default copy). Reads on
    // other threads never see it.
    static thread_local const ConfigFileInfo* validationRecord;
    static XMLPlatformMonitor xmlMonitor;
};

#include "framework/KeywordParsers.h"
#include "framework/ValueParsers.h"
