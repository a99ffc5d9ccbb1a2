#pragma once
// The configurator of the logger's wake-up sources: the FPGA device's attribute directory,
// found through the device index and udev, with the system-basis chip switches; the wake-up
// masks and flags written into it from the configuration; and what the device reports back:
// the source of the last wake-up and the reason the last cycle ended.
//
// Masks hold one bit per channel: channel n sets bit n. Channels of 32 and above have no bit;
// an active one is left out of every mask with a warning line. Per bus the device receives
// the wake mask (the active channels that may wake the logger) in "wakeup-0/<bus>", written
// only when it differs from the file's value; a device file that cannot be read is never
// written. With configureSBC the chip receives, on every run and without reading first, the
// active mask in "active-0/<bus>", the wake mask in "wakeup-0/<bus>" and, with supportsNML,
// the NML mask in "nml-0/<bus>" (CAN, LIN, serial and FlexRay).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "configurators/ConfiguratorBase.h"
#include "framework/ConfigFileInfo.h"

class DigitalInConfig;
class EthernetSpyConfigFile;
class FPGANConfigFile;
class FPGATotalConfigFiles;
class GeneralConfigFile;
class ModuleBuses;
class OEM0ConfigFile;
class OEM1ConfigFile;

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

    // Writes every bus's masks and the single flags from the configuration as it is now:
    // from the merged module view and the Ethernet spy file on the platforms 112 and 16,
    // from the older modules' files one by one on the others, with the general settings on
    // both. When a device file changed, logs so and notifies the device ("-1" on 112 and 16,
    // "1" on the others) and, with configureSBC, the chip; otherwise logs that nothing
    // changed. A QVException ends the run with an error line and no notification.
    void configureDevice() const;

    // The steps of configureDevice(). Each returns whether a device file got a new value
    // (writes to the chip never count). configureCAN and configureUART are instantiated for
    // FPGATotalConfigFiles.
    // "can": the high-speed, then the low-speed interfaces with their own groups.
    template <class View>
    bool configureCAN(const View& view) const;
    // "uart": the serial interfaces.
    template <class View>
    bool configureUART(const View& view) const;
    // "flexray": the channels of every controller.
    bool configureFlexRay(const FPGATotalConfigFiles& view) const;
    // "most": the MOST wake-up groups hold channel 0. Device only.
    bool configureMOST(const FPGATotalConfigFiles& view) const;
    // "ecl": the ECL wake-up groups hold channel 0. Device only.
    bool configureECL(const FPGATotalConfigFiles& view) const;
    // "eth": the spy ports; an active port is in the wake mask when its own wake-up flag is set.
    bool configureEthernet(const EthernetSpyConfigFile& spy) const;
    // "clamp15" from the general settings, "rtc" 0, "marker" 1 and "remoteControl": with a
    // view, whether its remote control is selected and activated; without one, 1. Also to
    // the chip with configureSBC.
    bool configureMISC(const FPGATotalConfigFiles* view, const GeneralConfigFile& general) const;
    // "oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can" of OEM0. Device only.
    bool configureOEM0(const OEM0ConfigFile& module) const;
    // "oem-most", "oem-flexray", "oem-digitalIn" of OEM1. Device only.
    bool configureOEM1(const OEM1ConfigFile& module) const;
    // "oem-ecl-can" := 1 when an active high-speed CAN interface of module N may wake the
    // logger, else 0. Device only.
    bool configureOEM1CAN(const FPGANConfigFile& module) const;
    // "remote_active" := 1, then "remoteControl" := 1 and "can" := 4 (channel 2). Device only.
    bool configureRCTouch() const;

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

    bool configureMergedView() const;
    bool configureModuleFiles() const;
    // The masks of one bus from a module or the merged view; method names the step in the
    // warning lines.
    bool configureCanBus(const ModuleBuses& buses, const char* method) const;
    bool configureLinBus(const ModuleBuses& buses) const;
    bool configureSerialBus(const ModuleBuses& buses, const char* method) const;
    bool configureDigitalIn(const DigitalInConfig& config) const;
    // The device's wake mask of the bus; with configureSBC the chip's active and wake masks
    // and, when nml is given and supportsNML is set, its NML mask.
    bool writeMasks(const char* bus, uint32_t active, uint32_t wake, const uint32_t* nml) const;
    // Writes value into the chip's group/attribute file, whatever it held.
    template <class T>
    void writeChip(const char* group, const char* attribute, T value) const;
};
