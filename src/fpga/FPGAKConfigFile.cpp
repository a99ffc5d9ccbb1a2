#include "fpga/FPGAKConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAKConfigFile::FPGAKConfigFile() : FPGAConfigFile(CC_FPGAK) {}

void FPGAKConfigFile::setDefaults() {
    lin(*this, 8, {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
    // Channel by channel, each alone, to keep-awake and to wake-up.
    serial(*this, 6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
           {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0});
}
