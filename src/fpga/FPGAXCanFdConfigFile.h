#pragma once
// Module FPGA-X CAN-FD, the companion of module FPGA-X 12 CAN-FD misc. Keeps the generic defaults.

#include "fpga/FPGAConfigFile.h"

class FPGAXCanFdConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXCFD (see FPGAConfigFile).
    FPGAXCanFdConfigFile();
};
