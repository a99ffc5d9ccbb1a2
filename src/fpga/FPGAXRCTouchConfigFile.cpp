#include "fpga/FPGAXRCTouchConfigFile.h"

FPGAXRCTouchConfigFile::FPGAXRCTouchConfigFile() : FPGAConfigFile(CC_FPGAXRCTOUCH) {}

void FPGAXRCTouchConfigFile::setDefaults() {}
