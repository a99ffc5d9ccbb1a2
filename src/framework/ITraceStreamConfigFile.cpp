#include "framework/ITraceStreamConfigFile.h"

ITraceStreamConfigFile::~ITraceStreamConfigFile() {
    for (TesttoolsConfigMessage* message : testtoolsMessages) delete message;
}

void ITraceStreamConfigFile::getOnlineStreamingConfig(OnlineStreamingConfigMessage& message) const {
    message.channels.reserve(message.channels.size() + testtoolsMessages.size());
    for (const TesttoolsConfigMessage* announcement : testtoolsMessages) {
        OnlineStreamingConfigMessage::StreamingChannelConfig entry;
        entry.busId = announcement->busId;
        entry.channel = announcement->channel;
        entry.active = announcement->active;
        message.channels.push_back(entry);
    }
    if (streamName) message.streamName = streamName;
    message.streamId = streamId;
}

void ITraceStreamConfigFile::appendTesttoolsMessage(std::unique_ptr<TesttoolsConfigMessage> message) {
    if (!message) return;
    testtoolsMessages.reserve(testtoolsMessages.size() + 1);
    testtoolsMessages.push_back(message.release());
}
