// Reads the sample configuration through the library and prints every dump.
//   qvconfig-demo [schema-directory [instance-directory]]

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bus/AnalogConfigFile.h"
#include "bus/DigitalInConfigFile.h"
#include "bus/DigitalOutConfigFile.h"
#include "bus/EclConfigFile.h"
#include "bus/HighSpeedCanConfigFile.h"
#include "bus/LinConfigFile.h"
#include "bus/LowSpeedCanConfigFile.h"
#include "bus/MultiTransceiverCanConfigFile.h"
#include "bus/SerialConfigFile.h"
#include "ethernet/EthernetConfigFile.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/MOST150ConfigFile.h"
#include "bus/MOST25ConfigFile.h"
#include "bus/TTYConfigFile.h"
#include "bus/WakeUpLineConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"
#include "ethernet/EthernetSocketConfigFile.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "fpga/FPGAConfigFile.h"
#include "framework/ConfigFileAdmin.h"

namespace {
using Builder = std::function<std::unique_ptr<ConfigFileBase>()>;

template <class T>
Builder make() {
    return [] { return std::unique_ptr<ConfigFileBase>(new T()); };
}

// A module description read as a plain FPGAConfigFile of the given class.
Builder makeModule(configClass_t cls) {
    return [cls] { return std::unique_ptr<ConfigFileBase>(new FPGAConfigFile(cls)); };
}

// Every configuration object the demo reads, in the order it prints them.
std::vector<Builder> builders() {
    return {
        make<AnalogConfigFile>(),
        make<DigitalInConfigFile>(),
        make<DigitalOutConfigFile>(),
        make<EclConfigFile>(),
        make<HighSpeedCanConfigFile>(),
        make<LowSpeedCanConfigFile>(),
        make<MultiTransceiverCanConfigFile>(),
        make<LinConfigFile>(),
        make<SerialConfigFile>(),
        make<EthernetConfigFile>(),
        make<FlexRayConfigFile>(),
        make<MOST150ConfigFile>(),
        make<MOST25ConfigFile>(),
        make<TTYConfigFile>(),
        make<WakeUpLineConfigFile>(),
        make<Eth100BASET1ConfigFile>(),
        make<Eth1000BASET1ConfigFile>(),
        make<EthRJ45ConfigFile>(),
        make<EthernetMiniPhyConfigFile>(),
        make<EthernetSocketConfigFile>(),
        make<EthernetSpyConfigFile>(),
        makeModule(CC_FPGAX1),
        makeModule(CC_OEM0),
    };
}
}  // namespace

int main(int argc, char** argv) {
    std::string schemaDir = argc > 1 ? argv[1] : QVCONFIG_SAMPLE_DIR;
    std::string instanceDir = argc > 2 ? argv[2] : schemaDir;
    ConfigFileBase::setXsdDirectory(schemaDir);
    ConfigFileBase::setXmlDirectory(instanceDir);

    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    admin.print(std::cout);
    bool allValid = admin.isValid();
    for (const Builder& build : builders()) {
        std::unique_ptr<ConfigFileBase> file = build();
        file->print(std::cout);
        allValid = allValid && file->isValid();
    }
    return allValid ? 0 : 1;
}
