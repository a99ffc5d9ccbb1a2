#include "platform/util/FileUtil.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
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
}  // namespace

int cpFile(const std::string& source, const std::string& destination, bool syncToDisk) {
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_LARGEFILE);
    if (in < 0) {
        return -1;
    }
    std::string tmpl = destination + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int out = ::mkstemp64(name.data());
    if (out < 0) {
        ::close(in);
        return -1;
    }
    bool ok = true;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        if (!writeAll(out, buffer, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    struct stat64 st {};
    if (ok && ::fstat64(in, &st) == 0) {
        ::fchmod(out, st.st_mode & 0777);
    }
    if (ok && syncToDisk && ::fsync(out) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    ::close(in);
    if (ok && ::rename(name.data(), destination.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(name.data());
        return -1;
    }
    return 0;
}

void addTerminatingSlash(std::string& directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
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
