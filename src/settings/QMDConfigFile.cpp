#include "settings/QMDConfigFile.h"

#include <utility>

QMDConfigFile::QMDConfigFile() : ConfigFileBase(CC_QMD, TAG_QMD_ROOT, nullptr) {
    addParsers({
        {TAG_QMD_ROOT, nullptr},
        {TAG_QMD_ACTIVE, new BoolParser(&active)},
        {TAG_QMD_MODULE, nullptr},
        {TAG_QMD_NAME, new StringParser(&currentModule.name)},
        {TAG_QMD_VERSION, new StringParser(&currentModule.version)},
        {TAG_QMD_MIN_FW_VERSION, new StringParser(&currentModule.minFWVersion)},
        {TAG_QMD_ARCHITECTURE, new StringParser(&currentModule.architecture)},
    });
    readConfigFile();
}

void QMDConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_QMD_MODULE)) currentModule = qmdConfig_t();
}

void QMDConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (!nameIs(localName, TAG_QMD_MODULE)) return;
    modules.push_back(std::move(currentModule));
    currentModule = qmdConfig_t();
}

void QMDConfigFile::setDefaults() {
    active = false;
    modules.clear();
}

void QMDConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== QMD configuration ====================");
    out << "[INFO] active = " << (active ? "true" : "false") << '\n';
    if (modules.empty()) {
        out << "[INFO] no qmd Configurations available\n";
    } else {
        out << "[INFO] installed QMD modules:\n";
        for (const qmdConfig_t& module : modules) out << "[INFO] " << module << '\n';
    }
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const QMDConfigFile& file) {
    file.print(out);
    return out;
}

std::ostream& operator<<(std::ostream& out, const QMDConfigFile::qmdConfig_t& module) {
    return out << "[" << module.name << "]";
}
