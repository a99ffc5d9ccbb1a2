#include "fpga/FPGAX4CanFdMiscConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX4CanFdMiscConfigFile::FPGAX4CanFdMiscConfigFile() : FPGAConfigFile(CC_FPGAX4CANFD_MISC) {}

void FPGAX4CanFdMiscConfigFile::setDefaults() {
    noLowSpeedCan(*this);
    lin(*this, 2, {{0, 0}, {1, 1}});
    serial(*this, 5, {{0, 1}, {2, 3}, {0, 3}}, {{0, 1}, {2, 3}, {4, 4}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
