#include "fpga/FPGAYAEth100PlusConfigFile.h"

FPGAYAEth100PlusConfigFile::FPGAYAEth100PlusConfigFile() : FPGAConfigFile(CC_FPGAY_A_ETH100_PLUS) {}
