#include "settings/ServiceConfigFile.h"

#include <iomanip>

std::ostream& operator<<(std::ostream& out, const FaultManagementConfig& config) {
    out << std::dec;
    if (config.ignoredFaultCodes.empty()) return out << "[INFO] all fault codes are active";
    out << "[INFO] ignored fault codes: ";
    for (faultCode_t code : config.ignoredFaultCodes) {
        out << std::endl << "[INFO] " << std::setw(4) << static_cast<int32_t>(code) << ": " << code;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const PowerManagementConfig& config) {
    return out << "[INFO] power management is " << (config.disablePowerManagement ? "disabled" : "enabled");
}

// No root name: the file's root is an element of the table like any other, and no backup
// archive is read from it.
ServiceConfigFile::ServiceConfigFile() : ConfigFileBase(CC_SERVICE, nullptr, nullptr) {
    addParsers({
        {TAG_SERVICE_ROOT, nullptr},
        {"FaultManagement", nullptr},
        {"faultIgnoreList", nullptr},
        {TAG_FM_FAULT_CODE, new IntParser<int32_t>(&faultCode)},
        {"PowerManagement", nullptr},
        {"disablePowerManagement", new BoolParser(&powerManagement.disablePowerManagement)},
    });
    readConfigFile();
}

void ServiceConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_FM_FAULT_CODE)) {
        faultManagement.ignoredFaultCodes.insert(static_cast<faultCode_t>(faultCode));
    }
}

void ServiceConfigFile::setDefaults() {
    faultManagement.setDefaults();
    powerManagement.setDefaults();
}

void ServiceConfigFile::print(std::ostream& out) const {
    printBanner(out, "==================== Service configuration ====================");
    out << "[INFO]" << std::endl;
    printBanner(out, "-------------------- Fault Management -------------------------");
    out << faultManagement << std::endl;
    out << "[INFO]" << std::endl;
    printBanner(out, "-------------------- Power Management -------------------------");
    out << powerManagement << std::endl;
    out << "[INFO]" << std::endl;
    printFooter(out);
}
