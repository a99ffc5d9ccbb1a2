#pragma once
// Module FPGA-X Vanto Touch. Its defaults change nothing.

#include "fpga/FPGAConfigFile.h"

class FPGAXVantoTouchConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXVANTOTOUCH (see FPGAConfigFile).
    FPGAXVantoTouchConfigFile();
    // Changes nothing.
    void setDefaults() override;
};
