#pragma once
// The Ethernet classes as the sample configuration registers them, for the shared class
// file fixture, and a configuration with the socket, spy and PHY classes registered against
// the schemas it ships (etc/), so that schema and parser are tested together. Each test
// writes the instance files it needs and then constructs the objects.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"

// The interface file, registered in the firmware index.
inline const ClassFiles ETHERNET_CLASS{"ETHERNET", "Ethernet.xsd", "Ethernet.xml", "EthernetConfiguration",
                                       TempConfig::Firmware};

// The socket, spy and PHY files.
inline const std::vector<ClassFiles>& ethClassFiles() {
    static const std::vector<ClassFiles> files = {
        {"ETHERNET_100BASE-T1", "Ethernet100BaseT1.xsd", "Ethernet100BaseT1.xml", "Ethernet100BaseT1Configuration"},
        {"ETHERNET_1000BASE-T1", "Ethernet1000BaseT1.xsd", "Ethernet1000BaseT1.xml",
         "Ethernet1000BaseT1Configuration"},
        {"ETHERNET_RJ45", "EthernetRJ45.xsd", "EthernetRJ45.xml", "EthernetRJ45Configuration"},
        {"ETHERNET_MINI_PHY", "EthernetMiniPhy.xsd", "EthernetMiniPhy.xml", "EthernetMiniPhyConfiguration"},
        {"ETHERNET_SOCKET", "EthernetSocket.xsd", "EthernetSocket.xml", "EthernetSocketConfiguration"},
        {"ETHERNET_SPY", "EthernetSpy.xsd", "EthernetSpy.xml", "EthernetSpyConfiguration"},
    };
    return files;
}

class EthFilesTest : public ClassFileTest {
protected:
    void SetUp() override { ASSERT_EQ(use(ethClassFiles()), ""); }

    // Writes name.xml with the root element of its class around body.
    void writeInstance(const char* name, const std::string& body, const std::string& attributes = "") {
        for (const ClassFiles& f : ethClassFiles()) {
            if (std::string(f.instance) == std::string(name) + ".xml") {
                write(f, body, attributes);
                return;
            }
        }
        FAIL() << "no class for " << name;
    }

    void copySampleInstance(const char* name) { config.copySample(std::string(name) + ".xml"); }
};

// The dump of a file as one text.
template <class File>
std::string ethDump(const File& file) {
    return dumpOf(file);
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
