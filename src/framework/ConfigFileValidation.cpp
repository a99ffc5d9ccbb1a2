// Whole-configuration checks of the registry: one file, a configuration directory, the list
// of invalid files. A file is judged exactly where the check looks for it; no file outside
// that path is read in its place, copied over or deleted.

#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "framework/ConfigClassTable.h"
#include "framework/ConfigFileAdmin.h"
#include "platform/util/FileUtil.h"
#include "platform/util/LogUtil.h"

namespace {
const char* kAdminInvalidText = "configuration cannot be validated, configuration file admin isn't valid itself.";

// Verdict on an existing file of a class for which the factory builds no object: the fixed
// verdict of the class's row; 75 is refused and higher numbers pass.
bool verdictWithoutObject(configClass_t cls) {
    const ConfigClassRow* row = configClassRow(cls);
    if (!row) return cls != CC_COUNT;
    return row->validWithoutObject;
}
}  // namespace

bool ConfigFileAdmin::isValidConfigFile(const ConfigFileInfo& info) const {
    std::string path =
        (info.instanceDirectory.empty() ? std::string(ConfigFileInfo::DEF_XML_DIR) : info.instanceDirectory) +
        info.instance;
    if (debug != 0) {
        LogLine::plain(LogLevel::Debug, std::cout) << "isValidConfigFile(): validating " << path;
    }
    // Only a path holding nothing at all counts as missing: a link that leads nowhere (a
    // medium not mounted) is never replaced by the default copy, so its read fails.
    struct stat64 st {};
    if (path.empty() || ::lstat64(path.c_str(), &st) != 0) return true;

    // While the object is built, its class reads info (and its instance directory) in place
    // of the registry's record and the instance-directory override.
    struct RecordScope {
        explicit RecordScope(const ConfigFileInfo* record) : previous(ConfigFileBase::validationRecord) {
            ConfigFileBase::validationRecord = record;
        }
        ~RecordScope() { ConfigFileBase::validationRecord = previous; }
        RecordScope(const RecordScope&) = delete;
        RecordScope& operator=(const RecordScope&) = delete;
        const ConfigFileInfo* previous;
    };
    std::unique_ptr<ConfigFileBase> file;
    try {
        RecordScope scope(&info);
        file = getConfigFile(info.configClass);
    } catch (...) {
        // An object that cannot be built (memory exhausted) cannot vouch for its file.
        LogLine(LogLevel::Error, "CFA", "isValidConfigFile") << "cannot build the object to validate " << path;
        return false;
    }
    if (!file) return verdictWithoutObject(info.configClass);
    return file->isValid();
}

bool ConfigFileAdmin::validateConfiguration(const char* dir) const {
    if (!dir) {
        LogLine(LogLevel::Error, "CFA", "validateConfiguration") << "no configuration directory given";
        return false;
    }
    if (!valid) {
        LogLine(LogLevel::Error, "", "") << kAdminInvalidText;
        return false;
    }
    std::string directory(dir);
    struct stat64 st {};
    if (::stat64(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        // A medium not mounted or a mistyped path holds no configuration to vouch for.
        LogLine(LogLevel::Error, "CFA", "validateConfiguration")
            << "candidate directory " << directory << " is not an existing directory";
        return false;
    }
    addTerminatingSlash(directory);
    for (const auto* infos : {&deviceFileInfos, &firmwareFileInfos}) {
        for (const auto& entry : *infos) {
            ConfigFileInfo candidate = entry.second;
            candidate.instanceDirectory = directory;
            if (!isValidConfigFile(candidate)) return false;
        }
    }
    return true;
}

void ConfigFileAdmin::getInvalidConfigFiles(std::vector<std::string>& names) const {
    if (!valid) {
        names.push_back(DEF_DEVICE_CONFIG_FILE);
        names.push_back(DEF_FIRMWARE_CONFIG_FILE);
        LogLine(LogLevel::Error, "", "") << kAdminInvalidText;
    }
    for (const auto* infos : {&deviceFileInfos, &firmwareFileInfos}) {
        for (const auto& entry : *infos) {
            if (!isValidConfigFile(entry.second)) names.push_back(entry.second.instance);
        }
    }
}
