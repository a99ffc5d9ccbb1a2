#pragma once
// Online streaming file (class 57, root "OnlineStreaming"): whether online streaming is
// enabled and whether the logger also writes to disk.

#include <ostream>

#include "framework/ConfigFileBase.h"

class OnlineStreamingConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ONLINE_STREAMING_ROOT = "OnlineStreaming";

    // Defaults, table, file.
    OnlineStreamingConfigFile();

    // Streaming and writing to disk enabled.
    void setDefaults() override;
    void print(std::ostream& out) const override;

    bool active = true;
    bool writeToDisk = true;
};
