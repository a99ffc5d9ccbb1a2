#pragma once
// The OEM module OEM1. Its defaults reset the MOST25, FlexRay, analog, digital input and digital
// output records.

#include "fpga/FPGAConfigFile.h"

class OEM1ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_OEM1 (see FPGAConfigFile).
    OEM1ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
