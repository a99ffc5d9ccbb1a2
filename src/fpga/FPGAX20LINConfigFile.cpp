#include "fpga/FPGAX20LINConfigFile.h"

#include "fpga/ModuleDefaults.h"

using namespace ModuleDefaults;

FPGAX20LINConfigFile::FPGAX20LINConfigFile() : FPGAConfigFile(CC_FPGAX20LIN) {}

void FPGAX20LINConfigFile::setDefaults() {
    highSpeedCan(*this, 0, 1, {{0, 0}});
    lowSpeedCan(*this, 1, 1, {{1, 1}});
    lin(*this, 20,
        {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},
         {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19}});
    digitalOutputs(*this, {0});
}
