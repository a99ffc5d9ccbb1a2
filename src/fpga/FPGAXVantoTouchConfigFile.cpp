#include "fpga/FPGAXVantoTouchConfigFile.h"

FPGAXVantoTouchConfigFile::FPGAXVantoTouchConfigFile() : FPGAConfigFile(CC_FPGAXVANTOTOUCH) {}

void FPGAXVantoTouchConfigFile::setDefaults() {}
