#pragma once
// Low-speed CAN configuration file (class 49, root "LsCanConfiguration"): one interface per
// "Channel", with bit timing and CAN filter lists. A channel marked "rcInterface" is the
// remote-control interface: it is remembered (rcChannel, rcActivated, rcSelected) and not
// logged as an interface.

#include <set>
#include <vector>

#include "bus/CommonCanConfigFile.h"

class LowSpeedCanConfigFile : public CommonCanConfigFile {
public:
    static constexpr const char* TAG_LS_CAN_ROOT = "LsCanConfiguration";
    static constexpr const char* TAG_RC_INTERFACE = "rcInterface";

    // Standalone form: every record kept, channel and channelID as read.
    LowSpeedCanConfigFile();
    // Module form, for the FPGA module reader:
    //   channels     the module's low-speed CAN channels;
    //   wake         its wake-up groups (used for keep-awake and wake-up alike);
    //   nml          its network-management logging groups;
    //   baseClocks   its per-channel base clocks ("canBaseClock");
    //   offset       added to a file's channel number ("configOffset");
    //   channelBase  added to each interface's index: the number of high-speed CAN
    //                interfaces the module holds already (mod 256).
    // A record is kept for an offered channel not taken yet; offered channels without a
    // record get default interfaces.
    LowSpeedCanConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake, const WakeUpConfig& nml,
                          const std::vector<unsigned int>& baseClocks, unsigned char offset, unsigned char channelBase);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Also forgets the remote-control interface; channelBase is the module's and stays.
    void setDefaults() override;

    // Registers the file's elements, reads the file and adds the default interfaces.
    void init();

    // "rcInterface" of the record being read; lowered at each record's start.
    bool rcInterface = false;
    // Index (channel) given to the remote-control interface.
    unsigned char rcChannel = 0;
    bool rcActivated = false;
    bool rcSelected = false;
    unsigned char channelBase = 0;

private:
    void endChannel();
};
