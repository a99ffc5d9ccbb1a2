#include "fpga/FPGATotalConfigFiles.h"

#include "fpga/FPGAKConfigFile.h"
#include "fpga/FPGALConfigFile.h"
#include "fpga/FPGANConfigFile.h"
#include "fpga/FPGAX12CanFdMiscConfigFile.h"
#include "fpga/FPGAX1ConfigFile.h"
#include "fpga/FPGAX20LINConfigFile.h"
#include "fpga/FPGAX2ConfigFile.h"
#include "fpga/FPGAX3ConfigFile.h"
#include "fpga/FPGAX4CanFdMiscConfigFile.h"
#include "fpga/FPGAX4ConfigFile.h"
#include "fpga/FPGAXCanFdConfigFile.h"
#include "fpga/FPGAXFRConfigFile.h"
#include "fpga/FPGAXM150ConfigFile.h"
#include "fpga/FPGAXVantoRemoteConfigFile.h"
#include "fpga/FPGAXVantoTouchConfigFile.h"
#include "fpga/FPGAYAEth100ConfigFile.h"
#include "fpga/FPGAYAEth100PlusConfigFile.h"
#include "fpga/FPGAYTraceCollectorConfigFile.h"
#include "fpga/OEM0ConfigFile.h"
#include "fpga/OEM1ConfigFile.h"
#include "framework/ConfigFileAdmin.h"
#include "platform/util/LogUtil.h"

namespace {
const char* const LOG_CLASS = "FPGATotalCfg";

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

using ModuleList = std::vector<std::unique_ptr<FPGAConfigFile>>;

// Builds the module (which reads its file) and appends it.
template <class Module, class... Args>
void add(ModuleList& modules, Args... args) {
    modules.push_back(std::make_unique<Module>(args...));
}

// The error line of a query that hasBusType does not know; answers false.
template <class T>
bool rejected(const char* text, T value) {
    LogLine(LogLevel::Error, LOG_CLASS, "hasBusType") << text << value;
    return false;
}

void printGroups(std::ostream& os, const char* label, const WakeUpConfig& config) {
    for (const WakeUpGroup& group : config.groups) os << "[INFO] " << label << group << std::endl;
}

void printCan(std::ostream& os, const char* tag, const std::vector<canInterface_t>& interfaces,
              const CanFilterLists& filters, const WakeUpConfig& wakeUp, const WakeUpConfig& keepAwake,
              const WakeUpConfig& nml) {
    printGroups(os, "Wake-Up: ", wakeUp);
    printGroups(os, "Keep-Awake: ", keepAwake);
    printGroups(os, "NML: ", nml);
    for (size_t i = 0; i < interfaces.size(); ++i)
        os << "[INFO] " << tag << std::dec << i << ": " << interfaces[i] << std::endl;
    for (size_t i = 0; i < filters.size(); ++i) {
        os << "[INFO] " << tag << std::dec << i << (filters[i].first ? " filter active" : " filter inactive")
           << std::endl;
        for (const CanFilter& filter : filters[i].second) os << "[INFO]   " << filter << std::endl;
    }
}
}  // namespace

FPGATotalConfigFiles::FPGATotalConfigFiles() {
    digitalInConfig.setDefaults();
    digitalOutConfig.setDefaults();
    load();
    for (const std::unique_ptr<FPGAConfigFile>& module : configFiles) merge(*module);
}

FPGATotalConfigFiles::~FPGATotalConfigFiles() = default;

