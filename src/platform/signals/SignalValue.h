#pragma once
// Value type of a signal: how the bits of a signal are read.

#include <cstdint>

enum signalValue_t : uint32_t { SV_UNSIGNED = 0, SV_SIGNED = 1, SV_FLOAT = 2, SV_DOUBLE = 3 };
