// The Ethernet port filters derived from the Ethernet signal definitions.

#include <iterator>
#include <locale>
#include <sstream>
#include <tuple>

#include "platform/util/InAddr.h"
#include "platform/util/LogUtil.h"
#include "signals/SignalConfigBase.h"

namespace {
const char* const kClass = "SignalConfigBase";

// IP protocol numbers as they stand in the IP header. createMIIFilterPS skips every placement that
// carries neither of the two.
constexpr uint16_t kTcp = 6;
constexpr uint16_t kUdp = 17;

// Wraps the value without swapping bytes, so the caller must pass it in network byte order.
// IPAddressParser stores addresses that way.
in_addr address(uint32_t networkOrder) {
    in_addr value{};
    value.s_addr = networkOrder;
    return value;
}

void logFilters(const char* method, const std::set<SignalConfigBase::miiFilterPS_t>& filters) {
    for (const SignalConfigBase::miiFilterPS_t& filter : filters) LogLine(LogLevel::Info, kClass, method) << filter;
}
}  // namespace

// The channel and the two ports are the whole key of the set. Filters that differ just in name,
// MAC, IP address or VLAN count as equal, and one of them is kept. The order matters to
// optimizeMIIFilters: a channel's filters stand together, and port 0 sorts first, e.g. (1, 0, 80)
// before (1, 5000, 80).
bool SignalConfigBase::miiFilterPS_t::operator<(const miiFilterPS_t& other) const {
    return std::tie(channel, sourcePort, destinationPort) <
           std::tie(other.channel, other.sourcePort, other.destinationPort);
}

// The line is built in a stream of its own with the classic locale, so flags and digit grouping
// set on out do not change the numbers: port 5000 stays "5000". The channel is cast because a
// byte-sized integer would print as a character.
std::ostream& operator<<(std::ostream& out, const SignalConfigBase::miiFilterPS_t& filter) {
    std::ostringstream line;
    line.imbue(std::locale::classic());
    line << "[" << filter.name << "," << static_cast<unsigned>(filter.channel) << ",";
    filter.sourceMac.print(line) << ",";
    filter.destinationMac.print(line) << "," << filter.sourceIp << "," << filter.destinationIp << ","
                                      << filter.sourcePort << "," << filter.destinationPort << ","
                                      << (filter.hasVlanID ? 1 : 0) << "," << filter.vlanID << "]";
    return out << line.str();
}

// Rebuilds the set from ethernetSignals, so a repeated call does not pile up filters. One
// definition can give several filters, one for each TCP or UDP placement.
void SignalConfigBase::createMIIFilterPS() {
    miiFilterPS.clear();
    unsigned long long placements = 0;
    for (const auto& entry : ethernetSignals) {
        const ethernetSignalDef_t& def = entry.second;
        for (const ethernetPosition_t& pos : def.positions) {
            if (pos.ipProtocol != kUdp && pos.ipProtocol != kTcp) continue;
            miiFilterPS_t filter;
            filter.name = def.displayName;
            filter.channel = def.channel;
            filter.sourceMac = pos.sourceMac;
            filter.destinationMac = pos.destinationMac;
            filter.sourceIp = address(pos.sourceIp);
            filter.destinationIp = address(pos.destinationIp);
            filter.sourcePort = pos.sourcePort;
            filter.destinationPort = pos.destinationPort;
            filter.hasVlanID = pos.hasVlanId != 0;
            filter.vlanID = pos.vlanId;
            // insert leaves an equal filter in place, so the first definition met keeps its name
            // and addresses. The log line shows the rejected one.
            const bool inserted = miiFilterPS.insert(filter).second;
            LogLine(LogLevel::Info, kClass, "createMIIFilterPS")
                << (inserted ? "inserted  : " : "duplicate : ") << filter;
            ++placements;
        }
    }
    // placements counts duplicates too: 5 placements with 3 filters in the set mean that 2 were
    // duplicates.
    LogLine(LogLevel::Info, kClass, "createMIIFilterPS")
        << "total signals = " << placements << ", miiFilterPS = " << miiFilterPS.size();
    logFilters("createMIIFilterPS", miiFilterPS);
    // An empty set would pass through unchanged; the test spares its log lines.
    if (!miiFilterPS.empty()) optimizeMIIFilters(miiFilterPS);
}

void SignalConfigBase::optimizeMIIFilters(std::set<miiFilterPS_t>& filters) {
    const char* const method = "optimizeMIIFilters";
    LogLine(LogLevel::Info, kClass, method) << "removing masked filters";
    // The current filter c and its successor n; erasing returns the element after the erased
    // one, so the walk stays valid whichever of the two goes. In the set's own order a
    // successor never has the smaller port, so the two rules that remove c do not fire; they
    // are kept so that the rules read as a whole.
    auto c = filters.begin();
    while (c != filters.end()) {
        auto n = std::next(c);
        if (n == filters.end()) break;
        // Filters of different channels are never weighed against each other. As the set is sorted
        // by channel, c has no further partner once its successor belongs to another one.
        if (c->channel != n->channel) {
            c = n;
            continue;
        }
        if (debug != 0) LogLine(LogLevel::Debug, kClass, method) << "comparing " << *c << " - " << *n;
        const bool sameDestination = c->destinationPort == n->destinationPort;
        const bool sameSource = c->sourcePort == n->sourcePort;
        // Port 0 covers any port here. With (1, 0, 80), (1, 5000, 80) and (1, 6000, 80), c stays
        // on the first while both successors are removed in turn. The log line comes before the
        // erase because n is invalid afterwards.
        if (c->sourcePort == 0 && n->sourcePort != 0 && sameDestination) {
            LogLine(LogLevel::Info, kClass, method) << "removed " << *n;
            filters.erase(n);
        } else if (c->sourcePort != 0 && n->sourcePort == 0 && sameDestination) {
            LogLine(LogLevel::Info, kClass, method) << "removed " << *c;
            c = filters.erase(c);
        } else if (c->destinationPort == 0 && n->destinationPort != 0 && sameSource) {
            LogLine(LogLevel::Info, kClass, method) << "removed " << *n;
            filters.erase(n);
        } else if (c->destinationPort != 0 && n->destinationPort == 0 && sameSource) {
            LogLine(LogLevel::Info, kClass, method) << "removed " << *c;
            c = filters.erase(c);
        } else {
            c = n;
        }
    }
    LogLine(LogLevel::Info, kClass, method) << "total miiFilterPS = " << filters.size();
    logFilters(method, filters);
}
