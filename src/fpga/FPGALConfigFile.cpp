#include "fpga/FPGALConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGALConfigFile::FPGALConfigFile() : FPGAConfigFile(CC_FPGAL) {}

void FPGALConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 12, {{0, 9}, {10, 10}, {11, 11}});
    lowSpeedCan(*this, 12, 2, {{12, 13}});
}
