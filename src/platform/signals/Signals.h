#pragma once
// Signal objects of the signal library and their registry.
//
// A signal object registers itself under its definition's name when it is constructed and
// leaves the registry when it is deleted. The registry does not own its signals: whoever
// creates one deletes it (the signal files delete the signals of their definitions by name).
// Signals nobody deletes stay registered until the process ends; the registry itself is
// never destroyed, so a signal deleted late at exit still finds it.
//
// The registry holds one signal per name. A signal constructed under a name that is already
// registered is not registered (getInstance keeps answering with the first) and its deletion
// leaves the first in place. A definition without a name is refused with
// std::invalid_argument. No lock is taken: the registry is used from one thread.

#include <cstdint>
#include <map>
#include <string>

#include "platform/signals/SignalDefs.h"

// Where signal values are kept; opaque here, the library only passes the pointer on.
class SignalStorage;

// Code of a remote-control function key.
using keyCode_t = uint8_t;

class BaseSignal {
public:
    virtual ~BaseSignal();
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;

    // Text shown beside the signal's value: the unit of its definition.
    virtual const std::string& getUnit() const;

    const std::string& getName() const { return name; }
    // The flag and storage the creator passed; the library keeps them for the signal's user.
    bool getFlag() const { return flag; }
    SignalStorage* getStorage() const { return storage; }
    // Whether this object is the one registered under its name.
    bool isRegistered() const { return registered; }

    // The signal registered under exactly this name, or null; the storage is not used.
    static BaseSignal* getInstance(const std::string& name, SignalStorage* storage);

    // Debug level of the library.
    static int debug;

protected:
    BaseSignal(const baseSignalDef_t& def, bool flag, SignalStorage* storage);

private:
    std::string name;
    std::string unit;
    bool flag;
    SignalStorage* storage;
    bool registered = false;
};

// A signal that keeps a copy of the record it was built from.
template <class Def>
class DefinedSignal : public BaseSignal {
public:
    const Def& getDefinition() const { return definition; }

protected:
    DefinedSignal(const Def& def, bool flag, SignalStorage* storage)
        : BaseSignal(def, flag, storage), definition(def) {}

private:
    Def definition;
};

// The checks of CAN, FlexRay and Ethernet definitions: the value has 1 to 64 bits and, from
// its start bit in the byte order of the definition, spans at most 8 bytes (for FlexRay and
// Ethernet at every placement). Little endian: the start bit is the least significant bit
// and the value runs towards higher bits; big endian: the start bit is the most significant
// bit and the value runs down to bit 0 of its byte, then on into the following bytes. The
// record is not changed.
class CANSignal : public DefinedSignal<canSignalDef_t> {
public:
    CANSignal(const canSignalDef_t& def, bool flag, SignalStorage* storage) : DefinedSignal(def, flag, storage) {}
    static bool checkSignalDefinition(canSignalDef_t& def);
};

class LINSignal : public DefinedSignal<linSignalDef_t> {
public:
    LINSignal(const linSignalDef_t& def, bool flag, SignalStorage* storage) : DefinedSignal(def, flag, storage) {}
};

class FlexRaySignal : public DefinedSignal<flexRaySignalDef_t> {
public:
    FlexRaySignal(const flexRaySignalDef_t& def, bool flag, SignalStorage* storage)
        : DefinedSignal(def, flag, storage) {}
    static bool checkSignalDefinition(flexRaySignalDef_t& def);
};

class EthernetSignal : public DefinedSignal<ethernetSignalDef_t> {
public:
    EthernetSignal(const ethernetSignalDef_t& def, bool flag, SignalStorage* storage)
        : DefinedSignal(def, flag, storage) {}
    static bool checkSignalDefinition(ethernetSignalDef_t& def);
};

class AnalogSignal : public DefinedSignal<inputSignalDef_t> {
public:
    AnalogSignal(const inputSignalDef_t& def, bool flag, SignalStorage* storage) : DefinedSignal(def, flag, storage) {}
};

class DigitalSignal : public DefinedSignal<inputSignalDef_t> {
public:
    DigitalSignal(const inputSignalDef_t& def, bool flag, SignalStorage* storage) : DefinedSignal(def, flag, storage) {}
};

class KeyboardSignal : public DefinedSignal<inputSignalDef_t> {
public:
    KeyboardSignal(const inputSignalDef_t& def, bool flag, SignalStorage* storage)
        : DefinedSignal(def, flag, storage) {}
};

class LoggerStatusSignal : public DefinedSignal<inputSignalDef_t> {
public:
    LoggerStatusSignal(const inputSignalDef_t& def, bool flag, SignalStorage* storage)
        : DefinedSignal(def, flag, storage) {}
};

class GPSSignal : public DefinedSignal<inputSignalDef_t> {
public:
    GPSSignal(const inputSignalDef_t& def, bool flag, SignalStorage* storage) : DefinedSignal(def, flag, storage) {}

    // Unit and value type of the GPS signals the receiver delivers, by exact name
    // ("GPS.Latitude", "GPS.Longitude", "GPS.Altitude", "GPS.Speed", "GPS.Course",
    // "GPS.Satellites", "GPS.Fix"). Tables built on first use, so they can be read at any
    // time, also while other translation units are initialised.
    static const std::map<std::string, const char*>& gpsSignalUnit();
    static const std::map<std::string, signalValue_t>& gpsSignalTypes();
};
