#include "signals/WebAppConfigFile.h"

namespace {
const char* const kClass = "WebAppConfigFile";
const char* const kPasswordHash = "passwordHash";
const char* const kPasswordSalt = "passwordSalt";
}  // namespace

WebAppConfigFile::WebAppConfigFile(bool noSignalObjects)
    : SignalConfigBase(CC_WEBAPP, TAG_WEBAPP_ROOT, noSignalObjects, nullptr, "W") {
    addParsers({{TAG_WEBAPP_ROOT, nullptr}, {kPasswordHash, nullptr}, {kPasswordSalt, nullptr}});
    markSecret(kPasswordHash);
    markSecret(kPasswordSalt);
    readGuarded(kClass);
    bool created = createGuarded(kClass, [this] {
        createCANSignals(true);
        createLINSignals(true);
        createFlexRaySignals(true);
        createEthernetSignals(true);
        createInputSignals(true);
        createLoggerSignals(true);
        createGPSSignals(true);
        collectSignalInstances();
        createMIIFilterPS();
    });
    if (created) logDump(kClass);
}

void WebAppConfigFile::print(std::ostream& out) const {
    printHeader(out, "================== WebApp configuration ==================");
    printDefinitions(out);
    printFooter(out);
}
