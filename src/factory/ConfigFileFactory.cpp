// The registry's factory: the one place that knows the configuration-file class of every
// configuration class.

#include <memory>
#include <utility>
#include <vector>

#include "bus/AnalogConfigFile.h"
#include "bus/DigitalInConfigFile.h"
#include "bus/DigitalOutConfigFile.h"
#include "bus/EclConfigFile.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/HighSpeedCanConfigFile.h"
#include "bus/LinConfigFile.h"
#include "bus/LowSpeedCanConfigFile.h"
#include "bus/MOST150ConfigFile.h"
#include "bus/MOST25ConfigFile.h"
#include "bus/MultiTransceiverCanConfigFile.h"
#include "bus/SerialConfigFile.h"
#include "bus/TTYConfigFile.h"
#include "bus/WakeUpLineConfigFile.h"
#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"
#include "ethernet/EthernetSocketConfigFile.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "fpga/FPGAConfigFile.h"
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
#include "fpga/FPGAXRCTouchConfigFile.h"
#include "fpga/FPGAXVantoRemoteConfigFile.h"
#include "fpga/FPGAXVantoTouchConfigFile.h"
#include "fpga/FPGAYAEth100ConfigFile.h"
#include "fpga/FPGAYAEth100PlusConfigFile.h"
#include "fpga/FPGAYTraceCollectorConfigFile.h"
#include "fpga/OEM0ConfigFile.h"
#include "fpga/OEM1ConfigFile.h"
#include "framework/ConfigFileAdmin.h"

namespace {
// Every object is allocated and constructed in one step: when the constructor throws, the
// memory is released and the exception passes on.
template <class T, class... Args>
std::unique_ptr<ConfigFileBase> make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

// The module description object of a module class, or null for any other class.
std::unique_ptr<FPGAConfigFile> makeModule(configClass_t cls) {
    switch (cls) {
    case CC_FPGAK: return std::make_unique<FPGAKConfigFile>();
    case CC_FPGAL: return std::make_unique<FPGALConfigFile>();
    case CC_FPGAN: return std::make_unique<FPGANConfigFile>();
    case CC_FPGAX1: return std::make_unique<FPGAX1ConfigFile>();
    case CC_FPGAX12CANFD_MISC: return std::make_unique<FPGAX12CanFdMiscConfigFile>();
    case CC_FPGAX2: return std::make_unique<FPGAX2ConfigFile>();
    case CC_FPGAX20LIN: return std::make_unique<FPGAX20LINConfigFile>();
    case CC_FPGAX3: return std::make_unique<FPGAX3ConfigFile>();
    case CC_FPGAX4: return std::make_unique<FPGAX4ConfigFile>();
    case CC_FPGAX4CANFD_MISC: return std::make_unique<FPGAX4CanFdMiscConfigFile>();
    case CC_FPGAXCFD: return std::make_unique<FPGAXCanFdConfigFile>();
    case CC_FPGAXFR: return std::make_unique<FPGAXFRConfigFile>();
    case CC_FPGAXM150: return std::make_unique<FPGAXM150ConfigFile>();
    case CC_FPGAXVANTOREMOTE: return std::make_unique<FPGAXVantoRemoteConfigFile>();
    case CC_FPGAXVANTOTOUCH: return std::make_unique<FPGAXVantoTouchConfigFile>();
    case CC_FPGAXRCTOUCH: return std::make_unique<FPGAXRCTouchConfigFile>();
    case CC_FPGAY_A_ETH100: return std::make_unique<FPGAYAEth100ConfigFile>();
    case CC_FPGAY_A_ETH100_PLUS: return std::make_unique<FPGAYAEth100PlusConfigFile>();
    case CC_FPGAY_TRACE_COLLECTOR: return std::make_unique<FPGAYTraceCollectorConfigFile>();
    case CC_OEM0: return std::make_unique<OEM0ConfigFile>();
    case CC_OEM1: return std::make_unique<OEM1ConfigFile>();
    // Module models without a class of their own.
    case CC_FPGAW:
    case CC_FPGAY_A_ETH1000_PLUS:
    case CC_FPGAYE_A_ETH100:
    case CC_FPGAYE_A_ETH100_PLUS:
    case CC_FPGAYE_A_ETH1000_PLUS: return std::make_unique<FPGAConfigFile>(cls);
    default: return nullptr;
    }
}
}  // namespace

