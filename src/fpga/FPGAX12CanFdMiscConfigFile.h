#pragma once
// Module FPGA-X 12 CAN-FD misc; comes with the FPGA-X CAN-FD module.

#include "fpga/FPGAConfigFile.h"

class FPGAX12CanFdMiscConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX12CANFD_MISC (see FPGAConfigFile).
    FPGAX12CanFdMiscConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
