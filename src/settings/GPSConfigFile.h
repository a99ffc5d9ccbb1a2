#pragma once
// GPS file (class 46, root "GPSConfiguration"): whether GPS is recorded.

#include "settings/SwitchConfigFile.h"

class GPSConfigFile : public SwitchConfigFile {
public:
    static constexpr const char* TAG_GPS_ROOT = "GPSConfiguration";

    // Reads the file; GPS off without one.
    GPSConfigFile();
};
