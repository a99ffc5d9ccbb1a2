// The class table and the registry's factory built on it: the one place that knows the
// configuration-file class of every configuration class.

#include <array>
#include <cstddef>
#include <map>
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
#include "ccpxcp/CCPXCPConfigFile.h"
#include "ccpxcp/CCPXCPMeasurement.h"
#include "ccpxcp/CCPXCPSequenceFile.h"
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
#include "framework/ConfigClassTable.h"
#include "framework/ConfigFileAdmin.h"
#include "settings/CameraConfigFile.h"
#include "settings/ExtMemDevConfigFile.h"
#include "settings/GPSConfigFile.h"
#include "settings/GeneralConfigFile.h"
#include "settings/NasConfigFile.h"
#include "settings/NotificationConfigFile.h"
#include "settings/OnlineStreamingConfigFile.h"
#include "settings/PBConfigFile.h"
#include "settings/QFXConfigFile.h"
#include "settings/QMDConfigFile.h"
#include "settings/QRNConfigFile.h"
#include "settings/RemoteConfigFile.h"
#include "settings/WLANConfigFile.h"
#include "signals/ComplexFilterConfigFile.h"
#include "signals/PowerBackupSignalsConfigFile.h"
#include "signals/TriggerConfigFile.h"
#include "signals/WebAppConfigFile.h"

