#pragma once
// The CCP/XCP files registered against their sample schemas (etc/CCPXCP*.xsd): a fixture
// for any of their classes, and the device and transport file's with builders for the
// records of an instance body.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ccpxcp/CCPXCPConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"

// The device of that deviceID of a CCP/XCP file, as its class T; throws when there is none of
// that class.
template <class T, class File>
const T& deviceAs(const File& file, unsigned char id) {
    const T* device = dynamic_cast<const T*>(file.getDeviceConfigBaseById(id));
    if (!device) throw std::runtime_error("no device " + std::to_string(id) + " of that class");
    return *device;
}

// Reads the files of one CCP/XCP class (File, constructed with a null info) registered
// against its sample schema.
template <class File>
class CcpXcpClassTest : public ClassFileTest {
protected:
    explicit CcpXcpClassTest(const ClassFiles& cls) : cls(cls) {}
    void SetUp() override { ASSERT_EQ(use(cls), ""); }

    // Writes the instance with this body and reads it; log holds the standard output and then
    // the standard error.
    std::unique_ptr<File> read(const std::string& body, const std::string& attributes = "") {
        write(body, attributes);
        return readWritten();
    }
    std::unique_ptr<File> readWritten() {
        CaptureStderr err;
        CaptureStdout out;
        auto file = std::make_unique<File>(nullptr);
        log = out.lines();
        for (const std::string& line : err.lines()) log.push_back(line);
        return file;
    }

    static std::string element(const std::string& name, const std::string& inner) {
        return "<" + name + ">" + inner + "</" + name + ">";
    }
    static std::string element(const std::string& name, unsigned long long number) {
        return element(name, std::to_string(number));
    }
    static std::string ccpDevice(unsigned id, const std::string& inner = "") {
        return element("CCPDevice", element("deviceID", id) + inner);
    }
    static std::string xcpDevice(unsigned id, const std::string& inner = "") {
        return element("XCPDevice", element("deviceID", id) + inner);
    }

    // The host's identification file plays no part (a test may set its own code).
    PlatformOverride platform{0};

private:
    const ClassFiles& cls;
};

class CcpXcpFileTest : public CcpXcpClassTest<CCPXCPConfigFile> {
protected:
    CcpXcpFileTest() : CcpXcpClassTest(CCPXCP_CLASS) {}

    // The sections of the root and their records.
    static std::string ccp(const std::string& records) { return "<CCPConfig>" + records + "</CCPConfig>"; }
    static std::string xcp(const std::string& records) { return "<XCPConfig>" + records + "</XCPConfig>"; }
    static std::string transport(const std::string& kind, unsigned id, const std::string& inner = "") {
        return element(kind, element("transportID", std::to_string(id)) + inner);
    }
    static std::string ethernet(unsigned id, const std::string& device) {
        return transport("EthernetTransport", id, element("device", device));
    }
};
