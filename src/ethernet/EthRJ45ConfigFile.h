#pragma once
// Settings of the RJ45 sockets: speed and auto-negotiation, one record per socket. In the
// module form the sockets are numbered after the module's automotive sockets.

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ethernet/EthPhyConfigFile.h"

class EthRJ45ConfigFile : public EthPhyConfigFile<EthRJ45ConfigFile> {
public:
    static constexpr const char* TAG_ETH_RJ45_ROOT = "EthernetRJ45Configuration";
    static constexpr const char* TAG_SOCKET_RJ45 = "SocketRJ45";
    static constexpr const char* TAG_SPEED = "speed";
    static constexpr const char* TAG_AUTO_NEG_ENABLED = "autoNegEnabled";

    struct ethRJ45Channel_t {
        unsigned char channelID = 0;
        ethSpeed_t speed = ETH_SPEED_AUTO;
        bool autoNegEnabled = true;
    };

    // Standalone form: every record of the file; channelOffset 0.
    EthRJ45ConfigFile();
    // Module form: the records of the offered sockets (looked up by their own number),
    // stored as offset + number - smallest offered number. The module reader passes the
    // number of automotive (100BASE-T1 and 1000BASE-T1) records it holds.
    EthRJ45ConfigFile(const std::set<unsigned char>& channels, unsigned char offset);

    std::vector<ethRJ45Channel_t> channels;

private:
    friend class EthPhyConfigFile<EthRJ45ConfigFile>;
    static constexpr const char* LOG_NAME = "EthRJ45ConfFile";
    static constexpr const char* BANNER = "==================== Ethernet RJ45 configuration ==================";

    static ethRJ45Channel_t recordDefaults() { return ethRJ45Channel_t{}; }
    void addRecordParsers();
    void logEndState(const std::string& element) const;
    static void printRecord(std::ostream& out, const ethRJ45Channel_t& record);
    unsigned char numberOffset() const { return channelOffset; }

    ethRJ45Channel_t currentChannel;
    unsigned char channelOffset = 0;
};

// "[INFO] Ethernet channel #n: ", a line end, "[INFO] speed: ...; autoNegotiation: ..."; no
// final line end.
std::ostream& operator<<(std::ostream& out, const EthRJ45ConfigFile::ethRJ45Channel_t& record);
// Every record followed by a line end.
std::ostream& operator<<(std::ostream& out, const std::vector<EthRJ45ConfigFile::ethRJ45Channel_t>& records);