std::unique_ptr<ConfigFileBase> ConfigFileAdmin::getConfigFile(configClass_t cls) const {
    switch (cls) {
    case CC_ANALOG: return make<AnalogConfigFile>();
    case CC_DIGITAL_IN: return make<DigitalInConfigFile>();
    case CC_DIGITAL_OUT: return make<DigitalOutConfigFile>();
    case CC_ECL: return make<EclConfigFile>();
    case CC_ETHERNET: return make<EthernetConfigFile>();
    case CC_ETHERNET_MINI_PHY: return make<EthernetMiniPhyConfigFile>();
    case CC_ETHERNET_SOCKET: return make<EthernetSocketConfigFile>();
    case CC_FLEXRAY: return make<FlexRayConfigFile>();
    case CC_HS_CAN: return make<HighSpeedCanConfigFile>();
    case CC_LIN: return make<LinConfigFile>();
    case CC_LS_CAN: return make<LowSpeedCanConfigFile>();
    case CC_MOST150: return make<MOST150ConfigFile>();
    case CC_MOST25: return make<MOST25ConfigFile>();
    case CC_MT_CAN: return make<MultiTransceiverCanConfigFile>();
    case CC_ETHERNET_100BASE_T1: return make<Eth100BASET1ConfigFile>();
    case CC_ETHERNET_1000BASE_T1: return make<Eth1000BASET1ConfigFile>();
    case CC_ETHERNET_RJ45: return make<EthRJ45ConfigFile>();
    case CC_ETHERNET_SPY: return make<EthernetSpyConfigFile>();
    case CC_SERIAL: return make<SerialConfigFile>();
    case CC_TTY: return make<TTYConfigFile>();
    case CC_WAKEUPLINE: return make<WakeUpLineConfigFile>();

    // FPGA module descriptions.
    case CC_FPGAK:
    case CC_FPGAL:
    case CC_FPGAN:
    case CC_FPGAW:
    case CC_FPGAX1:
    case CC_FPGAX12CANFD_MISC:
    case CC_FPGAX2:
    case CC_FPGAX20LIN:
    case CC_FPGAX3:
    case CC_FPGAX4:
    case CC_FPGAX4CANFD_MISC:
    case CC_FPGAXCFD:
    case CC_FPGAXFR:
    case CC_FPGAXM150:
    case CC_FPGAXVANTOREMOTE:
    case CC_FPGAXVANTOTOUCH:
    case CC_FPGAXRCTOUCH:
    case CC_FPGAY_A_ETH100:
    case CC_FPGAY_A_ETH100_PLUS:
    case CC_FPGAY_A_ETH1000_PLUS:
    case CC_FPGAY_TRACE_COLLECTOR:
    case CC_FPGAYE_A_ETH100:
    case CC_FPGAYE_A_ETH100_PLUS:
    case CC_FPGAYE_A_ETH1000_PLUS:
    case CC_OEM0:
    case CC_OEM1: return makeModule(cls);

    // The logger and service settings, the signal files and the CCP/XCP files have their
    // classes outside this library so far: no object until they join it.
    case CC_CAMERA:
    case CC_CCPXCP:
    case CC_CCPXCPMEASUREMENT:
    case CC_CCPXCPSEQUENCE:
    case CC_COMPLEXFILTER:
    case CC_EXT_MEM_DEV:
    case CC_GENERAL:
    case CC_GPS:
    case CC_NAS:
    case CC_NOTIFICATION:
    case CC_ONLINE_STREAMING:
    case CC_PBSIGNALS:
    case CC_POWERBACKUP:
    case CC_REMOTE:
    case CC_QFX:
    case CC_TRIGGER:
    case CC_QMD:
    case CC_QRN:
    case CC_WEBAPP:
    case CC_WLAN: return nullptr;

    // Classes without a configuration-file class (the service file is read only by programs
    // that build it themselves), and every value of 75 or more.
    case CC_NONE:
    case CC_CHANNEL_MAPPING:
    case CC_CLASS:
    case CC_DBC:
    case CC_DIAGSEQUENCE:
    case CC_DIAG_CFG:
    case CC_FPGAYN_A_ETH100_PLUS:
    case CC_SERVICE:
    default: return nullptr;
    }
}

std::vector<std::unique_ptr<ITraceStreamConfigFile>> ConfigFileAdmin::getTraceStreamConfigFiles() {
    // Objects already built are destroyed with the vector when a later build throws.
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> files;
    for (const auto& entry : deviceFileInfos) {
        configClass_t cls = entry.first;
        bool module = (cls >= CC_FPGAK && cls <= CC_FPGAYE_A_ETH1000_PLUS && cls != CC_FPGAXRCTOUCH) ||
                      cls == CC_OEM0 || cls == CC_OEM1;
        if (!module) continue;
        if (std::unique_ptr<FPGAConfigFile> file = makeModule(cls)) files.push_back(std::move(file));
    }
    for (const auto& entry : firmwareFileInfos) {
        // The CCP/XCP device file (class 3) joins here when the CCP/XCP files are built.
        if (entry.first == CC_ETHERNET) files.push_back(std::make_unique<EthernetConfigFile>());
    }
    return files;
}
