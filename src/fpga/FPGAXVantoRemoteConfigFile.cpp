#include "fpga/FPGAXVantoRemoteConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAXVantoRemoteConfigFile::FPGAXVantoRemoteConfigFile() : FPGAConfigFile(CC_FPGAXVANTOREMOTE) {}

void FPGAXVantoRemoteConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 2, {{0, 0}, {1, 1}});
    noLowSpeedCan(*this);
    lin(*this, 1, {{0, 0}});
    // The only model whose serial groups are replaced rather than added to.
    serialKeepAwake.clear();
    serialWakeUp.clear();
    serial(*this, 2, {{0, 1}}, {{0, 1}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
}
