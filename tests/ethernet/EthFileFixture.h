#pragma once
// A configuration with the socket, spy and PHY classes registered against the schemas the
// sample configuration ships (etc/), so that schema and parser are tested together. Each
// test writes the instance files it needs and then constructs the objects.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

struct EthClassFiles {
    const char* indexName;
    const char* name;  // schema name.xsd, instance name.xml
    const char* root;
};

inline const std::vector<EthClassFiles>& ethClassFiles() {
    static const std::vector<EthClassFiles> files = {
        {"ETHERNET_100BASE-T1", "Ethernet100BaseT1", "Ethernet100BaseT1Configuration"},
        {"ETHERNET_1000BASE-T1", "Ethernet1000BaseT1", "Ethernet1000BaseT1Configuration"},
        {"ETHERNET_RJ45", "EthernetRJ45", "EthernetRJ45Configuration"},
        {"ETHERNET_MINI_PHY", "EthernetMiniPhy", "EthernetMiniPhyConfiguration"},
        {"ETHERNET_SOCKET", "EthernetSocket", "EthernetSocketConfiguration"},
        {"ETHERNET_SPY", "EthernetSpy", "EthernetSpyConfiguration"},
    };
    return files;
}

// Restores the debug level when the test ends.
class EthDebugLevel {
public:
    explicit EthDebugLevel(uint32_t level) : saved(ConfigFileBase::debug) { ConfigFileBase::debug = level; }
    ~EthDebugLevel() { ConfigFileBase::debug = saved; }
    EthDebugLevel(const EthDebugLevel&) = delete;
    EthDebugLevel& operator=(const EthDebugLevel&) = delete;

private:
    uint32_t saved;
};

class EthFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const EthClassFiles& f : ethClassFiles()) {
            config.copySample(std::string(f.name) + ".xsd");
            config.addRecord(TempConfig::Device,
                             {f.indexName, std::string(f.name) + ".xsd", std::string(f.name) + ".xml"});
        }
        config.writeIndexFiles();
        config.setOverrides();
        CaptureStdout out;
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
        std::string errors = err.text();
        std::string output = out.text();
        ASSERT_EQ(output + errors, "");
    }

    // Writes name.xml with the root element of its class around body.
    void writeInstance(const char* name, const std::string& body, const std::string& attributes = "") {
        for (const EthClassFiles& f : ethClassFiles()) {
            if (std::string(f.name) == name) {
                config.writeFile(std::string(name) + ".xml", TempConfig::instance(f.root, body, attributes));
                return;
            }
        }
        FAIL() << "no class for " << name;
    }

    void copySampleInstance(const char* name) { config.copySample(std::string(name) + ".xml"); }

    TempConfig config;
};

// The dump of a file as one text.
template <class File>
std::string ethDump(const File& file) {
    std::ostringstream out;
    file.print(out);
    return out.str();
}

// Constructs a File while the standard output and error are captured; log receives the
// lines of both (standard output first).
template <class File, class... Args>
std::unique_ptr<File> ethReadCaptured(std::vector<std::string>& log, Args&&... args) {
    CaptureStderr err;
    CaptureStdout out;
    std::unique_ptr<File> file(new File(std::forward<Args>(args)...));
    log = out.lines();
    for (const std::string& line : err.lines()) log.push_back(line);
    return file;
}
