#pragma once
// LIN interface record and its printer (bus-interface library).
//
// setDefaults() and the default constructor: channel 0, name empty, channelID 0, active,
// 19200 bit/s, version dontcare, containerID 0xFFFFFFFF, samplePosition 8.
//
// Printed form (no line end; numbers in decimal whatever the stream's flags):
//   name="LIN-1", channel=0, channelID=0, active, baudRate=19200, version=dontcare,
//   containerID=4294967295, samplePosition=8
// ("not active" for an inactive interface; versions "dontcare", "1.3", "2.0", "2.1",
// any other value "unknown value " and the number).

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/bus/BusTypes.h"

struct linInterface_t {
    uint8_t channel = 0;
    std::string name;
    uint8_t channelID = 0;
    bool active = true;
    uint32_t baudRate = 19200;
    linVersion_t version = LIN_VERSION_DONTCARE;
    uint32_t containerID = 0xFFFFFFFF;
    uint8_t samplePosition = 8;

    linInterface_t() = default;
    // containerID 0xFFFFFFFF, samplePosition 8.
    linInterface_t(uint8_t channel, const std::string& name, uint8_t channelID, bool active, uint32_t baudRate,
                   linVersion_t version);

    void setDefaults();
};

std::ostream& operator<<(std::ostream& out, const linInterface_t& interface);
