#include "fpga/FPGAXCanFdConfigFile.h"

FPGAXCanFdConfigFile::FPGAXCanFdConfigFile() : FPGAConfigFile(CC_FPGAXCFD) {}
