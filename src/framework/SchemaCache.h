#pragma once
// Schema documents for the validating readers: the resolver that admits only local schema
// documents from the allowed directories, and the process-wide cache of compiled schema sets
// with the readers that parse with them.

#include <memory>
#include <string>
#include <vector>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include "platform/util/FileUtil.h"

// A document read into memory, named by its path: the system id that error lines name and
// that relative references start from.
class BufferSource : public xercesc::InputSource {
public:
    BufferSource(std::string bytes, const std::string& path);
    xercesc::BinInputStream* makeStream() const override;
    const std::string& bytes() const { return data; }

private:
    std::string data;
};

// One schema document a read used, as it was when it was read.
struct SchemaDocument {
    // The path as the reference named it (made absolute), and what it led to.
    std::string path;
    FileIdentity identity;
    // The bytes, kept while the document is so new that a change made in the same clock tick
    // would leave its identity as it is.
    std::string bytes;
    bool recent = false;
};

// Resolves the schema documents of one read, and only those that lie in the directories
// the read allows; every other external resource (entity, DTD, foreign schema) is refused.
class LocalSchemaResolver : public xercesc::XMLEntityResolver {
public:
    void allow(const std::string& directory);
    void clear();
    bool refusedAny() const { return refused; }
    // The allowed directories as given.
    const std::vector<std::string>& directories() const { return allowed; }
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;
    // The schema document that systemId names, relative to the document baseUri names; null
    // (and refusedAny()) when it is not a local file in an allowed directory.
    xercesc::InputSource* openSchema(const std::string& systemId, const std::string& baseUri);

    // A resolver that writes no log lines and notes every document it hands out (for a trial
    // load whose failures the ordinary read then reports).
    void recordQuietly(std::vector<SchemaDocument>* documents) { record = documents; }

private:
    xercesc::InputSource* refuse(const std::string& text);

    std::vector<std::string> allowed;
    // Resolved forms of allowed, made on the first document asked for.
    std::vector<std::string> resolved;
    bool resolvedAll = false;
    bool refused = false;
    std::vector<SchemaDocument>* record = nullptr;
};

// Percent-decoding of a schema location ("%20" and the like) to a file-system path.
std::string decodeUri(const std::string& text);

// The file-system path of a local schema reference: "file://" and percent escapes taken off,
// a relative reference taken from the directory of baseUri. Empty for a reference with
// another scheme.
std::string schemaReferencePath(const std::string& systemId, const std::string& baseUri);

// What one read hands its reader: the object's handlers and resolver.
struct ReaderHandlers {
    xercesc::ContentHandler* content = nullptr;
    xercesc::ErrorHandler* errors = nullptr;
    xercesc::LexicalHandler* lexical = nullptr;
    LocalSchemaResolver* resolver = nullptr;
};

// Entity expansions allowed in one document. Configuration files use none; the limit only
// bounds what a hostile file can cost.
constexpr unsigned ENTITY_EXPANSION_LIMIT = 1000;

// The features of every validating reader: schema validation with namespaces, validation
// errors fatal, no continuing after a fatal error, local reading only, entity expansions
// limited (one security manager for all readers: it only holds the limit, and nothing
// changes it once it is made).
void configureReader(xercesc::SAX2XMLReader& reader);
// Points the reader at the handlers (all null detaches them).
void attachHandlers(xercesc::SAX2XMLReader& reader, const ReaderHandlers& handlers);

// Compiled schema sets kept for the life of the process, one locked grammar pool per set:
// the class schemas share one target namespace, so one pool for all would validate a file
// against another class's grammar. A set is keyed on its schema location (each namespace
// with the path of its schema) and the allowed directories, and is compiled afresh when a
// schema document it was compiled from changed. Only a set that loaded cleanly is kept.
// Safe for reads on several threads at once.
class SchemaCache {
    class Set;
    struct State;
    static State& state();

public:
    // A reader of a compiled set, lent for one parse: it validates with the set's grammars
    // only and caches nothing from the document. Empty when the set does not load cleanly
    // (or the cache is gone at process exit): the caller then reads the ordinary way, which
    // reports every error.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        explicit operator bool() const { return reader != nullptr; }
        xercesc::SAX2XMLReader* get() const { return reader.get(); }
        // The parse ended normally: the reader may serve another read. A reader whose parse
        // ended in an exception is not lent again.
        void finished() { clean = true; }

    private:
        friend class SchemaCache;
        void release();
        std::shared_ptr<Set> set;
        std::unique_ptr<xercesc::SAX2XMLReader> reader;
        bool clean = false;
    };

    // A reader for a parse with schemaLocation (pairs of namespace and schema path, relative
    // paths taken from the directory of documentId) whose schema documents may come only from
    // the resolver's allowed directories. The reader is attached to handlers until the lease
    // ends.
    static Lease lend(const std::string& schemaLocation, const std::string& documentId, const ReaderHandlers& handlers);

    // A reader without compiled schemas, for an object's own reads (each parse loads its
    // schemas): configured, no handlers attached; one that an object gave back, else a new one.
    static xercesc::SAX2XMLReader* takeReader();
    // Takes back a reader of takeReader() (or null) for the next object; it is deleted when
    // enough are kept already or the cache is gone.
    static void giveBack(xercesc::SAX2XMLReader* reader);

    // Sets kept at most; the one used least recently goes first.
    static constexpr size_t MAX_SETS = 128;
    // Idle readers kept per set (a read nested in another's handlers needs a second one).
    static constexpr size_t MAX_IDLE_READERS = 4;
    // Readers of takeReader() kept for the next objects.
    static constexpr size_t MAX_IDLE_OWN_READERS = 16;
};