void FPGATotalConfigFiles::load() {
    const ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    ModuleList& modules = configFiles;

    // Companions are built without asking the registry.
    if (admin.isAvailable(CC_FPGAK)) {
        add<FPGAKConfigFile>(modules);
        add<FPGALConfigFile>(modules);
    }
    if (admin.isAvailable(CC_FPGAN)) add<FPGANConfigFile>(modules);
    if (admin.isAvailable(CC_OEM0))
        add<OEM0ConfigFile>(modules);
    else if (admin.isAvailable(CC_OEM1))
        add<OEM1ConfigFile>(modules);

    // The first main module the registry knows, with its companion.
    if (admin.isAvailable(CC_FPGAX1)) {
        add<FPGAX1ConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX12CANFD_MISC)) {
        add<FPGAX12CanFdMiscConfigFile>(modules);
        add<FPGAXCanFdConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX2)) {
        add<FPGAX2ConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX20LIN)) {
        add<FPGAX20LINConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX3)) {
        add<FPGAX3ConfigFile>(modules);
        add<FPGAXM150ConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX4)) {
        add<FPGAX4ConfigFile>(modules);
        add<FPGAXFRConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAX4CANFD_MISC)) {
        add<FPGAX4CanFdMiscConfigFile>(modules);
        add<FPGAConfigFile>(modules, CC_FPGAW);
    } else if (admin.isAvailable(CC_FPGAXVANTOREMOTE)) {
        add<FPGAXVantoRemoteConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAXVANTOTOUCH)) {
        add<FPGAXVantoTouchConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAY_A_ETH100)) {
        add<FPGAYAEth100ConfigFile>(modules);
    } else if (admin.isAvailable(CC_FPGAY_A_ETH100_PLUS)) {
        add<FPGAYAEth100PlusConfigFile>(modules);
        add<FPGAConfigFile>(modules, CC_FPGAYE_A_ETH100_PLUS);
    } else if (admin.isAvailable(CC_FPGAY_A_ETH1000_PLUS)) {
        add<FPGAConfigFile>(modules, CC_FPGAY_A_ETH1000_PLUS);
        add<FPGAConfigFile>(modules, CC_FPGAYE_A_ETH1000_PLUS);
    } else if (admin.isAvailable(CC_FPGAY_TRACE_COLLECTOR)) {
        add<FPGAYTraceCollectorConfigFile>(modules);
    }
}

void FPGATotalConfigFiles::merge(const FPGAConfigFile& module) {
    if (valid) valid = module.valid;
    if (module.hasBusType(BUSID_CAN, BUSSUBTYPE_HS_CAN)) {
        append(hsCanInterfaces, module.hsCanInterfaces);
        append(hsCanFilters, module.hsCanFilters);
        hsCanWakeUp.addWakeUpConfig(module.hsCanWakeUp);
        hsCanKeepAwake.addWakeUpConfig(module.hsCanKeepAwake);
        hsCanNml.addWakeUpConfig(module.hsCanNml);
    }
    if (module.hasBusType(BUSID_CAN, BUSSUBTYPE_LS_CAN)) {
        append(lsCanInterfaces, module.lsCanInterfaces);
        append(lsCanFilters, module.lsCanFilters);
        lsCanWakeUp.addWakeUpConfig(module.lsCanWakeUp);
        lsCanKeepAwake.addWakeUpConfig(module.lsCanKeepAwake);
        lsCanNml.addWakeUpConfig(module.lsCanNml);
    }
    if (module.hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE)) flexRayConfig = module.flexRayConfig;
    if (module.hasBusType(BUSID_LIN, BUSSUBTYPE_NONE)) {
        append(linInterfaces, module.linInterfaces);
        linWakeUp.addWakeUpConfig(module.linWakeUp);
        linKeepAwake.addWakeUpConfig(module.linKeepAwake);
        linNml.addWakeUpConfig(module.linNml);
    }
    // MOST25 first: a module with both MOST sections merges as MOST25 (its announcements
    // are MOST150's). The MOST150 fields keep their values.
    if (module.hasBusType(BUSID_MOST25, BUSSUBTYPE_NONE)) {
        most25Present = true;
        static_cast<MOSTConfig&>(mostConfig) = module.most25Config;
    } else if (module.hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE)) {
        most150Present = true;
        mostConfig = module.most150Config;
    }
    if (module.hasBusType(BUSID_ECL, BUSSUBTYPE_NONE)) {
        eclPresent = true;
        eclConfig = module.eclConfig;
    }
    if (module.hasBusType(BUSID_SERIAL, BUSSUBTYPE_NONE)) {
        append(serialInterfaces, module.serialInterfaces);
        serialWakeUp.addWakeUpConfig(module.serialWakeUp);
        serialKeepAwake.addWakeUpConfig(module.serialKeepAwake);
        serialNml.addWakeUpConfig(module.serialNml);
    }
    if (module.hasBusType(BUSID_ANALOG, BUSSUBTYPE_NONE)) analogConfig = module.analogConfig;
    if (module.hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN)) digitalInConfig = module.digitalInConfig;
    if (module.hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_OUT)) digitalOutConfig = module.digitalOutConfig;
    if (module.rcSelected) {
        rcSelected = true;
        rcActivated = module.rcActivated;
        rcChannel = module.rcChannel;
    }
    if (module.hasBusType(BUSID_MII, BUSSUBTYPE_NONE)) ethernetSpyChannels = module.ethernetSpyChannels;
}

