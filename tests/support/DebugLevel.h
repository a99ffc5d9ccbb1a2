#pragma once
// Sets ConfigFileBase::debug for one scope and restores the level it had.
//
//   DebugLevel debug(2);
//   auto file = read<EthernetSpyConfigFile>();   // reads with the debug lines

#include <cstdint>

#include "framework/ConfigFileBase.h"

class DebugLevel {
public:
    explicit DebugLevel(uint32_t level) : saved(ConfigFileBase::debug) { ConfigFileBase::debug = level; }
    ~DebugLevel() { ConfigFileBase::debug = saved; }
    DebugLevel(const DebugLevel&) = delete;
    DebugLevel& operator=(const DebugLevel&) = delete;

private:
    uint32_t saved;
};
