#pragma once
// Power-backup signal file (class 62, root "PowerBackupConfiguration", the definitions in the
// section "PBSignalsConfiguration"): the CAN signals of the power-backup function, named with
// the prefix "PB" (e.g. "PBCAN.signal3"). Definitions of other kinds are read and kept but
// neither created nor printed.
//
// The power backup settings file (class 63) has a root of the same name; each class reads the
// file of its own index record against its own schema.
//
// After a valid read, unless built with noSignalObjects, the object sets the signal library's
// debug level (BaseSignal::debug, process-wide) to 0, creates the CAN signals and collects
// them in signalInstances. The registry's factory builds it with noSignalObjects.

#include <ostream>

#include "signals/SignalConfigBase.h"

class PowerBackupSignalsConfigFile : public SignalConfigBase {
public:
    static constexpr const char* TAG_PBSIGNALS_ROOT = "PowerBackupConfiguration";
    static constexpr const char* TAG_PBSIGNALS_SECTION = "PBSignalsConfiguration";

    explicit PowerBackupSignalsConfigFile(bool noSignalObjects);

    void print(std::ostream& out) const override;
};
