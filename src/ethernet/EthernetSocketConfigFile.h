#pragma once
// The Ethernet socket file: one record per Ethernet socket with its type, BroadR-Reach role,
// logging channel, switch, TAP and MII settings, speed, container id, maximum frame length
// and five frame filters.

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/ModuleChannelSet.h"
#include "ethernet/FrameFilter.h"
#include "framework/ConfigFileBase.h"

class EthernetSocketConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_ROOT = "EthernetSocketConfiguration";
    static constexpr const char* TAG_SOCKET = "Socket";
    static constexpr const char* TAG_SOCKET_NAME = "socketName";
    static constexpr const char* TAG_SOCKET_TYPE = "socketType";
    static constexpr const char* TAG_BRR_MODE = "BroadR-ReachMode";
    static constexpr const char* TAG_SOCKET_ID = "socketID";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_KEEP_AWAKE = "keepAwake";
    static constexpr const char* TAG_ETHERNET_CHANNEL = "ethernetChannel";
    static constexpr const char* TAG_MII_LOGGING = "miiLogging";
    static constexpr const char* TAG_TAP_MODE = "tapMode";
    static constexpr const char* TAG_SWITCH_MODE = "switchMode";
    static constexpr const char* TAG_SPEED = "speed";
    static constexpr const char* TAG_FILTER_MAX_LENGTH = "filterMaxLength";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";

    static constexpr unsigned char DEF_ETHERNET_CHANNEL = 100;
    static constexpr unsigned short DEF_PACKET_MAX_LENGTH = 4096;
    static constexpr uint32_t DEF_CONTAINER_ID = 0xFFFFFFFF;

    struct ethSocketConfig_t {
        std::string name;
        socketType_t socketType = SOCKET_NONE;
        brrMode_t brrMode = BRR_MASTER;
        unsigned char socketID = 0;
        bool active = false;
        bool keepAwake = false;
        unsigned char ethernetChannel = DEF_ETHERNET_CHANNEL;
        bool miiLogging = false;
        bool tapMode = false;
        bool switchMode = true;
        ethSpeed_t speed = ETH_SPEED_AUTO;
        filter_t<unsigned long long> macSrc;
        filter_t<unsigned long long> macDst;
        filter_t<unsigned short> vlanId;
        filter_t<unsigned long long> ipSrc;
        filter_t<unsigned long long> ipDst;
        unsigned short packetMaxLength = DEF_PACKET_MAX_LENGTH;
        uint32_t containerId = DEF_CONTAINER_ID;

        // Every default but name and socket type, which stay as they are; the filters are
        // emptied.
        void setDefaults();
        // One line to out, the ten filter lines to the log (standard output), one line to out.
        void print(std::ostream& out) const;
    };

    // Standalone form: every socket of the file with its numbers as read.
    EthernetSocketConfigFile();
    // Module form: a socket stays only when its socket number plus offset is offered (the
    // first socket of each such number); each offered number no socket claims gets a default
    // record with socketID number - offset. Socket numbers are not renumbered.
    EthernetSocketConfigFile(const std::set<unsigned char>& channels, unsigned char offset);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the socket list only.
    void setDefaults() override;

    std::vector<ethSocketConfig_t> sockets;

private:
    void init();
    void logEndState(const std::string& element) const;

    uint16_t filterActive = 0;
    bool filterWhitelist = false;
    ethSocketConfig_t currentSocket;
    macIpEntries_t macList;
    macIpEntries_t ipList;
    vlanPortEntries_t vlanList;
    unsigned char channelOffset = 0;
    ModuleChannelSet module;
};
