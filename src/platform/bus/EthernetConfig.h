#pragma once
// Ethernet logging channel record and the entry texts of its filters (bus-interface library).
//
// The default constructor gives the values a record has when no file set it: channel 0,
// every text empty, protocol 8, port 0, debug level 0, inactive, DLT version 0, ECU id
// empty, container id 0xFFFFFFFF (none), time-out 0, trace status 0, no VLAN (id 0),
// DLT verbose mode on.
//
// Printed form (one line, no line end; numbers in decimal whatever the stream's flags):
//   channelID=0, device="eth1", protocol=0, ip="192.168.1.101", port=851, name="Ethernet",
//   active=0, debugLevel=2, hostIp="191.168.1.233", hostMask="255.255.255.0", gateway="",
//   AUTOSARVersion="4.0", DLTVersion=1, ECUID="NEW", containerID=4294967295, timeout=30,
//   traceStatus=1, vlan=0, vlanID=1, DLTVerboseMode=1
// (the ECU id up to its first NUL character, at most four characters).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ethernetConfig_t {
    // Logging protocols of a channel.
    enum protocol_t : uint32_t {
        PROTOCOL_KDLOGGER = 0,
        PROTOCOL_RAW = 1,
        PROTOCOL_UTF8 = 2,
        PROTOCOL_DLT_VESTRA = 3,
        PROTOCOL_UDPSERVER = 4,
        PROTOCOL_SPYMODE = 5,
        PROTOCOL_ESOTRACE = 6,
        PROTOCOL_NONE = 8,  // a record that no file set; has no keyword
        PROTOCOL_TCPSERVER = 9
    };
    // Size of the ECU id: four characters and a terminating NUL.
    static constexpr unsigned ECUID_SIZE = 5;

    uint8_t channelID = 0;
    std::string device;
    uint32_t protocol = PROTOCOL_NONE;  // protocol_t
    std::string ip;
    uint16_t port = 0;
    std::string name;
    bool active = false;
    int32_t debugLevel = 0;
    std::string hostIp;
    std::string hostMask;
    std::string gateway;
    std::string AUTOSARVersion;
    uint8_t DLTVersion = 0;
    char ECUID[ECUID_SIZE] = {};
    uint32_t containerID = 0xFFFFFFFF;
    int32_t timeout = 0;
    uint32_t traceStatus = 0;  // 1 on, 0 off
    bool vlan = false;
    int32_t vlanID = 0;
    bool DLTVerboseMode = true;

    // ECUID := the first four bytes of text, the rest of the five filled with NUL characters.
    void setECUID(const std::string& text);
    // The ECU id up to its first NUL character (at most four characters).
    std::string getECUID() const;
};

std::ostream& operator<<(std::ostream& out, const ethernetConfig_t& config);

// Entry texts of a channel's MAC, IP and VLAN filters, as written in the file.
struct ethernetFilter_t {
    std::vector<std::string> macFilter;
    std::vector<std::string> ipFilter;
    std::vector<std::string> vlanFilter;
};
