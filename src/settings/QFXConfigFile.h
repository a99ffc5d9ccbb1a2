#pragma once
// QFX file (class 66, root "QFXConfiguration"): the switch of the QFX feature.

#include "settings/SwitchConfigFile.h"

class QFXConfigFile : public SwitchConfigFile {
public:
    static constexpr const char* TAG_QFX_ROOT = "QFXConfiguration";

    // Reads the file; the switch off without one.
    QFXConfigFile();
};
