#pragma once
// The digital output channels of a file or of a module.

#include <ostream>
#include <vector>

#include "bus/DigitalOutChannel.h"

class DigitalOutConfig {
public:
    // Removes every channel.
    void setDefaults();

    // In the order read, default records last.
    std::vector<DigitalOutChannel> channels;
};

// "[INFO] DigitalOut#i: " and the channel per channel, a newline between two channels and
// none after the last; nothing for no channel. Leaves the stream in decimal.
std::ostream& operator<<(std::ostream& out, const DigitalOutConfig& config);
