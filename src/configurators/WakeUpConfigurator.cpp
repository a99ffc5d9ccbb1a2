/*
 * Turns the wake-up settings of the registered configuration files into masks and flags in the
 * device's attribute files, and reads back what woke the logger. The constructor settles the
 * device directory and the switches supportsNML and configureSBC. configureDevice() then takes one
 * of two paths by platform code: one merged view, or each module's own file. Both lead to the same
 * methods per bus, which collect ChannelMasks, write them through writeMasks() and report whether
 * a device attribute differed. That report decides whether the device is notified. The queries for
 * the wake-up source and the shutdown reason read attributes and do not depend on
 * configureDevice().
 */
#include "configurators/WakeUpConfigurator.h"

#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <libudev.h>
#include <sstream>
#include <vector>

#include "bus/DigitalInConfig.h"
#include "bus/WakeUpConfig.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "fpga/FPGAKConfigFile.h"
#include "fpga/FPGALConfigFile.h"
#include "fpga/FPGANConfigFile.h"
#include "fpga/FPGATotalConfigFiles.h"
#include "fpga/ModuleBuses.h"
#include "fpga/OEM0ConfigFile.h"
#include "fpga/OEM1ConfigFile.h"
#include "framework/ConfigFileAdmin.h"
#include "platform/bus/BusTypes.h"
#include "platform/util/FileUtil.h"
#include "platform/util/HwProbe.h"
#include "platform/util/LogUtil.h"
#include "platform/util/QVException.h"
#include "platform/util/Udev.h"
#include "settings/GeneralConfigFile.h"

