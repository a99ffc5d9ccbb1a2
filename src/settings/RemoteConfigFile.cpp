#include "settings/RemoteConfigFile.h"

RemoteConfigFile::RemoteConfigFile() : ConfigFileBase(CC_REMOTE, TAG_REMOTE_ROOT, nullptr) {
    addParsers({
        {TAG_REMOTE_ROOT, nullptr},
        {"rcVoice", nullptr},
        {"recordLength", new IntParser<unsigned short>(&rcVoice.recordLength)},
    });
    readConfigFile();
}

void RemoteConfigFile::setDefaults() {
    rcVoice.clear();
}

void RemoteConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Remote configuration ====================");
    out << rcVoice << std::endl;
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const RemoteConfigFile::RCVoiceConfiguration& config) {
    return out << std::dec << "[INFO] RCVoice: recording length = " << config.recordLength;
}
