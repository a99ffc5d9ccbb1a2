#pragma once
// Settings of the mini-phy sockets: socket type, BroadR-Reach role and speed, one record per
// socket.

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ethernet/EthPhyConfigFile.h"

class EthernetMiniPhyConfigFile : public EthPhyConfigFile<EthernetMiniPhyConfigFile> {
public:
    static constexpr const char* TAG_ETH_MINI_PHY_ROOT = "EthernetMiniPhyConfiguration";
    static constexpr const char* TAG_ETH_MINI_PHY_SOCKET = "SocketMini";
    static constexpr const char* TAG_SOCKET_TYPE = "socketType";
    static constexpr const char* TAG_MODE = "mode";
    static constexpr const char* TAG_SPEED = "speed";

    struct ethMiniPhyChannel_t {
        unsigned char channelID = 0;
        socketType_t socketType = SOCKET_RJ45;
        brrMode_t brrMode = BRR_MASTER;
        ethSpeed_t speed = ETH_SPEED_AUTO;
    };

    // Standalone form: every record of the file.
    EthernetMiniPhyConfigFile();
    // Module form: the records of the offered sockets, renumbered from 0.
    explicit EthernetMiniPhyConfigFile(const std::set<unsigned char>& channels);

    std::vector<ethMiniPhyChannel_t> channels;

private:
    friend class EthPhyConfigFile<EthernetMiniPhyConfigFile>;
    static constexpr const char* LOG_NAME = "EthConfFile";
    static constexpr const char* BANNER = "==================== Ethernet Mini phy configuration ==================";

    static ethMiniPhyChannel_t recordDefaults() { return ethMiniPhyChannel_t{}; }
    void addRecordParsers();
    void logEndState(const std::string& element) const;
    static void printRecord(std::ostream& out, const ethMiniPhyChannel_t& record);

    ethMiniPhyChannel_t currentChannel;
};

// "Channel #n: socketType: ..., brrMode: ..., speed: ..."; no final line end.
std::ostream& operator<<(std::ostream& out, const EthernetMiniPhyConfigFile::ethMiniPhyChannel_t& record);
// Every record followed by a line end.
std::ostream& operator<<(std::ostream& out, const std::vector<EthernetMiniPhyConfigFile::ethMiniPhyChannel_t>& records);
