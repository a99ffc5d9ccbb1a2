#pragma once
// Settings of a MOST25 bus (MOSTConfig) and of a MOST150 bus (MOST150Config): which message
// kinds are recorded, the MDP (packet data) and MEP (Ethernet packet) channels with their
// filters, and the bus's wake-up and keep-awake groups.

#include <cstdint>
#include <ostream>
#include <vector>

#include "bus/WakeUpConfig.h"

class MOSTConfig {
public:
    struct mdpFilter_t {
        uint16_t source = 0;
        uint16_t target = 0;
    };

    // A default-built channel equals DEF_MOST_MDP_CHANNEL_CONFIG.
    struct mdpChannel_t {
        bool active = false;
        bool msgLengthLimitActive = false;
        uint16_t msgLength = 3;
        bool filterActive = false;
        std::vector<mdpFilter_t> filters;
    };

    // Not recorded, not limited (limit 3), no filter. The library itself resets records from
    // a default-built mdpChannel_t, so records built while the library loads never depend on
    // the order in which statics are initialised.
    static const mdpChannel_t DEF_MOST_MDP_CHANNEL_CONFIG;
    static constexpr uint32_t DEF_CONTAINER_ID = 0xFFFFFFFF;

    MOSTConfig() { MOSTConfig::setDefaults(); }
    virtual ~MOSTConfig() = default;
    MOSTConfig(const MOSTConfig&) = default;
    // Copies both wake-up configurations, the three flags, the MDP channel with its filters
    // and the container id.
    MOSTConfig& operator=(const MOSTConfig&) = default;

    // wakeUp and keepAwake each one active group holding channel 0; network status and
    // control messages recorded, packet messages not; the MDP defaults; no container.
    virtual void setDefaults();

    WakeUpConfig wakeUp;
    WakeUpConfig keepAwake;
    bool recordNetworkStatus = true;
    bool controlChannelActive = true;
    bool packetChannelActive = false;
    mdpChannel_t mdp;
    uint32_t containerID = DEF_CONTAINER_ID;
};

class MOST150Config : public MOSTConfig {
public:
    // A default-built channel equals DEF_MOST150_MEP_CHANNEL_CONFIG.
    struct mepChannel_t {
        bool active = false;
        bool msgLengthLimitActive = false;
        uint16_t msgLength = 3;
        bool filterActive = false;
        std::vector<unsigned long long> targets;
    };

    // Not recorded, not limited (limit 3), no filter (see DEF_MOST_MDP_CHANNEL_CONFIG).
    static const mepChannel_t DEF_MOST150_MEP_CHANNEL_CONFIG;

    MOST150Config() { MOST150Config::setDefaults(); }
    MOST150Config(const MOST150Config&) = default;
    MOST150Config& operator=(const MOST150Config&) = default;

    // The MOST25 defaults, no synchronous messages, not only allocation messages, the MEP
    // defaults.
    void setDefaults() override;

    bool synchronousActive = false;
    bool allocMessagesOnly = false;
    mepChannel_t mep;
};

// The printers write "[INFO] " lines separated by line ends and no line end after the last;
// numbers in decimal, filter values in zero-padded lower-case hexadecimal. The stream's
// format flags and fill character are restored afterwards.
std::ostream& operator<<(std::ostream& out, const MOSTConfig::mdpChannel_t& mdp);
std::ostream& operator<<(std::ostream& out, const MOST150Config::mepChannel_t& mep);
std::ostream& operator<<(std::ostream& out, const MOSTConfig& config);
std::ostream& operator<<(std::ostream& out, const MOST150Config& config);
