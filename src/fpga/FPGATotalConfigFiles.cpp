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
}  // namespace

FPGATotalConfigFiles::FPGATotalConfigFiles() {
    digitalInConfig.setDefaults();
    digitalOutConfig.setDefaults();
    load();
    for (const std::unique_ptr<FPGAConfigFile>& module : configFiles) merge(*module);
}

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
    // The CAN, LIN and serial records add up over the modules.
    forEachGroup([&](const auto& group) {
        if (module.hasBusType(group.bus, group.subType)) append(group, module);
    });
    if (module.hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE)) flexRayConfig = module.flexRayConfig;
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
    if (bus == BUSID_MII) return !ethernetSpyChannels.empty();
    switch (offersBus(bus, subType)) {
    case Answer::Yes: return true;
    case Answer::No: return false;
    case Answer::InvalidSubType:
        return rejected(bus == BUSID_CAN ? "Invalid sub type for CAN: " : "Invalid sub type for GPIO: ", subType);
    case Answer::OtherBus: break;
    }
    return rejected("Invalid busID: ", bus);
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
    for (const auto* group : {&HS_CAN_GROUP, &LS_CAN_GROUP}) {
        if (hasBusType(group->bus, group->subType)) printGroup(os, *group, true);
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
    // The NML groups of LIN and serial are not printed.
    if (hasBusType(LIN_GROUP.bus, LIN_GROUP.subType)) printGroup(os, LIN_GROUP, false);
    if (hasBusType(SERIAL_GROUP.bus, SERIAL_GROUP.subType)) printGroup(os, SERIAL_GROUP, false);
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
