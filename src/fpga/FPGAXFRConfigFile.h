#pragma once
// Module FPGA-X-FR, the companion of module FPGA-X4.

#include "fpga/FPGAConfigFile.h"

class FPGAXFRConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXFR (see FPGAConfigFile).
    FPGAXFRConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