namespace {
const char* CLASS_NAME = "WakeUpConfigurator";

// A module counts as present when its configuration class has a file info; the source lists and
// both configuration paths rest on this and not on a look at the hardware.
bool registered(configClass_t configClass) {
    return ConfigFileAdmin::getInstance().getFileInfo(configClass) != nullptr;
}

bool anyRegistered(std::initializer_list<configClass_t> classes) {
    for (configClass_t configClass : classes) {
        if (registered(configClass)) return true;
    }
    return false;
}

// The sysfs path of a device path, through udev; empty when udev names none.
std::string sysfsPathOf(const std::string& devicePath) {
    Udev udev;
    UdevDevice device(udev, devicePath);
    const char* path = udev_device_get_syspath(device.get());
    // Copied into the result before device is destroyed, because the text belongs to the libudev
    // device. Null is replaced, as a std::string must not be built from it.
    return path ? path : "";
}

// How a wake-up source is named when it is the one that woke the logger.
enum class Naming {
    Fixed,             // the name alone
    Channels,          // the name and the channel list of the value
    ChannelsDoubled,   // ... of the value doubled
    ChannelsShifted14  // ... of the value shifted left by 14 bits
};

// file is the attribute to read, name the answer or its beginning. Several entries may share a
// file and differ in the name they give it.
struct Source {
    const char* file;
    const char* name;
    Naming naming;
};

const Source POWER_ON{"powerOn", "PowerOn", Naming::Fixed};
const Source RESTART{"restart", "Restart", Naming::Fixed};
const Source CLAMP15{"clamp15", "Clamp15", Naming::Fixed};
const Source RTC{"rtc", "RTC", Naming::Fixed};
const Source MARKER{"marker", "Trigger", Naming::Fixed};
const Source REMOTE_CONTROL{"remoteControl", "RemoteControl", Naming::Fixed};
const Source CAN{"can", "CAN#", Naming::Channels};
const Source LIN{"lin", "LIN#", Naming::Channels};
const Source UART{"uart", "Serial#", Naming::Channels};
const Source DIGITAL_IN{"digitalIn", "Digital#", Naming::Channels};
const Source ETH{"eth", "ETH#", Naming::Channels};
const Source FLEXRAY{"flexray", "Flexray#", Naming::Channels};
const Source MOST{"most", "MOST", Naming::Fixed};
const Source ECL{"ecl", "ECL", Naming::Fixed};
const Source OEM_MOST{"oem-most", "MOST", Naming::Fixed};
const Source OEM_FLEXRAY{"oem-flexray", "FlexRay#1-2", Naming::Fixed};
// The value 1 becomes 2, bit 1, and is named "Digital#2"; that fits writeOemFlags(), which sets
// this attribute from channel 1.
const Source OEM_DIGITAL_IN{"oem-digitalIn", "Digital#", Naming::ChannelsDoubled};
// Reads the same file as the next entry. With OEM0 this one is consulted first, so a non-zero
// value is answered as "ECL" and not as a CAN channel.
const Source OEM0_ECL_CAN{"oem-ecl-can", "ECL", Naming::Fixed};
// The value 1 becomes bit 14 and is named "CAN#15".
const Source OEM_ECL_CAN{"oem-ecl-can", "CAN#", Naming::ChannelsShifted14};

// The sources getWakeUpSource() consults, in its order, for the modules present.
std::vector<Source> wakeUpSourceOrder() {
    // The order is a priority: getWakeUpSource() stops at the first non-zero value, so moving an
    // entry changes the answer when several sources are set.
    std::vector<Source> order{POWER_ON};
    auto add = [&order](std::initializer_list<Source> sources) { order.insert(order.end(), sources); };
    if (!registered(CC_FPGAK)) add({RESTART});
    add({CLAMP15, RTC, MARKER, REMOTE_CONTROL});
    if (registered(CC_FPGAL)) add({CAN});
    if (registered(CC_FPGAK)) add({LIN, UART, DIGITAL_IN});
    if (anyRegistered({CC_FPGAX1, CC_FPGAX2, CC_FPGAX20LIN, CC_FPGAX3, CC_FPGAX4, CC_FPGAX4CANFD_MISC,
                       CC_FPGAXVANTOREMOTE, CC_FPGAXVANTOTOUCH, CC_FPGAXRCTOUCH})) {
        // RESTART is already in the list unless CC_FPGAK is registered. A repeated entry has a
        // lower place than the first and costs one more read, so the blocks here need not exclude
        // each other.
        add({RESTART, LIN, CAN, UART, DIGITAL_IN});
    }
    if (registered(CC_FPGAY_TRACE_COLLECTOR)) add({RESTART});
    if (registered(CC_FPGAY_A_ETH100)) add({RESTART, ETH, DIGITAL_IN});
    if (anyRegistered({CC_FPGAY_A_ETH100_PLUS, CC_FPGAY_A_ETH1000_PLUS})) {
        add({RESTART, ETH, CAN, LIN, UART, FLEXRAY, DIGITAL_IN});
    }
    if (registered(CC_FPGAXFR)) add({FLEXRAY});
    if (registered(CC_FPGAXM150)) add({MOST, ECL});
    // With OEM0 its four sources are consulted twice, the second time named as for OEM1.
    if (registered(CC_OEM0)) add({OEM_MOST, OEM_FLEXRAY, OEM_DIGITAL_IN, OEM0_ECL_CAN});
    if (anyRegistered({CC_OEM0, CC_OEM1})) add({OEM_MOST, OEM_FLEXRAY, OEM_DIGITAL_IN, OEM_ECL_CAN});
    return order;
}

// The sources printWakeUpSource() logs, in its order, for the modules present.
std::vector<const char*> loggedSourceOrder() {
    // Each name in this list is read and logged, whatever its value, so a name entered twice is
    // logged twice, for instance "lin" with CC_FPGAK and CC_FPGAX1 both registered.
    std::vector<const char*> order{"powerOn"};
    auto add = [&order](std::initializer_list<const char*> sources) {
        for (const char* source : sources) order.push_back(source);
    };
    if (!registered(CC_FPGAK)) add({"restart"});
    add({"clamp15", "rtc", "marker", "remoteControl"});
    if (registered(CC_FPGAK)) add({"lin", "uart", "digitalIn"});
    if (anyRegistered({CC_FPGAL, CC_FPGAXCFD})) add({"can"});
    if (anyRegistered({CC_FPGAX1, CC_FPGAX2, CC_FPGAX20LIN, CC_FPGAX3, CC_FPGAX4, CC_FPGAXVANTOREMOTE,
                       CC_FPGAXVANTOTOUCH, CC_FPGAXRCTOUCH, CC_FPGAX12CANFD_MISC, CC_FPGAX4CANFD_MISC})) {
        // From here to the end of the chain just the first matching group adds its names, whereas
        // the tests before and after it are independent.
        add({"lin", "uart", "digitalIn", "can"});
    } else if (registered(CC_FPGAY_A_ETH100)) {
        add({"digitalIn"});
    } else if (anyRegistered({CC_FPGAY_A_ETH100_PLUS, CC_FPGAY_A_ETH1000_PLUS})) {
        add({"lin", "uart", "digitalIn", "can", "flexray"});
    }
    if (registered(CC_FPGAXM150)) add({"most", "ecl"});
    if (registered(CC_FPGAXFR)) add({"flexray"});
    if (registered(CC_ETHERNET_SPY)) add({"eth"});
    if (registered(CC_OEM0)) add({"oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can"});
    if (registered(CC_OEM1)) add({"oem-most", "oem-flexray", "oem-digitalIn", "oem-ecl-can"});
    return order;
}

// The name of a source that woke the logger with the value read.
std::string nameOf(const Source& source, uint32_t value) {
    switch (source.naming) {
    case Naming::Fixed: return source.name;
    // The value 5 has bits 0 and 2 set, so the source CAN is named "CAN#1, 3".
    case Naming::Channels: return source.name + WakeUpConfigurator::wakeBitsToString(value);
    // Done on the 32-bit value: bits moved past bit 31 are lost.
    case Naming::ChannelsDoubled: return source.name + WakeUpConfigurator::wakeBitsToString(uint32_t(value << 1));
    case Naming::ChannelsShifted14: return source.name + WakeUpConfigurator::wakeBitsToString(uint32_t(value << 14));
    }
    // Each enumerator returns above; this serves a value outside the enumeration.
    return source.name;
}

// text is appended directly to the printed code, hence its leading blank. fault becomes the result
// of getShutdownReasonLastCycle().
struct ShutdownReason {
    const char* text;
    bool fault;
};

// Reason codes of the chip's "sd_prev_cycle", by code.
const ShutdownReason SHUTDOWN_REASONS[] = {
    {" (unknown)", false},
    {" (data timeout)", false},
    {" (CPU start timeout)", true},
    {" (CPU ping timeout)", true},
    {" (FPGA heart-beat timeout)", true},
    {" (voltage drop)", true},
    {" (manual via button)", false},
    {" (restart request)", false},
    {" (immediate restart request)", false},
    {" (immediate shutdown request)", false},
    {" (shutdown after delay)", false},
    {" (restart after delay)", false},
    {" (voltage too high)", true},
    {" (voltage too low)", true},
    {" (temperature too high)", true},
    {" (temperature too low)", true},
    {" (FSBLRestart - Artix error)", true},
    {" (FSBLRestart - Storage Subsystem error)", true},
};
// Stands in for codes past the end of the table and does not count as a fault.
const ShutdownReason UNDEFINED_REASON{" (undefined code)", false};

// Bit masks hold 32 channels.
constexpr unsigned MASK_BITS = 32;

// Whether the active groups of config hold the channel.
bool holds(const WakeUpConfig& config, unsigned channel) {
    // The range test must come first: the cast would turn channel 256 into 0 and find the entry of
    // channel 0.
    return channel <= 0xFF && config.channels.count(static_cast<unsigned char>(channel)) != 0;
}

// The active, wake and NML masks of one bus, built channel by channel.
class ChannelMasks {
public:
    // Keeps the pointers, not copies of the texts, so both must outlive the object; the callers
    // here pass literals. They serve the warning in add() alone.
    ChannelMasks(const char* bus, const char* method) : bus(bus), method(method) {}

