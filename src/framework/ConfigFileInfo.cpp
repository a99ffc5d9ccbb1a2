#include "framework/ConfigFileInfo.h"

#include "platform/util/FileUtil.h"

namespace {
struct ClassNames {
    const char* indexName;
    const char* displayName;
};

constexpr ClassNames kClassNames[CC_COUNT] = {
    {nullptr, "Unknown"},
    {"ANALOG", "Analog"},
    {"CAMERA", "Camera"},
    {"CCPXCP", "CCP/XCP Configuration"},
    {"CCPXCPMEASUREMENT", "CCP/XCP Measurement"},
    {"CCPXCPSEQUENCE", "CCP/XCP Sequence"},
    {"CHANNEL_MAPPING", "ChannelMapping"},
    {"CLASS", "CLASS"},
    {"COMPLEXFILTER", "Complex Filter"},
    {"DBC", "DBC"},
    {"DIAGSEQUENCE", "DIAG Sequence"},
    {"DIAG_CFG", "DIAG Configuration"},
    {"DIGITAL_IN", "Digital In"},
    {"DIGITAL_OUT", "Digital Out"},
    {"ECL", "ECL"},
    {"ETHERNET", "Ethernet"},
    {"ETHERNET_MINI_PHY", "Ethernet phy on Vanto Mini"},
    {"ETHERNET_SOCKET", "Ethernet socket"},
    {"EXT_MEM_DEV", "External memory device"},
    {"FLEXRAY", "FlexRay"},
    {"FPGAK", "FPGA-K"},
    {"FPGAL", "FPGA-L"},
    {"FPGAN", "FPGA-N"},
    {"FPGAW", "FPGA-W"},
    {"FPGAX1", "FPGA-X1"},
    {"FPGAX12CANFD_MISC", "FPGA-X 12 CAN-FD misc"},
    {"FPGAX2", "FPGA-X2"},
    {"FPGAX20LIN", "FPGA-X 20 LIN"},
    {"FPGAX3", "FPGA-X3"},
    {"FPGAX4", "FPGA-X4"},
    {"FPGAX4CANFD_MISC", "FPGA-X 4 CAN-FD misc"},
    {"FPGAXCFD", "FPGA-X CAN-FD"},
    {"FPGAXFR", "FPGA-X-FR"},
    {"FPGAXM150", "FPGA-X-M150"},
    {"FPGAXVANTOREMOTE", "FPGA-X Vanto Remote"},
    {"FPGAXVANTOTOUCH", "FPGA-X Vanto Touch"},
    {"FPGAXRCTOUCH", "FPGA-X-RC-Touch"},
    {"FPGAY_A_ETH100", "FPGA-Y A Eth 100"},
    {"FPGAY_A_ETH100_PLUS", "FPGA-Y A-Eth 100+"},
    {"FPGAY_A_ETH1000_PLUS", "FPGA-Y A-Eth 1000+"},
    {"FPGAY_TRACE_COLLECTOR", "FPGA-Y Trace Collector"},
    {"FPGAYE_A_ETH100", "FPGA-YE A Eth 100"},
    {"FPGAYE_A_ETH100_PLUS", "FPGA-YE A-Eth 100+"},
    {"FPGAYE_A_ETH1000_PLUS", "FPGA-YE A-Eth 1000+"},
    {"FPGAYN_A_ETH100_PLUS", "FPGA-YN A-Eth 100+"},
    {"GENERAL", "General"},
    {"GPS", "GPS"},
    {"HS_CAN", "HS CAN"},
    {"LIN", "LIN"},
    {"LS_CAN", "LS CAN"},
    {"MOST150", "MOST 150"},
    {"MOST25", "MOST 25"},
    {"MT_CAN", "Multitransceiver CAN"},
    {"NAS", "NAS"},
    {"NOTIFICATION", "Notification"},
    {"OEM0", "OEM0"},
    {"OEM1", "OEM1"},
    {"ONLINE_STREAMING", "Online Streaming"},
    {"ETHERNET_100BASE-T1", "Eth 100BASE-T1"},
    {"ETHERNET_1000BASE-T1", "Eth 1000BASE-T1"},
    {"ETHERNET_RJ45", "Eth RJ45"},
    {"ETHERNET_SPY", "Eth Spy"},
    {"PBSIGNALS", "PBSignals"},
    {"POWERBACKUP", "PowerBackup"},
    {"REMOTE", "Remote"},
    {"SERIAL", "Serial"},
    {"QFX", "QFX"},
    {nullptr, "Service (QV internal)"},
    {"TRIGGER", "Trigger"},
    {"QMD", "QMD"},
    {"QRN", "QRN"},
    {"TTY", "TTY"},
    {"WAKEUPLINE", "Wake Up Line"},
    {"WEBAPP", "Web Application"},
    {"WLAN", "WLAN"},
};
}  // namespace

const char* configClassIndexName(unsigned cls) {
    return cls < CC_COUNT ? kClassNames[cls].indexName : nullptr;
}

const char* configClassDisplayName(unsigned cls) {
    return cls < CC_COUNT ? kClassNames[cls].displayName : nullptr;
}

std::ostream& operator<<(std::ostream& out, const configClass_t& cls) {
    if (const char* name = configClassDisplayName(cls)) {
        out << name;
    } else {
        printUnknownEnum(out, static_cast<int>(cls));
    }
    return out;
}

void ConfigFileInfo::reset() {
    nameSpace.clear();
    schema.clear();
    instance.clear();
    schemaDirectory.clear();
    instanceDirectory.clear();
    configClass = CC_NONE;
    devicePaths.clear();
    traceDirectory.clear();
}

void ConfigFileInfo::setSchemaDir(const std::string& dir) {
    schemaDirectory.clear();
    for (char c : dir) {
        if (c == ' ') {
            schemaDirectory += "%20";
        } else {
            schemaDirectory += c;
        }
    }
}

std::ostream& operator<<(std::ostream& out, const ConfigFileInfo& info) {
    out << "[INFO] namespace: " << info.nameSpace << " | schema: " << info.schema << " | instance: " << info.instance
        << " | configuration class: " << info.configClass;
    if (!info.schemaDirectory.empty()) out << " | schema directory: " << info.schemaDirectory;
    if (!info.instanceDirectory.empty()) out << " | instance directory: " << info.instanceDirectory;
    for (const std::string& path : info.devicePaths) out << " | device path: " << path;
    if (!info.traceDirectory.empty()) out << " | trace directory: " << info.traceDirectory;
    return out;
}
