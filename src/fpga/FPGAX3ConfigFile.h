#pragma once
// Module FPGA-X3; comes with the FPGA-X-M150 module. Its defaults leave the digital outputs alone.

#include "fpga/FPGAConfigFile.h"

class FPGAX3ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX3 (see FPGAConfigFile).
    FPGAX3ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
