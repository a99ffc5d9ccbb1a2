#include <iostream>
#include <map>
#include <xercesc/util/XMLString.hpp>

#include "framework/ConfigFileBase.h"
#include "platform/util/LogUtil.h"

bool keywordMatches(const std::string& text, const char* keyword) {
    // A text holding a NUL character would otherwise match on its first part.
    if (!keyword || text.find('\0') != std::string::npos) return false;
    return xercesc::XMLString::compareIString(text.c_str(), keyword) == 0;
}

void KeywordLog::writeError(const std::string& text) const {
    if (!errorText) return;
    if (style == Plain) {
        LogLine::plain(LogLevel::Error) << errorText << text << errorSuffix;
    } else if (style == EmptyClass) {
        LogLine::emptyClass(LogLevel::Error, logMethod) << errorText << text << errorSuffix;
    } else {
        LogLine(LogLevel::Error, logClass, logMethod) << errorText << text << errorSuffix;
    }
}

void KeywordLog::writeDebug(const std::string& text) const {
    if (!debugText) return;
    if (style == Plain) {
        LogLine::plain(LogLevel::Debug, std::cout) << debugText << text << debugSuffix;
    } else if (style == EmptyClass) {
        LogLine::emptyClass(LogLevel::Debug, logMethod) << debugText << text << debugSuffix;
    } else {
        LogLine(LogLevel::Debug, logClass, logMethod) << debugText << text << debugSuffix;
    }
}

// ---------------------------------------------------------------------------------------
// BusIdParser

const ConfigFileBase::BusIdParser::NameTable& ConfigFileBase::BusIdParser::names() {
    static const NameTable table{{{"CAN", BUSID_CAN},
                                  {"Serial", BUSID_SERIAL},
                                  {"MOST25", BUSID_MOST25},
                                  {"FlexRay", BUSID_FLEXRAY},
                                  {"LIN", BUSID_LIN},
                                  {"Ethernet", BUSID_ETHERNET},
                                  {"Camera", BUSID_CAMERA},
                                  {"MOST150", BUSID_MOST150},
                                  {"Analog", BUSID_ANALOG},
                                  {"CCP_XCP", BUSID_CCP_XCP},
                                  {"GPIO", BUSID_GPIO},
                                  {"GPS", BUSID_GPS},
                                  {"ECL", BUSID_ECL},
                                  {"ComplexFilter", BUSID_COMPLEXFILTER},
                                  {"TTY", BUSID_TTY},
                                  {"QMD", BUSID_QMD},
                                  {"LoggerIntern", BUSID_LOGGERINTERN},
                                  {"MII", BUSID_MII},
                                  {"WakeUpLine", BUSID_WAKEUPLINE}}};
    return table;
}

namespace {
using BusNameMap = std::map<const char*, busid_t, ConfigFileBase::TagCompare>;

const BusNameMap& busNameMap() {
    static const BusNameMap map = [] {
        BusNameMap m;
        for (const auto& entry : ConfigFileBase::BusIdParser::names()) m.insert(entry);
        return m;
    }();
    return map;
}
}  // namespace

bool ConfigFileBase::BusIdParser::parse(const XMLCh* text) {
    const std::string value = xmlToUtf8(text);
    const BusNameMap& map = busNameMap();
    auto it = value.find('\0') == std::string::npos ? map.find(value.c_str()) : map.end();
    const bool found = it != map.end();
    *target = found ? it->second : BUSID_NONE;
    if (debug >= 2) {
        LogLine(LogLevel::Debug, "ConfigFileBase", "parse")
            << "bus ID from XML: " << value << ", parsed bus ID: " << *target;
    }
    return found;
}

// ---------------------------------------------------------------------------------------
// Printers

std::ostream& operator<<(std::ostream& out, ConfigFileBase::brrMode_t mode) {
    switch (mode) {
    case ConfigFileBase::BRR_SLAVE: out << "slave"; break;
    case ConfigFileBase::BRR_MASTER: out << "master"; break;
    default: break;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, ConfigFileBase::ethSpeed_t speed) {
    switch (speed) {
    case ConfigFileBase::ETH_SPEED_AUTO: out << "auto"; break;
    case ConfigFileBase::ETH_SPEED_100M: out << "100 MBit/s"; break;
    case ConfigFileBase::ETH_SPEED_1G: out << "1 GBit/s"; break;
    case ConfigFileBase::ETH_SPEED_10G: out << "10 GBit/s"; break;
    default: break;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, ConfigFileBase::socketType_t type) {
    switch (type) {
    case ConfigFileBase::SOCKET_NONE: out << "none"; break;
    case ConfigFileBase::SOCKET_RJ45: out << "RJ45"; break;
    case ConfigFileBase::SOCKET_100BASE_T1: out << "ST 100Base-T1"; break;
    case ConfigFileBase::SOCKET_1000BASE_T1: out << "ST 1000Base-T1"; break;
    case ConfigFileBase::SOCKET_MINI_PHY: out << "Vanto Mini phy"; break;
    default: break;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, dhcpMode_t mode) {
    // 4 has no enumerator: no keyword stores it.
    switch (static_cast<uint32_t>(mode)) {
    case DHCP_OFF: out << "DHCP off"; break;
    case DHCP_CLIENT: out << "DHCP client"; break;
    case DHCP_SERVER: out << "DHCP server"; break;
    case DHCP_AUTOCONF: out << "QRN IP autoconf"; break;
    case 4: out << "DHCP configuration error"; break;
    default: break;
    }
    return out;
}
