#include "fpga/FPGAYAEth100ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAYAEth100ConfigFile::FPGAYAEth100ConfigFile() : FPGAConfigFile(CC_FPGAY_A_ETH100) {}

void FPGAYAEth100ConfigFile::setDefaults() {
    addAnalogInterfaces(analogConfig, 2);
    digitalInConfig.setDefaults();
    digitalOutputs(*this, {0, 1});
}
