#include "fpga/FPGAYTraceCollectorConfigFile.h"

FPGAYTraceCollectorConfigFile::FPGAYTraceCollectorConfigFile() : FPGAConfigFile(CC_FPGAY_TRACE_COLLECTOR) {}

void FPGAYTraceCollectorConfigFile::setDefaults() {}
