#include "framework/SchemaCache.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/XMLSchemaDescription.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

using xercesc::XMLUni;

namespace {
// Largest schema document that is read (as for configuration files).
constexpr uint64_t kMaxSchemaSize = 16u * 1024 * 1024;

// A document changed within this time of being read may change again with the same
// modification time (file times advance in clock ticks, on some file systems in seconds),
// so its bytes are compared as well until it is older.
constexpr int64_t kRecentNanoseconds = 2'000'000'000;

std::string realPath(const std::string& path) {
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer)) return std::string();
    return buffer;
}

// Wall-clock time in the coarse ticks that file times are taken in.
int64_t coarseNow() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool isRecent(const FileIdentity& identity, int64_t now) {
    return identity.mtimeSeconds * 1'000'000'000 + identity.mtimeNanoseconds >= now - kRecentNanoseconds;
}

// The pairs of namespace and schema of a schema location.
std::vector<std::pair<std::string, std::string>> splitLocation(const std::string& location) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream words(location);
    for (std::string nameSpace, schema; words >> nameSpace >> schema;) pairs.emplace_back(nameSpace, schema);
    return pairs;
}

// Counts what a trial load reports; writes nothing.
class LoadErrors : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException&) override { ++count; }
    void error(const xercesc::SAXParseException&) override { ++count; }
    void fatalError(const xercesc::SAXParseException&) override { ++count; }
    void resetErrors() override {}
    unsigned count = 0;
};
}  // namespace

// ---------------------------------------------------------------------------------------
// Documents and the resolver

BufferSource::BufferSource(std::string bytes, const std::string& path)
    : xercesc::InputSource(utf8ToXml(path).c_str()), data(std::move(bytes)) {}

xercesc::BinInputStream* BufferSource::makeStream() const {
    return new xercesc::BinMemInputStream(reinterpret_cast<const XMLByte*>(data.data()), data.size(),
                                          xercesc::BinMemInputStream::BufOpt_Reference);
}