bool FPGATotalConfigFiles::hasBusType(busid_t bus, bussubtype_t subType) const {
    switch (bus) {
    case BUSID_CAN:
        switch (subType) {
        case BUSSUBTYPE_HS_CAN: return !hsCanInterfaces.empty();
        case BUSSUBTYPE_LS_CAN: return !lsCanInterfaces.empty();
        case BUSSUBTYPE_NONE: return !hsCanInterfaces.empty() || !lsCanInterfaces.empty();
        default: return rejected("Invalid sub type for CAN: ", subType);
        }
    case BUSID_SERIAL: return !serialInterfaces.empty();
    case BUSID_MOST25: return most25Present;
    case BUSID_FLEXRAY: return !flexRayConfig.controllers.empty();
    case BUSID_LIN: return !linInterfaces.empty();
    case BUSID_MOST150: return most150Present;
    case BUSID_ANALOG: return !analogConfig.channels.empty();
    case BUSID_GPIO:
        switch (subType) {
        case BUSSUBTYPE_DIGITAL_IN: return !digitalInConfig.channels.empty();
        case BUSSUBTYPE_DIGITAL_OUT: return !digitalOutConfig.channels.empty();
        case BUSSUBTYPE_NONE: return !digitalInConfig.channels.empty() || !digitalOutConfig.channels.empty();
        default: return rejected("Invalid sub type for GPIO: ", subType);
        }
    case BUSID_ECL: return eclPresent;
    case BUSID_MII: return !ethernetSpyChannels.empty();
    default: return rejected("Invalid busID: ", bus);
    }
}

namespace {
// Active flag of the first record whose field selected by key equals channel; false for none.
template <class Record, class Key>
bool firstActive(const std::vector<Record>& records, Key key, unsigned char channel, bool* found = nullptr) {
    for (const Record& record : records) {
        if (record.*key == channel) {
            if (found) *found = true;
            return record.active;
        }
    }
    if (found) *found = false;
    return false;
}
}  // namespace

bool FPGATotalConfigFiles::isActive(busid_t bus, unsigned char channel) const {
    if (!hasBusType(bus, BUSSUBTYPE_NONE)) return false;
    switch (bus) {
    case BUSID_CAN: {
        bool found = false;
        bool active = firstActive(hsCanInterfaces, &canInterface_t::channel, channel, &found);
        return found ? active : firstActive(lsCanInterfaces, &canInterface_t::channel, channel);
    }
    case BUSID_SERIAL: return firstActive(serialInterfaces, &serialInterface_t::channelID, channel);
    case BUSID_MOST25:
    case BUSID_MOST150:
        if (channel != 0) return false;
        return mostConfig.mdp.active ? true : mostConfig.mep.active;
    case BUSID_FLEXRAY: {
        std::vector<FlexRayChannel> channels;
        flexRayConfig.getChannels(channels);
        return firstActive(channels, &FlexRayChannel::channelID, channel);
    }
    case BUSID_LIN: return firstActive(linInterfaces, &linInterface_t::channelID, channel);
    case BUSID_ANALOG: return firstActive(analogConfig.channels, &AnalogChannel::channelID, channel);
    case BUSID_ECL: return eclConfig.active;
    case BUSID_MII:
        return firstActive(ethernetSpyChannels, &EthernetSpyConfigFile::ethSpyChannel_t::channelID, channel);
    default:  // GPIO
        return false;
    }
}

