#pragma once
// A configuration with the Ethernet socket, spy and PHY classes registered against the
// schemas the sample configuration ships (etc/), so that schema and parser are tested
// together. Each test writes the instance files it needs and then constructs the objects.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

// The socket, spy and PHY files.
inline const std::vector<ClassFiles>& ethClassFiles() {
    static const std::vector<ClassFiles> files = {ETH_100_CLASS,      ETH_1000_CLASS,   ETH_RJ45_CLASS,
                                                  ETH_MINI_PHY_CLASS, ETH_SOCKET_CLASS, ETH_SPY_CLASS};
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
