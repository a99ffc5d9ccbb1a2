/*
 * Gives the per-bus files their shared wake handling. Parsers registered at construction raise the
 * three flags while a record is read, and handleWakeForChannel() later turns raised flags into
 * activated groups. The flags belong to the file object and not to a record, so they have to be
 * lowered between records.
 */
#include "bus/BusConfigFile.h"

BusConfigFile::BusConfigFile(configClass_t cls, const char* root) : ConfigFileBase(cls, root, nullptr) {
    init();
}

BusConfigFile::BusConfigFile(configClass_t cls, const char* root, const std::set<unsigned char>& channels,
                             const WakeUpConfig& wake)
    : ConfigFileBase(cls, root, nullptr), ModuleChannelSet(channels), keepAwakeConfig(wake), wakeUpConfig(wake) {
    init();
}

BusConfigFile::BusConfigFile(configClass_t cls, const char* root, const std::set<unsigned char>& channels,
                             const WakeUpConfig& keepAwakeGroups, const WakeUpConfig& wakeUpGroups,
                             const WakeUpConfig& nmlGroups)
    : ConfigFileBase(cls, root, nullptr),
      ModuleChannelSet(channels),
      keepAwakeConfig(keepAwakeGroups),
      wakeUpConfig(wakeUpGroups),
      nmlConfig(nmlGroups) {
    init();
}

// Only registers parsers: the file is not read here, as the derived class has yet to add its own
// elements.
void BusConfigFile::init() {
    addParsers({
        {TAG_WAKEUP, new BoolParser(&wakeUp)},
        {TAG_KEEPAWAKE, new BoolParser(&keepAwake)},
        {TAG_NML, new BoolParser(&nml)},
    });
}

void BusConfigFile::handleWakeForChannel(unsigned char channel, WakeUpConfig* keepAwakeTarget,
                                         WakeUpConfig* wakeUpTarget, WakeUpConfig* nmlTarget) {
    // flag is a reference, so lowering it in the loop changes the object's own member.
    struct Kind {
        bool& flag;
        WakeUpConfig* target;
    } kinds[] = {
        {keepAwake, keepAwakeTarget ? keepAwakeTarget : &keepAwakeConfig},
        {wakeUp, wakeUpTarget ? wakeUpTarget : &wakeUpConfig},
        {nml, nmlTarget ? nmlTarget : &nmlConfig},
    };
    for (Kind& kind : kinds) {
        if (!kind.flag) continue;
        for (WakeUpGroup& group : kind.target->groups) {
            // The whole group joins the target's channel set, not just this channel. With groups
            // {1,2} and {3,4}, channel 3 activates the second group and adds both 3 and 4; the
            // break leaves later groups holding 3 untouched.
            if (group.channels.count(channel)) {
                group.active = true;
                kind.target->channels.insert(group.channels.begin(), group.channels.end());
                break;
            }
        }
        // Lowered even when no group held the channel, so the request cannot carry over to the
        // next record.
        kind.flag = false;
    }
}

void BusConfigFile::resetRecordFlags() {
    keepAwake = false;
    wakeUp = false;
    nml = false;
}

void BusConfigFile::printWakeUpConfigs(std::ostream& out) const {
    out << "[INFO] keep awake: " << keepAwakeConfig << std::endl;
    out << "[INFO] wake up: " << wakeUpConfig << std::endl;
    out << "[INFO] nml: " << nmlConfig << std::endl;
}
