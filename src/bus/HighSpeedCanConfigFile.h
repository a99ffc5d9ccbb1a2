#pragma once
// High-speed CAN configuration file (class 47, root "HsCanConfiguration"): one interface per
// "Channel" with bit timing, CAN FD settings and CAN filter lists. A bit rate outside the
// allowed list becomes 500000; read for an FPGA module, CAN FD stays on only on the
// module's CAN FD channels.

#include <set>
#include <vector>

#include "bus/CommonCanConfigFile.h"

class HighSpeedCanConfigFile : public CommonCanConfigFile {
public:
    static constexpr const char* TAG_HS_CAN_ROOT = "HsCanConfiguration";
    static constexpr const char* TAG_CANFD_ACTIVE = "canfdActive";
    static constexpr const char* TAG_CANFD_DATA_BAUDRATE = "canfdDataBaudrate";
    static constexpr const char* TAG_CANFD_VERSION = "canfdVersion";
    // Bit rate of a channel whose rate is not allowed.
    static constexpr unsigned int FALLBACK_BAUD_RATE = 500000;

    // Standalone form: every record kept, channel numbers as read, the default bit rates
    // (canInterface_t::HS_CAN_DEFAULT_BAUDRATES) allowed.
    HighSpeedCanConfigFile();
    // Module form, for the FPGA module reader:
    //   channels          the module's high-speed CAN channels;
    //   wake              its wake-up groups (used for keep-awake and wake-up alike);
    //   nml               its network-management logging groups;
    //   baseClocks        its per-channel base clocks ("canBaseClock");
    //   offset            added to a file's channel number ("configOffset");
    //   canFdChannels     channels that may run CAN FD ("canFdChannels"; moved in);
    //   allowedBaudRates  bit rates a channel may use ("baudRates", also when empty).
    // A record is kept for an offered channel not taken yet; its channelID becomes the
    // module's channel, its channel the index from the first offered channel. Offered
    // channels without a record get default interfaces.
    HighSpeedCanConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake, const WakeUpConfig& nml,
                           const std::vector<unsigned int>& baseClocks, unsigned char offset,
                           std::set<unsigned char> canFdChannels, const std::vector<unsigned int>& allowedBaudRates);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;

    // Registers the file's elements, reads the file and adds the default interfaces.
    void init();

    // Module form: the channels that may run CAN FD; empty standalone.
    std::set<unsigned char> canFdChannels;
    std::vector<unsigned int> allowedBaudRates;

private:
    void endChannel();
};
