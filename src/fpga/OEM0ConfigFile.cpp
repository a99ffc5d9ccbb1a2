/*
 * Resets the module's records one by one, then lists two digital outputs; the CAN, LIN and serial
 * members stay untouched.
 */
#include "fpga/OEM0ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

OEM0ConfigFile::OEM0ConfigFile() : FPGAConfigFile(CC_OEM0) {}

void OEM0ConfigFile::setDefaults() {
    most150Config.setDefaults();
    eclConfig.setDefaults();
    flexRayConfig.setDefaults();
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
    // Outputs 1 and 2; the module has no output 0.
    digitalOutputs(*this, {1, 2});
}
