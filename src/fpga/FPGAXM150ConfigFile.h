#pragma once
// Module FPGA-X-M150, the companion of module FPGA-X3. Its defaults change the records only:
// whether the module offers MOST150 and ECL stays as read.

#include "fpga/FPGAConfigFile.h"

class FPGAXM150ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXM150 (see FPGAConfigFile).
    FPGAXM150ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
