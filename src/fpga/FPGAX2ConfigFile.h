#pragma once
// Module FPGA-X2.

#include "fpga/FPGAConfigFile.h"

class FPGAX2ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX2 (see FPGAConfigFile).
    FPGAX2ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
