#pragma once
// How the logger records to an external memory device (utility layer).
//
// Printed form (no line end; the stream's flags are left as they are): "off", "exclusive",
// "parallel", "nas"; any other value "unknown value " and the number.

#include <cstdint>
#include <ostream>

enum extLogMode_t : uint32_t {
    // Internal storage only.
    EXT_LOG_OFF = 0,
    // The external device instead of the internal storage.
    EXT_LOG_EXCLUSIVE = 1,
    // The external device beside the internal storage.
    EXT_LOG_PARALLEL = 2,
    // Network-attached storage.
    EXT_LOG_NAS = 3
};

std::ostream& operator<<(std::ostream& out, extLogMode_t mode);
