#pragma once
// General settings file (class 45, root "GeneralConfiguration"): the logger's name, trace-file
// compression, time zone, ring buffer and marker-file protection, CPU-load hysteresis, the
// time spans protected around markers and after start-up, power management and the network
// settings. All records are public members; setNetworkConfig() also rewrites the network
// lines of the stored file.
//
// The parser table is flat: each element fills its field wherever it stands. "active" is the
// one exception: it counts only as the direct switch of "customRestartTimeout" (the custom
// restart) and of "PingToClient" (the ping to the client); elsewhere it changes nothing.
//
// After every read, valid or not: an empty name becomes "NoName"; lastStartup sets
// preMarkerTime to -1 and nextShutdown sets postMarkerTime to -1; sleepNetworkTimeout is at
// least 180; on a device of model code 21 sleepMessageTimeout is 60, on one of model code 22
// at least 60.

#include <cstdint>
#include <ostream>
#include <string>

#include "framework/ConfigFileBase.h"
#include "framework/SharedTypes.h"
#include "platform/util/HwProbe.h"
#include "platform/util/PowerManagement.h"

class GeneralConfigFile : public ConfigFileBase {
public:
    // Central European time with its summer time, as a POSIX TZ rule.
    static constexpr const char* DEFAULT_TIME_ZONE = "WEuropeStandardTime-1DST-2,M3.5.0/2:0:0,M10.5.0/3:0:0";

    struct GeneralConfiguration {
        std::string name = "NoName";
        std::string configName = "default";
        bool traceFileCompression = false;
        // POSIX TZ rule.
        std::string timeZone = DEFAULT_TIME_ZONE;
        std::string country;
        std::string countryCode;
    };

    struct LoggerConfiguration {
        bool ringBufferActive = true;
        bool protectMarkerFiles = false;
        bool removeVideoFirst = false;
        // CPU load in percent above which, and below which again, the logger sheds load.
        uint16_t cpuLoadHysteresisHigh = 80;
        uint16_t cpuLoadHysteresisLow = 30;
    };

    // Seconds protected before and after a marker; -1 reaches back to the last start-up, or
    // on to the next shutdown.
    struct TimeSpansConfiguration {
        int32_t preMarkerTime = 600;
        int32_t postMarkerTime = 600;
        bool lastStartup = false;
        bool nextShutdown = false;
    };

    struct ProtectedStartupDataConfiguration {
        // Seconds after start-up whose data is protected.
        int32_t postStartupTime = 0;
    };

    struct NetworkConfiguration {
        std::string ip = "192.168.0.233";
        std::string netmask = "255.255.255.0";
        dhcpMode_t dhcp = DHCP_AUTOCONF;
        bool pingToClient = false;
        // Host name or address the logger pings.
        std::string clientNameOrIP;

        // All five fields equal (texts compared exactly).
        bool operator==(const NetworkConfiguration& other) const;
    };

    // Defaults, then the platform identification and the table; reads the file and applies
    // the rules above.
    GeneralConfigFile();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // Ten lines without "[INFO] " prefix; configName, country and countryCode are not shown.
    void print(std::ostream& out) const override;
    // The defaults, but sleepMessageTimeout 60 on model code 21 and 180 elsewhere and
    // sleepNetworkTimeout 3600; country, countryCode and postStartupTime keep their values.
    void setDefaults() override;

    // Stores config and rewrites the stored file line by line: each line holding "<ip>",
    // else "<netmask>", else "<dhcp>" becomes eight blanks and that element with the new
    // value (the DHCP mode as its keyword, values escaped as XML text); every other line
    // keeps its bytes, and each line ends in a newline. The new file is written beside the
    // file a symbolic link leads to, with that file's mode and owner, and renamed over it;
    // on any failure the stored file stays as it was and no temporary file is left.
    // Failures are reported in log lines only. A DHCP mode above 3 changes nothing.
    void setNetworkConfig(const NetworkConfiguration& config);

    GeneralConfiguration generalConfig;
    LoggerConfiguration loggerConfig;
    TimeSpansConfiguration timeSpans;
    ProtectedStartupDataConfiguration protectedStartupData;
    powerManagement_t powerManagement;
    NetworkConfiguration networkConfig;
    // The running device, identified with the object after the defaults.
    HwProbe platformProbe;

private:
    void applyReadRules();

    // Filled by every "active" element; taken over at the end of the two elements it switches.
    bool activeScratch = false;
};

// One line each, without line end:
//   "[name=NoName,traceFileCompression=false,timeZone=<rule>]"
//   "[ringBufferActive=true,removeVideoFirst=false,protectMarkerFiles=false,cpuLoadHysteresisHigh=80,cpuLoadHysteresisLow=30]"
//   "[preMarkerTime=600,postMarkerTime=600,lastStartup=false,nextShutdown=false]"
//   "[postStartupTime=0]"
//   "[ip=192.168.0.233/255.255.255.0,dhcp=QRN IP autoconf] [pingToClient=false/]"
std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::GeneralConfiguration& config);
std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::LoggerConfiguration& config);
std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::TimeSpansConfiguration& config);
std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::ProtectedStartupDataConfiguration& config);
std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::NetworkConfiguration& config);
