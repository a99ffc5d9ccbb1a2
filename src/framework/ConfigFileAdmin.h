#pragma once
// The process-wide registry of configuration classes, read from the two index files.

#include <map>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"

class ConfigFileAdmin : public ConfigFileBase {
public:
    static constexpr const char* DEF_DEVICE_CONFIG_FILE = "DeviceConfiguration.xml";
    static constexpr const char* DEF_FIRMWARE_CONFIG_FILE = "FirmwareConfiguration.xml";

    // Index class name, upper-cased, to configClass_t; an unknown name is rejected.
    class ConfigClassParser : public AbstractParser {
    public:
        explicit ConfigClassParser(configClass_t* target) : target(target) {}
        bool parse(const XMLCh* text) override;

    protected:
        configClass_t* target;
    };

    // The one registry, built on the first call.
    static ConfigFileAdmin& getInstance();

    const ConfigFileInfo* getFileInfo(configClass_t cls) const;
    bool isAvailable(configClass_t cls) const;
    std::vector<ConfigFileInfo> getAllFileInfos(bool device, bool firmware);
    void getFWComponentNames(std::vector<std::string>& names) const;
    bool configFileExists(const char* path) const;

    void print(std::ostream& out) const override;
    void setDefaults() override {}
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // Reads one index file into its map; only classes not yet registered are added.
    virtual void readConfigFile(bool device);
    using ConfigFileBase::readConfigFile;

    std::string xsdVersion;
    std::map<configClass_t, ConfigFileInfo> deviceFileInfos;
    std::map<configClass_t, ConfigFileInfo> firmwareFileInfos;
    std::vector<std::string> fwComponentNames;

private:
    ConfigFileAdmin();
    ~ConfigFileAdmin() override = default;

    ConfigFileInfo currentFileInfo;
    std::string currentDevicePath;
    std::string currentComponent;
    bool readingDeviceFile = false;
};
