#include "framework/ConfigFileInfo.h"

#include "framework/ConfigClassTable.h"
#include "platform/util/FileUtil.h"

const char* configClassIndexName(unsigned cls) {
    const ConfigClassRow* row = configClassRow(cls);
    return row ? row->indexName : nullptr;
}

const char* configClassDisplayName(unsigned cls) {
    const ConfigClassRow* row = configClassRow(cls);
    return row ? row->displayName : nullptr;
}

std::ostream& operator<<(std::ostream& out, const configClass_t& cls) {
    if (const char* name = configClassDisplayName(cls)) {
        out << name;
    } else {
        printUnknownEnum(out, static_cast<int>(cls));
    }
    return out;
}

void ConfigFileInfo::reset() {
    nameSpace.clear();
    schema.clear();
    instance.clear();
    schemaDirectory.clear();
    instanceDirectory.clear();
    configClass = CC_NONE;
    devicePaths.clear();
    traceDirectory.clear();
}

void ConfigFileInfo::setSchemaDir(const std::string& dir) {
    schemaDirectory.clear();
    for (char c : dir) {
        if (c == ' ') {
            schemaDirectory += "%20";
        } else {
            schemaDirectory += c;
        }
    }
}

std::ostream& operator<<(std::ostream& out, const ConfigFileInfo& info) {
    out << "[INFO] namespace: " << info.nameSpace << " | schema: " << info.schema << " | instance: " << info.instance
        << " | configuration class: " << info.configClass;
    if (!info.schemaDirectory.empty()) out << " | schema directory: " << info.schemaDirectory;
    if (!info.instanceDirectory.empty()) out << " | instance directory: " << info.instanceDirectory;
    for (const std::string& path : info.devicePaths) out << " | device path: " << path;
    if (!info.traceDirectory.empty()) out << " | trace directory: " << info.traceDirectory;
    return out;
}
