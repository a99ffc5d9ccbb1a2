// The module's queries, defaults and dump.

#include <ostream>
#include <sstream>

#include "fpga/FPGAConfigFile.h"
#include "platform/util/LogUtil.h"

namespace {
constexpr configClass_t RC_CLASSES[] = {CC_FPGAX1,
                                        CC_FPGAX12CANFD_MISC,
                                        CC_FPGAX2,
                                        CC_FPGAX20LIN,
                                        CC_FPGAX3,
                                        CC_FPGAX4,
                                        CC_FPGAX4CANFD_MISC,
                                        CC_FPGAY_A_ETH100_PLUS,
                                        CC_FPGAY_A_ETH1000_PLUS};

void printGroups(std::ostream& out, const char* label, const WakeUpConfig& config) {
    for (const WakeUpGroup& group : config.groups) out << label << group << "\n";
}

void printCan(std::ostream& out, const char* header, const char* label, const std::vector<canInterface_t>& interfaces,
              const CanFilterLists& filters, const WakeUpConfig& wakeUp, const WakeUpConfig& keepAwake,
              const WakeUpConfig& nml) {
    out << header;
    printGroups(out, "[INFO] Wake-Up: ", wakeUp);
    printGroups(out, "[INFO] Keep-Awake: ", keepAwake);
    printGroups(out, "[INFO] NML: ", nml);
    for (size_t i = 0; i < interfaces.size(); ++i) {
        out << label << std::dec << i << ": " << interfaces[i] << "\n";
    }
    for (size_t i = 0; i < filters.size(); ++i) {
        out << label << std::dec << i << (filters[i].first ? " filter active\n" : " filter inactive\n");
        for (const CanFilter& filter : filters[i].second) out << "[INFO]   " << filter << "\n";
    }
}
}  // namespace

bool FPGAConfigFile::hasBusType(busid_t bus, bussubtype_t subType) const {
    switch (bus) {
    case BUSID_CAN:
        switch (subType) {
        case BUSSUBTYPE_HS_CAN: return !hsCanInterfaces.empty();
        case BUSSUBTYPE_LS_CAN: return !lsCanInterfaces.empty();
        case BUSSUBTYPE_NONE: return !hsCanInterfaces.empty() || !lsCanInterfaces.empty();
        default: LogLine(LogLevel::Error, "FPGAConfigFile", "hasBusType") << "Invalid sub type for CAN."; return false;
        }
    case BUSID_SERIAL: return !serialInterfaces.empty();
    case BUSID_MOST25: return most25Present;
    case BUSID_FLEXRAY: return !flexRayConfig.controllers.empty();
    case BUSID_LIN: return !linInterfaces.empty();
    case BUSID_ETHERNET: return !ethernetSockets.empty();
    case BUSID_MOST150: return most150Present;
    case BUSID_ANALOG: return !analogConfig.channels.empty();
    case BUSID_GPIO:
        switch (subType) {
        case BUSSUBTYPE_DIGITAL_IN: return !digitalInConfig.channels.empty();
        case BUSSUBTYPE_DIGITAL_OUT: return !digitalOutConfig.channels.empty();
        case BUSSUBTYPE_NONE: return !digitalInConfig.channels.empty() || !digitalOutConfig.channels.empty();
        default: LogLine(LogLevel::Error, "FPGAConfigFile", "hasBusType") << "Invalid sub type for GPIO."; return false;
        }
    case BUSID_ECL: return eclPresent;
    // The socket type of the last "socket" element read; setDefaults() keeps it, so a module
    // whose file turned out invalid may answer true here while it holds no spy port.
    case BUSID_MII: return socket != SOCKET_NONE;
    case BUSID_WAKEUPLINE: return !wakeUpLineConfig.channels.empty();
    default: LogLine(LogLevel::Error, "FPGAConfigFile", "hasBusType") << "Invalid busID."; return false;
    }
}

bool FPGAConfigFile::hasSocketType(ConfigFileBase::socketType_t type) const {
    switch (type) {
    case SOCKET_RJ45: return !rj45Channels.empty();
    case SOCKET_100BASE_T1: return !eth100BaseT1Channels.empty();
    case SOCKET_1000BASE_T1: return !eth1000BaseT1Channels.empty();
    case SOCKET_MINI_PHY: return !miniPhyChannels.empty();
    default: return false;
    }
}

bool FPGAConfigFile::hasRcConnection() const {
    for (configClass_t cls : RC_CLASSES) {
        if (cls == configClass) return true;
    }
    return false;
}

void FPGAConfigFile::setDefaults() {
    analogConfig.setDefaults();
    eclConfig.setDefaults();
    flexRayConfig.setDefaults();
    most150Config.setDefaults();
    most25Config.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutConfig.setDefaults();
    wakeUpLineConfig.setDefaults();
    eclPresent = false;
    most150Present = false;
    most25Present = false;
    rcActivated = false;
    rcSelected = false;
    rcChannel = 0;
    hsCanInterfaces.clear();
    hsCanFilters.clear();
    lsCanInterfaces.clear();
    lsCanFilters.clear();
    linInterfaces.clear();
    serialInterfaces.clear();
    ethernetSockets.clear();
    ethernetSpyChannels.clear();
    rj45Channels.clear();
    eth100BaseT1Channels.clear();
    eth1000BaseT1Channels.clear();
    miniPhyChannels.clear();
    for (WakeUpConfig* config :
         {&hsCanWakeUp, &hsCanKeepAwake, &hsCanNml, &linWakeUp, &linKeepAwake, &linNml, &lsCanWakeUp, &lsCanKeepAwake,
          &lsCanNml, &serialKeepAwake, &serialWakeUp, &serialNml}) {
        config->clear();
    }
}