    // An inactive channel adds nothing; an active one without a bit is left out with a warning.
    void add(unsigned channel, bool active, bool wakes, bool nml) {
        // Tested before the range, so an inactive channel with a high number causes no warning.
        if (!active) return;
        // The bound also protects the shift below, since shifting a 32-bit value by 32 or more is
        // undefined. Channel 3 gives the bit 0x8, channel 31 the highest one.
        if (channel >= MASK_BITS) {
            LogLine(LogLevel::Warning, CLASS_NAME, method)
                << "channel " << channel << " of \"" << bus << "\" has no bit in the wake-up masks, left out";
            return;
        }
        const uint32_t bit = uint32_t(1) << channel;
        // Set before wake and nml and under the same conditions, so both of those masks hold no
        // bit that is missing here. The parameter hides the member, hence the this.
        this->active |= bit;
        if (wakes) wake |= bit;
        if (nml) this->nml |= bit;
    }
    // Records with the members channelID and active, their wake-up and NML groups.
    template <class Record>
    void add(const std::vector<Record>& records, const WakeUpConfig& wakeUp, const WakeUpConfig* nmlGroups) {
        for (const Record& record : records) {
            // Without NML groups the third flag is false for each record and the nml mask stays 0.
            add(record.channelID, record.active, holds(wakeUp, record.channelID),
                nmlGroups && holds(*nmlGroups, record.channelID));
        }
    }

