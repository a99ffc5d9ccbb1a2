#pragma once
// Support for the tests of the CAN, LIN and serial files: the shared class file fixture with
// the five classes registered, and module wake-up groups built from ranges.

#include <initializer_list>
#include <utility>

#include "bus/WakeUpConfig.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

class CanLinSerialTest : public ClassFileTest {
protected:
    // Registers the five classes with their shipped schemas and builds the registry.
    void SetUp() override { use({HS_CAN_CLASS, LS_CAN_CLASS, MT_CAN_CLASS, LIN_CLASS, SERIAL_CLASS}); }
};

// Inactive module groups built from (first, last) ranges.
inline WakeUpConfig groupsOf(std::initializer_list<std::pair<unsigned, unsigned>> ranges) {
    WakeUpConfig config;
    for (const auto& range : ranges) config.addWakeUpGroup(false, range.first, range.second);
    return config;
}
