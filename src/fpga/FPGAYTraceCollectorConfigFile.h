#pragma once
// Module FPGA-Y Trace Collector. Its defaults change nothing.

#include "fpga/FPGAConfigFile.h"

class FPGAYTraceCollectorConfigFile : public FPGAConfigFile {
public:
    // Reads the module file of class CC_FPGAY_TRACE_COLLECTOR (see FPGAConfigFile).
    FPGAYTraceCollectorConfigFile();
    // Changes nothing.
    void setDefaults() override;
};
