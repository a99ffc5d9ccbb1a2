#include "fpga/FPGAX12CanFdMiscConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX12CanFdMiscConfigFile::FPGAX12CanFdMiscConfigFile() : FPGAConfigFile(CC_FPGAX12CANFD_MISC) {}

void FPGAX12CanFdMiscConfigFile::setDefaults() {
    noLowSpeedCan(*this);
    serial(*this, 2, {{0, 1}}, {{0, 1}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
