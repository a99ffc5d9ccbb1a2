#pragma once
// The platform identification for the life of the object, through HwProbe's test override:
//   PlatformOverride platform(112);      // every HwProbe() now reports platform code 112
// No test reads the host's identification file this way.

#include "platform/util/HwProbe.h"

class PlatformOverride {
public:
    explicit PlatformOverride(int platformCode, int modelCode = 0) {
        HwProbe::setTestOverride(platformCode, modelCode);
    }
    ~PlatformOverride() { HwProbe::clearTestOverride(); }
    PlatformOverride(const PlatformOverride&) = delete;
    PlatformOverride& operator=(const PlatformOverride&) = delete;
};
