#pragma once
// Configuration classes and the index record of one class.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One-byte number of a configuration class, 0 (none) to 74.
enum configClass_t : uint8_t {
    CC_NONE = 0,
    CC_ANALOG = 1,
    CC_CAMERA = 2,
    CC_CCPXCP = 3,
    CC_CCPXCPMEASUREMENT = 4,
    CC_CCPXCPSEQUENCE = 5,
    CC_CHANNEL_MAPPING = 6,
    CC_CLASS = 7,
    CC_COMPLEXFILTER = 8,
    CC_DBC = 9,
    CC_DIAGSEQUENCE = 10,
    CC_DIAG_CFG = 11,
    CC_DIGITAL_IN = 12,
    CC_DIGITAL_OUT = 13,
    CC_ECL = 14,
    CC_ETHERNET = 15,
    CC_ETHERNET_MINI_PHY = 16,
    CC_ETHERNET_SOCKET = 17,
    CC_EXT_MEM_DEV = 18,
    CC_FLEXRAY = 19,
    CC_FPGAK = 20,
    CC_FPGAL = 21,
    CC_FPGAN = 22,
    CC_FPGAW = 23,
    CC_FPGAX1 = 24,
    CC_FPGAX12CANFD_MISC = 25,
    CC_FPGAX2 = 26,
    CC_FPGAX20LIN = 27,
    CC_FPGAX3 = 28,
    CC_FPGAX4 = 29,
    CC_FPGAX4CANFD_MISC = 30,
    CC_FPGAXCFD = 31,
    CC_FPGAXFR = 32,
    CC_FPGAXM150 = 33,
    CC_FPGAXVANTOREMOTE = 34,
    CC_FPGAXVANTOTOUCH = 35,
    CC_FPGAXRCTOUCH = 36,
    CC_FPGAY_A_ETH100 = 37,
    CC_FPGAY_A_ETH100_PLUS = 38,
    CC_FPGAY_A_ETH1000_PLUS = 39,
    CC_FPGAY_TRACE_COLLECTOR = 40,
    CC_FPGAYE_A_ETH100 = 41,
    CC_FPGAYE_A_ETH100_PLUS = 42,
    CC_FPGAYE_A_ETH1000_PLUS = 43,
    CC_FPGAYN_A_ETH100_PLUS = 44,
    CC_GENERAL = 45,
    CC_GPS = 46,
    CC_HS_CAN = 47,
    CC_LIN = 48,
    CC_LS_CAN = 49,
    CC_MOST150 = 50,
    CC_MOST25 = 51,
    CC_MT_CAN = 52,
    CC_NAS = 53,
    CC_NOTIFICATION = 54,
    CC_OEM0 = 55,
    CC_OEM1 = 56,
    CC_ONLINE_STREAMING = 57,
    CC_ETHERNET_100BASE_T1 = 58,
    CC_ETHERNET_1000BASE_T1 = 59,
    CC_ETHERNET_RJ45 = 60,
    CC_ETHERNET_SPY = 61,
    CC_PBSIGNALS = 62,
    CC_POWERBACKUP = 63,
    CC_REMOTE = 64,
    CC_SERIAL = 65,
    CC_QFX = 66,
    CC_SERVICE = 67,
    CC_TRIGGER = 68,
    CC_QMD = 69,
    CC_QRN = 70,
    CC_TTY = 71,
    CC_WAKEUPLINE = 72,
    CC_WEBAPP = 73,
    CC_WLAN = 74,
    CC_COUNT = 75
};

// Index name ("ANALOG"; null for 0, 67 and values of 75 or more) and display name
// ("Analog"; null for values of 75 or more) of a class.
const char* configClassIndexName(unsigned cls);
const char* configClassDisplayName(unsigned cls);

// Display name of a class; values of 75 or more go to printUnknownEnum.
std::ostream& operator<<(std::ostream& out, const configClass_t& cls);

// One record of an index file.
class ConfigFileInfo {
public:
    static constexpr const char* DEF_XSD_DIR = "/opt/quorvel/etc/";
    static constexpr const char* DEF_XML_DIR = "/var/opt/quorvel/etc/";
    // Namespace of every configuration schema; a name only, never fetched.
    static constexpr const char* QV_XML_NAMESPACE = "urn:quorvel:configuration";

    std::string nameSpace;
    std::string schema;
    std::string instance;
    std::string schemaDirectory;
    std::string instanceDirectory;
    configClass_t configClass = CC_NONE;
    std::vector<std::string> devicePaths;
    std::string traceDirectory;

    void reset();
    // schemaDirectory := dir with every blank replaced by "%20"; no '/' is added.
    void setSchemaDir(const std::string& dir);
};

// One line, no line end: "[INFO] namespace: ... | schema: ... | ...".
std::ostream& operator<<(std::ostream& out, const ConfigFileInfo& info);
