#pragma once
// Enumerations that the framework's keyword parsers fill for classes built on the framework.
// Each is defined here once; the owning class takes it over with an alias, e.g.
//   struct DigitalInChannel { using digitalInEdgeType_t = ::digInEdgeType_t; ... };
// so that the parsers and the owner name the same type without a header cycle.

#include <cstdint>

#include "platform/signals/SignalValue.h"

// Edge counted by a digital input in edge mode (DigitalInChannel::digitalInEdgeType_t).
enum digInEdgeType_t : uint8_t { DIGIN_EDGE_RISING = 0, DIGIN_EDGE_FALLING = 1, DIGIN_EDGE_BOTH = 2 };

// How a digital input is sampled (DigitalInChannel::digitalInSampleMode_t).
enum digInSampleMode_t : uint8_t { DIGIN_SAMPLE_TIMING = 0, DIGIN_SAMPLE_EDGE = 1 };

// Address assignment of a network interface (general and WLAN settings). 4 is not a keyword;
// the dumps name it a configuration error.
enum dhcpMode_t : uint32_t { DHCP_OFF = 0, DHCP_CLIENT = 1, DHCP_SERVER = 2, DHCP_AUTOCONF = 3 };

// Value type of a signal definition (signalValue_t) comes from the signal library.
