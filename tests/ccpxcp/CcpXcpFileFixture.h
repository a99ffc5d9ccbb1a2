#pragma once
// The CCP/XCP device and transport file registered against the sample schema (etc/CCPXCP.xsd),
// with builders for the records of an instance body.

#include <memory>
#include <string>
#include <vector>

#include "ccpxcp/CCPXCPConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/PlatformOverride.h"
#include "support/SampleClasses.h"

class CcpXcpFileTest : public ClassFileTest {
protected:
    void SetUp() override { ASSERT_EQ(use(CCPXCP_CLASS), ""); }

    // Writes the instance with this body and reads it; log holds the standard output and then
    // the standard error.
    std::unique_ptr<CCPXCPConfigFile> read(const std::string& body, const std::string& attributes = "") {
        write(body, attributes);
        return readWritten();
    }
    std::unique_ptr<CCPXCPConfigFile> readWritten() {
        CaptureStderr err;
        CaptureStdout out;
        auto file = std::make_unique<CCPXCPConfigFile>(nullptr);
        log = out.lines();
        for (const std::string& line : err.lines()) log.push_back(line);
        return file;
    }

    // The sections of the root and their records.
    static std::string ccp(const std::string& records) { return "<CCPConfig>" + records + "</CCPConfig>"; }
    static std::string xcp(const std::string& records) { return "<XCPConfig>" + records + "</XCPConfig>"; }
    static std::string element(const std::string& name, const std::string& inner) {
        return "<" + name + ">" + inner + "</" + name + ">";
    }
    static std::string ccpDevice(unsigned id, const std::string& inner = "") {
        return element("CCPDevice", element("deviceID", std::to_string(id)) + inner);
    }
    static std::string xcpDevice(unsigned id, const std::string& inner = "") {
        return element("XCPDevice", element("deviceID", std::to_string(id)) + inner);
    }
    static std::string transport(const std::string& kind, unsigned id, const std::string& inner = "") {
        return element(kind, element("transportID", std::to_string(id)) + inner);
    }
    static std::string ethernet(unsigned id, const std::string& device) {
        return transport("EthernetTransport", id, element("device", device));
    }

    // The host's identification file plays no part (a test may set its own code).
    PlatformOverride platform{0};
};
