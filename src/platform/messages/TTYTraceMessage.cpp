/*
 * Maps protocol values to string literals, which the caller must not free and must check for null
 * before printing.
 */
#include "platform/messages/TTYTraceMessage.h"

const char* TTYTraceMessage::getTTYprotoname(ttyproto_t protocol) {
    switch (protocol) {
    case TTY_PROTO_NONE: return "none";
    case TTY_PROTO_QXDM: return "QXDM";
    case TTY_PROTO_ANDROIDGW: return "AndroidGW";
    case TTY_PROTO_QXDM_BIN: return "QXDM_BIN";
    default: return nullptr;
    }
}
