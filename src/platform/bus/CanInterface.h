#pragma once
// CAN interface record, CAN id filter and their printers (bus-interface library).
//
// Defaults of the reset operations (name empty, channel and channelID 0 in each):
//   setDefaultsHS(): active, 500000 bit/s, highSpeed, acknowledge/btrMode/canfd/qmd off,
//                    BTR0 = BTR1 = 0, canfdDataBaudrate 500000, ISO CAN FD,
//                    maxErrorFrames CAN_DEFAULT_MAX_ERROR_FRAMES, baseClock 0,
//                    containerID 0xFFFFFFFF;
//   setDefaultsLS(): the same with 100000 bit/s (data rate too) and highSpeed false;
//   setDefaultsMT(): the high-speed values (the file's transceiver mode decides highSpeed).
// The default constructor gives the high-speed defaults.
//
// Printed forms (no line end; numbers in decimal whatever the stream's flags):
//   canInterface_t  name="HSCAN01", channel=0, channelID=0, active, baudRate=500000,
//                   highSpeed=true, acknowledge=false, btrMode=false, BTR0=0, BTR1=0,
//                   canfd=not active, canfdDataBaudrate=500000, canfdVersion=ISO,
//                   qmd=not active, maxErrorFrames=10, baseClock=0, containerID=4294967295
//                   ("not active" for an inactive interface, "non-ISO" for canfdVersion true);
//   CanFilter       channel=0, id=0x123
//   filter lists    one "[active: f; f]" or "[inactive: f; f]" per list, separated by a blank.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct canInterface_t {
    // Bit rates a high-speed CAN channel may use; the fallback 500000 is one of them.
    static constexpr std::array<uint32_t, 8> HS_CAN_DEFAULT_BAUDRATES{10000,  20000,  50000,  100000,
                                                                      125000, 250000, 500000, 1000000};
    static constexpr uint8_t CAN_DEFAULT_MAX_ERROR_FRAMES = 10;

    uint8_t channel = 0;  // index in its list
    bool active = true;
    std::string name;
    uint32_t baudRate = 500000;  // bit/s
    bool highSpeed = true;
    uint8_t channelID = 0;  // channel number
    bool acknowledge = false;
    bool btrMode = false;
    uint32_t BTR0 = 0;
    uint32_t BTR1 = 0;
    bool canfdActive = false;
    uint32_t canfdDataBaudrate = 500000;
    bool canfdVersion = false;  // true: non-ISO CAN FD
    bool qmdActive = false;
    uint8_t maxErrorFrames = CAN_DEFAULT_MAX_ERROR_FRAMES;
    uint32_t baseClock = 0;
    uint32_t containerID = 0xFFFFFFFF;

    canInterface_t() = default;
    canInterface_t(uint8_t channel, bool active, const std::string& name, uint32_t baudRate, bool highSpeed,
                   uint8_t channelID, bool acknowledge, bool btrMode, uint32_t BTR0, uint32_t BTR1, bool canfdActive,
                   uint32_t canfdDataBaudrate, bool canfdVersion, bool qmdActive, uint8_t maxErrorFrames,
                   uint32_t baseClock, uint32_t containerID);

    void setDefaultsHS();
    void setDefaultsLS();
    void setDefaultsMT();
};

struct CanFilter {
    uint8_t channel = 0;
    uint32_t id = 0;

    CanFilter() = default;
    CanFilter(uint8_t channel, uint32_t id) : channel(channel), id(id) {}
};

// Filter lists of a CAN file: active flag and CAN ids of each list.
using CanFilterLists = std::vector<std::pair<bool, std::vector<CanFilter>>>;

std::ostream& operator<<(std::ostream& out, const canInterface_t& interface);
std::ostream& operator<<(std::ostream& out, const CanFilter& filter);
std::ostream& operator<<(std::ostream& out, const CanFilterLists& filters);
