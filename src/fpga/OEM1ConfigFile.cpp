/*
 * Resets the module's records in turn, then lists two digital outputs; the CAN, LIN and serial
 * members stay untouched.
 */
#include "fpga/OEM1ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

OEM1ConfigFile::OEM1ConfigFile() : FPGAConfigFile(CC_OEM1) {}

void OEM1ConfigFile::setDefaults() {
    most25Config.setDefaults();
    flexRayConfig.setDefaults();
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    // Outputs 1 and 2; the module has no output 0.
    digitalOutputs(*this, {1, 2});
}
