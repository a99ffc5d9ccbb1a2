#pragma once
// The FPGA modules of the device as a whole. The constructor builds the description object of
// every module class the registry knows, in a fixed order (modules K with its companion L, N,
// one OEM module, then the first main module of a fixed list with its companion), keeps them,
// and merges their buses into the members below: CAN, LIN and serial interfaces with their
// wake-up, keep-awake and NML groups accumulate over the modules in load order (nothing is
// de-duplicated); every other record is a copy from the last module that offers its bus. A
// companion is built whether or not the registry knows its class.

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "fpga/FPGAConfigFile.h"
#include "fpga/ModuleBuses.h"

class FPGATotalConfigFiles : public ModuleBuses {
public:
    FPGATotalConfigFiles();
    virtual ~FPGATotalConfigFiles() = default;
    FPGATotalConfigFiles(const FPGATotalConfigFiles&) = delete;
    FPGATotalConfigFiles& operator=(const FPGATotalConfigFiles&) = delete;

    // Whether any module offers the bus kind (and, for CAN and GPIO, the sub-kind: 0 for
    // either). An unknown bus kind or sub-kind writes an error line and answers false.
    bool hasBusType(busid_t bus, bussubtype_t subType) const;
    // Whether the channel of the bus is logged. CAN channels are matched on the interface's
    // index in its own module's list (canInterface_t::channel), high speed first; the other
    // buses on their channel numbers; MOST only has channel 0 and ECL answers for any channel.
    bool isActive(busid_t bus, unsigned char channel) const;
    // The merged dump; leaves the stream in decimal.
    std::ostream& print(std::ostream& os) const;

    // The module objects, in load order.
    std::vector<std::unique_ptr<FPGAConfigFile>> configFiles;
    // Every loaded module file was valid.
    bool valid = true;
    // Besides the ModuleBuses members (the analog, digital, FlexRay, CAN, LIN and serial
    // records, the MOST and ECL presence flags):
    // Its logging flag, node class and container id mean something only while eclPresent.
    ECLConfig eclConfig;
    // The one MOST record: a MOST25 module sets its MOSTConfig part only.
    MOST150Config mostConfig;
    // Channel of the remote-control interface; meaningful only while rcSelected.
    uint8_t rcChannel = 0;
    std::vector<EthernetSpyConfigFile::ethSpyChannel_t> ethernetSpyChannels;
    bool rcActivated = false;
    bool rcSelected = false;

private:
    void load();
    void merge(const FPGAConfigFile& module);
};
