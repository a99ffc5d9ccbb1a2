/*
 * Reads and writes small text files below a device directory, and rewrites a file only where the
 * new value differs from the one it holds. The attribute methods join basePath, group and name
 * into a path. Numbers come in through readAttributeFile, which passes the text to parseNumber and
 * the result to toValue; values go out through writeLine. A failure is logged where it happens. A
 * false from writeAttribute or writeArrayAttribute therefore covers both "no difference" and
 * "could not be compared".
 */
#include "configurators/ConfiguratorBase.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <type_traits>

#include "platform/util/FileUtil.h"
#include "platform/util/LogUtil.h"

// One switch for all configurators of the process, off at the start.
int ConfiguratorBase::debug = 0;

namespace {
// The most read of an attribute file: one page, what sysfs gives for one attribute.
constexpr std::streamsize MAX_ATTRIBUTE_SIZE = 4096;

const char* CLASS_NAME = "ConfiguratorBase";

// Lets a path or name part be null: it then counts as empty text, because building a std::string
// from null is undefined.
std::string textOf(const char* text) {
    return text ? text : "";
}

// A value as the standard output would print it: a bool as "true"/"false" once the
// standard output is switched to alphabetic booleans, else as "1"/"0".
template <class T>
std::string shown(const T& value) {
    std::ostringstream text;
    // Takes over the format flags alone, into a stream of its own, so the text follows a
    // std::boolalpha set on std::cout while std::cout itself stays unchanged.
    text.flags(std::cout.flags());
    text << value;
    return text.str();
}

// The first number of text after leading blanks, with an optional sign; its base comes from
// the text ("0x"/"0X" hexadecimal, a leading "0" octal, else decimal). False when there is
// no number or its magnitude does not fit 64 bits.
bool parseNumber(const std::string& text, bool& negative, unsigned long long& magnitude) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    negative = false;
    // The sign must stand directly before the digits: in "- 5" the blank ends the digit loop at
    // once and no number is found.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '0') {
        // The leading "0" is not skipped, so a lone "0" still has one digit and reads as 0. The
        // "0x" prefix is skipped, so "0x" with nothing after it holds no number.
        base = 8;
        if (i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    const std::size_t first = i;
    magnitude = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(c)) {
            digit = static_cast<unsigned>(std::tolower(c) - 'a' + 10);
        } else {
            break;
        }
        // A digit the base does not have ends the number like any other character: "019" is octal
        // and reads as 1.
        if (digit >= base) break;
        // Tested before the multiplication, since an unsigned product would wrap unnoticed. For
        // base 10 and digit 5 the largest magnitude allowed here is 1844674407370955161, so
        // 18446744073709551615 is just accepted and one more is refused.
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / base) return false;
        magnitude = magnitude * base + digit;
    }
    // At least one digit must have been taken; blanks, a sign or a prefix alone do not count.
    return i > first;
}

// The number as a T; false when it lies outside T's range (a bool takes 0 and 1 only).
template <class T>
bool toValue(bool negative, unsigned long long magnitude, T& value) {
    // Makes "-0" a plain 0, so that bool and the unsigned types accept it too.
    if (negative && magnitude == 0) negative = false;
    if constexpr (std::is_same_v<T, bool>) {
        if (negative || magnitude > 1) return false;
        value = magnitude == 1;
    } else if constexpr (std::is_signed_v<T>) {
        using U = std::make_unsigned_t<T>;
        // The negative side reaches one further. For a 32-bit int the limit is 2147483647, or
        // 2147483648 after a minus sign, so "-2147483648" is taken and "2147483648" is refused.
        const unsigned long long limit = static_cast<U>(std::numeric_limits<T>::max()) + (negative ? 1ULL : 0ULL);
        if (magnitude > limit) return false;
        // Two's complement: the negated magnitude fits T exactly.
        value = negative ? static_cast<T>(static_cast<U>(0U - static_cast<U>(magnitude))) : static_cast<T>(magnitude);
    } else {
        if (negative || magnitude > std::numeric_limits<T>::max()) return false;
        value = static_cast<T>(magnitude);
    }
    return true;
}

// The informational and debug lines: on the standard output, written without the log mutex.
LogLine unlockedLine(LogLevel level) {
    return LogLine::plain(level, std::cout);
}

// Writes text and a line end into the file at path (truncated); the error lines are those
// of writeAttributeFile.
bool writeLine(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out) {
        LogLine(LogLevel::Error, CLASS_NAME, "writeAttributeFile") << "failed to open " << path;
        return false;
    }
    // Buffered text reaches the file at the flush, so an error of the write itself shows in the
    // state sampled next. close() can fail as well, which is why the stream is tested again after
    // it.
    out << text << '\n' << std::flush;
    bool written = static_cast<bool>(out);
    out.close();
    if (!written || out.fail()) {
        LogLine(LogLevel::Error, CLASS_NAME, "writeAttributeFile")
            << "failed to write \"" << text << "\" into " << path;
        return false;
    }
    return true;
}
}  // namespace

