#pragma once
// Support for the tests of the analog, digital input, digital output and ECL files: the
// shared class file fixture with these classes as the sample configuration registers them.

#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

using IoFileTest = ClassFileTest;
