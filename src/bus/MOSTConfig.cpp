#include "bus/MOSTConfig.h"

#include <iomanip>

const MOSTConfig::mdpChannel_t MOSTConfig::DEF_MOST_MDP_CHANNEL_CONFIG{};
const MOST150Config::mepChannel_t MOST150Config::DEF_MOST150_MEP_CHANNEL_CONFIG{};

namespace {
const char* notIfClear(bool flag) {
    return flag ? "" : "not ";
}

// Restores a stream's format flags and fill character when it goes out of scope.
class StreamState {
public:
    explicit StreamState(std::ostream& out) : out(out), flags(out.flags()), fill(out.fill()) {}
    ~StreamState() {
        out.flags(flags);
        out.fill(fill);
    }
    StreamState(const StreamState&) = delete;
    StreamState& operator=(const StreamState&) = delete;

private:
    std::ostream& out;
    std::ios::fmtflags flags;
    char fill;
};

// The three lines every packet channel starts with; kind is "MDP" or "MEP".
template <class Channel>
void printChannelHead(std::ostream& out, const char* kind, const Channel& channel) {
    out << "[INFO] " << kind << " messages are " << notIfClear(channel.active) << "recorded" << '\n';
    out << "[INFO] " << kind << " messages are " << notIfClear(channel.msgLengthLimitActive)
        << "limited in length (limit is: " << channel.msgLength << ")" << '\n';
    out << "[INFO] the " << kind << " filter is " << notIfClear(channel.filterActive) << "active";
}
}  // namespace

void MOSTConfig::setDefaults() {
    wakeUp.clear();
    wakeUp.addWakeUpGroup(true, 0);
    keepAwake.clear();
    keepAwake.addWakeUpGroup(true, 0);
    recordNetworkStatus = true;
    controlChannelActive = true;
    packetChannelActive = false;
    mdp = mdpChannel_t();
    containerID = DEF_CONTAINER_ID;
}

void MOST150Config::setDefaults() {
    MOSTConfig::setDefaults();
    synchronousActive = false;
    allocMessagesOnly = false;
    mep = mepChannel_t();
}

std::ostream& operator<<(std::ostream& out, const MOSTConfig::mdpChannel_t& mdp) {
    StreamState state(out);
    out.flags(std::ios::dec);
    out.fill('0');
    printChannelHead(out, "MDP", mdp);
    for (size_t i = 0; i < mdp.filters.size(); ++i) {
        out << '\n'
            << "[INFO] MDP filter[" << i << "]: source: 0x" << std::hex << std::setw(4) << mdp.filters[i].source
            << " | target: 0x" << std::setw(4) << mdp.filters[i].target << std::dec;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const MOST150Config::mepChannel_t& mep) {
    StreamState state(out);
    out.flags(std::ios::dec);
    out.fill('0');
    printChannelHead(out, "MEP", mep);
    for (size_t i = 0; i < mep.targets.size(); ++i) {
        out << '\n'
            << "[INFO] MEP filter[" << i << "]: target: 0x" << std::hex << std::setw(16) << mep.targets[i] << std::dec;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const MOSTConfig& config) {
    for (const WakeUpGroup& group : config.wakeUp.groups) out << "[INFO] Wake-Up: " << group << '\n';
    for (const WakeUpGroup& group : config.keepAwake.groups) out << "[INFO] Keep-Awake: " << group << '\n';
    {
        StreamState state(out);
        out.flags(std::ios::dec);
        out << "[INFO] Vestra testtools container ID: " << config.containerID << '\n';
    }
    out << "[INFO] network status is " << notIfClear(config.recordNetworkStatus) << "recorded" << '\n';
    out << "[INFO] control messages are " << notIfClear(config.controlChannelActive) << "recorded" << '\n';
    out << "[INFO] packet messages are " << notIfClear(config.packetChannelActive) << "recorded" << '\n';
    out << config.mdp;
    return out;
}

std::ostream& operator<<(std::ostream& out, const MOST150Config& config) {
    out << static_cast<const MOSTConfig&>(config) << '\n';
    out << config.mep << '\n';
    out << "[INFO] synchronous messages are " << notIfClear(config.synchronousActive) << "recorded, "
        << notIfClear(config.allocMessagesOnly) << "only allocation messages.";
    return out;
}
