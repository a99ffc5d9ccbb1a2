#pragma once
// Configurators under test, with their protected state in reach, and the attribute tree they
// work on: a temporary directory (never the host's /sys).

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "configurators/ConfiguratorBase.h"
#include "configurators/WakeUpConfigurator.h"
#include "framework/ConfigFileAdmin.h"
#include "support/DebugLevel.h"
#include "support/TempConfig.h"

// A configurator that configures nothing; it exposes its device directory.
class TestConfigurator : public ConfiguratorBase {
public:
    using ConfiguratorBase::basePath;
    using ConfiguratorBase::ConfiguratorBase;
    void configureDevice(std::shared_ptr<std::vector<std::string>>&,
                         std::vector<TesttoolsConfigMessage*>&) const override {}
};

class TestWakeUpConfigurator : public WakeUpConfigurator {
public:
    using WakeUpConfigurator::basePath;
    using WakeUpConfigurator::configureSBC;
    using WakeUpConfigurator::judgeRecord;
    using WakeUpConfigurator::RecordJudgement;
    using WakeUpConfigurator::sbcPath;
    using WakeUpConfigurator::supportsNML;
    using WakeUpConfigurator::WakeUpConfigurator;
};

// ConfiguratorBase::debug for the life of the object.
class ConfiguratorDebug : public ScopedValue<int> {
public:
    explicit ConfiguratorDebug(int level) : ScopedValue(ConfiguratorBase::debug, level) {}
};

// A device-index record of a class: its index name, made-up schema and instance names and
// the given device paths.
inline TempConfig::Record deviceRecord(configClass_t cls, std::vector<std::string> devicePaths = {}) {
    const std::string name = configClassIndexName(cls);
    TempConfig::Record record(name, name + ".xsd", name + ".xml");
    record.nameSpace = "urn:test:" + name;
    record.devicePaths = std::move(devicePaths);
    return record;
}

// Writes a device index of these records, points the registry at it and builds the registry
// (once per process: one scenario per test).
inline void registerDevices(TempConfig& config, std::initializer_list<TempConfig::Record> records) {
    for (const TempConfig::Record& record : records) config.addRecord(TempConfig::Device, record);
    config.writeIndexFiles();
    config.setOverrides();
    ConfigFileAdmin::getInstance();
}
