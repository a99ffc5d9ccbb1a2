#include "fpga/FPGAXVantoTouchConfigFile.h"

FPGAXVantoTouchConfigFile::FPGAXVantoTouchConfigFile() : FPGAConfigFile(CC_FPGAXVANTOTOUCH) {}

FPGAXVantoTouchConfigFile::~FPGAXVantoTouchConfigFile() = default;

void FPGAXVantoTouchConfigFile::setDefaults() {}
