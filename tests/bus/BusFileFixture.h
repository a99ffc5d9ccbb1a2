#pragma once
// Support for the tests of the FlexRay, MOST, TTY and wake-up line files: the shared class
// file fixture with these classes as the sample configuration registers them.

#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

using BusFileFixture = ClassFileTest;
