#include "fpga/FPGANConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGANConfigFile::FPGANConfigFile() : FPGAConfigFile(CC_FPGAN) {}

void FPGANConfigFile::setDefaults() {
    highSpeedCan(*this, 12, 10, {{12, 21}});
}