void FPGAConfigFile::print(std::ostream& out) const {
    std::ostringstream banner;
    banner << "==================== " << configClass << " configuration ====================";
    printHeader(out, banner.str());
    if (rcSelected) {
        out << "[INFO] Remote control selected" << (rcActivated ? " and activated\n" : " but deactivated\n");
    } else {
        out << "[INFO] Remote control not selected\n";
    }

    if (hasBusType(BUSID_CAN, BUSSUBTYPE_HS_CAN)) {
        printCan(out, "[INFO] --------------------   high speed CAN   -----------------------\n", "[INFO] HSCAN#",
                 hsCanInterfaces, hsCanFilters, hsCanWakeUp, hsCanKeepAwake, hsCanNml);
    }
    if (hasBusType(BUSID_CAN, BUSSUBTYPE_LS_CAN)) {
        printCan(out, "[INFO] --------------------   low speed CAN   -----------------------\n", "[INFO] LSCAN#",
                 lsCanInterfaces, lsCanFilters, lsCanWakeUp, lsCanKeepAwake, lsCanNml);
    }
    if (hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       MOST150       -----------------------\n" << most150Config << "\n";
    }
    if (hasBusType(BUSID_MOST25, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       MOST25        -----------------------\n" << most25Config << "\n";
    }
    if (hasBusType(BUSID_ECL, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       ECL           -----------------------\n" << eclConfig << "\n";
    }
    if (hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       FlexRay       -----------------------\n" << flexRayConfig;
    }
    if (hasBusType(BUSID_LIN, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------         LIN         -----------------------\n";
        printGroups(out, "[INFO] Wake-Up: ", linWakeUp);
        printGroups(out, "[INFO] Keep-Awake: ", linKeepAwake);
        printGroups(out, "[INFO] NML: ", linNml);
        for (size_t i = 0; i < linInterfaces.size(); ++i) {
            out << "[INFO] LIN #" << std::dec << i << ": " << linInterfaces[i] << "\n";
        }
    }
    if (hasBusType(BUSID_SERIAL, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       Serial        -----------------------\n";
        printGroups(out, "[INFO] Wake-Up: ", serialWakeUp);
        printGroups(out, "[INFO] Keep-Awake: ", serialKeepAwake);
        printGroups(out, "[INFO] NML: ", serialNml);
        for (size_t i = 0; i < serialInterfaces.size(); ++i) {
            out << "[INFO] Serial#" << std::dec << i << ": " << serialInterfaces[i] << "\n";
        }
    }
    if (hasBusType(BUSID_ANALOG, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       Analog        -----------------------\n" << analogConfig << "\n";
    }
    if (hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN)) {
        out << "[INFO] --------------------       Digital In    -----------------------\n" << digitalInConfig << "\n";
        out << "[INFO] With" << (enhancedWakeUpConfiguration ? "" : "out") << " enhanced wake up configuration.\n";
    }
    if (hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_OUT)) {
        out << "[INFO] --------------------       Digital Out   -----------------------\n" << digitalOutConfig << "\n";
    }
    if (hasBusType(BUSID_WAKEUPLINE, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       Wake up line   -----------------------\n" << wakeUpLineConfig << "\n";
    }
    if (hasBusType(BUSID_ETHERNET, BUSSUBTYPE_NONE)) {
        // Each socket writes its filter lines to the log, not to out.
        out << "[INFO] --------------------       Ethernet socket   -----------------------\n";
        for (const auto& socketRecord : ethernetSockets) socketRecord.print(out);
    }
    if (hasBusType(BUSID_MII, BUSSUBTYPE_NONE)) {
        out << "[INFO] --------------------       Ethernet Spy   -----------------------\n";
        out << "[INFO] ieeeCompliant = " << std::boolalpha << ieeeCompliant << "\n";
        out << ethernetSpyChannels;
        if (!rj45Channels.empty()) {
            out << "[INFO] --------------------       Ethernet RJ45   -----------------------\n" << rj45Channels;
        }
        if (!eth100BaseT1Channels.empty()) {
            out << "[INFO] --------------------       Ethernet 100BASE-T1   -----------------------\n"
                << eth100BaseT1Channels;
        }
        if (!eth1000BaseT1Channels.empty()) {
            out << "[INFO] --------------------       Ethernet 1000BASE-T1   -----------------------\n"
                << eth1000BaseT1Channels;
        }
        if (!miniPhyChannels.empty()) {
            out << "[INFO] --------------------       Ethernet phy on Vanto Mini   -----------------------\n"
                << miniPhyChannels;
        }
    }

    out << "[INFO] --------------------       Testtool Config  ---------------------\n";
    if (testtoolsMessages.empty()) {
        out << "[INFO] testtoolConfig is empty\n";
    } else {
        for (const TesttoolsConfigMessage* message : testtoolsMessages) {
            message->print(out);
            out << std::endl;
        }
    }
    printFooter(out);
}
