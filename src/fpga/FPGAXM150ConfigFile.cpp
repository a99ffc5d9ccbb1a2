#include "fpga/FPGAXM150ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAXM150ConfigFile::FPGAXM150ConfigFile() : FPGAConfigFile(CC_FPGAXM150) {}

void FPGAXM150ConfigFile::setDefaults() {
    most150Config.setDefaults();
    eclConfig.setDefaults();
}