namespace {
using Kind = ConfigObjectKind;
using Factory = ConfigClassRow::Factory;

// Every object is allocated and constructed in one step: when the constructor throws, the
// memory is released and the exception passes on.
template <class T>
std::unique_ptr<ConfigFileBase> make() {
    return std::make_unique<T>();
}

// A signal file as the registry builds it: it creates no signal objects.
template <class T>
std::unique_ptr<ConfigFileBase> makeWithoutSignals() {
    return std::make_unique<T>(true);
}

// A class whose constructor takes the index record: the factory passes none.
template <class T>
std::unique_ptr<ConfigFileBase> makeWithoutRecord() {
    return std::make_unique<T>(nullptr);
}

// A module model without a class of its own: the plain module description of its class.
template <configClass_t Cls>
std::unique_ptr<ConfigFileBase> makeModule() {
    return std::make_unique<FPGAConfigFile>(Cls);
}

std::unique_ptr<ConfigFileBase> makeComplexFilter() {
    return std::make_unique<ComplexFilterConfigFile>(true, nullptr, nullptr);
}

// The rows' forms.
// A class that no configuration-file class reads; a present file is valid when validIfPresent.
constexpr ConfigClassRow noObject(configClass_t cls, const char* index, const char* display, bool validIfPresent) {
    return {cls, index, display, Kind::NoObject, nullptr, validIfPresent, nullptr, 0, TraceStreamIndex::None, false};
}
// A configuration file in its standalone form.
constexpr ConfigClassRow file(configClass_t cls, const char* index, const char* display, Factory factory) {
    return {cls, index, display, Kind::ConfigFile, factory, false, nullptr, 0, TraceStreamIndex::None, false};
}
// An FPGA module with its device name and stream id, in the trace-stream list when the device
// index registers it.
constexpr ConfigClassRow module(configClass_t cls, const char* index, const char* display, Factory factory,
                                const char* device, uint16_t id) {
    return {cls, index, display, Kind::Module, factory, false, device, id, TraceStreamIndex::Device, false};
}
// The row with trace streams, in the trace-stream list when the firmware index registers it.
constexpr ConfigClassRow firmwareStreams(ConfigClassRow row, const char* name, uint16_t id) {
    row.streamName = name;
    row.streamId = id;
    row.streamIndex = TraceStreamIndex::Firmware;
    return row;
}
// The module row of a model with a remote-control connection.
constexpr ConfigClassRow withRemoteControl(ConfigClassRow row) {
    row.rcConnection = true;
    return row;
}
// The module row of a model left out of the trace-stream list.
constexpr ConfigClassRow outOfStreamList(ConfigClassRow row) {
    row.streamIndex = TraceStreamIndex::None;
    return row;
}

// One row per class number, at its number (checked below). A configuration class's row is
// file() (or module()) with make<TheClass> or a function that passes the constructor's
// arguments; firmwareStreams() adds the trace-stream name and id.
constexpr ConfigClassRow kClassTable[] = {
    noObject(CC_NONE, nullptr, "Unknown", false),
    file(CC_ANALOG, "ANALOG", "Analog", make<AnalogConfigFile>),
    file(CC_CAMERA, "CAMERA", "Camera", make<CameraConfigFile>),
    firmwareStreams(file(CC_CCPXCP, "CCPXCP", "CCP/XCP Configuration", makeWithoutRecord<CCPXCPConfigFile>),
                    CCPXCPConfigFile::STREAM_NAME, CCPXCPConfigFile::STREAM_ID),
    file(CC_CCPXCPMEASUREMENT, "CCPXCPMEASUREMENT", "CCP/XCP Measurement", makeWithoutRecord<CCPXCPMeasurement>),
    file(CC_CCPXCPSEQUENCE, "CCPXCPSEQUENCE", "CCP/XCP Sequence", makeWithoutRecord<CCPXCPSequenceFile>),
    noObject(CC_CHANNEL_MAPPING, "CHANNEL_MAPPING", "ChannelMapping", true),
    noObject(CC_CLASS, "CLASS", "CLASS", false),
    file(CC_COMPLEXFILTER, "COMPLEXFILTER", "Complex Filter", makeComplexFilter),
    noObject(CC_DBC, "DBC", "DBC", true),
    noObject(CC_DIAGSEQUENCE, "DIAGSEQUENCE", "DIAG Sequence", false),
    noObject(CC_DIAG_CFG, "DIAG_CFG", "DIAG Configuration", false),
    file(CC_DIGITAL_IN, "DIGITAL_IN", "Digital In", make<DigitalInConfigFile>),
    file(CC_DIGITAL_OUT, "DIGITAL_OUT", "Digital Out", make<DigitalOutConfigFile>),
    file(CC_ECL, "ECL", "ECL", make<EclConfigFile>),
    firmwareStreams(file(CC_ETHERNET, "ETHERNET", "Ethernet", make<EthernetConfigFile>),
                    EthernetConfigFile::STREAM_NAME, EthernetConfigFile::STREAM_ID),
    file(CC_ETHERNET_MINI_PHY, "ETHERNET_MINI_PHY", "Ethernet phy on Vanto Mini", make<EthernetMiniPhyConfigFile>),
    file(CC_ETHERNET_SOCKET, "ETHERNET_SOCKET", "Ethernet socket", make<EthernetSocketConfigFile>),
    file(CC_EXT_MEM_DEV, "EXT_MEM_DEV", "External memory device", make<ExtMemDevConfigFile>),
    file(CC_FLEXRAY, "FLEXRAY", "FlexRay", make<FlexRayConfigFile>),
    module(CC_FPGAK, "FPGAK", "FPGA-K", make<FPGAKConfigFile>, "fpgak", 11301),
    module(CC_FPGAL, "FPGAL", "FPGA-L", make<FPGALConfigFile>, "fpgal", 11302),
    module(CC_FPGAN, "FPGAN", "FPGA-N", make<FPGANConfigFile>, "fpgan", 11303),
    module(CC_FPGAW, "FPGAW", "FPGA-W", makeModule<CC_FPGAW>, "fpgaw", 11307),
    withRemoteControl(module(CC_FPGAX1, "FPGAX1", "FPGA-X1", make<FPGAX1ConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX12CANFD_MISC, "FPGAX12CANFD_MISC", "FPGA-X 12 CAN-FD misc",
                             make<FPGAX12CanFdMiscConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX2, "FPGAX2", "FPGA-X2", make<FPGAX2ConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX20LIN, "FPGAX20LIN", "FPGA-X 20 LIN", make<FPGAX20LINConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX3, "FPGAX3", "FPGA-X3", make<FPGAX3ConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX4, "FPGAX4", "FPGA-X4", make<FPGAX4ConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAX4CANFD_MISC, "FPGAX4CANFD_MISC", "FPGA-X 4 CAN-FD misc",
                             make<FPGAX4CanFdMiscConfigFile>, "fpgax", 11301)),
    module(CC_FPGAXCFD, "FPGAXCFD", "FPGA-X CAN-FD", make<FPGAXCanFdConfigFile>, "fpgaxcfd", 11302),
    module(CC_FPGAXFR, "FPGAXFR", "FPGA-X-FR", make<FPGAXFRConfigFile>, "fpgaxfr", 11303),
    module(CC_FPGAXM150, "FPGAXM150", "FPGA-X-M150", make<FPGAXM150ConfigFile>, "fpgaxm150", 11302),
    module(CC_FPGAXVANTOREMOTE, "FPGAXVANTOREMOTE", "FPGA-X Vanto Remote", make<FPGAXVantoRemoteConfigFile>, "fpgax",
           11301),
    module(CC_FPGAXVANTOTOUCH, "FPGAXVANTOTOUCH", "FPGA-X Vanto Touch", make<FPGAXVantoTouchConfigFile>, "fpgax",
           11301),
    outOfStreamList(
        module(CC_FPGAXRCTOUCH, "FPGAXRCTOUCH", "FPGA-X-RC-Touch", make<FPGAXRCTouchConfigFile>, "fpgax", 0)),
    module(CC_FPGAY_A_ETH100, "FPGAY_A_ETH100", "FPGA-Y A Eth 100", make<FPGAYAEth100ConfigFile>, "fpgax", 11301),
    withRemoteControl(module(CC_FPGAY_A_ETH100_PLUS, "FPGAY_A_ETH100_PLUS", "FPGA-Y A-Eth 100+",
                             make<FPGAYAEth100PlusConfigFile>, "fpgax", 11301)),
    withRemoteControl(module(CC_FPGAY_A_ETH1000_PLUS, "FPGAY_A_ETH1000_PLUS", "FPGA-Y A-Eth 1000+",
                             makeModule<CC_FPGAY_A_ETH1000_PLUS>, "fpgax", 11301)),
    module(CC_FPGAY_TRACE_COLLECTOR, "FPGAY_TRACE_COLLECTOR", "FPGA-Y Trace Collector",
           make<FPGAYTraceCollectorConfigFile>, "fpgax", 0),
    module(CC_FPGAYE_A_ETH100, "FPGAYE_A_ETH100", "FPGA-YE A Eth 100", makeModule<CC_FPGAYE_A_ETH100>, "fpgaxe", 11307),
    module(CC_FPGAYE_A_ETH100_PLUS, "FPGAYE_A_ETH100_PLUS", "FPGA-YE A-Eth 100+", makeModule<CC_FPGAYE_A_ETH100_PLUS>,
           "fpgaxe", 11307),
    module(CC_FPGAYE_A_ETH1000_PLUS, "FPGAYE_A_ETH1000_PLUS", "FPGA-YE A-Eth 1000+",
           makeModule<CC_FPGAYE_A_ETH1000_PLUS>, "fpgaxe", 11307),
    noObject(CC_FPGAYN_A_ETH100_PLUS, "FPGAYN_A_ETH100_PLUS", "FPGA-YN A-Eth 100+", true),
    file(CC_GENERAL, "GENERAL", "General", make<GeneralConfigFile>),
    file(CC_GPS, "GPS", "GPS", make<GPSConfigFile>),
    file(CC_HS_CAN, "HS_CAN", "HS CAN", make<HighSpeedCanConfigFile>),
    file(CC_LIN, "LIN", "LIN", make<LinConfigFile>),
    file(CC_LS_CAN, "LS_CAN", "LS CAN", make<LowSpeedCanConfigFile>),
    file(CC_MOST150, "MOST150", "MOST 150", make<MOST150ConfigFile>),
    file(CC_MOST25, "MOST25", "MOST 25", make<MOST25ConfigFile>),
    file(CC_MT_CAN, "MT_CAN", "Multitransceiver CAN", make<MultiTransceiverCanConfigFile>),
    file(CC_NAS, "NAS", "NAS", make<NasConfigFile>),
    file(CC_NOTIFICATION, "NOTIFICATION", "Notification", make<NotificationConfigFile>),
    module(CC_OEM0, "OEM0", "OEM0", make<OEM0ConfigFile>, "oem0", 11304),
    // The OEM1 module's stream is named "oem2" on the process bus; peers rely on that name.
    module(CC_OEM1, "OEM1", "OEM1", make<OEM1ConfigFile>, "oem2", 11305),
    file(CC_ONLINE_STREAMING, "ONLINE_STREAMING", "Online Streaming", make<OnlineStreamingConfigFile>),
    file(CC_ETHERNET_100BASE_T1, "ETHERNET_100BASE-T1", "Eth 100BASE-T1", make<Eth100BASET1ConfigFile>),
    file(CC_ETHERNET_1000BASE_T1, "ETHERNET_1000BASE-T1", "Eth 1000BASE-T1", make<Eth1000BASET1ConfigFile>),
    file(CC_ETHERNET_RJ45, "ETHERNET_RJ45", "Eth RJ45", make<EthRJ45ConfigFile>),
    file(CC_ETHERNET_SPY, "ETHERNET_SPY", "Eth Spy", make<EthernetSpyConfigFile>),
    file(CC_PBSIGNALS, "PBSIGNALS", "PBSignals", makeWithoutSignals<PowerBackupSignalsConfigFile>),
    file(CC_POWERBACKUP, "POWERBACKUP", "PowerBackup", make<PBConfigFile>),
    file(CC_REMOTE, "REMOTE", "Remote", make<RemoteConfigFile>),
    file(CC_SERIAL, "SERIAL", "Serial", make<SerialConfigFile>),
    file(CC_QFX, "QFX", "QFX", make<QFXConfigFile>),
    // The service file is read only by programs that build it themselves.
    noObject(CC_SERVICE, nullptr, "Service (QV internal)", false),
    file(CC_TRIGGER, "TRIGGER", "Trigger", makeWithoutSignals<TriggerConfigFile>),
    file(CC_QMD, "QMD", "QMD", make<QMDConfigFile>),
    file(CC_QRN, "QRN", "QRN", make<QRNConfigFile>),
    file(CC_TTY, "TTY", "TTY", make<TTYConfigFile>),
    file(CC_WAKEUPLINE, "WAKEUPLINE", "Wake Up Line", make<WakeUpLineConfigFile>),
    file(CC_WEBAPP, "WEBAPP", "Web Application", makeWithoutSignals<WebAppConfigFile>),
    file(CC_WLAN, "WLAN", "WLAN", make<WLANConfigFile>),
};

constexpr bool rowsStandAtTheirNumbers() {
    for (std::size_t cls = 0; cls < std::size(kClassTable); ++cls) {
        if (kClassTable[cls].number != cls) return false;
    }
    return true;
}
static_assert(std::size(kClassTable) == CC_COUNT, "one row per class number");
static_assert(rowsStandAtTheirNumbers(), "every row stands at its class number");

// A module's characteristics from its row; other classes have none.
constexpr FPGAConfigFile::fpgaCharacteristics_t characteristicsOf(const ConfigClassRow& row) {
    return row.kind == Kind::Module ? FPGAConfigFile::fpgaCharacteristics_t{row.streamId, row.streamName}
                                    : FPGAConfigFile::fpgaCharacteristics_t{0, ""};
}

template <std::size_t... Cls>
constexpr std::array<FPGAConfigFile::fpgaCharacteristics_t, CC_COUNT> moduleCharacteristics(
    std::index_sequence<Cls...>) {
    return {{characteristicsOf(kClassTable[Cls])...}};
}
}  // namespace

