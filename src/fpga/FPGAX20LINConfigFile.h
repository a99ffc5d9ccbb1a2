#pragma once
// Module FPGA-X 20 LIN. Its defaults leave the analog and digital inputs alone.

#include "fpga/FPGAConfigFile.h"

class FPGAX20LINConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX20LIN (see FPGAConfigFile).
    FPGAX20LINConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
