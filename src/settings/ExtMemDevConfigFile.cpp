#include "settings/ExtMemDevConfigFile.h"

#include <cstddef>

#include "platform/util/FileUtil.h"
#include "platform/util/HwProbe.h"

ExtMemDevConfigFile::ExtMemDevConfigFile() : ConfigFileBase(CC_EXT_MEM_DEV, TAG_EXT_MEM_DEV_ROOT, nullptr) {
    ExtMemDevConfigFile::setDefaults();
    addParsers({
        {TAG_EXT_MEM_DEV_ROOT, nullptr},
        {TAG_CONFIG_UPDATE_MODE, new ConfigUpdateModeParser(&configUpdateMode)},
        {TAG_FW_UPDATE_MODE, new FirmwareUpdateModeParser(&fwUpdateMode)},
        {TAG_EXTERNAL_LOGGING_MODE, new ExtLogModeParser(&externalLoggingMode)},
    });
    readConfigFile();
    HwProbe platform;
    if (platform.getPlatformCode() == PLATFORM_WITHOUT_PARALLEL_LOGGING && externalLoggingMode == EXT_LOG_PARALLEL) {
        externalLoggingMode = EXT_LOG_OFF;
    }
}

void ExtMemDevConfigFile::setDefaults() {
    configUpdateMode = DEF_CONFIG_UPDATE_MODE;
    fwUpdateMode = DEF_FW_UPDATE_MODE;
    externalLoggingMode = DEF_EXTERNAL_LOGGING_MODE;
}

namespace {
// The keyword of a mode; a code without one (set by a client) as the utility prints it.
template <std::size_t N>
void printMode(std::ostream& out, const char* const (&names)[N], uint32_t mode) {
    if (mode < N) {
        out << names[mode];
    } else {
        printUnknownEnum(out, static_cast<int>(mode));
    }
}
}  // namespace

void ExtMemDevConfigFile::print(std::ostream& out) const {
    printHeader(out, "=============== External device configuration ===============");
    out << "[INFO] Configuration update mode: ";
    printMode(out, configUpdateNames, configUpdateMode);
    out << std::endl << "[INFO] Firmware update mode: ";
    printMode(out, fwUpdateNames, fwUpdateMode);
    out << std::endl << "[INFO] External logging mode: " << externalLoggingMode << std::endl;
    printFooter(out);
}
