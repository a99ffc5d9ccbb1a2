#pragma once
// Protocols of a TTY trace (process-bus message library). This library uses only the
// protocol values and their printable names.

#include <cstdint>

class TTYTraceMessage {
public:
    enum ttyproto_t : uint32_t {
        TTY_PROTO_NONE = 0,
        TTY_PROTO_QXDM = 1,
        TTY_PROTO_ANDROIDGW = 2,
        TTY_PROTO_QXDM_BIN = 3
    };

    // "none", "QXDM", "AndroidGW", "QXDM_BIN"; null for any other value.
    static const char* getTTYprotoname(ttyproto_t protocol);
};
