#pragma once
// The process-wide registry of configuration classes, read from the two index files.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "framework/ITraceStreamConfigFile.h"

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

    // Factory (implemented beside the configuration classes, in factory/): a new object of
    // the class's configuration-file class, which has read its file; the caller is its sole
    // owner. Empty for a class without one.
    std::unique_ptr<ConfigFileBase> getConfigFile(configClass_t cls) const;
    // One new object per registered trace-stream class: the device index's module classes
    // in class order, then the firmware index's CCP/XCP and Ethernet files. When a build
    // throws, what was built is destroyed and the exception passes on.
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> getTraceStreamConfigFiles();
    // Whether the file info names is valid: exactly the file at info's instance directory
    // (else the default one), read through info's record; a missing file is valid.
    bool isValidConfigFile(const ConfigFileInfo& info) const;
    // Whether every registered record passes isValidConfigFile with dir as its instance
    // directory; the files outside dir are not touched. A null dir is refused (false).
    bool validateConfiguration(const char* dir) const;
    // Appends the instance name of every registered record that fails isValidConfigFile.
    void getInvalidConfigFiles(std::vector<std::string>& names) const;

    void print(std::ostream& out) const override;
    void setDefaults() override {}
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // Reads one index file into its map; only classes not yet registered are added. Nothing
    // is thrown: a read that runs out of memory leaves that map empty.
    virtual void readConfigFile(bool device);
    using ConfigFileBase::readConfigFile;

    std::string xsdVersion;
    std::map<configClass_t, ConfigFileInfo> deviceFileInfos;
    std::map<configClass_t, ConfigFileInfo> firmwareFileInfos;
    std::vector<std::string> fwComponentNames;

private:
    ConfigFileAdmin();
    ~ConfigFileAdmin() override = default;
    void readIndexFile(bool device);

    ConfigFileInfo currentFileInfo;
    std::string currentDevicePath;
    std::string currentComponent;
    bool readingDeviceFile = false;
};
