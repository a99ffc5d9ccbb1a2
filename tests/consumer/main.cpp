// Client of the installed library: prints the display name of configuration class 1.

#include <iostream>

#include "framework/ConfigFileBase.h"
#include "framework/ConfigFileInfo.h"

int main() {
    std::cout << static_cast<configClass_t>(1) << std::endl;
    return 0;
}
