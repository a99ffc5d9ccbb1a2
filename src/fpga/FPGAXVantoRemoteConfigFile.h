#pragma once
// Module FPGA-X Vanto Remote.

#include "fpga/FPGAConfigFile.h"

class FPGAXVantoRemoteConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAXVANTOREMOTE (see FPGAConfigFile).
    FPGAXVantoRemoteConfigFile();
    // The model's default bus layout; only the buses it names change.
    void setDefaults() override;
};
