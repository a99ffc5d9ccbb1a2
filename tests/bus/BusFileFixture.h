#pragma once
// Support for the tests of the FlexRay, MOST, TTY and wake-up line files: a temporary
// configuration that registers one class with the schema shipped in etc/, instance files
// written from a body, and reading with the standard output captured.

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
struct BusFileClass {
    const char* indexName;
    const char* schema;
    const char* instance;
    const char* root;
};

inline const BusFileClass FLEXRAY_FILE{"FLEXRAY", "FlexRay.xsd", "FlexRay.xml", "FlexRayConfiguration"};
inline const BusFileClass MOST25_FILE{"MOST25", "MOST25.xsd", "MOST25.xml", "MOST25Configuration"};
inline const BusFileClass MOST150_FILE{"MOST150", "MOST150.xsd", "MOST150.xml", "MOST150Configuration"};
inline const BusFileClass TTY_FILE{"TTY", "TTY.xsd", "TTY.xml", "TTYConfiguration"};
// What operator<< writes for value.
template <class T>
std::string printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline const BusFileClass WAKEUPLINE_FILE{"WAKEUPLINE", "WakeUpLine.xsd", "WakeUpLine.xml", "WakeUpLineConfiguration"};

class BusFileFixture : public ::testing::Test {
protected:
    // Registers the classes with their shipped schemas and builds the registry; the first
    // is the one write() and invalidLine() refer to.
    void use(std::initializer_list<BusFileClass> classes) {
        current = *classes.begin();
        for (const BusFileClass& cls : classes) {
            config.copySample(cls.schema);
            config.addRecord(TempConfig::Device, {cls.indexName, cls.schema, cls.instance});
        }
        buildRegistry();
    }
    void use(const BusFileClass& cls) { use({cls}); }
    // Builds a registry without any class record.
    void useNoRecord(const BusFileClass& cls) {
        current = cls;
        buildRegistry();
    }
    // Makes cls the class that write() and invalidLine() refer to (registered by use()).
    void select(const BusFileClass& cls) { current = cls; }

    // Writes the class's instance file with the given root content.
    void write(const std::string& body, const std::string& attributes = "") const {
        config.writeFile(current.instance, TempConfig::instance(current.root, body, attributes));
    }
    // Copies the sample instance of the class into the instance directory.
    void writeSample() const { config.copySample(current.instance); }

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

    // The error line of a read that ended invalid.
    std::string invalidLine() const {
        return std::string("[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"") +
               current.instance + "\", using defaults";
    }

    static std::vector<std::string> invalidNotice() {
        return std::vector<std::string>{"Invalid configuration file, using defaults"};
    }

    TempConfig config;
    BusFileClass current{};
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
