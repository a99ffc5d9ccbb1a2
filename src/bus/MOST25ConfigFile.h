#pragma once
// The MOST25 file: the settings of the one MOST25 bus. Neither form claims channel numbers
// or adds default records; the module form brings the module's wake-up groups.

#include <ostream>
#include <set>

#include "bus/BusConfigFile.h"
#include "bus/MOSTConfig.h"

class MOST25ConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_MOST25_ROOT = "MOST25Configuration";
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
    static constexpr const char* TAG_MOST25_FILTER = "MOST25Filter";

    // Standalone form: no wake-up groups.
    MOST25ConfigFile();
    // Module form: the module's channels and its wake-up groups, which serve as keep-awake
    // and wake-up groups (no nml groups). The module copies mostConfig afterwards.
    MOST25ConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake);

    // Registers the table, reads the file, then copies the file's keep-awake and wake-up
    // configurations into mostConfig. Called by the constructors.
    void init();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    void setDefaults() override;

    MOSTConfig mostConfig;
    // The MDP filter entry being read.
    MOSTConfig::mdpFilter_t currentFilter;
};
