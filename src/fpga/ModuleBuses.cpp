#include "fpga/ModuleBuses.h"

const ModuleBuses::Group<canInterface_t> ModuleBuses::HS_CAN_GROUP{
    BUSID_CAN,
    BUSSUBTYPE_HS_CAN,
    &ModuleBuses::hsCanInterfaces,
    &ModuleBuses::hsCanFilters,
    &ModuleBuses::hsCanWakeUp,
    &ModuleBuses::hsCanKeepAwake,
    &ModuleBuses::hsCanNml,
    "--------------------   high speed CAN   -----------------------",
    "HSCAN#"};
const ModuleBuses::Group<canInterface_t> ModuleBuses::LS_CAN_GROUP{
    BUSID_CAN,
    BUSSUBTYPE_LS_CAN,
    &ModuleBuses::lsCanInterfaces,
    &ModuleBuses::lsCanFilters,
    &ModuleBuses::lsCanWakeUp,
    &ModuleBuses::lsCanKeepAwake,
    &ModuleBuses::lsCanNml,
    "--------------------   low speed CAN   -----------------------",
    "LSCAN#"};
const ModuleBuses::Group<linInterface_t> ModuleBuses::LIN_GROUP{
    BUSID_LIN,
    BUSSUBTYPE_NONE,
    &ModuleBuses::linInterfaces,
    nullptr,
    &ModuleBuses::linWakeUp,
    &ModuleBuses::linKeepAwake,
    &ModuleBuses::linNml,
    "--------------------         LIN         -----------------------",
    "LIN #"};
const ModuleBuses::Group<serialInterface_t> ModuleBuses::SERIAL_GROUP{
    BUSID_SERIAL,
    BUSSUBTYPE_NONE,
    &ModuleBuses::serialInterfaces,
    nullptr,
    &ModuleBuses::serialWakeUp,
    &ModuleBuses::serialKeepAwake,
    &ModuleBuses::serialNml,
    "--------------------       Serial        -----------------------",
    "Serial#"};

ModuleBuses::Answer ModuleBuses::offersBus(busid_t bus, bussubtype_t subType) const {
    auto answer = [](bool offered) { return offered ? Answer::Yes : Answer::No; };
    switch (bus) {
    case BUSID_CAN:
        switch (subType) {
        case BUSSUBTYPE_HS_CAN: return answer(!hsCanInterfaces.empty());
        case BUSSUBTYPE_LS_CAN: return answer(!lsCanInterfaces.empty());
        case BUSSUBTYPE_NONE: return answer(!hsCanInterfaces.empty() || !lsCanInterfaces.empty());
        default: return Answer::InvalidSubType;
        }
    case BUSID_SERIAL: return answer(!serialInterfaces.empty());
    case BUSID_MOST25: return answer(most25Present);
    case BUSID_FLEXRAY: return answer(!flexRayConfig.controllers.empty());
    case BUSID_LIN: return answer(!linInterfaces.empty());
    case BUSID_MOST150: return answer(most150Present);
    case BUSID_ANALOG: return answer(!analogConfig.channels.empty());
    case BUSID_GPIO:
        switch (subType) {
        case BUSSUBTYPE_DIGITAL_IN: return answer(!digitalInConfig.channels.empty());
        case BUSSUBTYPE_DIGITAL_OUT: return answer(!digitalOutConfig.channels.empty());
        case BUSSUBTYPE_NONE: return answer(!digitalInConfig.channels.empty() || !digitalOutConfig.channels.empty());
        default: return Answer::InvalidSubType;
        }
    case BUSID_ECL: return answer(eclPresent);
    default: return Answer::OtherBus;
    }
}

void ModuleBuses::append(const Group<canInterface_t>& group, const CommonCanConfigFile& file) {
    append(group, file.canInterfaces, &file.canFilters, file.wakeUpConfig, file.keepAwakeConfig, file.nmlConfig);
}

void ModuleBuses::clearGroups() {
    forEachGroup([this](const auto& group) {
        (this->*group.interfaces).clear();
        if (group.filters) (this->*group.filters).clear();
        (this->*group.wakeUp).clear();
        (this->*group.keepAwake).clear();
        (this->*group.nml).clear();
    });
}

void ModuleBuses::printGroups(std::ostream& out, const char* label, const WakeUpConfig& config) {
    for (const WakeUpGroup& group : config.groups) out << "[INFO] " << label << group << "\n";
}

void ModuleBuses::printFilters(std::ostream& out, const char* label, const CanFilterLists& filters) {
    for (size_t i = 0; i < filters.size(); ++i) {
        out << "[INFO] " << label << std::dec << i << (filters[i].first ? " filter active\n" : " filter inactive\n");
        for (const CanFilter& filter : filters[i].second) out << "[INFO]   " << filter << "\n";
    }
}
