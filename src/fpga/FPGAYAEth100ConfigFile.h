#pragma once
// Module FPGA-Y A Eth 100.

#include "fpga/FPGAConfigFile.h"

class FPGAYAEth100ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAY_A_ETH100 (see FPGAConfigFile).
    FPGAYAEth100ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