std::ostream& FPGATotalConfigFiles::print(std::ostream& os) const {
    ConfigFileBase::printBanner(os, "==================== total FPGA configuration ====================");
    if (rcSelected)
        os << "Remote control selected " << (rcActivated ? "and activated" : "but deactivated") << std::endl;
    else
        os << "Remote control deselected" << std::endl;
    if (hasBusType(BUSID_CAN, BUSSUBTYPE_HS_CAN)) {
        os << "[INFO] --------------------   high speed CAN   -----------------------" << std::endl;
        printCan(os, "HSCAN#", hsCanInterfaces, hsCanFilters, hsCanWakeUp, hsCanKeepAwake, hsCanNml);
    }
    if (hasBusType(BUSID_CAN, BUSSUBTYPE_LS_CAN)) {
        os << "[INFO] --------------------   low speed CAN   -----------------------" << std::endl;
        printCan(os, "LSCAN#", lsCanInterfaces, lsCanFilters, lsCanWakeUp, lsCanKeepAwake, lsCanNml);
    }
    if (hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       MOST150       -----------------------" << std::endl;
        os << mostConfig << std::endl;
    }
    if (hasBusType(BUSID_MOST25, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       MOST25        -----------------------" << std::endl;
        os << static_cast<const MOSTConfig&>(mostConfig) << std::endl;
    }
    if (hasBusType(BUSID_ECL, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       ECL           -----------------------" << std::endl;
        os << eclConfig << std::endl;
    }
    if (hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       FlexRay       -----------------------" << std::endl;
        os << flexRayConfig << std::endl;
    }
    if (hasBusType(BUSID_LIN, BUSSUBTYPE_NONE)) {
        // The NML groups of LIN and serial are not printed.
        os << "[INFO] --------------------         LIN         -----------------------" << std::endl;
        printGroups(os, "Wake-Up: ", linWakeUp);
        printGroups(os, "Keep-Awake: ", linKeepAwake);
        for (size_t i = 0; i < linInterfaces.size(); ++i)
            os << "[INFO] LIN #" << std::dec << i << ": " << linInterfaces[i] << std::endl;
    }
    if (hasBusType(BUSID_SERIAL, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       Serial        -----------------------" << std::endl;
        printGroups(os, "Wake-Up: ", serialWakeUp);
        printGroups(os, "Keep-Awake: ", serialKeepAwake);
        for (size_t i = 0; i < serialInterfaces.size(); ++i)
            os << "[INFO] Serial#" << std::dec << i << ": " << serialInterfaces[i] << std::endl;
    }
    if (hasBusType(BUSID_ANALOG, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       Analog        -----------------------" << std::endl;
        os << analogConfig << std::endl;
    }
    if (hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN)) {
        os << "[INFO] --------------------       Digital In    -----------------------" << std::endl;
        os << digitalInConfig << std::endl;
    }
    if (hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_OUT)) {
        os << "[INFO] --------------------       Digital Out   -----------------------" << std::endl;
        os << digitalOutConfig << std::endl;
    }
    if (hasBusType(BUSID_MII, BUSSUBTYPE_NONE)) {
        os << "[INFO] --------------------       Ethernet Spy    -----------------------" << std::endl;
        os << ethernetSpyChannels << std::endl;
    }
    ConfigFileBase::printFooter(os);
    return os;
}
