#pragma once
// Module FPGA-K: LIN, serial and digital outputs.

#include "fpga/FPGAConfigFile.h"

class FPGAKConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAK (see FPGAConfigFile).
    FPGAKConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
