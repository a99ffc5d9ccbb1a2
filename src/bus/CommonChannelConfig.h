#pragma once
// The common part of one logged channel.

#include <cstdint>
#include <ostream>
#include <string>

class CommonChannelConfig {
public:
    static constexpr uint32_t DEF_CONTAINER_ID = 0xFFFFFFFF;

    CommonChannelConfig() { CommonChannelConfig::setDefaults(); }
    virtual ~CommonChannelConfig() = default;
    CommonChannelConfig(const CommonChannelConfig&) = default;
    CommonChannelConfig& operator=(const CommonChannelConfig&) = default;

    // channelID 0, no name, active, no container.
    virtual void setDefaults();

    uint8_t channelID = 0;
    std::string name;
    bool active = true;
    uint32_t containerID = DEF_CONTAINER_ID;
};

// "\"name\", channel=N, active|not active, containerId=N"; no line end.
std::ostream& operator<<(std::ostream& out, const CommonChannelConfig& channel);
