// Reads the sample configuration through the library and prints every dump: the registry,
// the object of every registered class in class order (built by the factory; the channel
// mapping and the service file, which the factory does not build, built directly), then the
// merged view of the FPGA modules. The sample's example service file stands for the service
// file unless the registry knows one. Exits 0 when everything read is valid.
//   qvconfig-demo [schema-directory [instance-directory]]

#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "ClientObjects.h"
#include "fpga/FPGATotalConfigFiles.h"
#include "framework/ConfigFileAdmin.h"

int main(int argc, char** argv) {
    std::string schemaDir = argc > 1 ? argv[1] : QVCONFIG_SAMPLE_DIR;
    std::string instanceDir = argc > 2 ? argv[2] : schemaDir;
    ConfigFileBase::setXsdDirectory(schemaDir);
    ConfigFileBase::setXmlDirectory(instanceDir);

    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    admin.print(std::cout);
    bool allValid = admin.isValid();
    registerServiceExample(admin, schemaDir, instanceDir);

    // A class registered in both index files is built once (from its device record).
    std::set<configClass_t> classes;
    for (const auto& entry : admin.deviceFileInfos) classes.insert(entry.first);
    for (const auto& entry : admin.firmwareFileInfos) classes.insert(entry.first);
    for (configClass_t cls : classes) {
        std::unique_ptr<ConfigFileBase> file = buildClientObject(cls);
        // A class without a configuration-file class has nothing to print.
        if (!file) continue;
        file->print(std::cout);
        allValid = allValid && file->isValid();
    }

    FPGATotalConfigFiles modules;
    modules.print(std::cout);
    allValid = allValid && modules.valid;
    return allValid ? 0 : 1;
}
