// The module's trace-stream announcements.

#include <memory>
#include <string>
#include <vector>

#include "fpga/FPGAConfigFile.h"
#include "platform/bus/EthernetConfig.h"

namespace {
const char* const* most150StreamNames() {
    static const char* const names[] = {"MOST150-CTRL", "MOST150-MDP", "MOST150-MEP", "MOST150-SYNC", "MOST150-STATUS"};
    return names;
}

const char* const* most25StreamNames() {
    static const char* const names[] = {"MOST25-CTRL", "MOST25-MDP", "MOST25-SYNC", "MOST25-STATUS"};
    return names;
}

template <class Message>
std::unique_ptr<Message> announcement(busid_t bus, unsigned char channel, bool active, uint32_t containerId,
                                      const std::string& name, uint16_t streamId) {
    auto message = std::make_unique<Message>();
    message->version = 1;
    message->busId = bus;
    message->channel = channel;
    message->active = active ? 1 : 0;
    message->containerId = containerId;
    message->name = name;
    message->streamId = streamId;
    return message;
}

template <class Channel>
std::unique_ptr<TesttoolsPseudoCANConfigMessage> pseudoCanAnnouncement(busid_t bus, const Channel& channel,
                                                                       uint16_t streamId) {
    auto message = announcement<TesttoolsPseudoCANConfigMessage>(bus, channel.channelID, channel.active,
                                                                 channel.containerID, channel.name, streamId);
    message->canId = channel.baseCANID;
    message->extendedId = channel.cantype != 0;
    message->pseudoContainerId = channel.pseudoChannelContainerID;
    message->pseudoChannelName = channel.pseudoChannelName;
    return message;
}

// Protocol, debug level and addresses of a record no file set; the port is given.
void setEthernetDefaults(TesttoolsEthernetConfigMessage& message, uint16_t port) {
    ethernetConfig_t defaults;
    defaults.port = port;
    message.protocol = defaults.protocol;
    message.debugLevel = static_cast<uint8_t>(defaults.debugLevel);
    message.port = defaults.port;
    message.ipAddress = defaults.ip;
    message.hostIp = defaults.hostIp;
}
}  // namespace

void FPGAConfigFile::init() {
    readConfigFile();
    for (auto& entry : hsCanFilters) {
        if (!entry.first) entry.second.clear();
    }
    for (auto& entry : lsCanFilters) {
        if (!entry.first) entry.second.clear();
    }
    announceStreams();
}

void FPGAConfigFile::announceStreams() {
    for (const canInterface_t& can : hsCanInterfaces) {
        if (!can.active) continue;
        appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_CAN, can.channelID, can.active,
                                                                    can.containerID, can.name, streamId));
    }
    for (const canInterface_t& can : lsCanInterfaces) {
        if (!can.active) continue;
        appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_CAN, can.channelID, can.active,
                                                                    can.containerID, can.name, streamId));
    }
    for (const serialInterface_t& serial : serialInterfaces) {
        if (!serial.active) continue;
        auto message = announcement<TesttoolsSerialConfigMessage>(BUSID_SERIAL, serial.channelID, true,
                                                                  serial.containerID, serial.name, streamId);
        message->protocol = serial.protocol;
        appendTesttoolsMessage(std::move(message));
    }
    for (const linInterface_t& lin : linInterfaces) {
        if (!lin.active) continue;
        appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_LIN, lin.channelID, lin.active,
                                                                    lin.containerID, lin.name, streamId));
    }
    for (const AnalogChannel& channel : analogConfig.channels) {
        if (channel.active) appendTesttoolsMessage(pseudoCanAnnouncement(BUSID_ANALOG, channel, streamId));
    }
    for (const DigitalInChannel& channel : digitalInConfig.channels) {
        if (channel.active) appendTesttoolsMessage(pseudoCanAnnouncement(BUSID_GPIO, channel, streamId));
    }

    // A module with both MOST sections announces its MOST150 streams only.
    if (hasBusType(BUSID_MOST150, BUSSUBTYPE_NONE)) {
        const char* const* names = most150StreamNames();
        const struct {
            unsigned char channel;
            bool on;
        } streams[] = {{1, most150Config.controlChannelActive},
                       {3, most150Config.mdp.active},
                       {4, most150Config.mep.active},
                       {2, most150Config.synchronousActive},
                       {5, most150Config.recordNetworkStatus}};
        for (unsigned i = 0; i < 5; ++i) {
            if (!streams[i].on) continue;
            appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_MOST150, streams[i].channel, true,
                                                                        most150Config.containerID, names[i], streamId));
        }
    } else if (hasBusType(BUSID_MOST25, BUSSUBTYPE_NONE)) {
        const char* const* names = most25StreamNames();
        // The synchronous stream is always announced.
        const struct {
            unsigned char channel;
            bool on;
        } streams[] = {{1, most25Config.controlChannelActive},
                       {3, most25Config.mdp.active},
                       {2, true},
                       {5, most25Config.recordNetworkStatus}};
        for (unsigned i = 0; i < 4; ++i) {
            if (!streams[i].on) continue;
            appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_MOST25, streams[i].channel, true,
                                                                        most25Config.containerID, names[i], streamId));
        }
    }

    if (hasBusType(BUSID_ECL, BUSSUBTYPE_NONE) && eclConfig.active) {
        appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_ECL, 0, eclConfig.active,
                                                                    eclConfig.containerID, "ECL-0", streamId));
    }

    std::vector<FlexRayChannel> flexRayChannels;
    flexRayConfig.getChannels(flexRayChannels);
    for (const FlexRayChannel& channel : flexRayChannels) {
        if (!channel.active) continue;
        appendTesttoolsMessage(announcement<TesttoolsConfigMessage>(BUSID_FLEXRAY, channel.channelID, channel.active,
                                                                    channel.containerID, channel.name, streamId));
    }

    for (const EthernetSpyConfigFile::ethSpyChannel_t& port : ethernetSpyChannels) {
        if (!port.active || !port.miiLogging) continue;
        auto message = announcement<TesttoolsEthernetConfigMessage>(BUSID_MII, port.logChannel, port.active,
                                                                    port.containerId, port.name, streamId);
        setEthernetDefaults(*message, 0);
        appendTesttoolsMessage(std::move(message));
    }
    for (const EthernetSocketConfigFile::ethSocketConfig_t& socketRecord : ethernetSockets) {
        if (!socketRecord.active || !socketRecord.miiLogging) continue;
        // Sockets are announced under one stream id, whatever the module's.
        auto message = announcement<TesttoolsEthernetConfigMessage>(BUSID_ETHERNET, socketRecord.ethernetChannel,
                                                                    socketRecord.active, socketRecord.containerId,
                                                                    socketRecord.name, ETHERNET_SOCKET_STREAM_ID);
        setEthernetDefaults(*message, socketRecord.socketID);
        appendTesttoolsMessage(std::move(message));
    }
}
