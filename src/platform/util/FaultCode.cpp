#include "platform/util/FaultCode.h"

#include "platform/util/FileUtil.h"

namespace {
const char* faultText(faultCode_t code) {
    switch (code) {
    case FC_NONE: return "no fault";
    case FC_SUPPLY_VOLTAGE: return "supply voltage out of range";
    case FC_BACKUP_BATTERY: return "backup battery weak";
    case FC_TEMPERATURE: return "temperature out of range";
    case FC_FAN: return "fan failure";
    case FC_CLOCK: return "real-time clock not set";
    case FC_FPGA: return "FPGA module not responding";
    case FC_NO_MEDIUM: return "no storage medium";
    case FC_MEDIUM_FULL: return "storage medium full";
    case FC_MEDIUM_ERROR: return "storage medium error";
    case FC_GPS: return "GPS receiver not responding";
    case FC_MODEM: return "modem not responding";
    case FC_CONFIGURATION: return "configuration invalid";
    case FC_FIRMWARE_UPDATE: return "firmware update failed";
    case FC_CAMERA: return "camera not reachable";
    case FC_WLAN: return "WLAN not available";
    }
    return nullptr;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, faultCode_t code) {
    if (const char* text = faultText(code)) {
        out << text;
    } else {
        printUnknownEnum(out, code);
    }
    return out;
}
