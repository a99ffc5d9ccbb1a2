#pragma once
// Multi-transceiver CAN configuration file (class 52, root "MtCanConfiguration"): CAN
// channels behind a transceiver that runs either as high-speed or as low-speed CAN. The
// file's "transceiver" mode holds for all its channels, so its interfaces and filter lists
// count as high-speed (mode 0) or low-speed (mode 1) CAN; mode 2 (no valid mode) counts as
// neither. As in the low-speed file, a channel marked "rcInterface" is the remote-control
// interface and is not logged as an interface.

#include <cstdint>
#include <set>
#include <vector>

#include "bus/CommonCanConfigFile.h"

class MultiTransceiverCanConfigFile : public CommonCanConfigFile {
public:
    static constexpr const char* TAG_MT_CAN_ROOT = "MtCanConfiguration";
    static constexpr const char* TAG_TRANSCEIVER = "transceiver";
    static constexpr const char* TAG_RC_INTERFACE = "rcInterface";

    enum : uint8_t { MODE_HIGH_SPEED = 0, MODE_LOW_SPEED = 1, MODE_NONE = 2 };

    // "highSpeed" 0, "lowSpeed" 1 (any case); any other text stores 2, writes
    // "[ERROR] read unknown CAN transceiver mode: <text>" on the standard error and is
    // rejected. From debug level 2 "[DEBUG] CAN selector mode: <text>" follows on the
    // standard output.
    class CANTransceiverModeParser : public KeywordParser<uint8_t> {
    public:
        static constexpr KeywordEntry<uint8_t> KEYWORDS[] = {{"highSpeed", MODE_HIGH_SPEED},
                                                             {"lowSpeed", MODE_LOW_SPEED}};
        static constexpr KeywordRules<uint8_t> RULES = KeywordRules<uint8_t>(KEYWORDS).fallback(MODE_NONE).plain(
            "read unknown CAN transceiver mode: ", "CAN selector mode: ");
        explicit CANTransceiverModeParser(uint8_t* target) : KeywordParser(target, RULES) {}
    };

    // What the module reader hands to the CAN kind the file does not count as. Built when
    // the library is loaded, never filled; nothing in the library reads them earlier.
    static const std::vector<canInterface_t> EMPTY_CAN_INTERFACES;
    static const std::vector<FilterList> EMPTY_CAN_FILTERS;
    static const WakeUpConfig EMPTY_WAKE_UP_CONFIG;

    // Standalone form: every record kept, channel and channelID as read.
    MultiTransceiverCanConfigFile();
    // Module form, for the FPGA module reader:
    //   channels    the module's multi-transceiver CAN channels;
    //   wake        its wake-up groups (used for keep-awake and wake-up alike; no nml groups);
    //   baseClocks  its per-channel base clocks ("canBaseClock"), looked up by channel number;
    //   offset      added to a file's channel number ("configOffset").
    // A record is kept for an offered channel not taken yet; offered channels without a
    // record get default interfaces.
    MultiTransceiverCanConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake,
                                  const std::vector<unsigned int>& baseClocks, unsigned char offset);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the interfaces and filter lists, sets mode 2 and forgets the remote-control
    // interface (rcChannel stays).
    void setDefaults() override;

    // Registers the file's elements, reads the file and adds the default interfaces.
    void init();

    uint8_t transceiverMode = MODE_HIGH_SPEED;
    // "rcInterface" of the record being read; lowered at each record's start.
    bool rcInterface = false;
    // Channel number of the remote-control interface.
    unsigned char rcChannel = 0;
    bool rcActivated = false;
    bool rcSelected = false;

private:
    void endChannel();
};
