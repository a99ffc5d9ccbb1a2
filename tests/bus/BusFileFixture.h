#pragma once
// Support for the tests of the FlexRay, MOST, TTY and wake-up line files: the shared class
// file fixture with these classes as the sample configuration registers them.

#include "support/ClassFileTest.h"

using BusFileClass = ClassFiles;

inline const BusFileClass FLEXRAY_FILE{"FLEXRAY", "FlexRay.xsd", "FlexRay.xml", "FlexRayConfiguration"};
inline const BusFileClass MOST25_FILE{"MOST25", "MOST25.xsd", "MOST25.xml", "MOST25Configuration"};
inline const BusFileClass MOST150_FILE{"MOST150", "MOST150.xsd", "MOST150.xml", "MOST150Configuration"};
inline const BusFileClass TTY_FILE{"TTY", "TTY.xsd", "TTY.xml", "TTYConfiguration"};
inline const BusFileClass WAKEUPLINE_FILE{"WAKEUPLINE", "WakeUpLine.xsd", "WakeUpLine.xml", "WakeUpLineConfiguration"};

using BusFileFixture = ClassFileTest;
