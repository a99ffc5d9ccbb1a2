// Reads the sample configuration through the library and prints every dump.
//   qvconfig-demo [schema-directory [instance-directory]]

#include <iostream>
#include <string>

#include "framework/ConfigFileAdmin.h"

int main(int argc, char** argv) {
    std::string schemaDir = argc > 1 ? argv[1] : QVCONFIG_SAMPLE_DIR;
    std::string instanceDir = argc > 2 ? argv[2] : schemaDir;
    ConfigFileBase::setXsdDirectory(schemaDir);
    ConfigFileBase::setXmlDirectory(instanceDir);

    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    admin.print(std::cout);
    return admin.isValid() ? 0 : 1;
}
