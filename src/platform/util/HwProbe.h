#pragma once
// Identification of the running device (utility layer): its platform code and model code.
//
// Each HwProbe reads the identification file when it is constructed. The file is named by
// identFilePath(), the build setting QVCONFIG_PLATFORM_FILE (default /etc/quorvel/platform),
// and holds "key = value" lines:
//
//   # data logger, second generation
//   platform = 112
//   model = 21
//
// The keys "platform" and "model" must each appear once, with a decimal value from 0 to
// 2147483647; blanks around key and value, empty lines, lines starting with '#' and other
// keys are ignored. A file that is missing, unreadable or not in this form gives 0 for both
// codes and one warning line.

#include <string>

class HwProbe {
public:
    // Identifies the device from identFilePath(), or takes the test override when one is set.
    HwProbe();
    // Identifies the device from the given identification file.
    explicit HwProbe(const std::string& path);

    int getPlatformCode() const { return platformCode; }
    int getModelCode() const { return modelCode; }

    static const char* identFilePath();

    // For tests: every HwProbe() constructed afterwards takes these codes and reads no file,
    // until clearTestOverride(). Not to be called while other threads construct probes.
    static void setTestOverride(int platformCode, int modelCode);
    static void clearTestOverride();

private:
    void read(const std::string& path);

    int platformCode = 0;
    int modelCode = 0;
};
