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

LogLine::LogLine(LogLevel level, std::ostream& stream, bool lock) : out(stream), locked(lock) {
    text << logLevelPrefix(level);
}

LogLine LogLine::plain(LogLevel level) {
    return LogLine(level, std::cerr, false);
}

LogLine LogLine::plain(LogLevel level, std::ostream& stream) {
    return LogLine(level, stream, false);
}

LogLine::~LogLine() {
    if (!locked) {
        out << text.str() << std::endl;
        return;
    }
    std::lock_guard<std::mutex> lock(LogUtil::logMutex);
    out << text.str() << std::endl;
}
