#include "settings/OnlineStreamingConfigFile.h"

OnlineStreamingConfigFile::OnlineStreamingConfigFile()
    : ConfigFileBase(CC_ONLINE_STREAMING, TAG_ONLINE_STREAMING_ROOT, nullptr) {
    addParsers({
        {TAG_ONLINE_STREAMING_ROOT, nullptr},
        {"active", new BoolParser(&active)},
        {"writeToDisk", new BoolParser(&writeToDisk)},
    });
    readConfigFile();
}

void OnlineStreamingConfigFile::setDefaults() {
    active = true;
    writeToDisk = true;
}

void OnlineStreamingConfigFile::print(std::ostream& out) const {
    // The banner has ten '=' after its title.
    printHeader(out, "==================== Online streaming configuration ==========");
    out << "[INFO] online streaming is " << (active ? "enabled" : "disabled") << std::endl;
    out << "[INFO] writing to disk is " << (writeToDisk ? "enabled" : "disabled") << std::endl;
    printFooter(out);
}
