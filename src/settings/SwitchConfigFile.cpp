#include "settings/SwitchConfigFile.h"

SwitchConfigFile::SwitchConfigFile(configClass_t cls, const char* root, const char* dumpBanner)
    : ConfigFileBase(cls, root, nullptr), banner(dumpBanner) {
    addParsers({
        {root, nullptr},
        {TAG_ACTIVE, new BoolParser(&active)},
    });
    readConfigFile();
}

void SwitchConfigFile::setDefaults() {
    active = false;
}

void SwitchConfigFile::print(std::ostream& out) const {
    printHeader(out, banner);
    out << "[INFO] active = " << (active ? "true" : "false") << std::endl;
    printFooter(out);
}
