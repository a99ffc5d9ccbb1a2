#pragma once
// Module FPGA-X1.

#include "fpga/FPGAConfigFile.h"

class FPGAX1ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX1 (see FPGAConfigFile).
    FPGAX1ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
