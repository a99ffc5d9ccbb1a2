#pragma once
// Support for the tests of the analog, digital input, digital output and ECL files: the
// shared class file fixture with these classes as the sample configuration registers them.

#include "support/ClassFileTest.h"

using IoClass = ClassFiles;

inline const IoClass ANALOG_CLASS{"ANALOG", "Analog.xsd", "Analog.xml", "AnalogConfiguration"};
inline const IoClass DIGITAL_IN_CLASS{"DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", "DigitalInConfiguration"};
inline const IoClass DIGITAL_OUT_CLASS{"DIGITAL_OUT", "DigitalOut.xsd", "DigitalOut.xml", "DigitalOutConfiguration"};
inline const IoClass ECL_CLASS{"ECL", "ECL.xsd", "ECL.xml", "EclConfiguration"};

using IoFileTest = ClassFileTest;
