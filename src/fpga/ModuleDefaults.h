#pragma once
// Steps of the module models' default bus layouts (setDefaults of the model and OEM classes).
// Each step changes only the members of its bus kind; groups are added active.

#include <initializer_list>

#include "fpga/FPGAConfigFile.h"

namespace ModuleDefaults {

// Channels first to last, both included.
struct Channels {
    unsigned char first;
    unsigned char last;
};

// count high-speed interfaces with the channel numbers first, first + 1, ... (filters
// emptied); the wake-up and keep-awake groups replaced by the given ones. NML stays.
void highSpeedCan(FPGAConfigFile& module, unsigned int first, unsigned int count,
                  std::initializer_list<Channels> groups);
// The same for the low-speed interfaces.
void lowSpeedCan(FPGAConfigFile& module, unsigned int first, unsigned int count,
                 std::initializer_list<Channels> groups);
// No low-speed interface, filter list, wake-up or keep-awake group.
void noLowSpeedCan(FPGAConfigFile& module);
// count LIN interfaces; the wake-up and keep-awake groups replaced by the given ones.
void lin(FPGAConfigFile& module, unsigned int count, std::initializer_list<Channels> groups);
// count serial interfaces; the groups are appended after those the configurations hold.
void serial(FPGAConfigFile& module, unsigned int count, std::initializer_list<Channels> wakeUp,
            std::initializer_list<Channels> keepAwake);
// Only the given outputs, named "DigitalOut-" and the channel number + 1: active, initially
// off, no container.
void digitalOutputs(FPGAConfigFile& module, std::initializer_list<unsigned char> outputs);

}  // namespace ModuleDefaults
