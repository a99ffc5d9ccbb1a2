#pragma once
// The general settings class registered against the schema shipped in etc/, on a device
// whose identification the test sets (model code 0 unless a test says otherwise).

#include <memory>
#include <string>
#include <vector>

#include "settings/GeneralConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/OutputCapture.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"

class GeneralFileTest : public ClassFileTest {
protected:
    void SetUp() override { ASSERT_EQ(use(GENERAL_CLASS), ""); }

    // Reads the instance file on a device of the given model code.
    std::unique_ptr<GeneralConfigFile> readOn(int model) {
        HwProbe::setTestOverride(0, model);
        return read<GeneralConfigFile>();
    }
    std::unique_ptr<GeneralConfigFile> readFile() { return readOn(0); }

    // An element holding body.
    static std::string element(const std::string& name, const std::string& body) {
        return "<" + name + ">" + body + "</" + name + ">";
    }

    PlatformOverride platform{0};
};

// Calls setNetworkConfig with both standard streams captured: the lines of the standard
// error, then those of the standard output.
inline std::vector<std::string> rewrite(GeneralConfigFile& file,
                                        const GeneralConfigFile::NetworkConfiguration& config) {
    CaptureStderr err;
    CaptureStdout out;
    file.setNetworkConfig(config);
    std::vector<std::string> outLines = out.lines();
    std::vector<std::string> lines = err.lines();
    lines.insert(lines.end(), outLines.begin(), outLines.end());
    return lines;
}

inline GeneralConfigFile::NetworkConfiguration network(const std::string& ip, const std::string& netmask,
                                                       dhcpMode_t dhcp, bool ping = false,
                                                       const std::string& client = "") {
    GeneralConfigFile::NetworkConfiguration config;
    config.ip = ip;
    config.netmask = netmask;
    config.dhcp = dhcp;
    config.pingToClient = ping;
    config.clientNameOrIP = client;
    return config;
}
