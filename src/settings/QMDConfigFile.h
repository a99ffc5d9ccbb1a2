#pragma once
// The add-on module file (class 69, root "QMDConfiguration"): the switch of the add-on
// module feature and the modules installed on the logger.

#include <ostream>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"

class QMDConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_QMD_ROOT = "QMDConfiguration";
    static constexpr const char* TAG_QMD_ACTIVE = "active";
    static constexpr const char* TAG_QMD_MODULE = "QMDModule";
    static constexpr const char* TAG_QMD_NAME = "name";
    static constexpr const char* TAG_QMD_VERSION = "version";
    static constexpr const char* TAG_QMD_MIN_FW_VERSION = "minFWVersion";
    static constexpr const char* TAG_QMD_ARCHITECTURE = "architecture";

    // One installed module ("QMDModule").
    struct qmdConfig_t {
        std::string name;
        std::string version;
        // The oldest firmware the module runs on.
        std::string minFWVersion;
        std::string architecture;
    };

    QMDConfigFile();

    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void print(std::ostream& out) const override;
    // The switch off, no module.
    void setDefaults() override;

    bool active = false;
    // In file order.
    std::vector<qmdConfig_t> modules;

private:
    // The "QMDModule" element being read.
    qmdConfig_t currentModule;
};

// The object's print().
std::ostream& operator<<(std::ostream& out, const QMDConfigFile& file);
// "[", the module's name, "]".
std::ostream& operator<<(std::ostream& out, const QMDConfigFile::qmdConfig_t& module);
