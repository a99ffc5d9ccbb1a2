#pragma once
// Support for the tests of the CAN, LIN and serial files: a temporary configuration that
// registers the five classes with the schemas shipped in etc/, instance files written from a
// body, reading with the standard output captured, and the dump of a file.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bus/WakeUpConfig.h"
#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

// One configuration class as the sample configuration registers it.
struct BusClass {
    const char* indexName;
    const char* schema;
    const char* instance;
    const char* root;
};

inline const BusClass HS_CAN_CLASS{"HS_CAN", "HsCan.xsd", "HsCan.xml", "HsCanConfiguration"};
inline const BusClass LS_CAN_CLASS{"LS_CAN", "LsCan.xsd", "LsCan.xml", "LsCanConfiguration"};
inline const BusClass MT_CAN_CLASS{"MT_CAN", "MtCan.xsd", "MtCan.xml", "MtCanConfiguration"};
inline const BusClass LIN_CLASS{"LIN", "Lin.xsd", "Lin.xml", "LinConfiguration"};
inline const BusClass SERIAL_CLASS{"SERIAL", "Serial.xsd", "Serial.xml", "SerialConfiguration"};

class CanLinSerialTest : public ::testing::Test {
protected:
    // Registers the five classes with their shipped schemas and builds the registry.
    void SetUp() override {
        for (const BusClass& cls : {HS_CAN_CLASS, LS_CAN_CLASS, MT_CAN_CLASS, LIN_CLASS, SERIAL_CLASS}) {
            config.copySample(cls.schema);
            config.addRecord(TempConfig::Device, {cls.indexName, cls.schema, cls.instance});
        }
        config.writeIndexFiles();
        config.setOverrides();
        ConfigFileAdmin::getInstance();
    }

    // Writes the class's instance file with the given root content.
    void write(const BusClass& cls, const std::string& body, const std::string& attributes = "") const {
        config.writeFile(cls.instance, TempConfig::instance(cls.root, body, attributes));
    }
    // Copies the sample instance of the class.
    void writeSample(const BusClass& cls) const { config.copySample(cls.instance); }

    // Builds F(args...) with the standard output captured into log.
    template <class F, class... Args>
    std::unique_ptr<F> read(Args&&... args) {
        CaptureStdout out;
        std::unique_ptr<F> file(new F(std::forward<Args>(args)...));
        log = out.lines();
        return file;
    }

    static std::string dump(const ConfigFileBase& file) {
        std::ostringstream text;
        file.print(text);
        return text.str();
    }

    template <class T>
    static std::string text(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    static std::string channel(const std::string& body) { return "<Channel>" + body + "</Channel>"; }

    // The error line of a read of the class that ended invalid.
    static std::string invalidLine(const BusClass& cls) {
        return std::string("[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"") + cls.instance +
               "\", using defaults";
    }

    TempConfig config;
    std::vector<std::string> log;
};

// Module groups built from (active, first, last) ranges.
inline WakeUpConfig groupsOf(std::initializer_list<std::pair<unsigned, unsigned>> ranges) {
    WakeUpConfig config;
    for (const auto& range : ranges) config.addWakeUpGroup(false, range.first, range.second);
    return config;
}
