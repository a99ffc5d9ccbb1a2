#include "fpga/FPGAXFRConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAXFRConfigFile::FPGAXFRConfigFile() : FPGAConfigFile(CC_FPGAXFR) {}

void FPGAXFRConfigFile::setDefaults() {
    flexRayConfig.setDefaults();
}
