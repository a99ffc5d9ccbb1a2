#pragma once
// Support for the tests of the module model classes and the merged module view: a temporary
// configuration whose device index registers module classes (read against the shipped module
// schema) and, where a test needs them, bus classes with their shipped schemas.
//
//   ModuleIndex index;
//   index.module("FPGAK", "<LIN><channels>0 1</channels></LIN>");   // FPGAK.xml
//   index.build();                        // index files, overrides, the registry
//   FPGAKConfigFile k;
//
// Each index scenario is a test of its own: the registry is built once per process.

#include <gtest/gtest.h>

#include <string>

#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

class ModuleIndex {
public:
    ModuleIndex() { config.copySample("FPGA.xsd"); }

    // Registers the module class with the instance <indexName>.xml holding body.
    void module(const std::string& indexName, const std::string& body) {
        registerOnly(indexName);
        config.writeFile(indexName + ".xml", TempConfig::instance("FPGA", body));
    }
    // Registers the module class without writing its instance file.
    void registerOnly(const std::string& indexName) {
        config.addRecord(TempConfig::Device, {indexName, "FPGA.xsd", indexName + ".xml"});
    }
    // Registers a bus class with its shipped schema and the given instance text.
    void bus(const std::string& indexName, const std::string& schema, const std::string& instance,
             const std::string& text) {
        config.copySample(schema);
        config.addRecord(TempConfig::Device, {indexName, schema, instance});
        config.writeFile(instance, text);
    }
    // Writes the index files, points the overrides at them and builds the registry.
    void build() {
        config.writeIndexFiles();
        config.setOverrides();
        CaptureStdout out;
        ASSERT_TRUE(ConfigFileAdmin::getInstance().isValid()) << out.text();
    }

    TempConfig config;
};
