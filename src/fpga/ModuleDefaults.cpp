/*
 * Fills a module's bus members with a default layout, one function for each bus kind. A model's
 * setDefaults() picks the functions it needs and passes channel ranges, which addGroups turns into
 * active wake-up and keep-awake groups. The CAN and LIN functions empty those groups before
 * adding, so a repeated call leaves the same groups.
 */
#include "fpga/ModuleDefaults.h"

#include <string>

namespace ModuleDefaults {
namespace {
// The range {1, 4} is passed on as 1 and 5 and so covers channels 1, 2, 3 and 4.
void addGroups(WakeUpConfig& config, std::initializer_list<Channels> groups) {
    // The group constructor takes the end of the range exclusive.
    for (const Channels& group : groups) config.addWakeUpGroup(true, group.first, group.last + 1);
}

// The interfaces' filter lists go; both group configurations hold only the given groups.
void canGroups(CanFilterLists& filters, WakeUpConfig& wakeUp, WakeUpConfig& keepAwake,
               std::initializer_list<Channels> groups) {
    filters.clear();
    wakeUp.clear();
    keepAwake.clear();
    addGroups(wakeUp, groups);
    addGroups(keepAwake, groups);
}
}  // namespace

void highSpeedCan(FPGAConfigFile& module, unsigned int first, unsigned int count,
                  std::initializer_list<Channels> groups) {
    ConfigFileBase::addHSCANInterfaces(module.hsCanInterfaces, first, count);
    canGroups(module.hsCanFilters, module.hsCanWakeUp, module.hsCanKeepAwake, groups);
}

void lowSpeedCan(FPGAConfigFile& module, unsigned int first, unsigned int count,
                 std::initializer_list<Channels> groups) {
    ConfigFileBase::addLSCANInterfaces(module.lsCanInterfaces, first, count);
    canGroups(module.lsCanFilters, module.lsCanWakeUp, module.lsCanKeepAwake, groups);
}

// The groups go together with the interfaces, so no wake-up channel refers to an interface the
// module no longer has.
void noLowSpeedCan(FPGAConfigFile& module) {
    module.lsCanInterfaces.clear();
    module.lsCanFilters.clear();
    module.lsCanWakeUp.clear();
    module.lsCanKeepAwake.clear();
}

// LIN has no filter lists, so the two group configurations are emptied here and not through
// canGroups.
void lin(FPGAConfigFile& module, unsigned int count, std::initializer_list<Channels> groups) {
    ConfigFileBase::addLINInterfaces(module.linInterfaces, count);
    module.linWakeUp.clear();
    module.linKeepAwake.clear();
    addGroups(module.linWakeUp, groups);
    addGroups(module.linKeepAwake, groups);
}

// Unlike the CAN and LIN steps, wake-up and keep-awake take separate lists and may cover different
// channels.
void serial(FPGAConfigFile& module, unsigned int count, std::initializer_list<Channels> wakeUp,
            std::initializer_list<Channels> keepAwake) {
    ConfigFileBase::addSerialInterfaces(module.serialInterfaces, count);
    // Not emptied first: calling setDefaults() again adds the groups again.
    addGroups(module.serialWakeUp, wakeUp);
    addGroups(module.serialKeepAwake, keepAwake);
}

void digitalOutputs(FPGAConfigFile& module, std::initializer_list<unsigned char> outputs) {
    module.digitalOutConfig.setDefaults();
    for (unsigned char channel : outputs) {
        // The sum channel + 1 is an int, so to_string writes decimal digits: channel 1 is named
        // "DigitalOut-2".
        module.digitalOutConfig.channels.emplace_back(channel, "DigitalOut-" + std::to_string(channel + 1), true, false,
                                                      CommonChannelConfig::DEF_CONTAINER_ID);
    }
}

}  // namespace ModuleDefaults