    // The masks grow over repeated add() calls and are not reset, so each bus needs an object of
    // its own.
    uint32_t active = 0;
    uint32_t wake = 0;
    uint32_t nml = 0;

private:
    const char* bus;
    const char* method;
};

// "oem-most", "oem-flexray" and "oem-digitalIn" of an OEM module with its MOST wake-up groups.
bool writeOemFlags(const WakeUpConfigurator& device, const WakeUpConfig& most, const FPGAConfigFile& module) {
    const char* group = WakeUpConfigurator::SYSFS_GROUP_PREFIX_WAKEUP;
    bool changed = device.writeAttribute<bool>(group, "oem-most", holds(most, 0));
    // The |= evaluates its right side in any case; a short-circuiting || would skip the remaining
    // writes once one flag had changed. The methods below collect their results in the same way.
    changed |= device.writeAttribute<bool>(group, "oem-flexray", holds(module.flexRayConfig.wakeUp, 0));
    changed |= device.writeAttribute<bool>(group, "oem-digitalIn", holds(module.digitalInConfig.wakeUp, 1));
    return changed;
}
}  // namespace

WakeUpConfigurator::WakeUpConfigurator(const char* devicePath) : ConfiguratorBase(devicePath) {
    // With a path from the caller no record is judged, so supportsNML and configureSBC keep their
    // initial values.
    if (devicePath && *devicePath) {
        logSetup();
        return;
    }
    const std::vector<ConfigFileInfo> records = ConfigFileAdmin::getInstance().getAllFileInfos(true, false);
    // basePath is "/" at this point, made by the base class from the null or empty path, and stays
    // so.
    if (records.empty()) {
        LogLine(LogLevel::Info, CLASS_NAME, CLASS_NAME) << "there are no devices to configure";
        return;
    }
    const int platformCode = HwProbe().getPlatformCode();
    for (const ConfigFileInfo& record : records) {
        const RecordJudgement judgement = judgeRecord(record.configClass, platformCode);
        // Both switches are taken over before the test of qualifies, because a record can set one
        // without being the device itself: CC_FPGAYN_A_ETH100_PLUS does that for supportsNML.
        if (judgement.setsSupportsNML) supportsNML = true;
        if (judgement.setsConfigureSBC) configureSBC = true;
        if (!judgement.qualifies) continue;
        if (record.devicePaths.empty() || record.devicePaths.front().empty()) {
            LogLine(LogLevel::Warning, CLASS_NAME, CLASS_NAME)
                << "no device path configured for configuration file \"" << record.instance << "\".";
            // The record is passed over and a directory found from an earlier record is kept.
            continue;
        }
        try {
            // The loop goes on after a hit, since later records may still set a switch. With
            // several qualifying records that have a path, the last one therefore gives the
            // directory.
            basePath = sysfsPathOf(record.devicePaths.front());
        } catch (const QVException& exception) {
            LogLine(LogLevel::Error, CLASS_NAME, CLASS_NAME) << exception;
            LogLine(LogLevel::Error, CLASS_NAME, CLASS_NAME) << "failed to configure device " << record.nameSpace;
            // The directory keeps its closing "/", so no attribute path runs into its name.
            basePath = directoryPath(basePath);
            // The switches set so far remain; the records after this one are not judged.
            return;
        }
    }
    // An empty result, from udev or because no record qualified with a path, becomes "/" here.
    basePath = directoryPath(basePath);
    logSetup();
}

WakeUpConfigurator::~WakeUpConfigurator() = default;

// Meets the interface of the base class and touches neither argument; the settings are written by
// the overload without parameters.
void WakeUpConfigurator::configureDevice(std::shared_ptr<std::vector<std::string>>&,
                                         std::vector<TesttoolsConfigMessage*>&) const {}

// Writes without reading first and passes no result on, so chip values do not count as a change
// and a failure shows in the log alone. sbcPath is joined without a separator and must therefore
// end in "/".
template <class T>
void WakeUpConfigurator::writeChip(const char* group, const char* attribute, T value) const {
    writeAttributeFile<T>((sbcPath + group + "/" + attribute).c_str(), value);
}

void WakeUpConfigurator::configureDevice() const {
    try {
        // Asked here as well, because a constructor that was given a path returns before probing.
        const int platformCode = HwProbe().getPlatformCode();
        const bool mergedView = platformCode == 112 || platformCode == 16;
        const bool changed = mergedView ? configureMergedView() : configureModuleFiles();
        // The whole configuration is written before this test, so one notification covers all
        // changed attributes together.
        if (!changed) {
            LogLine(LogLevel::Info, CLASS_NAME, "configureDevice") << "fpga configuration did not change";
            return;
        }
        LogLine(LogLevel::Info, CLASS_NAME, "configureDevice") << "fpga configuration changed";
        // The merged-view platforms take "-1", the others "1".
        notifyDevice(!mergedView);
        // The chip takes 1 on either path, whichever value the device was given above.
        if (configureSBC) writeAttributeFile<int>((sbcPath + "update_config").c_str(), 1);
    } catch (const QVException& exception) {
        // Attributes written before the exception keep their new values; nothing is rolled back.
        LogLine(LogLevel::Error, CLASS_NAME, "configureDevice") << exception;
    }
}

