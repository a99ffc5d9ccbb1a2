#pragma once
// Support for the tests of the FPGA module description: the shared class file fixture with
// the shipped module schema, the module class and the bus classes a test needs (shipped
// schemas, instances written by the test or copied from etc/), and reading a module with its
// output captured.
//
//   class MyTest : public ModuleFileTest {};
//   TEST_F(MyTest, ...) {
//       registerBus(HS_CAN_CLASS, channel(0));
//       writeModule("<HighSpeedCAN><channels>0 1</channels></HighSpeedCAN>");
//       auto module = read();                       // an FPGAConfigFile of class 24
//   }
//
// The registry is built on the first read(), once per process: register every class before
// it. Files may be rewritten between two reads.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fpga/FPGAConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

// The printed form of every announcement of a module, in order.
inline std::vector<std::string> announcements(const FPGAConfigFile& module) {
    std::vector<std::string> lines;
    for (const TesttoolsConfigMessage* message : module.getTesttoolsConfig()) {
        std::ostringstream text;
        message->print(text);
        lines.push_back(text.str());
    }
    return lines;
}

class ModuleFileTest : public ClassFileTest {
protected:
    static constexpr const char* MODULE_INSTANCE = "TestModule.xml";

    // Registers a module class with the shipped module schema.
    void registerModule(const char* indexName, const char* instance = MODULE_INSTANCE) {
        if (!schemaCopied) config.copySample("FPGA.xsd");
        schemaCopied = true;
        config.addRecord(TempConfig::Device, {indexName, "FPGA.xsd", instance});
    }
    // Registers a bus class with its shipped schema and writes its instance from body.
    void registerBus(const ClassFiles& bus, const std::string& body) {
        registerBusOnly(bus);
        write(bus, body);
    }
    // Registers a bus class with its shipped schema and the shipped instance.
    void registerBusSample(const ClassFiles& bus) {
        registerBusOnly(bus);
        writeSample(bus);
    }
    // Registers a bus class with its shipped schema; the instance is left to the test.
    void registerBusOnly(const ClassFiles& bus) {
        config.copySample(bus.schema);
        config.addRecord(bus.index, {bus.indexName, bus.schema, bus.instance});
    }
    void writeBus(const ClassFiles& bus, const std::string& body) const { write(bus, body); }
    void writeModule(const std::string& body, const std::string& attributes = "",
                     const char* instance = MODULE_INSTANCE) const {
        write(ClassFiles{"", "FPGA.xsd", instance, "FPGA"}, body, attributes);
    }

    // Builds a plain module object of class cls (registering class 24 when no module class
    // was registered) with the standard output and error captured into out and err.
    std::unique_ptr<FPGAConfigFile> read(configClass_t cls = CC_FPGAX1) {
        if (!schemaCopied) registerModule("FPGAX1");
        if (!overridesSet) config.setOverrides();
        overridesSet = true;
        CaptureStderr errCapture;
        CaptureStdout outCapture;
        auto module = std::make_unique<FPGAConfigFile>(cls);
        out = outCapture.lines();
        err = errCapture.lines();
        return module;
    }

    // Error lines the module itself wrote during the last read.
    std::vector<std::string> moduleErrors() const { return linesStartingWith(out, "[ERROR] FPGAConfigFile::"); }

    std::vector<std::string> out;
    std::vector<std::string> err;

private:
    bool schemaCopied = false;
    bool overridesSet = false;
};
