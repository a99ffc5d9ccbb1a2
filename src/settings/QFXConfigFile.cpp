#include "settings/QFXConfigFile.h"

QFXConfigFile::QFXConfigFile()
    : SwitchConfigFile(CC_QFX, TAG_QFX_ROOT, "==================== QFX configuration ====================") {}