bool WakeUpConfigurator::configureMergedView() const {
    const FPGATotalConfigFiles view;
    bool changed = false;
    // Each bus is written just when the view reports it, so the attributes of an absent bus keep
    // their content. configureModuleFiles() differs in this.
    if (view.hasBusType(BUSID_CAN, BUSSUBTYPE_NONE)) changed |= configureCAN(view);
    if (view.hasBusType(BUSID_LIN, BUSSUBTYPE_NONE)) changed |= configureLinBus(view);
    if (view.hasBusType(BUSID_SERIAL, BUSSUBTYPE_NONE)) changed |= configureUART(view);
    if (view.hasBusType(BUSID_GPIO, BUSSUBTYPE_DIGITAL_IN)) changed |= configureDigitalIn(view.digitalInConfig);
    if (view.hasBusType(BUSID_FLEXRAY, BUSSUBTYPE_NONE)) changed |= configureFlexRay(view);
    if (view.hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE)) changed |= configureMOST(view);
    if (view.hasBusType(BUSID_ECL, BUSSUBTYPE_NONE)) changed |= configureECL(view);
    {
        const GeneralConfigFile general;
        // Not tied to a bus: these four settings are written on each call.
        changed |= configureMISC(&view, general);
    }
    // Has to follow configureCAN() and configureMISC(): it writes "can" and "remoteControl" again,
    // and the last write stands.
    if (registered(CC_FPGAXRCTOUCH)) changed |= configureRCTouch();
    if (registered(CC_ETHERNET_SPY)) {
        const EthernetSpyConfigFile spy;
        changed |= configureEthernet(spy);
    }
    return changed;
}

// No bus presence is tested here: a registered module's masks are written even when its
// lists are empty.
bool WakeUpConfigurator::configureModuleFiles() const {
    bool changed = false;
    if (registered(CC_FPGAK)) {
        const FPGAKConfigFile module;
        changed |= configureLinBus(module);
        // The method name passed along just labels a warning from ChannelMasks::add().
        changed |= configureSerialBus(module, "configureDevice");
        changed |= configureDigitalIn(module.digitalInConfig);
    }
    if (registered(CC_FPGAL)) {
        const FPGALConfigFile module;
        changed |= configureCanBus(module, "configureDevice");
    }
    // The order from here on matters where modules share attributes. OEM0 and OEM1 write the same
    // three flags, and OEM0 and CC_FPGAN both write "oem-ecl-can"; with two of them registered the
    // later one stands.
    if (registered(CC_OEM0)) {
        const OEM0ConfigFile module;
        changed |= configureOEM0(module);
    }
    if (registered(CC_OEM1)) {
        const OEM1ConfigFile module;
        changed |= configureOEM1(module);
    }
    if (registered(CC_FPGAN)) {
        const FPGANConfigFile module;
        changed |= configureOEM1CAN(module);
    }
    {
        const GeneralConfigFile general;
        // Without a view there are no remote control settings to consult, and configureMISC()
        // switches that source on.
        changed |= configureMISC(nullptr, general);
    }
    // Comes last for the same reason as in configureMergedView(): it overwrites "can" and
    // "remoteControl".
    if (registered(CC_FPGAXRCTOUCH)) changed |= configureRCTouch();
    return changed;
}

template <class View>
bool WakeUpConfigurator::configureCAN(const View& view) const {
    return configureCanBus(view, "configureCAN");
}

template <class View>
bool WakeUpConfigurator::configureUART(const View& view) const {
    return configureSerialBus(view, "configureUART");
}

// The two templates are defined in this source file, so a further View type needs its own line
// here before other sources can link it; it must also convert to ModuleBuses.
template bool WakeUpConfigurator::configureCAN<FPGATotalConfigFiles>(const FPGATotalConfigFiles&) const;
template bool WakeUpConfigurator::configureUART<FPGATotalConfigFiles>(const FPGATotalConfigFiles&) const;

