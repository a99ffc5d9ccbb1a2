#include "platform/util/FileUtil.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iomanip>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The 64-bit calls keep files beyond 2 GiB usable on the 32-bit ABI too.

int64_t getFileSize(const std::string& path) {
    struct stat64 st {};
    if (path.empty() || ::stat64(path.c_str(), &st) != 0) {
        return 0;
    }
    return static_cast<int64_t>(st.st_size);
}

namespace {
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "directory";
    if (S_ISFIFO(mode)) return "FIFO";
    if (S_ISCHR(mode)) return "character device";
    if (S_ISBLK(mode)) return "block device";
    if (S_ISSOCK(mode)) return "socket";
    return "unknown kind";
}

// Opens path for reading without blocking; keeps the descriptor only when it is a regular file.
int openRegular(const std::string& path, struct stat64& st, FileRead& result) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_LARGEFILE);
    if (fd < 0) {
        int err = errno;
        struct stat64 link {};
        result.state = FileReadState::Unreadable;
        result.reason = std::strerror(err);
        if (err == ENOENT) {
            if (::lstat64(path.c_str(), &link) != 0) {
                result.state = FileReadState::Missing;
            } else if (S_ISLNK(link.st_mode)) {
                result.reason = "dangling symbolic link";
            }
        }
        return -1;
    }
    if (::fstat64(fd, &st) != 0) {
        result.state = FileReadState::Unreadable;
        result.reason = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        result.state = FileReadState::Unreadable;
        result.reason = std::string("not a regular file (") + kindOf(st.st_mode) + ")";
        ::close(fd);
        return -1;
    }
    return fd;
}

void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileIdentity identityOf(const struct stat64& st) {
    FileIdentity identity;
    identity.device = static_cast<uint64_t>(st.st_dev);
    identity.inode = static_cast<uint64_t>(st.st_ino);
    identity.size = static_cast<int64_t>(st.st_size);
    identity.mtimeSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    identity.mtimeNanoseconds = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return identity;
}
}  // namespace

FileRead readRegularFile(const std::string& path, uint64_t maxSize, std::string& bytes) {
    bytes.clear();
    FileRead result;
    struct stat64 st {};
    Descriptor fd(openRegular(path, st, result));
    if (fd.get() < 0) return result;
    result.opened = true;
    const std::string tooLarge = "larger than " + std::to_string(maxSize) + " bytes";
    if (static_cast<uint64_t>(st.st_size) > maxSize) {
        result.reason = tooLarge;
        return result;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.reason = std::strerror(errno);
            bytes.clear();
            return result;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > maxSize) {
            result.reason = tooLarge;
            bytes.clear();
            return result;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    result.state = FileReadState::Read;
    result.identity = identityOf(st);
    return result;
}

bool fileIdentity(const std::string& path, FileIdentity& identity) {
    struct stat64 st {};
    if (::stat64(path.c_str(), &st) != 0) return false;
    identity = identityOf(st);
    return true;
}

bool isMissingOrEmptyFile(const std::string& path) {
    if (path.empty()) return false;
    struct stat64 st {};
    if (::lstat64(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size == 0;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

ReplaceResult replaceFile(const std::string& target, const ReplaceOptions& options,
                          const std::function<bool(int fd)>& write, const std::function<bool()>& stillReplaceable) {
    ReplaceResult result;
    result.target = target;
    if (options.followLinks) {
        // A path that cannot be resolved (nothing there yet) is replaced as it is given.
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            result.target = real;
            std::free(real);
        }
    }
    std::string::size_type slash = result.target.rfind('/');
    std::string directory = slash == std::string::npos ? std::string() : result.target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? result.target : result.target.substr(slash + 1);
    result.temporaryPath = directory + "." + name + TEMP_FILE_MARK + "XXXXXX";
    if (name.empty()) return result;
    mode_t mode = options.mode;
    struct stat64 existing {};
    bool keepExisting = options.keepModeAndOwner && ::stat64(result.target.c_str(), &existing) == 0;
    if (keepExisting) mode = existing.st_mode & 07777;

    std::vector<char> temporary(result.temporaryPath.begin(), result.temporaryPath.end());
    temporary.push_back('\0');
    int fd = ::mkostemp64(temporary.data(), O_CLOEXEC);
    if (fd < 0) return result;
    result.temporaryPath = temporary.data();
    result.step = ReplaceResult::NotWritten;
    bool ok = false;
    try {
        ok = write(fd);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.data());
        throw;
    }
    // The owner first: a change of owner may clear mode bits.
    if (ok && keepExisting && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        // Only a privileged process may give a file away; otherwise the writer stays the owner.
    }
    if (ok && ::fchmod(fd, mode) != 0) ok = false;
    if (ok && options.syncToDisk && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && stillReplaceable && !stillReplaceable()) {
        result.step = ReplaceResult::NotReplaceable;
        ok = false;
    }
    if (ok && ::rename(temporary.data(), result.target.c_str()) != 0) {
        result.step = ReplaceResult::NotMoved;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.data());
        return result;
    }
    result.step = ReplaceResult::Replaced;
    if (options.syncToDisk) syncDirectory(directory);
    return result;
}

int cpFile(const std::string& source, const std::string& destination, bool syncToDisk,
           const std::function<bool()>& stillReplaceable) {
    FileRead opened;
    struct stat64 st {};
    Descriptor in(openRegular(source, st, opened));
    if (in.get() < 0) return -1;
    auto copy = [&in](int out) {
        char buffer[8192];
        for (;;) {
            ssize_t n = ::read(in.get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) return true;
            if (!writeAll(out, buffer, static_cast<size_t>(n))) return false;
        }
    };
    ReplaceOptions options;
    options.mode = st.st_mode & 0777;
    options.syncToDisk = syncToDisk;
    return replaceFile(destination, options, copy, stillReplaceable).ok() ? 0 : -1;
}

void addTerminatingSlash(std::string& directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return path;
    std::string base = cwd;
    std::free(cwd);
    addTerminatingSlash(base);
    return base + path;
}

void printUnknownEnum(std::ostream& out, int value) {
    out << "unknown value " << value;
}
void hexdump(std::ostream& out, const void* data, size_t length, const std::string& prefix, unsigned bytesPerLine,
             unsigned startOffset, bool showAscii) {
    if (bytesPerLine == 0) bytesPerLine = 16;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::ios flags(nullptr);
    flags.copyfmt(out);
    for (size_t line = 0; line < length; line += bytesPerLine) {
        out << prefix << ' ' << std::hex << std::setfill('0') << std::setw(4) << (line + startOffset) << ':';
        for (size_t i = line; i < line + bytesPerLine; ++i) {
            if (i < length) {
                out << ' ' << std::setw(2) << static_cast<unsigned>(bytes[i]);
            } else {
                out << "   ";
            }
        }
        if (showAscii) {
            out << "  ";
            for (size_t i = line; i < line + bytesPerLine && i < length; ++i) {
                out << (std::isprint(bytes[i]) ? static_cast<char>(bytes[i]) : '.');
            }
        }
        out << '\n';
        out.copyfmt(flags);
    }
    out.copyfmt(flags);
    out.flush();
}
