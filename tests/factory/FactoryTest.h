#pragma once
// Helpers of the factory and validation tests: the whole sample configuration copied into a
// directory, index records that point at a given instance directory, and instance texts.

#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

namespace factorytest {

// Names of the regular files of the sample configuration (etc/), sorted.
inline std::vector<std::string> sampleFiles() {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(QVTEST_SAMPLE_DIR)) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            struct stat st {};
            if (::stat((std::string(QVTEST_SAMPLE_DIR) + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Copies every file of the sample configuration into the directory of config.
inline void copyWholeSample(const TempConfig& config) {
    for (const std::string& name : sampleFiles()) config.copySample(name);
}

// A record of the class with the sample's schema and the given instance, read from dir.
inline TempConfig::Record record(const std::string& cls, const std::string& schema, const std::string& instance,
                                 const std::string& instanceDirectory = "") {
    TempConfig::Record r(cls, schema, instance);
    r.instanceDirectory = instanceDirectory;
    return r;
}

// A copy of an index record, for the checks that take one directly.
inline ConfigFileInfo info(configClass_t cls, const std::string& instance, const std::string& instanceDirectory,
                           const std::string& schema = "") {
    ConfigFileInfo i;
    i.nameSpace = ConfigFileInfo::QV_XML_NAMESPACE;
    i.schema = schema;
    i.instance = instance;
    i.instanceDirectory = instanceDirectory;
    i.configClass = cls;
    return i;
}

// An analog input file that breaks its schema (an element the channel record does not know).
inline std::string invalidAnalog() {
    return TempConfig::instance("AnalogConfiguration", "<Channel><bogus>1</bogus></Channel>");
}

// A valid analog input file whose one channel has the given name.
inline std::string analogNamed(const std::string& name) {
    return TempConfig::instance("AnalogConfiguration",
                                "<Channel><channelID>0</channelID><name>" + name + "</name></Channel>");
}

// A digital input file that breaks its schema.
inline std::string invalidDigitalIn() {
    return TempConfig::instance("DigitalInConfiguration", "<Channel><bogus>1</bogus></Channel>");
}

// Builds the registry with its output captured.
inline ConfigFileAdmin& quietRegistry() {
    CaptureStderr err;
    CaptureStdout out;
    return ConfigFileAdmin::getInstance();
}

// The lines of text that contain part.
inline std::vector<std::string> linesContaining(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
}

}  // namespace factorytest
