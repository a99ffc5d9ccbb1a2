#pragma once
// Definition records of the signal library: the part every signal kind shares and the
// records of CAN, LIN, FlexRay and Ethernet signals and of input signals (analog, digital,
// keyboard, logger status, GPS). A signal object is built from one record.
//
// Printed forms (one line, no line end; the caller's stream flags are left as they are):
//   common  "name=N, display=D, full=F, user=U, bus=B, channel=C, unit=U, type=T,
//           startBit=S, bits=B, scale=X, offset=Y, byteOrder=little|big, multiplexer=0|1,
//           multiplexed=0|1, mux=M, values={V:"text", ...}, qrn=Q"
//   input   "[ " common " ]"
//   CAN     "[ " common ", frame=0x1a2, canType=standard|extended, fd=0|1, message=M,
//           fdPosition=0|1, pdu=P ]"
//   LIN     "[ " common ", frame=0x21 ]"
//   FlexRay "[ " common ", positions={(startBit=S, type=dynamic|static, slot=L, baseCycle=B,
//           repetition=R, updateBit=0|1:U, pdu=0|1:P, cycles=c c ...) ...} ]"
//   Ethernet "[ " common ", positions={(kind=K, startBit=S, sourceMac=M, destinationMac=M,
//           sourceIp=A, destinationIp=A, sourcePort=P, destinationPort=P, protocol=N,
//           vlan=0|1:V, pdu=P, messageId=M, serviceId=S, methodEventId=E) ...} ]"
// A byte order, identifier type or FlexRay segment without a name is written as its number.

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bus/BusTypes.h"
#include "platform/signals/SignalValue.h"
#include "platform/util/MacAddr.h"

// "unsigned", "signed", "float", "double"; any other value "unknown value " and the number.
std::ostream& operator<<(std::ostream& out, const signalValue_t& type);

// The part of a definition that every signal kind has.
struct baseSignalDef_t {
    std::string name;         // the name the signal is registered under
    std::string displayName;  // the name as the configuration writes it
    busid_t busId = BUSID_NONE;
    uint8_t channel = 0;
    std::string unit;
    signalValue_t valueType = SV_UNSIGNED;
    uint16_t startBit = 0;
    uint8_t bits = 0;
    double scale = 1.0;
    double offset = 0.0;
    uint8_t byteOrder = 0;  // 0 little endian, 1 big endian
    bool multiplexed = false;
    bool multiplexer = false;
    uint16_t mux = 0;
    std::map<uint64_t, std::string> valueDescriptions;
    std::string userDefinedName;
    std::string fullName;  // channel, message and display name joined
    uint8_t qrnId = 0;     // linked logger the definition belongs to
};

// Analog, digital, keyboard, logger-status and GPS signals: the common part alone.
struct inputSignalDef_t : baseSignalDef_t {};

struct canSignalDef_t : baseSignalDef_t {
    uint32_t frameId = 0;
    uint8_t canType = 0;  // 0 standard, 1 extended identifier
    bool canFD = false;
    std::string message;
    std::string sender;       // not filled by the configuration files
    bool fdPosition = false;  // placed in a CAN FD or PDU position
    uint32_t pduId = 0;
    uint8_t reserved[2] = {};
};

struct linSignalDef_t : baseSignalDef_t {
    uint32_t frameId = 0;
};

// One placement of a FlexRay signal.
struct flexRayPosition_t {
    uint16_t startBit = 0;
    uint8_t flexRayType = 0;  // 0 dynamic, 1 static segment
    uint16_t slot = 0;
    uint8_t baseCycle = 0;
    uint8_t cycleRepetition = 0;
    bool updateBitAvailable = false;
    uint16_t updateBit = 0;
    bool isPdu = false;
    uint32_t pduId = 0;
    uint8_t reserved[2] = {};
    // Entry i is 1 when the placement occurs in cycle i, else 0.
    std::array<uint8_t, 64> cycleMask{};
};

struct flexRaySignalDef_t : baseSignalDef_t {
    std::vector<flexRayPosition_t> positions;
};

// One placement of an Ethernet signal.
struct ethernetPosition_t {
    uint8_t kind = 0;  // 0 plain, 1 IPDU, 2 SPDU, 3 SOME/IP
    uint16_t startBit = 0;
    macaddr_t sourceMac;
    macaddr_t destinationMac;
    uint32_t sourceIp = 0;  // network byte order
    uint32_t destinationIp = 0;
    uint16_t sourcePort = 0;  // 0: any port
    uint16_t destinationPort = 0;
    uint16_t ipProtocol = 0;  // 6 TCP, 17 UDP, 0 none
    uint8_t hasVlanId = 0;
    uint16_t vlanId = 0;
    uint32_t pduId = 0;
    uint32_t messageId = 0;
    uint32_t serviceId = 0;
    uint32_t methodEventId = 0;
    uint16_t reserved16 = 0;
    uint8_t reserved8 = 0;
};

struct ethernetSignalDef_t : baseSignalDef_t {
    std::vector<ethernetPosition_t> positions;
};

std::ostream& operator<<(std::ostream& out, const inputSignalDef_t& def);
std::ostream& operator<<(std::ostream& out, const canSignalDef_t& def);
std::ostream& operator<<(std::ostream& out, const linSignalDef_t& def);
std::ostream& operator<<(std::ostream& out, const flexRaySignalDef_t& def);
std::ostream& operator<<(std::ostream& out, const ethernetSignalDef_t& def);
