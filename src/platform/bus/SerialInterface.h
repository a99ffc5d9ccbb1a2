#pragma once
// Serial interface record and its printer (bus-interface library).
//
// The default constructor gives the serial default record: channelID 0, name
// SERIAL_DEFAULT_NAME, 115200 bit/s, 8 data bits, 1 stop bit, no parity, no protocol,
// transceiver RS232, containerID 0xFFFFFFFF, ECUID SERIAL_DEFAULT_ECUID, active, reserved false.
//
// Printed form (no line end; numbers in decimal whatever the stream's flags):
//   name="Serial-1", channelID=0, active, baudRate=115200, dataBits=8, stopBits=1,
//   parity=none, protocol=none, transceiver=RS232, containerID=4294967295, ECUID=ECU1
// ("not active" for an inactive line; stop bits "1", "2", "1.5"; parities "none", "odd",
// "even", "mark", "space"; protocols "none", "TraceClient", "KDLogger", "DLT Vestra";
// transceivers "RS232", "none"; any other value "unknown value " and the number).

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/bus/BusTypes.h"

struct serialInterface_t {
    // Bit rates a serial line may use; the fallback 115200 is one of them.
    static constexpr std::array<uint32_t, 8> SERIAL_DEFAULT_BAUDRATES{1200,  2400,  4800,  9600,
                                                                      19200, 38400, 57600, 115200};
    static constexpr const char* SERIAL_DEFAULT_NAME = "Serial";
    static constexpr const char* SERIAL_DEFAULT_ECUID = "ECU1";

    uint8_t channelID = 0;
    std::string name = SERIAL_DEFAULT_NAME;
    uint32_t baudRate = 115200;
    uint8_t dataBits = 8;
    serialstopbit_t stopBits = STOPBIT_1;
    parity_t parity = PARITY_NONE;
    serialproto_t protocol = SERIAL_PROTO_NONE;
    serialtrx_t transceiver = SERIAL_TRX_RS232;
    uint32_t containerID = 0xFFFFFFFF;
    std::string ECUID = SERIAL_DEFAULT_ECUID;
    bool active = true;
    bool reserved = false;  // never set by this library

    serialInterface_t() = default;
    // transceiver RS232, containerID 0xFFFFFFFF, ECUID SERIAL_DEFAULT_ECUID, active, reserved false.
    serialInterface_t(uint8_t channelID, const std::string& name, uint32_t baudRate, uint8_t dataBits,
                      serialstopbit_t stopBits, parity_t parity, serialproto_t protocol);
};

std::ostream& operator<<(std::ostream& out, const serialInterface_t& interface);
