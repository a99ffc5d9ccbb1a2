// The module's queries, defaults and dump.

#include <ostream>
#include <sstream>

#include "fpga/FPGAConfigFile.h"
#include "framework/ConfigClassTable.h"
#include "platform/util/LogUtil.h"

bool FPGAConfigFile::hasBusType(busid_t bus, bussubtype_t subType) const {
    switch (bus) {
    case BUSID_ETHERNET: return !ethernetSockets.empty();
    // The socket type of the last "socket" element read; setDefaults() keeps it, so a module
    // whose file turned out invalid may answer true here while it holds no spy port.
    case BUSID_MII: return socket != SOCKET_NONE;
    case BUSID_WAKEUPLINE: return !wakeUpLineConfig.channels.empty();
    default: break;
    }
    const char* rejection = "Invalid busID.";
    switch (offersBus(bus, subType)) {
    case Answer::Yes: return true;
    case Answer::No: return false;
    case Answer::InvalidSubType:
        rejection = bus == BUSID_CAN ? "Invalid sub type for CAN." : "Invalid sub type for GPIO.";
        break;
    case Answer::OtherBus: break;
    }
    LogLine(LogLevel::Error, "FPGAConfigFile", "hasBusType") << rejection;
    return false;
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
    const ConfigClassRow* row = configClassRow(configClass);
    return row && row->rcConnection;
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
    clearGroups();
    ethernetSockets.clear();
    ethernetSpyChannels.clear();
    rj45Channels.clear();
    eth100BaseT1Channels.clear();
    eth1000BaseT1Channels.clear();
    miniPhyChannels.clear();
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

    for (const auto* group : {&HS_CAN_GROUP, &LS_CAN_GROUP}) {
        if (hasBusType(group->bus, group->subType)) printGroup(out, *group, true);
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
    if (hasBusType(LIN_GROUP.bus, LIN_GROUP.subType)) printGroup(out, LIN_GROUP, true);
    if (hasBusType(SERIAL_GROUP.bus, SERIAL_GROUP.subType)) printGroup(out, SERIAL_GROUP, true);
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
