#pragma once
// Module FPGA-Y A-Eth 100+; comes with the plain module FPGA-YE A-Eth 100+. Keeps the
// generic defaults.

#include "fpga/FPGAConfigFile.h"

class FPGAYAEth100PlusConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAY_A_ETH100_PLUS (see FPGAConfigFile).
    FPGAYAEth100PlusConfigFile();
};