ConfiguratorBase::ConfiguratorBase(const char* path) : basePath(directoryPath(textOf(path))) {}

ConfiguratorBase::~ConfiguratorBase() = default;

std::string ConfiguratorBase::directoryPath(const std::string& path) {
    std::string directory = path.empty() ? "/" : path;
    addTerminatingSlash(directory);
    return directory;
}

// The form for numbers; std::string has its own below. value is assigned after both the parse and
// the range check have passed: "70000" read into an unsigned short fails and leaves the caller's
// value as it was.
template <class T>
bool ConfiguratorBase::readAttributeFile(const char* path, T& value) const {
    const std::string file = textOf(path);
    std::ifstream in(file);
    if (!in) {
        LogLine(LogLevel::Error, CLASS_NAME, "readAttributeFile") << "failed to open " << file;
        return false;
    }
    // Read as one block and cut to the bytes that arrived. A file shorter than the block puts the
    // stream into a failed state, so gcount() is used and the state is not tested. An empty file
    // leaves empty text, which parseNumber refuses.
    std::string text(MAX_ATTRIBUTE_SIZE, '\0');
    in.read(&text[0], MAX_ATTRIBUTE_SIZE);
    text.resize(static_cast<std::size_t>(in.gcount()));
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!parseNumber(text, negative, magnitude) || !toValue(negative, magnitude, value)) {
        LogLine(LogLevel::Error, CLASS_NAME, "readAttributeFile") << "failed to read attribute value from " << file;
        return false;
    }
    return true;
}

// Differs from the number form on failure: value is emptied once the file is open, so it ends
// empty when no word can be read, but keeps its content when the file cannot be opened.
template <>
bool ConfiguratorBase::readAttributeFile<std::string>(const char* path, std::string& value) const {
    const char* method = "readAttributeFile<std::basic_string<char> >";
    const std::string file = textOf(path);
    // Cleared because a failing stream need not set errno; otherwise the code of some earlier call
    // could be logged.
    errno = 0;
    std::ifstream in(file);
    if (!in) {
        // Saved first, as building the log line may change errno.
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, method, SystemError{error}) << "failed to open " << file;
        return false;
    }
    value.clear();
    errno = 0;
    if (!(in >> value)) {
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, method, SystemError{error})
            << "failed to read attribute value from " << file;
        return false;
    }
    return true;
}

template <class T>
bool ConfiguratorBase::writeAttributeFile(const char* path, T value) const {
    // A fresh stream does not share the flags of std::cout, so a bool goes into the file as "1" or
    // "0" even after std::boolalpha was set there.
    std::ostringstream text;
    text << value;
    return writeLine(textOf(path), text.str());
}

// Compares numbers, not text: a file holding "0x10" already equals 16 and is left alone, though a
// write would have put "16" there.
template <class T>
bool ConfiguratorBase::writeAttribute(const std::string& relativePath, T value) const {
    const std::string path = basePath + relativePath;
    if (debug != 0) {
        unlockedLine(LogLevel::Debug) << "ConfiguratorBase::writeAttribute: attrPath=" << path
                                      << " | attrValue=" << shown(value);
    }
    T current{};
    // The file must already hold a number that fits T; a missing file, other text or a number out
    // of range ends the call before anything is written.
    if (!readAttributeFile(path.c_str(), current)) return false;
    if (current == value) return false;
    unlockedLine(LogLevel::Info) << "ConfiguratorBase::writeAttribute: " << relativePath
                                 << ": currentValue=" << shown(current) << ", newValue=" << shown(value);
    writeAttributeFile(path.c_str(), value);
    return true;
}

template <class T>
bool ConfiguratorBase::writeAttribute(const char* group, const char* attribute, T value) const {
    // The joined argument is a std::string, which selects the overload above. An empty group
    // yields two slashes in a row after basePath, which POSIX path lookup treats as one.
    return writeAttribute(textOf(group) + "/" + textOf(attribute), value);
}

// The caller initialises value: the debug line prints it before the file is opened, and it stays
// as it was when the read fails.
template <class T>
bool ConfiguratorBase::readAttribute(const char* group, const char* attribute, T& value) const {
    const std::string path = basePath + textOf(group) + "/" + textOf(attribute);
    if (debug != 0) {
        unlockedLine(LogLevel::Debug) << "ConfiguratorBase::readAttribute() attrPath=" << path
                                      << " | attrValue=" << shown(value);
    }
    return readAttributeFile(path.c_str(), value);
}

