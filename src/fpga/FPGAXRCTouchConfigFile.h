#pragma once
// Module FPGA-X-RC-Touch. Its defaults change nothing.

#include "fpga/FPGAConfigFile.h"

class FPGAXRCTouchConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXRCTOUCH (see FPGAConfigFile).
    FPGAXRCTouchConfigFile();
    // Changes nothing.
    void setDefaults() override;
};
