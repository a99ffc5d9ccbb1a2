#include "settings/GPSConfigFile.h"

GPSConfigFile::GPSConfigFile()
    : SwitchConfigFile(CC_GPS, TAG_GPS_ROOT, "==================== GPS configuration ====================") {}
