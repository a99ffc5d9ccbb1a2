/*
 * Keeps a process-wide registry of signals by name and checks whether definitions can be
 * extracted. Constructing a BaseSignal enters it in the registry, getInstance() finds it there,
 * and its destructor takes the entry out again. The checkSignalDefinition() functions share one
 * test of bit position and width, and the GPS tables are built once on first call.
 */
#include "platform/signals/Signals.h"

#include <stdexcept>

namespace {
using Registry = std::map<std::string, BaseSignal*>;

// Built on first use and never destroyed (see the header).
Registry& registry() {
    // Because the map is never freed, a signal destroyed during program exit can still erase its
    // entry.
    static Registry* signals = new Registry();
    return *signals;
}

// Accepts 1 to 64 bits that touch at most eight bytes, counted from the byte holding the start
// bit.
bool valueFits(uint16_t startBit, uint8_t bits, uint8_t byteOrder) {
    if (bits == 0 || bits > 64) return false;
    const unsigned bitInByte = startBit % 8;
    unsigned bytes = 0;
    if (byteOrder == 1) {
        // Big endian runs from the start bit down to bit 0 and on into the next byte. With 64
        // bits, start bit 7 gives 1 + (56 + 7) / 8 = 8 bytes and fits; start bit 3 gives 1 + (60 +
        // 7) / 8 = 9 and does not.
        const unsigned inFirstByte = bitInByte + 1;
        bytes = bits <= inFirstByte ? 1 : 1 + (bits - inFirstByte + 7) / 8;
    } else {
        // Little endian runs upwards: from bit 4, 60 bits take 8 bytes and 61 bits take 9.
        bytes = (bitInByte + bits + 7) / 8;
    }
    return bytes <= 8;
}

template <class Positions>
bool positionsFit(const baseSignalDef_t& def, const Positions& positions) {
    // Tested apart from the loop, so a bad width fails even without placements; with a valid width
    // an empty list passes.
    if (def.bits == 0 || def.bits > 64) return false;
    for (const auto& pos : positions) {
        if (!valueFits(pos.startBit, def.bits, def.byteOrder)) return false;
    }
    return true;
}
}  // namespace

int BaseSignal::debug = 0;

BaseSignal::BaseSignal(const baseSignalDef_t& def, bool flag, SignalStorage* storage)
    : name(def.name), unit(def.unit), flag(flag), storage(storage) {
    if (name.empty()) throw std::invalid_argument("signal definition without a name");
    // emplace does not replace, so the first signal of a name stays the registered one. The flag
    // stops a later namesake's destructor from erasing that entry.
    registered = registry().emplace(name, this).second;
}

BaseSignal::~BaseSignal() {
    if (registered) registry().erase(name);
}

const std::string& BaseSignal::getUnit() const {
    return unit;
}

// The lookup uses the name alone. The registry does not own the signal, so the pointer is valid
// only while that object lives.
BaseSignal* BaseSignal::getInstance(const std::string& name, SignalStorage*) {
    const Registry& signals = registry();
    auto it = signals.find(name);
    return it == signals.end() ? nullptr : it->second;
}

bool CANSignal::checkSignalDefinition(canSignalDef_t& def) {
    return valueFits(def.startBit, def.bits, def.byteOrder);
}

bool FlexRaySignal::checkSignalDefinition(flexRaySignalDef_t& def) {
    return positionsFit(def, def.positions);
}

bool EthernetSignal::checkSignalDefinition(ethernetSignalDef_t& def) {
    return positionsFit(def, def.positions);
}

const std::map<std::string, const char*>& GPSSignal::gpsSignalUnit() {
    // Satellites and Fix have a type below but no unit here, so a lookup must allow for a missing
    // entry.
    static const std::map<std::string, const char*> units = {
        {"GPS.Latitude", "deg"}, {"GPS.Longitude", "deg"}, {"GPS.Altitude", "m"},
        {"GPS.Speed", "km/h"},   {"GPS.Course", "deg"},
    };
    return units;
}

const std::map<std::string, signalValue_t>& GPSSignal::gpsSignalTypes() {
    static const std::map<std::string, signalValue_t> types = {
        {"GPS.Latitude", SV_DOUBLE}, {"GPS.Longitude", SV_DOUBLE}, {"GPS.Altitude", SV_FLOAT},
        {"GPS.Speed", SV_FLOAT},     {"GPS.Course", SV_FLOAT},     {"GPS.Satellites", SV_UNSIGNED},
        {"GPS.Fix", SV_UNSIGNED},
    };
    return types;
}