std::string decodeUri(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string schemaReferencePath(const std::string& systemId, const std::string& baseUri) {
    std::string path = systemId;
    if (path.compare(0, 7, "file://") == 0) path = path.substr(7);
    if (path.empty() || path.find("://") != std::string::npos) return std::string();
    path = decodeUri(path);
    if (path[0] != '/') {
        // The base is the system id of a document read here: a path, not a URI.
        std::string base = baseUri;
        if (base.compare(0, 7, "file://") == 0) base = base.substr(7);
        std::string::size_type slash = base.rfind('/');
        path = (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + path;
    }
    return path;
}

void LocalSchemaResolver::allow(const std::string& directory) {
    allowed.push_back(directory);
    resolvedAll = false;
}

void LocalSchemaResolver::clear() {
    allowed.clear();
    resolved.clear();
    resolvedAll = false;
    refused = false;
}

xercesc::InputSource* LocalSchemaResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
    using xercesc::XMLResourceIdentifier;
    std::string systemId = xmlToUtf8(resource->getSystemId());
    auto type = resource->getResourceIdentifierType();
    bool schemaDocument = type == XMLResourceIdentifier::SchemaGrammar || type == XMLResourceIdentifier::SchemaImport ||
                          type == XMLResourceIdentifier::SchemaInclude || type == XMLResourceIdentifier::SchemaRedefine;
    if (schemaDocument && !systemId.empty()) return openSchema(systemId, xmlToUtf8(resource->getBaseURI()));
    return refuse("refused external resource \"" + systemId + "\"");
}

xercesc::InputSource* LocalSchemaResolver::openSchema(const std::string& systemId, const std::string& baseUri) {
    std::string path = schemaReferencePath(systemId, baseUri);
    if (path.empty()) return refuse("refused external resource \"" + systemId + "\"");
    std::string real = realPath(path);
    if (real.empty()) return refuse("cannot find schema document \"" + path + "\"");
    if (!resolvedAll) {
        resolved.clear();
        for (const std::string& directory : allowed) {
            std::string dir = realPath(directory);
            if (dir.empty()) continue;
            addTerminatingSlash(dir);
            resolved.push_back(dir);
        }
        resolvedAll = true;
    }
    for (const std::string& dir : resolved) {
        if (real.compare(0, dir.size(), dir) != 0) continue;
        std::string bytes;
        FileRead read = readRegularFile(real, kMaxSchemaSize, bytes);
        if (!read.ok()) return refuse("cannot read schema document \"" + real + "\": " + read.reason);
        if (record) record->push_back({path, read.identity, bytes, false});
        return new BufferSource(std::move(bytes), real);
    }
    return refuse("refused external resource \"" + systemId + "\"");
}

xercesc::InputSource* LocalSchemaResolver::refuse(const std::string& text) {
    refused = true;
    if (!record) LogLine(LogLevel::Error, "ConfigFileBase", "resolveEntity") << text;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Readers

void configureReader(xercesc::SAX2XMLReader& reader) {
    struct Limited : xercesc::SecurityManager {
        Limited() { setEntityExpansionLimit(ENTITY_EXPANSION_LIMIT); }
    };
    static Limited securityManager;
    reader.setFeature(XMLUni::fgSAX2CoreValidation, true);
    reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(XMLUni::fgXercesSchema, true);
    reader.setFeature(XMLUni::fgXercesContinueAfterFatalError, false);
    reader.setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    // Local reading only: schemas from the configured directories, no other entity, no DTD.
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setProperty(XMLUni::fgXercesSecurityManager, static_cast<xercesc::SecurityManager*>(&securityManager));
}

void attachHandlers(xercesc::SAX2XMLReader& reader, const ReaderHandlers& handlers) {
    if (auto* impl = dynamic_cast<xercesc::SAX2XMLReaderImpl*>(&reader)) {
        impl->setXMLEntityResolver(handlers.resolver);
    }
    reader.setContentHandler(handlers.content);
    reader.setErrorHandler(handlers.errors);
    reader.setLexicalHandler(handlers.lexical);
}

// ---------------------------------------------------------------------------------------
// Compiled sets

class SchemaCache::Set {
public:
    explicit Set(const std::string& schemaLocation)
        : pool(std::make_unique<xercesc::XMLGrammarPoolImpl>(xercesc::XMLPlatformUtils::fgMemoryManager)),
          location(utf8ToXml(schemaLocation)) {}

    // Whether every schema document is still the one the set was compiled from.
    bool current() {
        std::lock_guard<std::mutex> lock(mutex);
        int64_t now = 0;
        for (SchemaDocument& document : documents) {
            FileIdentity identity;
            if (!fileIdentity(document.path, identity) || identity != document.identity) return false;
            if (!document.recent) continue;
            std::string bytes;
            if (!readRegularFile(document.path, kMaxSchemaSize, bytes).ok() || bytes != document.bytes) return false;
            if (now == 0) now = coarseNow();
            if (!isRecent(document.identity, now)) {
                // Any later change now gives the document another modification time.
                document.recent = false;
                std::string().swap(document.bytes);
            }
        }
        return true;
    }

    std::unique_ptr<xercesc::SAX2XMLReader> takeReader() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!idle.empty()) {
                std::unique_ptr<xercesc::SAX2XMLReader> reader = std::move(idle.back());
                idle.pop_back();
                return reader;
            }
        }
        std::unique_ptr<xercesc::SAX2XMLReader> reader(
            xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, pool.get()));
        configureReader(*reader);
        // The set's grammars only; nothing a document brings is kept.
        reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
        reader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
        reader->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation, const_cast<XMLCh*>(location.c_str()));
        return reader;
    }

    void giveBack(std::unique_ptr<xercesc::SAX2XMLReader> reader) {
        std::lock_guard<std::mutex> lock(mutex);
        if (idle.size() < MAX_IDLE_READERS) idle.push_back(std::move(reader));
    }

    // Loads the schema of every namespace of the location through a quiet resolver; false
    // unless the load was clean: no error or warning, no refused resource, each schema of
    // the namespace its pair names.
    bool compile(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& documentId,
                 const std::vector<std::string>& directories) {
        int64_t started = coarseNow();
        LocalSchemaResolver resolver;
        for (const std::string& directory : directories) resolver.allow(directory);
        resolver.recordQuietly(&documents);
        LoadErrors errors;
        ReaderHandlers handlers;
        handlers.errors = &errors;
        handlers.resolver = &resolver;
        {
            // The loader holds the pool's unguarded string pool: it goes before the pool is
            // locked and shared.
            std::unique_ptr<xercesc::SAX2XMLReader> loader(
                xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, pool.get()));
            configureReader(*loader);
            // An import of a namespace loaded before finds its grammar in the pool.
            loader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
            attachHandlers(*loader, handlers);
            for (const auto& pair : pairs) {
                std::basic_string<XMLCh> nameSpace = utf8ToXml(pair.first);
                // As a parse does: the first location of a namespace counts, later ones not.
                if (hasGrammar(nameSpace)) continue;
                std::unique_ptr<xercesc::InputSource> source(resolver.openSchema(pair.second, documentId));
                if (!source) return false;
                xercesc::Grammar* grammar = loader->loadGrammar(*source, xercesc::Grammar::SchemaGrammarType, true);
                if (!grammar || errors.count != 0 || resolver.refusedAny() ||
                    !xercesc::XMLString::equals(grammar->getTargetNamespace(), nameSpace.c_str())) {
                    return false;
                }
            }
        }
        for (const auto& pair : pairs) {
            if (!hasGrammar(utf8ToXml(pair.first))) return false;
        }
        pool->lockPool();
        for (SchemaDocument& document : documents) {
            document.recent = isRecent(document.identity, started);
            if (!document.recent) std::string().swap(document.bytes);
        }
        return true;
    }

    // Recency of use, guarded by the cache's mutex.
    uint64_t lastUse = 0;

