#pragma once
// Fault codes the logger reports (utility layer). A service configuration can name codes the
// logger is to ignore.
//
// Printed form (no line end; the stream's flags are left as they are): the fault's text, e.g.
// "configuration invalid"; a code without a text "unknown value " and the number.

#include <cstdint>
#include <ostream>

enum faultCode_t : int32_t {
    FC_NONE = 0,
    FC_SUPPLY_VOLTAGE = 1,
    FC_BACKUP_BATTERY = 2,
    FC_TEMPERATURE = 3,
    FC_FAN = 4,
    FC_CLOCK = 5,
    FC_FPGA = 6,
    FC_NO_MEDIUM = 7,
    FC_MEDIUM_FULL = 8,
    FC_MEDIUM_ERROR = 9,
    FC_GPS = 10,
    FC_MODEM = 11,
    FC_CONFIGURATION = 12,
    FC_FIRMWARE_UPDATE = 13,
    FC_CAMERA = 14,
    FC_WLAN = 15
};

std::ostream& operator<<(std::ostream& out, faultCode_t code);
