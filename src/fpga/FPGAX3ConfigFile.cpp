#include "fpga/FPGAX3ConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX3ConfigFile::FPGAX3ConfigFile() : FPGAConfigFile(CC_FPGAX3) {}

void FPGAX3ConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 2, {{0, 0}, {1, 1}});
    // No low-speed interface, but channel 2 still wakes and keeps awake.
    noLowSpeedCan(*this);
    lsCanWakeUp.addWakeUpGroup(true, 2);
    lsCanKeepAwake.addWakeUpGroup(true, 2);
    serial(*this, 4, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}});
    analogConfig.setDefaults();
    digitalInConfig.setDefaults();
}