bool WakeUpConfigurator::configureCanBus(const ModuleBuses& buses, const char* method) const {
    ChannelMasks masks("can", method);
    // Both interface lists go into one set of masks and so share their numbering. A channelID
    // active in both becomes a single bit, which wakes when the groups of either list hold it.
    masks.add(buses.hsCanInterfaces, buses.hsCanWakeUp, &buses.hsCanNml);
    masks.add(buses.lsCanInterfaces, buses.lsCanWakeUp, &buses.lsCanNml);
    return writeMasks("can", masks.active, masks.wake, &masks.nml);
}

bool WakeUpConfigurator::configureLinBus(const ModuleBuses& buses) const {
    ChannelMasks masks("lin", "configureDevice");
    masks.add(buses.linInterfaces, buses.linWakeUp, &buses.linNml);
    return writeMasks("lin", masks.active, masks.wake, &masks.nml);
}

bool WakeUpConfigurator::configureSerialBus(const ModuleBuses& buses, const char* method) const {
    ChannelMasks masks("uart", method);
    masks.add(buses.serialInterfaces, buses.serialWakeUp, &buses.serialNml);
    return writeMasks("uart", masks.active, masks.wake, &masks.nml);
}

bool WakeUpConfigurator::configureDigitalIn(const DigitalInConfig& config) const {
    ChannelMasks masks("digitalIn", "configureDevice");
    masks.add(config.channels, config.wakeUp, nullptr);
    // Digital inputs come without NML groups. The null here, unlike a mask of 0, keeps
    // writeMasks() from writing an NML attribute for them.
    return writeMasks("digitalIn", masks.active, masks.wake, nullptr);
}

bool WakeUpConfigurator::configureFlexRay(const FPGATotalConfigFiles& view) const {
    std::vector<FlexRayChannel> channels;
    // The channels are fetched into a list first, because add() walks a vector of records with
    // channelID and active.
    view.flexRayConfig.getChannels(channels);
    ChannelMasks masks("flexray", "configureFlexRay");
    masks.add(channels, view.flexRayConfig.wakeUp, &view.flexRayConfig.nml);
    return writeMasks("flexray", masks.active, masks.wake, &masks.nml);
}

bool WakeUpConfigurator::configureMOST(const FPGATotalConfigFiles& view) const {
    // A flag for channel 0 and not a mask. It bypasses writeMasks(), so nothing goes to the chip
    // even with configureSBC; the same holds for configureECL().
    return writeAttribute<bool>(SYSFS_GROUP_PREFIX_WAKEUP, "most", holds(view.mostConfig.wakeUp, 0));
}

bool WakeUpConfigurator::configureECL(const FPGATotalConfigFiles& view) const {
    return writeAttribute<bool>(SYSFS_GROUP_PREFIX_WAKEUP, "ecl", holds(view.eclConfig.wakeUp, 0));
}

bool WakeUpConfigurator::configureEthernet(const EthernetSpyConfigFile& spy) const {
    ChannelMasks masks("eth", "configureEthernet");
    for (const EthernetSpyConfigFile::ethSpyChannel_t& port : spy.channels) {
        // Each port carries its own wake-up flag, so there are no groups to look up and the form
        // of add() for a single channel is used.
        masks.add(port.channelID, port.active, port.wakeUp, false);
    }
    return writeMasks("eth", masks.active, masks.wake, nullptr);
}

bool WakeUpConfigurator::configureMISC(const FPGATotalConfigFiles* view, const GeneralConfigFile& general) const {
    const int clamp15 = general.powerManagement.clamp15wakeUp ? 1 : 0;
    // Without a view this is true; with one, both rcActivated and rcSelected must be set.
    const bool remoteControl = !view || (view->rcActivated && view->rcSelected);
    bool changed = false;
    changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "clamp15", clamp15);
    // "rtc" is cleared and "marker" is set whatever the configuration says.
    changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "rtc", 0);
    changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "marker", 1);
    if (view) {
        // As a bool the attribute must already hold 0 or 1: any other number fails the read, and
        // the file is then left as it is. The int form below accepts whatever fits an int.
        changed |= writeAttribute<bool>(SYSFS_GROUP_PREFIX_WAKEUP, "remoteControl", remoteControl);
    } else {
        changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "remoteControl", 1);
    }
    // The chip receives the same four values, without comparison and without effect on the result.
    if (configureSBC) {
        writeChip<int>(SYSFS_GROUP_PREFIX_WAKEUP, "clamp15", clamp15);
        writeChip<int>(SYSFS_GROUP_PREFIX_WAKEUP, "rtc", 0);
        writeChip<int>(SYSFS_GROUP_PREFIX_WAKEUP, "marker", 1);
        writeChip<bool>(SYSFS_GROUP_PREFIX_WAKEUP, "remoteControl", remoteControl);
    }
    return changed;
}