const ConfigClassRow* configClassRow(unsigned cls) {
    return cls < CC_COUNT ? &kClassTable[cls] : nullptr;
}

const std::array<FPGAConfigFile::fpgaCharacteristics_t, CC_COUNT> FPGAConfigFile::fpgaCharacteristicsForConfigClass =
    moduleCharacteristics(std::make_index_sequence<CC_COUNT>());

std::unique_ptr<ConfigFileBase> ConfigFileAdmin::getConfigFile(configClass_t cls) const {
    const ConfigClassRow* row = configClassRow(cls);
    return row && row->make ? row->make() : nullptr;
}

std::vector<std::unique_ptr<ITraceStreamConfigFile>> ConfigFileAdmin::getTraceStreamConfigFiles() {
    // Objects already built are destroyed with the vector when a later build throws.
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> files;
    auto addFrom = [&files](const std::map<configClass_t, ConfigFileInfo>& infos, TraceStreamIndex index) {
        for (const auto& entry : infos) {
            const ConfigClassRow* row = configClassRow(entry.first);
            if (!row || row->streamIndex != index || !row->make) continue;
            std::unique_ptr<ConfigFileBase> file = row->make();
            auto* streams = dynamic_cast<ITraceStreamConfigFile*>(file.get());
            if (!streams) continue;
            // The vector owns the object once it holds it; until then the file still does.
            files.emplace_back(streams);
            file.release();
        }
    };
    // The device index's modules in class order, then the firmware index's CCP/XCP and
    // Ethernet files.
    addFrom(deviceFileInfos, TraceStreamIndex::Device);
    addFrom(firmwareFileInfos, TraceStreamIndex::Firmware);
    return files;
}
