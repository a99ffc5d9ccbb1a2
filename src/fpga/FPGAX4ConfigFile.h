#pragma once
// Module FPGA-X4; comes with the FPGA-X-FR module.

#include "fpga/FPGAConfigFile.h"

class FPGAX4ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX4 (see FPGAConfigFile).
    FPGAX4ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
