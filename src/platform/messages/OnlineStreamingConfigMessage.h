#pragma once
// The online-streaming configuration: the streamed channels of one stream source
// (process-bus message library).

#include <cstdint>
#include <string>
#include <vector>

class OnlineStreamingConfigMessage {
public:
    struct StreamingChannelConfig {
        uint32_t busId = 0;  // busid_t
        uint8_t channel = 0;
        uint8_t active = 0;
    };

    std::vector<StreamingChannelConfig> channels;
    std::string streamName;
    uint16_t streamId = 0;
};
