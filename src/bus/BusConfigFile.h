#pragma once
// Common base of the per-bus channel files. A file is read standalone (every record kept)
// or for one FPGA module (only the module's channels, each once, with the module's
// wake-up, keep-awake and network-management groups).

#include <ostream>
#include <set>

#include "bus/ModuleChannelSet.h"
#include "bus/WakeUpConfig.h"
#include "framework/ConfigFileBase.h"

class BusConfigFile : public ConfigFileBase, protected ModuleChannelSet {
public:
    static constexpr const char* TAG_WAKEUP = "wakeUp";
    static constexpr const char* TAG_KEEPAWAKE = "keepAwake";
    static constexpr const char* TAG_NML = "nml";

    // Standalone form.
    BusConfigFile(configClass_t cls, const char* rootTag);
    // Module form: keepAwakeConfig and wakeUpConfig are both copies of wake; no nml groups.
    BusConfigFile(configClass_t cls, const char* rootTag, const std::set<unsigned char>& channels,
                  const WakeUpConfig& wake);
    // Module form with three configurations.
    BusConfigFile(configClass_t cls, const char* rootTag, const std::set<unsigned char>& channels,
                  const WakeUpConfig& keepAwake, const WakeUpConfig& wakeUp, const WakeUpConfig& nml);

    // For each raised flag (keep-awake, wake-up, nml in this order) the first group of the
    // target holding the channel is activated; the flag is lowered either way. A null target
    // stands for the object's own configuration of that kind.
    void handleWakeForChannel(unsigned char channel, WakeUpConfig* keepAwake, WakeUpConfig* wakeUp, WakeUpConfig* nml);

    WakeUpConfig keepAwakeConfig;
    WakeUpConfig wakeUpConfig;
    WakeUpConfig nmlConfig;
    // Module form: offered channel numbers that no record has taken yet.
    using ModuleChannelSet::moduleChannels;
    // Standalone form: every record is kept.
    using ModuleChannelSet::acceptAllChannels;
    bool keepAwake = false;
    bool wakeUp = false;
    bool nml = false;

protected:
    // Lowers the per-record flags; called at each record's start tag, so flags raised in a
    // dropped record never act on another one.
    void resetRecordFlags();
    // Whether a record of this channel is kept (ModuleChannelSet::claim).
    bool claimChannel(unsigned char channel) { return claim(channel); }
    // Module form, after the read: the channels that need a default record, ascending. After
    // an invalid read (whose records are gone) that is every offered channel.
    const std::set<unsigned char>& channelsWithoutRecord() const { return withoutRecord(valid); }
    // Calls add(channel) for each channel of channelsWithoutRecord() (module form only).
    template <class F>
    void addDefaultRecords(F&& add) const {
        for (unsigned char channel : channelsWithoutRecord()) add(channel);
    }

    // The dump lines "[INFO] keep awake: ", "[INFO] wake up: " and "[INFO] nml: " with the
    // printers of the three configurations, each ended by std::endl.
    void printWakeUpConfigs(std::ostream& out) const;

private:
    void init();
};
