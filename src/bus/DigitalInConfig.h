#pragma once
// The digital input channels of a file or of a module, with the keep-awake and wake-up
// groups their wake flags activated.

#include <ostream>
#include <vector>

#include "bus/DigitalInChannel.h"
#include "bus/WakeUpConfig.h"

class DigitalInConfig {
public:
    DigitalInConfig() { setDefaults(); }

    // Removes every channel and the wake-up groups; the keep-awake groups stay.
    void setDefaults();

    WakeUpConfig keepAwake;
    WakeUpConfig wakeUp;
    // In the order read, default records last.
    std::vector<DigitalInChannel> channels;
};

// "[INFO] Wake-Up: " and the group per wake-up group, each with a line end; then
// "[INFO] DigitalIn#i: " and the channel per channel, a line end between two channels and
// none after the last. The keep-awake groups are not printed. Leaves the stream in decimal.
std::ostream& operator<<(std::ostream& out, const DigitalInConfig& config);
