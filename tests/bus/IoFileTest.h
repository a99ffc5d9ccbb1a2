#pragma once
// Support for the tests of the analog, digital input, digital output and ECL files: a
// temporary configuration that registers one class with the schema shipped in etc/, instance
// files written from a body, and reading with the standard output captured.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

// One configuration class as the sample configuration registers it.
struct IoClass {
    const char* indexName;
    const char* schema;
    const char* instance;
    const char* root;
};

inline const IoClass ANALOG_CLASS{"ANALOG", "Analog.xsd", "Analog.xml", "AnalogConfiguration"};
inline const IoClass DIGITAL_IN_CLASS{"DIGITAL_IN", "DigitalIn.xsd", "DigitalIn.xml", "DigitalInConfiguration"};
inline const IoClass DIGITAL_OUT_CLASS{"DIGITAL_OUT", "DigitalOut.xsd", "DigitalOut.xml", "DigitalOutConfiguration"};
inline const IoClass ECL_CLASS{"ECL", "ECL.xsd", "ECL.xml", "EclConfiguration"};

// What the printer of value writes.
template <class T>
std::string printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

class IoFileTest : public ::testing::Test {
protected:
    // Registers the class with its shipped schema and builds the registry.
    void use(const IoClass& cls) {
        current = cls;
        config.copySample(cls.schema);
        config.addRecord(TempConfig::Device, {cls.indexName, cls.schema, cls.instance});
        buildRegistry();
    }
    // Builds a registry without any class record.
    void useNoRecord(const IoClass& cls) {
        current = cls;
        buildRegistry();
    }

    // Writes the class's instance file with the given root content.
    void write(const std::string& body, const std::string& attributes = "") const {
        config.writeFile(current.instance, TempConfig::instance(current.root, body, attributes));
    }

    // Builds F(args...) with the standard output captured into log.
    template <class F, class... Args>
    std::unique_ptr<F> read(Args&&... args) {
        CaptureStdout out;
        std::unique_ptr<F> file(new F(std::forward<Args>(args)...));
        log = out.lines();
        return file;
    }

    // The log lines that start with "[ERROR]".
    std::vector<std::string> errors() const { return linesStartingWith(log, "[ERROR]"); }

    static std::string dump(const ConfigFileBase& file) {
        std::ostringstream text;
        file.print(text);
        return text.str();
    }

    static std::string channel(const std::string& body) { return "<Channel>" + body + "</Channel>"; }

    // The error line of a read that ended invalid.
    std::string invalidLine() const {
        return std::string("[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"") +
               current.instance + "\", using defaults";
    }

    TempConfig config;
    IoClass current{};
    std::vector<std::string> log;

private:
    void buildRegistry() {
        config.writeIndexFiles();
        config.setOverrides();
        CaptureStdout out;
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
    }
};
