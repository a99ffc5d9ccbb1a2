#pragma once
// Sets a process-wide level for one scope and restores the value it had.
//
//   DebugLevel debug(2);
//   auto file = read<EthernetSpyConfigFile>();   // reads with the debug lines

#include <cstdint>

#include "framework/ConfigFileBase.h"

template <class T>
class ScopedValue {
public:
    ScopedValue(T& target, T value) : target(target), saved(target) { target = value; }
    ~ScopedValue() { target = saved; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& target;
    T saved;
};

// ConfigFileBase::debug for one scope.
class DebugLevel : public ScopedValue<uint32_t> {
public:
    explicit DebugLevel(uint32_t level) : ScopedValue(ConfigFileBase::debug, level) {}
};
