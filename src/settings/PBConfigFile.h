#pragma once
// Power backup file (class 63, root "PowerBackupConfiguration"): whether clamp 15 and CAN
// traffic wake the logger, whether clamp 15 and the qvtp protocol keep it awake, whether sleep
// is disabled and the standby delay, and the thresholds and delay of the power backup. The
// numbers are passed through as the file gives them; the library gives them no unit.
//
// The power-backup signal file (class 62) has a root element of the same name; each class has
// a schema of its own ("PowerBackup.xsd" here), and a read loads only its class's schema.

#include <cstdint>
#include <ostream>

#include "framework/ConfigFileBase.h"

class PBConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_POWERBACKUP_ROOT = "PowerBackupConfiguration";

    // What the power backup reports; no element fills it, so all three stay false.
    struct MessageConfig {
        bool transmitVoltages1 = false;
        bool transmitVoltages2 = false;
        bool transmitTemperatures = false;
    };
    struct WakeUpConfig {
        bool cl15Wake = true;
        bool canWake = true;
    };
    struct PowerManagementConfig {
        bool cl15KeepAlive = true;
        bool qvtpKeepAlive = true;
        bool disableSleep = true;
        uint16_t standbyDelay = 30;
    };
    struct PowerBackupConfig {
        uint16_t backupOnThreshold = 4000;
        uint16_t backupOffThreshold = 5500;
        uint16_t shutdownStartThreshold = 6000;
        uint16_t shutdownStartDelay = 11;
    };

    // Defaults, table, then the file, read under a guard that logs any exception leaving the
    // read and goes on. From debug level 1 the whole dump follows in one debug line.
    PBConfigFile();

    // Every field back to its default.
    void setDefaults() override;
    // The record lines carry no "[INFO] " prefix.
    void print(std::ostream& out) const override;

    MessageConfig messageConfig;
    WakeUpConfig wakeUpConfig;
    PowerManagementConfig powerManagementConfig;
    PowerBackupConfig powerBackupConfig;
};

// The dump of the file (its virtual print).
std::ostream& operator<<(std::ostream& out, const PBConfigFile& file);
// Each record's whole dump line, label included, without a line end; switches as "true" or
// "false", numbers in decimal (the stream's flags are left as they were):
//   "[MessageConfig=[transmitVoltages1=false, transmitVoltages2=false, transmitTemperatures=false]]"
//   "[WakeUpConfig=[cl15Wake=true, canWake=true]]"
//   "[PowerManagementConfig=[cl15KeepAlive=true,qvtpKeepAlive=true,disableSleep=true,standbyDelay=30]]"
//   "[PowerBackupConfig=[backupOnThreshold=4000, backupOffThreshold=5500, shutdownStartThreshold=6000,
//     shutdownStartDelay=11]]" (one line)
std::ostream& operator<<(std::ostream& out, const PBConfigFile::MessageConfig& config);
std::ostream& operator<<(std::ostream& out, const PBConfigFile::WakeUpConfig& config);
std::ostream& operator<<(std::ostream& out, const PBConfigFile::PowerManagementConfig& config);
std::ostream& operator<<(std::ostream& out, const PBConfigFile::PowerBackupConfig& config);
