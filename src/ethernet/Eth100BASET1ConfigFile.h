#pragma once
// Settings of the 100BASE-T1 sockets: BroadR-Reach role, cable length class and transmit
// amplitude, one record per socket.

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ethernet/EthPhyConfigFile.h"

class Eth100BASET1ConfigFile : public EthPhyConfigFile<Eth100BASET1ConfigFile> {
public:
    static constexpr const char* TAG_ETH_100BASET1_ROOT = "Ethernet100BaseT1Configuration";
    static constexpr const char* TAG_SOCKET_100_BASE_T1 = "Socket100BaseT1";
    static constexpr const char* TAG_MODE = "mode";
    static constexpr const char* TAG_CABLE_LENGTH = "cableLength";
    static constexpr const char* TAG_TX_AMPLITUDE = "txAmplitude";
    static constexpr unsigned short DEF_TX_AMPLITUDE = 1000;

    enum cableLength_t : uint8_t { CABLE_UP_TO_15M = 0, CABLE_MORE_THAN_15M = 1 };

    struct eth100BaseT1Channel_t {
        unsigned char channelID = 0;
        brrMode_t brrMode = BRR_MASTER;
        cableLength_t cableLength = CABLE_UP_TO_15M;
        unsigned short txAmplitude = DEF_TX_AMPLITUDE;
    };

    // "up_to_15m" or "more_than_15m" in any case; any other text is rejected with an error
    // line and leaves the target alone.
    class CableLengthTypeParser;

    // Standalone form: every record of the file.
    Eth100BASET1ConfigFile();
    // Module form: the records of the offered sockets, renumbered from 0.
    explicit Eth100BASET1ConfigFile(const std::set<unsigned char>& channels);

    std::vector<eth100BaseT1Channel_t> channels;

private:
    friend class EthPhyConfigFile<Eth100BASET1ConfigFile>;
    static constexpr const char* LOG_NAME = "Eth100BT1ConfFile";
    static constexpr const char* BANNER = "==================== Ethernet 100BASE-T1  configuration ==================";

    static eth100BaseT1Channel_t recordDefaults() { return eth100BaseT1Channel_t{}; }
    void addRecordParsers();
    void logEndState(const std::string& element) const;
    static void printRecord(std::ostream& out, const eth100BaseT1Channel_t& record);

    eth100BaseT1Channel_t currentChannel;
};

class Eth100BASET1ConfigFile::CableLengthTypeParser : public KeywordParser<Eth100BASET1ConfigFile::cableLength_t> {
public:
    static constexpr KeywordEntry<cableLength_t> KEYWORDS[] = {{"up_to_15m", CABLE_UP_TO_15M},
                                                               {"more_than_15m", CABLE_MORE_THAN_15M}};
    static constexpr KeywordRules<cableLength_t> RULES =
        KeywordRules<cableLength_t>(KEYWORDS)
            .prefixed("read unknown cable length type ",
                      "virtual bool Eth100BASET1ConfigFile::CableLengthTypeParser::parse(const XMLCh*)(")
            .debugSuffix(")")
            .debugFrom(1, true)
            .logAs("Eth100BT1ConfFile", "parse");
    explicit CableLengthTypeParser(cableLength_t* target) : KeywordParser(target, RULES) {}
};

// The record lines of the dump, each record followed by a line end.
std::ostream& operator<<(std::ostream& out, const std::vector<Eth100BASET1ConfigFile::eth100BaseT1Channel_t>& records);
// "up to 15m", "more than 15m", else "unknown cable length".
std::ostream& operator<<(std::ostream& out, const Eth100BASET1ConfigFile::cableLength_t& length);
