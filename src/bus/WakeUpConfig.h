#pragma once
// Groups of channels that wake the logger, keep it awake or are logged for network
// management together. A channel that asks for it brings its whole group.

#include <ostream>
#include <set>
#include <utility>
#include <vector>

class WakeUpGroup {
public:
    explicit WakeUpGroup(bool active) : active(active) {}
    WakeUpGroup(bool active, unsigned char channel) : active(active) { channels.insert(channel); }
    // Channels first, first+1, ... up to but not including last, counted modulo 256.
    WakeUpGroup(bool active, unsigned char first, unsigned char last) : active(active) {
        for (unsigned char c = first; c != last; ++c) channels.insert(c);
    }

    bool active;
    std::set<unsigned char> channels;
};

// "active|inactive, channels: 0 1"; no line end.
std::ostream& operator<<(std::ostream& out, const WakeUpGroup& group);

class WakeUpConfig {
public:
    // Appends WakeUpGroup(args...); channel numbers are narrowed to 8 bits.
    template <class... Args>
    void addWakeUpGroup(Args&&... args) {
        groups.push_back(makeGroup(std::forward<Args>(args)...));
        const WakeUpGroup& group = groups.back();
        if (group.active) channels.insert(group.channels.begin(), group.channels.end());
    }
    // Appends copies of the other's groups (no merging) and adds its channels.
    void addWakeUpConfig(const WakeUpConfig& other);
    void clear();

    std::vector<WakeUpGroup> groups;
    // Union of the channels of the active groups.
    std::set<unsigned char> channels;

private:
    static WakeUpGroup makeGroup(bool active) { return WakeUpGroup(active); }
    template <class C>
    static WakeUpGroup makeGroup(bool active, C channel) {
        return WakeUpGroup(active, static_cast<unsigned char>(channel));
    }
    template <class C1, class C2>
    static WakeUpGroup makeGroup(bool active, C1 first, C2 last) {
        return WakeUpGroup(active, static_cast<unsigned char>(first), static_cast<unsigned char>(last));
    }
};

// Each group and a line end, then "active channels: " and "N " per channel; no line end.
std::ostream& operator<<(std::ostream& out, const WakeUpConfig& config);
