#pragma once
// Module FPGA-N: high-speed CAN channels 12 to 21.

#include "fpga/FPGAConfigFile.h"

class FPGANConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAN (see FPGAConfigFile).
    FPGANConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
