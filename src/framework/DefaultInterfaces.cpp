// Default serial, LIN and CAN interfaces of a module's default bus layout.

#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"

namespace {
// Decimal, at least two digits ("01", "13", "256").
std::string twoDigits(unsigned int number) {
    std::string text = std::to_string(number);
    return number < 10 ? "0" + text : text;
}
}  // namespace

void ConfigFileBase::addSerialInterfaces(std::vector<serialInterface_t>& interfaces, unsigned int count) {
    interfaces.clear();
    interfaces.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        // RS232, no container, the default ECU id, active, last flag false.
        interfaces.emplace_back(static_cast<uint8_t>(i), "Serial-" + std::to_string(i + 1), 115200, 8, STOPBIT_1,
                                PARITY_NONE, SERIAL_PROTO_NONE);
    }
}

void ConfigFileBase::addLINInterfaces(std::vector<linInterface_t>& interfaces, unsigned int count) {
    interfaces.clear();
    interfaces.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        // The index is the record's position only; channelID stays 0 for every default record.
        // No container, sample position 8.
        interfaces.emplace_back(static_cast<uint8_t>(i), "LIN-" + std::to_string(i + 1), 0, true, 19200,
                                LIN_VERSION_DONTCARE);
    }
}

void ConfigFileBase::addLSCANInterfaces(std::vector<canInterface_t>& interfaces, unsigned int first,
                                        unsigned int count) {
    interfaces.clear();
    interfaces.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        const auto channel = static_cast<uint8_t>(first + i);
        interfaces.emplace_back(channel, true, "LSCAN" + std::to_string(i + 1), 100000, false, channel, false, false, 0,
                                0, false, 100000, false, false, canInterface_t::CAN_DEFAULT_MAX_ERROR_FRAMES, 0,
                                0xFFFFFFFF);
    }
}

void ConfigFileBase::addHSCANInterfaces(std::vector<canInterface_t>& interfaces, unsigned int first,
                                        unsigned int count) {
    interfaces.clear();
    interfaces.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        interfaces.emplace_back(static_cast<uint8_t>(i), true, "HSCAN" + twoDigits(first + i + 1), 500000, true,
                                static_cast<uint8_t>(first + i), false, false, 0, 0, false, 500000, false, false,
                                canInterface_t::CAN_DEFAULT_MAX_ERROR_FRAMES, 0, 0xFFFFFFFF);
    }
}