private:
    bool hasGrammar(const std::basic_string<XMLCh>& nameSpace) {
        std::unique_ptr<xercesc::XMLSchemaDescription> description(pool->createSchemaDescription(nameSpace.c_str()));
        return pool->retrieveGrammar(description.get()) != nullptr;
    }

    // Declared first, destroyed last: the readers use it.
    std::unique_ptr<xercesc::XMLGrammarPool> pool;
    std::basic_string<XMLCh> location;
    std::vector<SchemaDocument> documents;
    // Guards documents (their recent state) and idle.
    std::mutex mutex;
    std::vector<std::unique_ptr<xercesc::SAX2XMLReader>> idle;
};

// The sets by key, and the time of their last use (a count of uses).
struct SchemaCache::State {
    ~State() {
        gone = true;
        std::lock_guard<std::mutex> lock(mutex);
        sets.clear();
        own.clear();
    }
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Set>> sets;
    std::vector<std::unique_ptr<xercesc::SAX2XMLReader>> own;
    uint64_t uses = 0;
    // Set once the cache is destroyed at process exit; reads after that take the ordinary way.
    static std::atomic<bool> gone;
};

std::atomic<bool> SchemaCache::State::gone{false};

SchemaCache::State& SchemaCache::state() {
    static State cache;
    return cache;
}

