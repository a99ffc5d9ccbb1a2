#pragma once
// The Ethernet spy file: one record per spy port with its wake-up, keep-awake and NML flags,
// MII logging, sending and link management switches, PHY mode, container id, maximum frame
// length and seven frame filters, and the file-wide switch that filters frames to the CPU.

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/ModuleChannelSet.h"
#include "ethernet/FrameFilter.h"
#include "framework/ConfigFileBase.h"

class EthernetSpyConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ETH_SPY_ROOT = "EthernetSpyConfiguration";
    static constexpr const char* TAG_ETH_SPY_GROUP = "EthernetSpyGroup";
    static constexpr const char* TAG_ETH_SPY_COMMON = "EthernetSpyCommon";
    static constexpr const char* TAG_ETH_SPY_CHANNEL = "EthernetSpyChannel";
    static constexpr const char* TAG_FILTER_FRAMES_TO_CPU = "filterFramesToCpu";
    static constexpr const char* TAG_PORT_FORWARDING = "portForwarding";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_WAKE_UP = "wakeUp";
    static constexpr const char* TAG_KEEP_AWAKE = "keepAwake";
    static constexpr const char* TAG_NML = "nml";
    static constexpr const char* TAG_MII_LOGGING = "miiLogging";
    static constexpr const char* TAG_SEND_ENABLED = "sendEnabled";
    static constexpr const char* TAG_LINK_MANAGEMENT = "linkManagement";
    static constexpr const char* TAG_PHY_MODE = "phyMode";
    static constexpr const char* TAG_FILTER_MAX_LENGTH = "filterMaxLength";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";

    static constexpr uint32_t DEF_CONTAINER_ID = 0xFFFFFFFF;
    static constexpr unsigned short DEF_PACKET_MAX_LENGTH = 4096;

    struct ethSpyChannel_t {
        // Stored (possibly renumbered) port number.
        unsigned char channelID = 0;
        // The number the file gave the port.
        unsigned char logChannel = 0;
        uint32_t containerId = DEF_CONTAINER_ID;
        bool active = true;
        bool portForwarding = true;
        std::string name;
        bool keepAwake = false;
        bool wakeUp = true;
        bool nml = false;
        bool miiLogging = false;
        bool sendEnabled = true;
        bool linkManagement = false;
        // "phyMode" "Legacy A0"; false for "IEEE".
        bool legacyMode = false;
        filter_t<unsigned long long> macSrc;
        filter_t<unsigned long long> macDst;
        filter_t<unsigned short> vlanId;
        filter_t<unsigned long long> ipSrc;
        filter_t<unsigned long long> ipDst;
        filter_t<unsigned short> portSrc;
        filter_t<unsigned short> portDst;
        unsigned short packetMaxLength = DEF_PACKET_MAX_LENGTH;

        // Every default; portForwarding becomes true when forwarding is true and stays as it
        // is otherwise. The filters are emptied.
        void setDefaults(bool forwarding);
        // One line, no final line end; leaves the stream decimal without boolalpha.
        void print(std::ostream& out) const;
    };

    // Standalone form: every port of the file under its own number.
    EthernetSpyConfigFile();
    // Module form: a port stays only when its number plus offset is offered (the first port
    // of each such number) and is stored as that number + base - smallest offered number,
    // with logChannel the file's number; each offered number n no port claims gets a
    // default record numbered n + base - smallest, with logChannel n - offset.
    EthernetSpyConfigFile(const std::set<unsigned char>& channels, unsigned char offset, unsigned char base);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the port list and clears filterFramesToCpu.
    void setDefaults() override;

    std::vector<ethSpyChannel_t> channels;
    bool filterFramesToCpu = false;

private:
    void init();
    void switchActiveToPort();

    ethSpyChannel_t currentChannel;
    uint16_t filterActive = 0;
    bool filterWhitelist = false;
    macIpEntries_t macList;
    macIpEntries_t ipList;
    vlanPortEntries_t portList;
    vlanPortEntries_t vlanList;
    ModuleChannelSet module;
    unsigned char channelOffset = 0;
    unsigned char channelBase = 0;
};

// Every record through its print, each followed by a line end.
std::ostream& operator<<(std::ostream& out, const std::vector<EthernetSpyConfigFile::ethSpyChannel_t>& channels);
