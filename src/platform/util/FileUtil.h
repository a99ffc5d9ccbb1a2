#pragma once
// File helpers of the utility layer.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <sys/types.h>

// Size of a file from its status; 0 when it is empty or its status cannot be read.
int64_t getFileSize(const std::string& path);

// What a read of a file found.
enum class FileReadState {
    Read,       // the whole regular file is in the buffer
    Missing,    // nothing at all at the path
    Unreadable  // anything else: not a regular file, too large, a dangling link, an error
};

// What tells one version of a file from another: device, inode, size and modification time.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t mtimeSeconds = 0;
    int64_t mtimeNanoseconds = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               mtimeSeconds == other.mtimeSeconds && mtimeNanoseconds == other.mtimeNanoseconds;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of the file at path (a symbolic link followed); false when it has none.
bool fileIdentity(const std::string& path, FileIdentity& identity);

struct FileRead {
    FileReadState state = FileReadState::Unreadable;
    // The identity of the file that was read (Read only).
    FileIdentity identity;
    // Why the file was not read, for a log line ("not a regular file (FIFO)", "larger than
    // 1024 bytes", "dangling symbolic link", the system's error text).
    std::string reason;
    // The regular file was opened: a failure came afterwards (its size, a read error).
    bool opened = false;
    bool ok() const { return state == FileReadState::Read; }
};

// Reads the whole file at path into bytes. The file is opened without blocking, so a FIFO or
// a device never holds the caller up, and it is read only when the opened descriptor is a
// regular file of at most maxSize bytes. A symbolic link is followed; one that leads nowhere
// is Unreadable, not Missing. May throw std::bad_alloc.
FileRead readRegularFile(const std::string& path, uint64_t maxSize, std::string& bytes);

// True when nothing at all is at path, or a regular file (not a link to one) of size 0.
bool isMissingOrEmptyFile(const std::string& path);

// Temporary files are made beside the file they replace and named "." + that file's name +
// TEMP_FILE_MARK + six characters, e.g. ".Analog.xml.qvtmp-x3Fk9q". A file of that name left
// behind was being written when its writer was killed; it may be deleted.
constexpr const char* TEMP_FILE_MARK = ".qvtmp-";

// How replaceFile makes the new file.
struct ReplaceOptions {
    // Mode of the new file.
    mode_t mode = 0644;
    // Sync the new file before the rename and its directory after it.
    bool syncToDisk = false;
    // Symbolic links at target (and in its directories) are followed: the file they finally
    // lead to is replaced and the links stay. Otherwise a link at target is itself replaced,
    // not written through.
    bool followLinks = false;
    // The new file takes the mode and, where the process may set it, the owner and group of
    // the file it replaces; mode applies when there is none.
    bool keepModeAndOwner = false;
};

// What replaceFile did.
struct ReplaceResult {
    enum Step : uint8_t {
        Replaced,
        NotCreated,      // the temporary file could not be made
        NotWritten,      // write, the mode, the sync or the close failed
        NotReplaceable,  // stillReplaceable refused
        NotMoved         // the rename failed
    };
    Step step = NotCreated;
    // The path renamed over: target, or with followLinks the file the links lead to.
    std::string target;
    // The temporary file; when it could not be made, the template it was made from
    // (".Analog.xml.qvtmp-XXXXXX").
    std::string temporaryPath;
    bool ok() const { return step == Replaced; }
};

// Replaces target by a new file: write fills a temporary file beside it, which is renamed
// over target, but only when stillReplaceable (when given) agrees just before the rename.
// On any failure the temporary file is removed and target is left as it was.
ReplaceResult replaceFile(const std::string& target, const ReplaceOptions& options,
                          const std::function<bool(int fd)>& write,
                          const std::function<bool()>& stillReplaceable = nullptr);

// Writes all size bytes to fd, going on after interrupted and partial writes.
bool writeAll(int fd, const char* data, size_t size);

// Copies source (a regular file, opened without blocking) to destination through
// replaceFile, so an interrupted copy never leaves a partial file; the copy gets the
// source's mode. Nothing is created when the source cannot be read. Returns 0, or -1.
int cpFile(const std::string& source, const std::string& destination, bool syncToDisk,
           const std::function<bool()>& stillReplaceable = nullptr);

// Makes a directory text end in '/': a text that already ends in '/' and an empty text
// are left as they are.
void addTerminatingSlash(std::string& directory);

// path taken from the working directory when it is relative; an empty or absolute path, or
// one whose working directory cannot be read, is returned as it is.
std::string absolutePath(const std::string& path);

// Writes "unknown value " and the number; no line end.
void printUnknownEnum(std::ostream& out, int value);

// Hex dump of length bytes, bytesPerLine per line, each line starting with prefix and the
// offset (counted from startOffset); showAscii adds the printable characters.
void hexdump(std::ostream& out, const void* data, size_t length, const std::string& prefix, unsigned bytesPerLine = 16,
             unsigned startOffset = 0, bool showAscii = true);
