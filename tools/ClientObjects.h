#pragma once
// What the demo, the benchmark and the fuzz target share: the object of a registered class
// as a client builds it, and the service file's record for a sample configuration.

#include <memory>
#include <string>
#include <sys/stat.h>

#include "framework/ConfigFileAdmin.h"
#include "platform/util/FileUtil.h"
#include "settings/ServiceConfigFile.h"
#include "signals/ChannelMappingConfigFile.h"

// The object of a class as the factory builds it; the channel mapping and the service file,
// which the factory does not build, as their clients build them. Null for a class without a
// configuration-file class.
inline std::unique_ptr<ConfigFileBase> buildClientObject(configClass_t cls) {
    if (cls == CC_CHANNEL_MAPPING) return std::make_unique<ChannelMappingConfigFile>();
    if (cls == CC_SERVICE) return std::make_unique<ServiceConfigFile>();
    return ConfigFileAdmin::getInstance().getConfigFile(cls);
}

// The example service file of the sample configuration.
constexpr const char* kServiceExample = "Service.xml.sample";

// The registry knows the service file only while "Service.xml" lies in the fixed instance
// directory. Unless it does, this registers the example in instanceDir, when there is one, as
// the service file, with its schema "Service.xsd" in schemaDir: the directories that the
// overrides name.
inline void registerServiceExample(ConfigFileAdmin& admin, std::string schemaDir, std::string instanceDir) {
    if (admin.firmwareFileInfos.count(CC_SERVICE) != 0) return;
    addTerminatingSlash(schemaDir);
    addTerminatingSlash(instanceDir);
    // Without the example nothing is registered: the read would put a default copy in its place.
    struct stat st {};
    if (::stat((instanceDir + kServiceExample).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    ConfigFileInfo service;
    service.nameSpace = ConfigFileInfo::QV_XML_NAMESPACE;
    service.schema = "Service.xsd";
    service.instance = kServiceExample;
    service.schemaDirectory = schemaDir;
    service.instanceDirectory = instanceDir;
    service.configClass = CC_SERVICE;
    admin.firmwareFileInfos.emplace(CC_SERVICE, service);
}
