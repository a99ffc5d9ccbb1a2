#include "fpga/FPGAX2ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX2ConfigFile::FPGAX2ConfigFile() : FPGAConfigFile(CC_FPGAX2) {}

void FPGAX2ConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 2, {{0, 0}, {1, 1}});
    noLowSpeedCan(*this);
    lin(*this, 8, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    serial(*this, 5, {{0, 1}, {2, 3}, {0, 3}}, {{0, 1}, {2, 3}, {4, 4}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
