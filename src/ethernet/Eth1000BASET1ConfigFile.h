#pragma once
// Settings of the 1000BASE-T1 sockets: BroadR-Reach role, speed and auto-negotiation, one
// record per socket.

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ethernet/EthPhyConfigFile.h"

class Eth1000BASET1ConfigFile : public EthPhyConfigFile<Eth1000BASET1ConfigFile> {
public:
    static constexpr const char* TAG_ETH_1000BASET1_ROOT = "Ethernet1000BaseT1Configuration";
    static constexpr const char* TAG_SOCKET_1000_BASE_T1 = "Socket1000BaseT1";
    static constexpr const char* TAG_MODE = "mode";
    static constexpr const char* TAG_SPEED = "speed";
    static constexpr const char* TAG_AUTO_NEG_ENABLED = "autoNegEnabled";

    struct eth1000BaseT1Channel_t {
        unsigned char channelID = 0;
        brrMode_t brrMode = BRR_MASTER;
        ethSpeed_t speed = ETH_SPEED_AUTO;
        bool autoNegEnabled = true;
    };

    // Standalone form: every record of the file.
    Eth1000BASET1ConfigFile();
    // Module form: the records of the offered sockets, renumbered from 0.
    explicit Eth1000BASET1ConfigFile(const std::set<unsigned char>& channels);

    std::vector<eth1000BaseT1Channel_t> channels;

private:
    friend class EthPhyConfigFile<Eth1000BASET1ConfigFile>;
    static constexpr const char* LOG_NAME = "Eth1000BT1ConfFile";
    static constexpr const char* BANNER = "==================== Ethernet 1000BASE-T1  configuration ==================";

    static eth1000BaseT1Channel_t recordDefaults() { return eth1000BaseT1Channel_t{}; }
    void addRecordParsers();
    void logEndState(const std::string& element) const;
    static void printRecord(std::ostream& out, const eth1000BaseT1Channel_t& record);

    eth1000BaseT1Channel_t currentChannel;
};

// The record lines of the dump, each record followed by a line end.
std::ostream& operator<<(std::ostream& out,
                         const std::vector<Eth1000BASET1ConfigFile::eth1000BaseT1Channel_t>& records);
