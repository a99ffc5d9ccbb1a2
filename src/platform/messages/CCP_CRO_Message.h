#pragma once
// Command codes of CCP command messages (process-bus message library). A command code is
// kept as its 32-bit number, so every code of the protocol can be held; the named ones are
// those of the session sequences.

#include <cstdint>

class CCP_CRO_Message {
public:
    enum cmdCode_t : uint32_t { CMD_CONNECT = 0x01, CMD_DISCONNECT = 0x07 };
};