template <class T>
bool ConfiguratorBase::writeArrayAttribute(const char* group, const char* attribute, const T* values,
                                           std::size_t count) const {
    const std::string path = basePath + textOf(group) + "/" + textOf(attribute);
    if (!values) {
        LogLine(LogLevel::Error, CLASS_NAME, "writeArrayAttribute") << "cannot write null pointer into " << path;
        return false;
    }
    // Here the comparison is by text, character for character, unlike writeAttribute: "1, 2" in
    // the file differs from "1,2" and is rewritten.
    std::string current;
    if (!readLine(path, current)) return false;
    // The first two characters of the line decide the form of all values. After "0x" the value 255
    // is written as 0x00000000000000ff, otherwise as 255.
    const bool hexadecimal = current.size() >= 2 && current[0] == '0' && (current[1] == 'x' || current[1] == 'X');
    std::ostringstream line;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) line << ',';
        if (hexadecimal) {
            // The width holds for one output only, so it is set again for each value.
            line << "0x" << std::hex << std::setw(16) << std::setfill('0') << values[i];
        } else {
            line << std::dec << values[i];
        }
    }
    // With count 0 this is empty text, so a file whose first line has text is overwritten with a
    // bare line end.
    const std::string changed = line.str();
    if (changed == current) return false;
    unlockedLine(LogLevel::Info) << "ConfiguratorBase::writeArrayAttribute: changed: " << textOf(attribute)
                                 << ": current=\"" << current << "\", new=\"" << changed << "\"";
    writeLine(path, changed);
    return true;
}

// Returns nothing, so a caller learns of a failure from the log alone.
void ConfiguratorBase::notifyDevice(bool ok) const {
    const std::string path = basePath + "update_config";
    errno = 0;
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out) {
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, "notifyDevice", SystemError{error}) << "failed to open " << path;
        return;
    }
    // Zeroed after the open and before the write, so a code found below stems from the write, the
    // flush or close().
    errno = 0;
    out << (ok ? "1" : "-1") << std::flush;
    bool written = static_cast<bool>(out);
    out.close();
    if (!written || out.fail()) {
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, "notifyDevice", SystemError{error}) << "failed to write into " << path;
    }
}

bool ConfiguratorBase::readLine(const std::string& path, std::string& line) {
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, "readLine", SystemError{error}) << "failed to open " << path;
        return false;
    }
    line.clear();
    errno = 0;
    // An empty file fails here, whereas a file with just a line end succeeds and gives an empty
    // line.
    if (!std::getline(in, line)) {
        const int error = errno;
        LogLine(LogLevel::Error, CLASS_NAME, "readLine", SystemError{error})
            << "failed to read attribute values from " << path;
        return false;
    }
    return true;
}

void ConfiguratorBase::cloneConfiguration(const char* className, std::vector<TesttoolsConfigMessage*>& target,
                                          const std::vector<TesttoolsConfigMessage*>& source) {
    // target and source must be different vectors: emptying comes first, so one vector passed for
    // both would lose its pointers and nothing would be copied.
    target.clear();
    for (const TesttoolsConfigMessage* message : source) {
        // Null entries are dropped without a log line, so target can be shorter than source and
        // positions need not match.
        if (!message) continue;
        // Every copy is a TesttoolsConfigMessage: clone() is declared so from this class on.
        TesttoolsConfigMessage* copy = message->clone();
        if (!copy) {
            // The class part is the caller's name, also when that is empty.
            LogLine line = className && *className ? LogLine(LogLevel::Error, className, "cloneConfiguration")
                                                   : LogLine::emptyClass(LogLevel::Error, "cloneConfiguration");
            line << "failed to clone " << *message;
            continue;
        }
        target.push_back(copy);
    }
}

// The template bodies stand in this source file, so other sources can link just the types
// instantiated from here on. Using a method with a further type needs a line of its own here.
template bool ConfiguratorBase::readAttributeFile<bool>(const char*, bool&) const;
template bool ConfiguratorBase::readAttributeFile<int>(const char*, int&) const;
template bool ConfiguratorBase::readAttributeFile<unsigned short>(const char*, unsigned short&) const;
template bool ConfiguratorBase::readAttributeFile<unsigned int>(const char*, unsigned int&) const;

template bool ConfiguratorBase::writeAttributeFile<bool>(const char*, bool) const;
template bool ConfiguratorBase::writeAttributeFile<int>(const char*, int) const;
template bool ConfiguratorBase::writeAttributeFile<unsigned short>(const char*, unsigned short) const;
template bool ConfiguratorBase::writeAttributeFile<unsigned int>(const char*, unsigned int) const;

template bool ConfiguratorBase::writeAttribute<bool>(const std::string&, bool) const;
template bool ConfiguratorBase::writeAttribute<int>(const std::string&, int) const;
template bool ConfiguratorBase::writeAttribute<unsigned short>(const std::string&, unsigned short) const;
template bool ConfiguratorBase::writeAttribute<unsigned int>(const std::string&, unsigned int) const;

template bool ConfiguratorBase::writeAttribute<bool>(const char*, const char*, bool) const;
template bool ConfiguratorBase::writeAttribute<int>(const char*, const char*, int) const;
template bool ConfiguratorBase::writeAttribute<unsigned short>(const char*, const char*, unsigned short) const;
template bool ConfiguratorBase::writeAttribute<unsigned int>(const char*, const char*, unsigned int) const;

template bool ConfiguratorBase::readAttribute<unsigned int>(const char*, const char*, unsigned int&) const;

template bool ConfiguratorBase::writeArrayAttribute<unsigned long long>(const char*, const char*,
                                                                        const unsigned long long*, std::size_t) const;
