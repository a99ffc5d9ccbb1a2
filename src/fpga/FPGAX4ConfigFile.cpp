#include "fpga/FPGAX4ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX4ConfigFile::FPGAX4ConfigFile() : FPGAConfigFile(CC_FPGAX4) {}

void FPGAX4ConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    noLowSpeedCan(*this);
    lin(*this, 2, {{0, 0}, {1, 1}});
    serial(*this, 5, {{0, 1}, {2, 3}, {0, 3}}, {{0, 1}, {2, 3}, {4, 4}});
    flexRayConfig.setDefaults();
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
