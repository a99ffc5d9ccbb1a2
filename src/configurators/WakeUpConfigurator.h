#pragma once
// The configurator of the logger's wake-up sources: the FPGA device's attribute directory,
// found through the device index and udev, with the system-basis chip switches; and what the
// device reports back: the source of the last wake-up and the reason the last cycle ended.

#include <memory>
#include <string>
#include <vector>

#include "configurators/ConfiguratorBase.h"
#include "framework/ConfigFileInfo.h"

class WakeUpConfigurator : public ConfiguratorBase {
public:
    // Directory of the system-basis chip's attribute files.
    static constexpr char SYSFS_SBC[] = "/sys/class/misc/qvsbc/";
    // Group of the wake-up masks, on the device and on the chip.
    static constexpr char SYSFS_GROUP_PREFIX_WAKEUP[] = "wakeup-0";
    // Group in which the device reports the source of the last wake-up.
    static constexpr char SYSFS_GROUP_PREFIX_WAKEUP_SRC[] = "wakesrc-0";
    // Chip group of the masks of active channels.
    static constexpr char SYSFS_GROUP_PREFIX_ACTIVE[] = "active-0";
    // Chip group of the network-management-logging masks.
    static constexpr char SYSFS_GROUP_PREFIX_NML[] = "nml-0";

    // A non-empty devicePath is the device directory, and both chip switches stay off.
    // Otherwise the device is looked up: the first device path of each device-index record
    // that the platform code lets qualify is turned into its sysfs path through udev (the
    // last one wins), and the records decide the chip switches. The set-up line switches the
    // standard output to alphabetic booleans and leaves it so.
    explicit WakeUpConfigurator(const char* devicePath);
    ~WakeUpConfigurator() override;

    // Does nothing: the device is configured through configureDevice().
    void configureDevice(std::shared_ptr<std::vector<std::string>>& texts,
                         std::vector<TesttoolsConfigMessage*>& messages) const override;

    // The source that woke the logger ("PowerOn", "CAN#1-2, 5", ...), "Power-On" when the
    // device reports none.
    std::string getWakeUpSource() const;
    // Logs every wake-up source of the modules present, then the last shutdown reason.
    void printWakeUpSource() const;
    // Reads one source of the group "wakesrc-0" (0 when unreadable) and logs it.
    void readWakeUpSource(const char* source) const;
    // text := the chip's reason line for the last shutdown or restart; the result says
    // whether the reason was a fault. False with text empty when no reason could be read.
    bool getShutdownReasonLastCycle(std::string& text) const;
    // The channel list of a mask: bit k stands for channel k + 1; runs of channels are
    // written "first-last", joined by ", " ("1-3, 5"); 0 gives the empty text.
    static std::string wakeBitsToString(unsigned long long bits);

protected:
    // What one device-index record means on a platform.
    struct RecordJudgement {
        bool qualifies = false;         // its device is the one to configure
        bool setsConfigureSBC = false;  // turns the chip switch on
        bool setsSupportsNML = false;   // turns NML masks on
    };
    static RecordJudgement judgeRecord(configClass_t configClass, int platformCode);

    // NML masks are written to the system-basis chip (together with configureSBC only).
    bool supportsNML = false;
    // Every mask and flag written to the device is also written to the chip.
    bool configureSBC = false;
    // The chip's directory, ending in "/": SYSFS_SBC (tests point it elsewhere).
    std::string sbcPath = SYSFS_SBC;

private:
    // The set-up line; switches the standard output to alphabetic booleans.
    void logSetup() const;
};
