#pragma once
// Second base of the configuration files that imply trace streams: owns one announcement
// per stream and fills an online-streaming configuration from them.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/messages/OnlineStreamingConfigMessage.h"
#include "platform/messages/TesttoolsConfigMessage.h"

class ITraceStreamConfigFile {
public:
    ITraceStreamConfigFile() = default;
    // name must outlive the object (a string constant); it may be null.
    ITraceStreamConfigFile(const char* name, uint16_t id) : streamName(name), streamId(id) {}
    // Deletes every announcement once.
    virtual ~ITraceStreamConfigFile();
    // The announcements are owned through plain pointers: no copies.
    ITraceStreamConfigFile(const ITraceStreamConfigFile&) = delete;
    ITraceStreamConfigFile& operator=(const ITraceStreamConfigFile&) = delete;

    // Appends one channel entry (bus kind, channel, active) per announcement, in order, to
    // the message's list; then sets the message's stream name (only when this object has
    // one) and stream id.
    virtual void getOnlineStreamingConfig(OnlineStreamingConfigMessage& message) const;
    // The owned announcements; they stay valid as long as this object lives.
    virtual const std::vector<TesttoolsConfigMessage*>& getTesttoolsConfig() const { return testtoolsMessages; }

protected:
    // Takes ownership of one announcement and appends it; null is ignored.
    void appendTesttoolsMessage(std::unique_ptr<TesttoolsConfigMessage> message);

    std::vector<TesttoolsConfigMessage*> testtoolsMessages;
    const char* streamName = nullptr;
    uint16_t streamId = 0;
};
