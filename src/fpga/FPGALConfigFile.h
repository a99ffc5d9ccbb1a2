#pragma once
// Module FPGA-L, the companion of module FPGA-K: high- and low-speed CAN.

#include "fpga/FPGAConfigFile.h"

class FPGALConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAL (see FPGAConfigFile).
    FPGALConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
