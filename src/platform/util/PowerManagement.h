#pragma once
// Power-management settings of the logger (utility layer): how long the logger stays awake
// without bus traffic, what clamp 15 does, and the restart after an automatic shutdown.

#include <cstdint>
#include <ostream>

struct powerManagement_t {
    // Seconds without bus messages, and without network traffic, before the logger sleeps.
    uint16_t sleepMessageTimeout = 0;
    uint16_t sleepNetworkTimeout = 0;
    bool deactivateAutomaticShutdown = false;
    // Clamp 15 keeps the logger awake, and wakes it.
    bool clamp15keepAwake = true;
    bool clamp15wakeUp = true;
    // The real-time clock wakes the logger; no settings file fills it.
    bool rtcWakeUp = false;
    // The logger restarts waitingTime seconds after an automatic shutdown.
    bool customRestartActive = false;
    uint16_t waitingTime = 120;
};

// One line without line end:
// "[sleepMessageTimeout=60,sleepNetworkTimeout=3600,deactivateAutomaticShutdown=false,
//  clamp15keepAwake=true,clamp15wakeUp=true,rtcWakeUp=false,customRestartActive=false,waitingTime=120]"
// (without the line break), numbers in decimal whatever the stream's flags.
std::ostream& operator<<(std::ostream& out, const powerManagement_t& settings);
