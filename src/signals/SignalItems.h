#pragma once
// What the trigger and complex-filter files share: the bus signal that an "item" element
// names, and the definition of a signal that only an event expression names.

#include <cstdint>
#include <string>
#include <xercesc/sax2/Attributes.hpp>

#include "framework/ConfigFileBase.h"
#include "platform/bus/BusTypes.h"
#include "platform/signals/SignalDefs.h"

struct itemReference_t {
    busid_t bus = BUSID_NONE;
    int32_t signal = 0;  // a definition's id or a signal number
};

// The attributes "bus" (a bus-kind name, as BusIdParser reads it) and "signal" (a decimal
// 32-bit number) of an "item". A missing attribute, a bus kind that BusIdParser refuses and a
// signal that is no such number end the read (throwParseException of file, or the number
// parser's exception). At debug level above 1 each value is logged as a debug entry of
// cls::startElement(), the signal as an unsigned number when signalUnsigned.
itemReference_t readItemReference(ConfigFileBase& file, const xercesc::Attributes& attributes, const char* cls,
                                  bool signalUnsigned);

// The definition of a signal that an event expression names: the name also as display name,
// bus kind 0, the low 8 bits of channel, 64 bits, scale 1, offset 0, everything else empty.
inputSignalDef_t eventSignalDefinition(const std::string& name, unsigned int channel);
