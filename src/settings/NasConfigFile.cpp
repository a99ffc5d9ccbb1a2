#include "settings/NasConfigFile.h"

#include <string>
#include <unordered_map>

#include "platform/util/LogUtil.h"

namespace {
// The mode keywords, built once for the process; the parser holds a copy.
const std::unordered_map<std::string, NasConfigFile::nasMode_t>& modeKeywords() {
    static const std::unordered_map<std::string, NasConfigFile::nasMode_t> keywords{
        {"collector", NasConfigFile::NAS_COLLECTOR},
        {"download_station", NasConfigFile::NAS_DOWNLOAD_STATION},
    };
    return keywords;
}
}  // namespace

NasConfigFile::NasConfigFile() : ConfigFileBase(CC_NAS, TAG_NAS_ROOT, nullptr) {
    NasConfigFile::setDefaults();
    addParsers({
        {TAG_NAS_ROOT, nullptr},
        {TAG_MODE, new StringMapParser<nasMode_t>(&mode, NAS_COLLECTOR, modeKeywords())},
    });
    readConfigFile();
}

void NasConfigFile::setDefaults() {
    mode = NAS_COLLECTOR;
}

void NasConfigFile::print(std::ostream&) const {
    LogLine(LogLevel::Info, "NASCF", "print") << "==================== NAS configuration ===================";
    LogLine(LogLevel::Info, "NASCF", "print") << "nasMode=" << mode;
    LogLine(LogLevel::Info, "NASCF", "print") << "==================== End of configuration ====================";
}

std::ostream& operator<<(std::ostream& out, const NasConfigFile::nasMode_t& mode) {
    switch (mode) {
    case NasConfigFile::NAS_COLLECTOR: return out << "collector";
    case NasConfigFile::NAS_DOWNLOAD_STATION: return out << "download station";
    }
    return out;
}
