#pragma once
// Module FPGA-X 4 CAN-FD misc; comes with the plain module FPGA-W.

#include "fpga/FPGAConfigFile.h"

class FPGAX4CanFdMiscConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAX4CANFD_MISC (see FPGAConfigFile).
    FPGAX4CanFdMiscConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
