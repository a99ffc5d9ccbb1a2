#include "fpga/FPGAX1ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX1ConfigFile::FPGAX1ConfigFile() : FPGAConfigFile(CC_FPGAX1) {}

void FPGAX1ConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 8, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    noLowSpeedCan(*this);
    lin(*this, 2, {{0, 0}, {1, 1}});
    serial(*this, 5, {{0, 1}, {2, 3}, {0, 3}}, {{0, 1}, {2, 3}, {4, 4}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
