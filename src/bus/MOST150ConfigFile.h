#pragma once
// The MOST150 file: the settings of the one MOST150 bus, with streaming messages and the MEP
// channel. Neither form claims channel numbers or adds default records; the module form
// brings the module's wake-up groups.

#include <ostream>
#include <set>

#include "bus/BusConfigFile.h"
#include "bus/MOSTConfig.h"

class MOST150ConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_MOST150_ROOT = "MOST150Configuration";
    static constexpr const char* TAG_CHANNEL = "Channel";
    static constexpr const char* TAG_RECORD_NETWORK_STATUS = "recordNetworkStatus";
    static constexpr const char* TAG_CONTROL_CHANNEL_ACTIVE = "controlChannelActive";
    static constexpr const char* TAG_PACKET_CHANNEL_ACTIVE = "packetChannelActive";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";
    static constexpr const char* TAG_MDP_CHANNEL_ACTIVE = "MDPChannelActive";
    static constexpr const char* TAG_MDP_MSG_LENGTH_LIMIT_ACTIVE = "MDPMsgLengthLimitActive";
    static constexpr const char* TAG_MDP_MSG_LENGTH = "MDPMsgLength";
    static constexpr const char* TAG_MDP_FILTER_ACTIVE = "MDPFilterActive";
    static constexpr const char* TAG_MDP_FILTER_SOURCE_ENTRY = "MDPFilterSourceEntry";
    static constexpr const char* TAG_MDP_FILTER_TARGET_ENTRY = "MDPFilterTargetEntry";
    static constexpr const char* TAG_MOST150_FILTER = "MOST150Filter";
    static constexpr const char* TAG_STREAMING_CHANNEL = "StreamingChannel";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_ALLOC_MESSAGES_ONLY = "allocMessagesOnly";
    static constexpr const char* TAG_MEP_CHANNEL_ACTIVE = "MEPChannelActive";
    static constexpr const char* TAG_MEP_MSG_LENGTH_LIMIT_ACTIVE = "MEPMsgLengthLimitActive";
    static constexpr const char* TAG_MEP_MSG_LENGTH = "MEPMsgLength";
    static constexpr const char* TAG_MEP_FILTER_ACTIVE = "MEPFilterActive";
    static constexpr const char* TAG_MEP_FILTER_TARGET_ENTRY = "MEPFilterTargetEntry";

    // Standalone form: no wake-up groups.
    MOST150ConfigFile();
    // For clients: the module form with the given channels and no wake-up groups.
    explicit MOST150ConfigFile(const std::set<unsigned char>& channels);
    // Module form: the module's channels and its wake-up groups, which serve as keep-awake
    // and wake-up groups (no nml groups). The module copies most150Config afterwards.
    MOST150ConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake);

    // Registers the table, reads the file, then copies the file's keep-awake and wake-up
    // configurations into most150Config. Called by the constructors.
    void init();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    void setDefaults() override;

    MOST150Config most150Config;
    // Only its active flag is used: "active" inside "StreamingChannel".
    MOST150Config::mepChannel_t streamingChannel;
    MOSTConfig::mdpFilter_t currentMdpFilter;
    unsigned long long currentMepTarget = 0;
};