xercesc::SAX2XMLReader* SchemaCache::takeReader() {
    if (!State::gone) {
        State& cache = state();
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (!cache.own.empty()) {
            xercesc::SAX2XMLReader* reader = cache.own.back().release();
            cache.own.pop_back();
            return reader;
        }
    }
    std::unique_ptr<xercesc::SAX2XMLReader> reader(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    configureReader(*reader);
    return reader.release();
}

void SchemaCache::giveBack(xercesc::SAX2XMLReader* given) {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(given);
    if (!reader || State::gone) return;
    try {
        attachHandlers(*reader, ReaderHandlers());
        State& cache = state();
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.own.size() < MAX_IDLE_OWN_READERS) cache.own.push_back(std::move(reader));
    } catch (...) {
        // Not kept: deleted.
    }
}

SchemaCache::Lease SchemaCache::lend(const std::string& schemaLocation, const std::string& documentId,
                                     const ReaderHandlers& handlers) {
    if (State::gone || !handlers.resolver) return Lease();
    // The words of the location as the reader splits them: pairs of a namespace and a local
    // schema path.
    std::string_view text(schemaLocation);
    const char* blanks = " \t\r\n";
    size_t words = 0;
    bool relative = false;
    for (size_t pos = text.find_first_not_of(blanks); pos != std::string_view::npos; ++words) {
        size_t end = text.find_first_of(blanks, pos);
        std::string_view word = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (words % 2 == 1) {
            bool file = word.compare(0, 7, "file://") == 0;
            if (!file && word.find("://") != std::string_view::npos) return Lease();
            relative = relative || word[file ? 7 : 0] != '/';
        }
        pos = end == std::string_view::npos ? end : text.find_first_not_of(blanks, end);
    }
    if (words == 0 || words % 2 != 0) return Lease();
    // What decides the grammar: each namespace with its schema, the directory that relative
    // schema paths start from, and where the schema documents may come from. The documents'
    // identities are checked at each use.
    std::string key;
    key.reserve(schemaLocation.size() + 256);
    key += schemaLocation;
    key += '\n';
    if (relative) key.append(documentId, 0, documentId.rfind('/') + 1);
    for (const std::string& directory : handlers.resolver->directories()) {
        key += '\n';
        key += directory;
    }

    State& cache = state();
    std::shared_ptr<Set> set;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        auto found = cache.sets.find(key);
        if (found != cache.sets.end()) {
            set = found->second;
            set->lastUse = ++cache.uses;
        }
    }
    if (set && !set->current()) {
        std::lock_guard<std::mutex> lock(cache.mutex);
        auto found = cache.sets.find(key);
        if (found != cache.sets.end() && found->second == set) cache.sets.erase(found);
        set.reset();
    }
    if (!set) {
        set = std::make_shared<Set>(schemaLocation);
        if (!set->compile(splitLocation(schemaLocation), documentId, handlers.resolver->directories())) {
            return Lease();
        }
        std::lock_guard<std::mutex> lock(cache.mutex);
        set->lastUse = ++cache.uses;
        cache.sets[key] = set;
        if (cache.sets.size() > MAX_SETS) {
            auto oldest = std::min_element(cache.sets.begin(), cache.sets.end(), [](const auto& a, const auto& b) {
                return a.second->lastUse < b.second->lastUse;
            });
            cache.sets.erase(oldest);
        }
    }
    Lease lease;
    lease.reader = set->takeReader();
    lease.set = std::move(set);
    attachHandlers(*lease.reader, handlers);
    return lease;
}

SchemaCache::Lease::Lease(Lease&& other) noexcept
    : set(std::move(other.set)), reader(std::move(other.reader)), clean(other.clean) {}

SchemaCache::Lease& SchemaCache::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        release();
        set = std::move(other.set);
        reader = std::move(other.reader);
        clean = other.clean;
    }
    return *this;
}

SchemaCache::Lease::~Lease() {
    release();
}

void SchemaCache::Lease::release() {
    if (!reader) return;
    try {
        attachHandlers(*reader, ReaderHandlers());
        if (clean) set->giveBack(std::move(reader));
    } catch (...) {
        // A reader that cannot be put back is dropped.
    }
    reader.reset();
    set.reset();
    clean = false;
}
