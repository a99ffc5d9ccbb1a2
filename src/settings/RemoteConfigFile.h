#pragma once
// Remote control file (class 64, root "RemoteControlConfiguration"): the length of the voice
// recordings made with the remote control, passed through without a unit.

#include <cstdint>
#include <ostream>

#include "framework/ConfigFileBase.h"

class RemoteConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_REMOTE_ROOT = "RemoteControlConfiguration";

    struct RCVoiceConfiguration {
        static constexpr uint16_t DEF_RECORD_LENGTH = 120;
        // Record length 120.
        void clear() { recordLength = DEF_RECORD_LENGTH; }

        uint16_t recordLength = DEF_RECORD_LENGTH;
    };

    // Defaults, table, file.
    RemoteConfigFile();

    // rcVoice.clear().
    void setDefaults() override;
    void print(std::ostream& out) const override;

    RCVoiceConfiguration rcVoice;
};

// "[INFO] RCVoice: recording length = " and the length; switches the stream to decimal
// numbers. No line end.
std::ostream& operator<<(std::ostream& out, const RemoteConfigFile::RCVoiceConfiguration& config);
