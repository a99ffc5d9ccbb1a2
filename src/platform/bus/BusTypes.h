#pragma once
// Enumerations of the bus-interface library: bus kinds, CAN identifier types, LIN versions
// and the settings of a serial line.
//
// Printed forms (no line end; the caller's stream flags are left as they are):
//   busid_t       the bus-kind names "CAN", "Serial", "MOST25", "FlexRay", "LIN", "Ethernet",
//                 "Camera", "MOST150", "Analog", "CCP_XCP", "GPIO", "GPS", "ECL",
//                 "ComplexFilter", "TTY", "QMD", "LoggerIntern", "MII", "WakeUpLine";
//   bussubtype_t  "none", "HS CAN", "LS CAN", "digital in", "digital out";
//   cantype_t     "standard", "extended";
// any value without a name is written as "unknown value " and the number.

#include <cstdint>
#include <ostream>

// Kind of a bus or input; 0 and 9 have no name.
enum busid_t : uint32_t {
    BUSID_NONE = 0,
    BUSID_CAN = 1,
    BUSID_SERIAL = 2,
    BUSID_MOST25 = 3,
    BUSID_FLEXRAY = 4,
    BUSID_LIN = 5,
    BUSID_ETHERNET = 6,
    BUSID_CAMERA = 7,
    BUSID_MOST150 = 8,
    BUSID_ANALOG = 10,
    BUSID_CCP_XCP = 11,
    BUSID_GPIO = 12,
    BUSID_GPS = 13,
    BUSID_ECL = 14,
    BUSID_COMPLEXFILTER = 15,
    BUSID_TTY = 16,
    BUSID_QMD = 17,
    BUSID_LOGGERINTERN = 18,
    BUSID_MII = 19,
    BUSID_WAKEUPLINE = 20
};

// Sub-kind of a bus: the two CAN transceivers and the two GPIO directions.
enum bussubtype_t : uint32_t {
    BUSSUBTYPE_NONE = 0,
    BUSSUBTYPE_HS_CAN = 6,
    BUSSUBTYPE_LS_CAN = 7,
    BUSSUBTYPE_DIGITAL_IN = 8,
    BUSSUBTYPE_DIGITAL_OUT = 9
};

// Identifier type of a CAN frame.
enum cantype_t : uint32_t { CT_STANDARD = 0, CT_EXTENDED = 1 };

// LIN protocol version.
enum linVersion_t : uint32_t {
    LIN_VERSION_DONTCARE = 0,
    LIN_VERSION_1_3 = 1,
    LIN_VERSION_2_0 = 2,
    LIN_VERSION_2_1 = 3
};

// Transceiver of a serial line; 1 has no keyword in the configuration files.
enum serialtrx_t : uint32_t { SERIAL_TRX_RS232 = 0, SERIAL_TRX_UNNAMED = 1, SERIAL_TRX_NONE = 2 };

enum parity_t : uint32_t { PARITY_NONE = 0, PARITY_ODD = 1, PARITY_EVEN = 2, PARITY_MARK = 3, PARITY_SPACE = 4 };

// Protocol spoken on a serial line.
enum serialproto_t : uint32_t {
    SERIAL_PROTO_NONE = 0,
    SERIAL_PROTO_TRACECLIENT = 1,
    SERIAL_PROTO_KDLOGGER = 2,
    SERIAL_PROTO_DLT_VESTRA = 3
};

// Stop bits of a serial line; 0 stands for a count that could not be read.
enum serialstopbit_t : uint32_t { STOPBIT_UNKNOWN = 0, STOPBIT_1 = 1, STOPBIT_2 = 2, STOPBIT_1_5 = 3 };

std::ostream& operator<<(std::ostream& out, busid_t bus);
std::ostream& operator<<(std::ostream& out, bussubtype_t subType);
std::ostream& operator<<(std::ostream& out, cantype_t type);
