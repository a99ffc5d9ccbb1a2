#pragma once
// The bus records that a module description (FPGAConfigFile) and the merged view of all
// modules (FPGATotalConfigFiles) hold alike, with the one description of the bus groups:
// high-speed CAN, low-speed CAN, LIN and serial, each a list of interfaces (for CAN also a list
// of filter lists) with its wake-up, keep-awake and NML groups. Reading a module's bus
// sections, merging the modules, both dumps and both hasBusType() answers go through it.

#include <ostream>
#include <vector>

#include "bus/AnalogConfig.h"
#include "bus/CommonCanConfigFile.h"
#include "bus/DigitalInConfig.h"
#include "bus/DigitalOutConfig.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/WakeUpConfig.h"
#include "platform/bus/BusTypes.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"

class ModuleBuses {
public:
    // One bus group: the bus kind that hasBusType() asks for, the members that hold the
    // group's records, and its lines in the dumps.
    template <class Interface>
    struct Group {
        busid_t bus;
        bussubtype_t subType;
        std::vector<Interface> ModuleBuses::*interfaces;
        CanFilterLists ModuleBuses::*filters;  // null: the bus has no filter lists
        WakeUpConfig ModuleBuses::*wakeUp;
        WakeUpConfig ModuleBuses::*keepAwake;
        WakeUpConfig ModuleBuses::*nml;
        const char* title;  // the block's first line, without "[INFO] "
        const char* label;  // before each interface's index
    };
    static const Group<canInterface_t> HS_CAN_GROUP;
    static const Group<canInterface_t> LS_CAN_GROUP;
    static const Group<linInterface_t> LIN_GROUP;
    static const Group<serialInterface_t> SERIAL_GROUP;

    // Calls f(group) for the four groups, in this order: high-speed CAN, low-speed CAN, LIN,
    // serial.
    template <class F>
    static void forEachGroup(F&& f) {
        f(HS_CAN_GROUP);
        f(LS_CAN_GROUP);
        f(LIN_GROUP);
        f(SERIAL_GROUP);
    }

    AnalogConfig analogConfig;
    DigitalInConfig digitalInConfig;
    DigitalOutConfig digitalOutConfig;
    bool eclPresent = false;
    FlexRayConfig flexRayConfig;
    bool most150Present = false;
    bool most25Present = false;
    std::vector<canInterface_t> hsCanInterfaces;
    CanFilterLists hsCanFilters;
    WakeUpConfig hsCanWakeUp;
    WakeUpConfig hsCanKeepAwake;
    WakeUpConfig hsCanNml;
    std::vector<canInterface_t> lsCanInterfaces;
    CanFilterLists lsCanFilters;
    WakeUpConfig lsCanWakeUp;
    WakeUpConfig lsCanKeepAwake;
    WakeUpConfig lsCanNml;
    std::vector<linInterface_t> linInterfaces;
    WakeUpConfig linWakeUp;
    WakeUpConfig linKeepAwake;
    WakeUpConfig linNml;
    std::vector<serialInterface_t> serialInterfaces;
    WakeUpConfig serialKeepAwake;
    WakeUpConfig serialWakeUp;
    WakeUpConfig serialNml;

protected:
    // hasBusType() for the bus kinds these members answer: CAN (sub-kind high speed, low
    // speed or either), serial, MOST25, FlexRay, LIN, MOST150, analog, GPIO (digital in, out or
    // either) and ECL. Any other kind is OtherBus; the caller answers or rejects it.
    enum class Answer { No, Yes, InvalidSubType, OtherBus };
    Answer offersBus(busid_t bus, bussubtype_t subType) const;

    // Appends the interfaces and filter lists to the group's and adds the wake-up,
    // keep-awake and NML groups to its configurations.
    template <class Interface>
    void append(const Group<Interface>& group, const std::vector<Interface>& interfaces, const CanFilterLists* filters,
                const WakeUpConfig& wakeUp, const WakeUpConfig& keepAwake, const WakeUpConfig& nml) {
        std::vector<Interface>& to = this->*group.interfaces;
        to.insert(to.end(), interfaces.begin(), interfaces.end());
        if (group.filters && filters) {
            CanFilterLists& lists = this->*group.filters;
            lists.insert(lists.end(), filters->begin(), filters->end());
        }
        (this->*group.wakeUp).addWakeUpConfig(wakeUp);
        (this->*group.keepAwake).addWakeUpConfig(keepAwake);
        (this->*group.nml).addWakeUpConfig(nml);
    }
    // The records of the same group of another holder.
    template <class Interface>
    void append(const Group<Interface>& group, const ModuleBuses& from) {
        append(group, from.*group.interfaces, group.filters ? &(from.*group.filters) : nullptr, from.*group.wakeUp,
               from.*group.keepAwake, from.*group.nml);
    }
    // What a CAN file read for one module section gives.
    void append(const Group<canInterface_t>& group, const CommonCanConfigFile& file);

    // The group's dump block: the title line, its wake-up, keep-awake and (withNml) NML
    // groups, each interface under its index, then each filter list and its filters.
    // Leaves the stream in decimal.
    template <class Interface>
    void printGroup(std::ostream& out, const Group<Interface>& group, bool withNml) const {
        out << "[INFO] " << group.title << "\n";
        printGroups(out, "Wake-Up: ", this->*group.wakeUp);
        printGroups(out, "Keep-Awake: ", this->*group.keepAwake);
        if (withNml) printGroups(out, "NML: ", this->*group.nml);
        const std::vector<Interface>& interfaces = this->*group.interfaces;
        for (size_t i = 0; i < interfaces.size(); ++i) {
            out << "[INFO] " << group.label << std::dec << i << ": " << interfaces[i] << "\n";
        }
        if (group.filters) printFilters(out, group.label, this->*group.filters);
        out.flush();
    }

    // Empties the four groups.
    void clearGroups();

private:
    static void printGroups(std::ostream& out, const char* label, const WakeUpConfig& config);
    static void printFilters(std::ostream& out, const char* label, const CanFilterLists& filters);
};