bool WakeUpConfigurator::configureOEM0(const OEM0ConfigFile& module) const {
    bool changed = writeOemFlags(*this, module.most150Config.wakeUp, module);
    changed |= writeAttribute<bool>(SYSFS_GROUP_PREFIX_WAKEUP, "oem-ecl-can", holds(module.eclConfig.wakeUp, 0));
    return changed;
}

bool WakeUpConfigurator::configureOEM1(const OEM1ConfigFile& module) const {
    // Leaves "oem-ecl-can" alone; configureOEM1CAN() writes it from the CAN interfaces of
    // CC_FPGAN.
    return writeOemFlags(*this, module.most25Config.wakeUp, module);
}

bool WakeUpConfigurator::configureOEM1CAN(const FPGANConfigFile& module) const {
    // One flag for all channels: a single active interface in the wake-up groups makes it 1, and
    // which one it was is not kept.
    unsigned int wakes = 0;
    for (const canInterface_t& interface : module.hsCanInterfaces) {
        if (interface.active && holds(module.hsCanWakeUp, interface.channelID)) wakes = 1;
    }
    return writeAttribute<unsigned int>(SYSFS_GROUP_PREFIX_WAKEUP, "oem-ecl-can", wakes);
}

bool WakeUpConfigurator::configureRCTouch() const {
    bool changed = false;
    // An empty group: the file lies directly in the device directory.
    changed |= writeAttribute<int>("", "remote_active", 1);
    changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "remoteControl", 1);
    changed |= writeAttribute<int>(SYSFS_GROUP_PREFIX_WAKEUP, "can", 4);
    return changed;
}

bool WakeUpConfigurator::writeMasks(const char* bus, uint32_t active, uint32_t wake, const uint32_t* nml) const {
    // The result tells of the wake mask in the device directory; the chip writes below are not
    // compared with anything.
    const bool changed = writeAttribute<unsigned int>(SYSFS_GROUP_PREFIX_WAKEUP, bus, wake);
    if (configureSBC) {
        writeChip<unsigned int>(SYSFS_GROUP_PREFIX_ACTIVE, bus, active);
        writeChip<unsigned int>(SYSFS_GROUP_PREFIX_WAKEUP, bus, wake);
        // Needs both a bus with NML groups and the switch set by the constructor. A mask of 0 is
        // still written, which clears bits of an earlier configuration.
        if (nml && supportsNML) writeChip<unsigned int>(SYSFS_GROUP_PREFIX_NML, bus, *nml);
    }
    return changed;
}

WakeUpConfigurator::RecordJudgement WakeUpConfigurator::judgeRecord(configClass_t configClass, int platformCode) {
    RecordJudgement judgement;
    // The range tests below compare class numbers and so rely on the order of configClass_t: a
    // class inserted between two bounds is included without a change here.
    const unsigned cls = configClass;
    // Returns before the tests that set a switch, so on these two platforms neither switch is
    // turned on.
    if (platformCode == 1 || platformCode == 6) {
        judgement.qualifies = cls == CC_FPGAL;
        return judgement;
    }
    // Stands before the platform ranges, so this class does not become the device even if its
    // number lies inside one of them.
    if (cls == CC_FPGAYN_A_ETH100_PLUS) {
        judgement.setsSupportsNML = true;
        return judgement;
    }
    if (platformCode == 16) {
        judgement.qualifies =
            (cls >= CC_FPGAX1 && cls <= CC_FPGAX4CANFD_MISC) || (cls >= CC_FPGAXVANTOREMOTE && cls <= CC_FPGAXRCTOUCH);
        // This class is also the upper bound of the first range, so the record that turns on the
        // chip writes qualifies as the device too.
        judgement.setsConfigureSBC = cls == CC_FPGAX4CANFD_MISC;
    } else if (platformCode == 112) {
        judgement.qualifies = cls >= CC_FPGAY_A_ETH100 && cls <= CC_FPGAY_TRACE_COLLECTOR;
        // On this platform each qualifying class turns on the chip writes.
        judgement.setsConfigureSBC = judgement.qualifies;
    } else {
        // On the remaining platforms each record that gets this far may give the directory.
        judgement.qualifies = true;
        judgement.setsConfigureSBC = cls == CC_FPGAX4CANFD_MISC;
    }
    return judgement;
}

