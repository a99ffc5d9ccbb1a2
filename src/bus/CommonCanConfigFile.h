#pragma once
// Common base of the high-speed, low-speed and multi-transceiver CAN files: the interface
// records, the CAN filter lists, the channel elements all CAN files share and, for a file
// read for one FPGA module, the module's channel offset, first channel and base clocks.

#include <set>
#include <utility>
#include <vector>

#include "bus/BusConfigFile.h"
#include "platform/bus/CanInterface.h"

class CommonCanConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_CHANNEL = "Channel";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_BTR_MODE = "btrMode";
    static constexpr const char* TAG_BTR0 = "BTR0";
    static constexpr const char* TAG_BTR1 = "BTR1";
    static constexpr const char* TAG_CAN_FILTER = "CANFilter";
    static constexpr const char* TAG_CAN_ID = "CANID";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";
    static constexpr const char* TAG_BAUD_RATE = "baudRate";
    static constexpr const char* TAG_ACKNOWLEDGE = "acknowledge";
    static constexpr const char* TAG_QMD_ACTIVE = "qmdActive";
    static constexpr const char* TAG_MAX_ERROR_FRAMES = "maxErrorFrames";

    using FilterList = std::pair<bool, std::vector<CanFilter>>;

    // Standalone form: every channel of the file is kept.
    CommonCanConfigFile(configClass_t cls, const char* rootTag);
    // Module form: only the module's channels, each once. keepAwakeConfig and wakeUpConfig
    // are both copies of wake. A file's channel number plus offset (mod 256) names the
    // module's channel; firstChannel is the smallest of channels (0 when there is none).
    CommonCanConfigFile(configClass_t cls, const char* rootTag, const std::set<unsigned char>& channels,
                        const WakeUpConfig& wake, const WakeUpConfig& nml, const std::vector<unsigned int>& baseClocks,
                        unsigned char offset);

    // Start steps shared by the CAN files; each file's handler calls this first. A
    // "Channel" start lowers the record flags; the file resets its record.
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override = 0;
    // The "CANID" and "CANFilter" end steps; each file's handler ends "Channel" itself and
    // hands every other end tag to this. The CAN id is filed under the record's channelID
    // as read, before the file renumbers the record.
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override = 0;
    // Empties the interfaces and filter lists. The base clocks are the module's and stay.
    void setDefaults() override;

    // Base clock of the interface with index i: 0 without a table, entry i when there is
    // one, else entry 0.
    unsigned int baseClockOf(unsigned char i) const;

    // Committed interfaces in the order their records end, then the default interfaces.
    std::vector<canInterface_t> canInterfaces;
    // One entry per "CANFilter" element, in file order.
    std::vector<FilterList> canFilters;
    // The record being read.
    canInterface_t currentInterface;
    // Text of the last "CANID" element.
    unsigned int currentCanId = 0;
    // The filter list being read.
    FilterList currentFilter{false, {}};
    unsigned char channelOffset = 0;
    unsigned char firstChannel = 0;
    std::vector<unsigned int> baseClocks;

protected:
    // Registers the shared channel elements; reads nothing.
    void init();
    // The "CANID" end step: files the last CAN id under channel in the open filter list.
    void addCanId(unsigned char channel);
};
