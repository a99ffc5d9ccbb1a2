#include "platform/util/LogUtil.h"

#include <cstring>
#include <iostream>

std::mutex LogUtil::logMutex;

void LogUtil::printError(int err) {
    std::cerr << std::strerror(err) << std::endl;
}

const char* logLevelPrefix(LogLevel level) {
    switch (level) {
    case LogLevel::Error: return "[ERROR] ";
    case LogLevel::Warning: return "[WARNING] ";
    case LogLevel::Info: return "[INFO] ";
    case LogLevel::Debug: return "[DEBUG] ";
    }
    return "";
}

LogLine::LogLine(LogLevel level, const char* cls, const char* method, std::ostream& stream) : out(stream) {
    text << logLevelPrefix(level);
    if (cls && *cls) {
        text << cls << "::" << (method ? method : "") << "() ";
    }
}

LogLine::LogLine(LogLevel level, const char* cls, const char* method) : LogLine(level, cls, method, std::cout) {}

LogLine::LogLine(LogLevel level, const char* cls, const char* method, SystemError error)
    : LogLine(level, cls, method, std::cerr) {
    endsWithError = error.number != 0;
    errorNumber = error.number;
}

namespace {
// The line with its control characters escaped, so that no text taken from a file can end
// the line or start another one. Tabs stay: some lines hold one as a separator. An entry of
// several lines keeps its line ends.
std::string escapeControls(const std::string& line, bool keepLineEnds) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte != 0x7f) || c == '\t' || (keepLineEnds && c == '\n')) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xf];
        }
    }
    return out;
}
}  // namespace

LogLine::LogLine(LogLevel level, std::ostream& stream, bool lock, const char* emptyClassMethod)
    : out(stream), locked(lock) {
    text << logLevelPrefix(level);
    if (emptyClassMethod) text << "::" << emptyClassMethod << "() ";
}

LogLine LogLine::plain(LogLevel level) {
    return LogLine(level, std::cerr, false);
}

LogLine LogLine::plain(LogLevel level, std::ostream& stream) {
    return LogLine(level, stream, false);
}

LogLine LogLine::emptyClass(LogLevel level, const char* method) {
    return emptyClass(level, method, std::cout);
}

LogLine LogLine::emptyClass(LogLevel level, const char* method, std::ostream& stream) {
    return LogLine(level, stream, true, method ? method : "");
}

LogLine::~LogLine() {
    std::string line = escapeControls(text.str(), lineEndsKept);
    std::unique_lock<std::mutex> lock(LogUtil::logMutex, std::defer_lock);
    if (locked) lock.lock();
    out << line;
    if (endsWithError) {
        out << ": ";
        LogUtil::printError(errorNumber);
    } else {
        out << std::endl;
    }
}
