#pragma once
// The settings of the logger's single ECL interface. The ECL line is channel 0 of its
// wake-up and keep-awake groups.

#include <cstdint>
#include <ostream>

#include "bus/CommonChannelConfig.h"
#include "bus/WakeUpConfig.h"

class ECLConfig {
public:
    // One active group holding channel 0 for waking up and for keeping awake; logging on,
    // node class 0, no container. (A record built without it is empty and not logged.)
    void setDefaults();

    WakeUpConfig wakeUp;
    WakeUpConfig keepAwake;
    bool active = false;
    uint16_t eclNodeClass = 0;
    // Container of the test-tool data.
    uint32_t containerID = CommonChannelConfig::DEF_CONTAINER_ID;
};

// "[INFO] Wake-Up: " per wake-up group and "[INFO] Keep-Awake: " per keep-awake group, each
// with a line end, then the logging, node class and container lines; no line end after the
// last. The channel sets are not printed.
std::ostream& operator<<(std::ostream& out, const ECLConfig& config);
