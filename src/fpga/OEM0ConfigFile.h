#pragma once
// The OEM module OEM0. Its defaults reset the MOST150, ECL, FlexRay, analog, digital input and
// digital output records.

#include "fpga/FPGAConfigFile.h"

class OEM0ConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_OEM0 (see FPGAConfigFile).
    OEM0ConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
