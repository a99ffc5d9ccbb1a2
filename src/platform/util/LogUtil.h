#pragma once
// Log lines of the library: "[LEVEL] Class::method() text", each written whole while
// LogUtil::logMutex is held, and the plain "[LEVEL] text" lines written without it. Printers
// called while a line is being built never take the mutex.

#include <mutex>
#include <ostream>
#include <sstream>
#include <string>

struct LogUtil {
    static std::mutex logMutex;
    // Writes the system error text of err and a line end to the standard error.
    static void printError(int err);
};

enum class LogLevel { Error, Warning, Info, Debug };

// Ending of a line that reports a failed system call: the text is followed by ": " and the
// system error text of number (LogUtil::printError), which ends the line; number 0 (no
// error recorded) ends it with a plain line end. Save errno right after the failing call.
struct SystemError {
    int number;
};

// Prefix of a level: "[ERROR] ", "[WARNING] ", "[INFO] ", "[DEBUG] ".
const char* logLevelPrefix(LogLevel level);

// One log line. Collects the text and writes it, with a line end, when destroyed:
//   LogLine(LogLevel::Error, "ConfigFileBase", "readConfigFile") << "text " << value;
// With an empty class name only the level prefix and the text are written. Control
// characters of the text (tabs excepted) are written escaped ("\n", "\r", "\x1b"), so a
// logged value can never forge a line of its own.
// The usual form goes to the standard output (or the given stream) while the mutex is held.
// The plain form writes "[LEVEL] text" without class prefix and without the mutex, to the
// standard error unless a stream is given:
//   LogLine::plain(LogLevel::Error) << "configuration: " << text;
// The form of an empty class name writes "[LEVEL] ::method() text", otherwise as the usual
// form:
//   LogLine::emptyClass(LogLevel::Warning, "endElement") << "text";
// A line that carries a whole dump keeps the dump's line ends (its other control characters
// are still escaped):
//   LogLine(LogLevel::Debug, "PBConfigFile", "PBConfigFile").keepLineEnds() << dump;
class LogLine {
public:
    LogLine(LogLevel level, const char* cls, const char* method, std::ostream& out);
    LogLine(LogLevel level, const char* cls, const char* method);
    // A line on the standard error, ended by the system error.
    LogLine(LogLevel level, const char* cls, const char* method, SystemError error);
    static LogLine plain(LogLevel level);
    static LogLine plain(LogLevel level, std::ostream& out);
    static LogLine emptyClass(LogLevel level, const char* method);
    static LogLine emptyClass(LogLevel level, const char* method, std::ostream& out);
    ~LogLine();
    // Writes the line ends of the text as they are, for one entry of several lines (such as a
    // whole dump); the other control characters are still escaped.
    LogLine& keepLineEnds() {
        lineEndsKept = true;
        return *this;
    }
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;

    template <class T>
    LogLine& operator<<(const T& value) {
        text << value;
        return *this;
    }

private:
    // With emptyClassMethod, the text starts with "::", the method and "() ".
    LogLine(LogLevel level, std::ostream& out, bool locked, const char* emptyClassMethod = nullptr);

    std::ostream& out;
    std::ostringstream text;
    bool endsWithError = false;
    int errorNumber = 0;
    bool locked = true;
    bool lineEndsKept = false;
};
