#pragma once
// Command codes (packet identifiers) of XCP command packets (process-bus message library). A
// code is kept as its 32-bit number, so every code of the protocol can be held; the named
// ones are those of the session sequences.

#include <cstdint>

class XCP_Message {
public:
    enum cmdCode_t : uint32_t { CMD_CONNECT = 0xFF, CMD_DISCONNECT = 0xFE };
};
