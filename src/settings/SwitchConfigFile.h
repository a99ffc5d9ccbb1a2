#pragma once
// Base of the settings files that hold one switch, the element "active" (off by default): the
// GPS and QFX files. Their dump is the banner, the backup archive, "[INFO] active = " with
// "true" or "false", and the end banner.

#include <ostream>
#include <string>

#include "framework/ConfigFileBase.h"

class SwitchConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ACTIVE = "active";

    // The switch off.
    void setDefaults() override;
    void print(std::ostream& out) const override;

    bool active = false;

protected:
    // Registers the root and "active", then reads the file. banner is the dump's first line
    // without its "[INFO] " prefix.
    SwitchConfigFile(configClass_t cls, const char* root, const char* banner);

private:
    const char* banner;
};