// Does more than log: shown() copies the flags of std::cout, so after this call the change lines
// of bool attributes read "true" or "false". The attribute files still receive "1" or "0".
void WakeUpConfigurator::logSetup() const {
    LogLine(LogLevel::Info, CLASS_NAME, CLASS_NAME)
        << "devicePath = " << basePath << ", supportsNML = " << (supportsNML ? "true" : "false")
        << ", configureSBC = " << (configureSBC ? "true" : "false");
    // Later bool values on the standard output print as "true"/"false" too.
    std::cout << std::boolalpha;
}

// Lists the set bits as channel numbers counted from 1, with neighbours joined into a range. For
// 0x17 the run of bits 0 to 2 gives "1-3" and bit 4 gives "5", together "1-3, 5". Zero gives empty
// text.
std::string WakeUpConfigurator::wakeBitsToString(unsigned long long bits) {
    std::string text;
    unsigned k = 0;
    while (k < 64) {
        if (((bits >> k) & 1ULL) == 0) {
            ++k;
            continue;
        }
        // The run ends at a clear bit or at 64. The bound is tested before the shift, as shifting
        // a 64-bit value by 64 is undefined.
        const unsigned first = k;
        while (k < 64 && ((bits >> k) & 1ULL) != 0) ++k;
        const unsigned last = k - 1;
        if (!text.empty()) text += ", ";
        text += std::to_string(first + 1);
        // Two neighbours already form a range: bits 0 and 1 give "1-2".
        if (last > first) text += "-" + std::to_string(last + 1);
    }
    return text;
}

std::string WakeUpConfigurator::getWakeUpSource() const {
    try {
        for (const Source& source : wakeUpSourceOrder()) {
            // Starts at 0 for each source: a failed read leaves it so, and the search moves on as
            // if that source had not woken the logger.
            unsigned int value = 0;
            readAttribute(SYSFS_GROUP_PREFIX_WAKEUP_SRC, source.file, value);
            if (value != 0) return nameOf(source, value);
        }
    } catch (const QVException& exception) {
        LogLine(LogLevel::Error, CLASS_NAME, "getWakeUpSource") << exception;
    }
    // Reached when no source reads non-zero or an exception ended the search. The spelling differs
    // from "PowerOn", the answer for a set "powerOn" attribute.
    return "Power-On";
}

void WakeUpConfigurator::printWakeUpSource() const {
    try {
        for (const char* source : loggedSourceOrder()) readWakeUpSource(source);
        std::string reason;
        // The fault result is not used here; the text alone decides whether a line is logged.
        getShutdownReasonLastCycle(reason);
        if (!reason.empty()) LogLine(LogLevel::Info, CLASS_NAME, "printWakeUpSource") << reason;
    } catch (const QVException& exception) {
        LogLine(LogLevel::Error, CLASS_NAME, "printWakeUpSource") << exception;
    }
}

void WakeUpConfigurator::readWakeUpSource(const char* source) const {
    // A source that cannot be read is still logged, with the value 0x0000, after the error line of
    // the read.
    unsigned int value = 0;
    readAttribute(SYSFS_GROUP_PREFIX_WAKEUP_SRC, source, value);
    std::ostringstream text;
    // The fill character changes after the name is out, so the name is padded with blanks to 16
    // places and the value with zeros to 4: 0x1f appears as 0x001f. Longer values are not cut.
    text << "wakeup: " << std::setw(16) << (source ? source : "") << ": 0x" << std::hex << std::setw(4)
         << std::setfill('0') << value;
    LogLine(LogLevel::Info, CLASS_NAME, "readWakeUpSource") << text.str();
}

bool WakeUpConfigurator::getShutdownReasonLastCycle(std::string& text) const {
    text.clear();
    // A false result can mean that no such module is registered, that the file could not be read,
    // or that the reason is no fault. In the first two cases text stays empty.
    if (!anyRegistered({CC_FPGAY_A_ETH100_PLUS, CC_FPGAY_A_ETH1000_PLUS})) return false;
    unsigned int code = 0;
    if (!readAttributeFile((sbcPath + "sd_prev_cycle").c_str(), code)) return false;
    const std::size_t known = sizeof SHUTDOWN_REASONS / sizeof SHUTDOWN_REASONS[0];
    // The code is unsigned, so one bound is enough: the table covers 0 to 17, and 18 takes
    // UNDEFINED_REASON. Code 5 gives "0x05 (voltage drop)" at the end of the line and the result
    // true.
    const ShutdownReason& reason = code < known ? SHUTDOWN_REASONS[code] : UNDEFINED_REASON;
    std::ostringstream line;
    line << "shutdown/restart reason in last cycle: 0x" << std::hex << std::setw(2) << std::setfill('0') << code
         << reason.text;
    text = line.str();
    return reason.fault;
}
