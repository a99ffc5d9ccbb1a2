#include "fpga/FPGAXRCTouchConfigFile.h"

FPGAXRCTouchConfigFile::FPGAXRCTouchConfigFile() : FPGAConfigFile(CC_FPGAXRCTOUCH) {}

FPGAXRCTouchConfigFile::~FPGAXRCTouchConfigFile() = default;

void FPGAXRCTouchConfigFile::setDefaults() {}
