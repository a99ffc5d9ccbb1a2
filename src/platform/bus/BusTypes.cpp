#include "platform/bus/BusTypes.h"

#include "platform/util/FileUtil.h"

namespace {
const char* busName(uint32_t bus) {
    switch (bus) {
    case BUSID_CAN: return "CAN";
    case BUSID_SERIAL: return "Serial";
    case BUSID_MOST25: return "MOST25";
    case BUSID_FLEXRAY: return "FlexRay";
    case BUSID_LIN: return "LIN";
    case BUSID_ETHERNET: return "Ethernet";
    case BUSID_CAMERA: return "Camera";
    case BUSID_MOST150: return "MOST150";
    case BUSID_ANALOG: return "Analog";
    case BUSID_CCP_XCP: return "CCP_XCP";
    case BUSID_GPIO: return "GPIO";
    case BUSID_GPS: return "GPS";
    case BUSID_ECL: return "ECL";
    case BUSID_COMPLEXFILTER: return "ComplexFilter";
    case BUSID_TTY: return "TTY";
    case BUSID_QMD: return "QMD";
    case BUSID_LOGGERINTERN: return "LoggerIntern";
    case BUSID_MII: return "MII";
    case BUSID_WAKEUPLINE: return "WakeUpLine";
    default: return nullptr;
    }
}

const char* subTypeName(uint32_t subType) {
    switch (subType) {
    case BUSSUBTYPE_NONE: return "none";
    case BUSSUBTYPE_HS_CAN: return "HS CAN";
    case BUSSUBTYPE_LS_CAN: return "LS CAN";
    case BUSSUBTYPE_DIGITAL_IN: return "digital in";
    case BUSSUBTYPE_DIGITAL_OUT: return "digital out";
    default: return nullptr;
    }
}

const char* canTypeName(uint32_t type) {
    switch (type) {
    case CT_STANDARD: return "standard";
    case CT_EXTENDED: return "extended";
    default: return nullptr;
    }
}

std::ostream& writeName(std::ostream& out, const char* name, uint32_t value) {
    if (name) {
        out << name;
    } else {
        // The number goes through an int as the utility prints it; values above the int
        // range come out negative, which no configured value reaches.
        printUnknownEnum(out, static_cast<int>(value));
    }
    return out;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, busid_t bus) {
    return writeName(out, busName(bus), bus);
}

std::ostream& operator<<(std::ostream& out, bussubtype_t subType) {
    return writeName(out, subTypeName(subType), subType);
}

std::ostream& operator<<(std::ostream& out, cantype_t type) {
    return writeName(out, canTypeName(type), type);
}
