#pragma once
// Base of the device configurators: reads and writes single values in the attribute files of
// a device directory (in practice a sysfs directory). Every operation opens and closes its
// file; nothing is cached.
//
// Attribute file format:
// - written: the decimal text of the value and a line end (a bool as "1" or "0");
// - read: the first number after leading blanks, its base taken from the text ("0x"/"0X"
//   hexadecimal, a leading "0" octal, otherwise decimal), text after it ignored. The number
//   must fit the target type (a bool 0 or 1); otherwise the read fails and the target keeps
//   its value;
// - a list of 64-bit values: one line, the values joined by ","; decimal, or each as "0x" and
//   16 lower-case hexadecimal digits when the line the file held started with "0x"/"0X";
// - "update_config" receives "1" or "-1" without a line end.
//
// The numeric attribute templates are instantiated for bool, int, unsigned short and
// unsigned int (readAttribute for unsigned int, writeArrayAttribute for unsigned long long);
// readAttributeFile also for std::string (one blank-separated word).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages/TesttoolsConfigMessage.h"

class ConfiguratorBase {
public:
    // Non-zero turns on the "[DEBUG] " lines of writeAttribute and readAttribute.
    static int debug;

    // basePath: the device directory; null or empty means "/". A closing "/" is added.
    explicit ConfiguratorBase(const char* basePath);
    virtual ~ConfiguratorBase();

    // Configures the device; texts and announcements are the configurator's to fill.
    virtual void configureDevice(std::shared_ptr<std::vector<std::string>>& texts,
                                 std::vector<TesttoolsConfigMessage*>& messages) const = 0;

    // Reads one value from the file at path; false (with an error line) when the file cannot
    // be opened or holds no value of type T.
    template <class T>
    bool readAttributeFile(const char* path, T& value) const;
    // Writes value and a line end into the file at path (truncated, created where allowed),
    // whatever it held; false (with an error line) when it cannot be opened or written.
    template <class T>
    bool writeAttributeFile(const char* path, T value) const;
    // Writes value into basePath + relativePath when the file holds another value. True
    // exactly when the file could be read and held another value, also when the write then
    // failed; a file that cannot be read is never written.
    template <class T>
    bool writeAttribute(const std::string& relativePath, T value) const;
    // The same for group + "/" + attribute.
    template <class T>
    bool writeAttribute(const char* group, const char* attribute, T value) const;
    // Reads basePath + group + "/" + attribute.
    template <class T>
    bool readAttribute(const char* group, const char* attribute, T& value) const;
    // Writes count values as one line into basePath + group + "/" + attribute when the line
    // differs from the file's first line, keeping the file's hexadecimal form. True when the
    // line differed and a write was attempted.
    template <class T>
    bool writeArrayAttribute(const char* group, const char* attribute, const T* values, std::size_t count) const;
    // Writes "1" (ok) or "-1" into basePath + "update_config", without a line end.
    void notifyDevice(bool ok) const;

    // The first line of the file at path, without its line end.
    static bool readLine(const std::string& path, std::string& line);
    // Empties target (without deleting what it pointed to) and appends a copy of each message
    // of source; the caller owns the copies. A message that cannot be copied is logged under
    // className and skipped.
    static void cloneConfiguration(const char* className, std::vector<TesttoolsConfigMessage*>& target,
                                   const std::vector<TesttoolsConfigMessage*>& source);

protected:
    // path ending in "/"; an empty path gives "/".
    static std::string directoryPath(const std::string& path);

    // The device directory, ending in "/".
    std::string basePath;
};

// One word of text; its failures go to the standard error with the system error.
template <>
bool ConfiguratorBase::readAttributeFile<std::string>(const char* path, std::string& value) const;
