#pragma once
// External memory device file (class 18, root "ExtMemDevice"): how an external memory device
// plugged into the logger is used: for configuration updates, for firmware updates, and for
// logging beside or instead of the internal storage. The mode keywords compare without regard
// to case; a text that is no keyword makes the file invalid. On platform 112 the external
// device is never logged to in parallel: that mode reads as off there.

#include <cstdint>
#include <ostream>

#include "framework/ConfigFileBase.h"
#include "platform/util/ExtLogMode.h"

class ExtMemDevConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_EXT_MEM_DEV_ROOT = "ExtMemDevice";
    static constexpr const char* TAG_CONFIG_UPDATE_MODE = "configUpdateMode";
    static constexpr const char* TAG_FW_UPDATE_MODE = "fwUpdateMode";
    static constexpr const char* TAG_EXTERNAL_LOGGING_MODE = "externalLoggingMode";

    // Keywords of the update modes; the index is the mode's code.
    static constexpr const char* configUpdateNames[4] = {"off", "user", "auto", "temp"};
    static constexpr const char* fwUpdateNames[3] = {"off", "user", "auto"};

    static constexpr uint32_t DEF_CONFIG_UPDATE_MODE = 1;
    static constexpr uint32_t DEF_FW_UPDATE_MODE = 1;
    static constexpr extLogMode_t DEF_EXTERNAL_LOGGING_MODE = EXT_LOG_OFF;
    // The platform that has no parallel external logging.
    static constexpr int PLATFORM_WITHOUT_PARALLEL_LOGGING = 112;

    class ConfigUpdateModeParser;
    class FirmwareUpdateModeParser;
    class ExtLogModeParser;

    // Defaults, table, file; then the platform rule, also for defaults.
    ExtMemDevConfigFile();

    // User updates of configuration and firmware, no external logging.
    void setDefaults() override;
    void print(std::ostream& out) const override;

    // Code of configUpdateNames.
    uint32_t configUpdateMode;
    // Code of fwUpdateNames.
    uint32_t fwUpdateMode;
    extLogMode_t externalLoggingMode;
};

// The mode parsers: an error line on the standard error for a text that is no keyword, and a
// debug line "[DEBUG] protocol: " with the text from debug level 1, both without class prefix.
class ExtMemDevConfigFile::ConfigUpdateModeParser : public KeywordParser<uint32_t> {
public:
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {
        {configUpdateNames[0], 0}, {configUpdateNames[1], 1}, {configUpdateNames[2], 2}, {configUpdateNames[3], 3}};
    static constexpr KeywordRules<uint32_t> RULES =
        KeywordRules<uint32_t>(KEYWORDS).plain("read unknown config update mode: ", "protocol: ").debugFrom(1, false);
    explicit ConfigUpdateModeParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

class ExtMemDevConfigFile::FirmwareUpdateModeParser : public KeywordParser<uint32_t> {
public:
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {
        {fwUpdateNames[0], 0}, {fwUpdateNames[1], 1}, {fwUpdateNames[2], 2}};
    static constexpr KeywordRules<uint32_t> RULES =
        KeywordRules<uint32_t>(KEYWORDS).plain("read unknown firmware update mode: ", "protocol: ").debugFrom(1, false);
    explicit FirmwareUpdateModeParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

class ExtMemDevConfigFile::ExtLogModeParser : public KeywordParser<extLogMode_t> {
public:
    // Mode 1 has no keyword.
    static constexpr KeywordEntry<extLogMode_t> KEYWORDS[] = {
        {"off", EXT_LOG_OFF}, {"parallel", EXT_LOG_PARALLEL}, {"nas", EXT_LOG_NAS}};
    static constexpr KeywordRules<extLogMode_t> RULES = KeywordRules<extLogMode_t>(KEYWORDS)
                                                            .plain("read unknown external logging mode: ", "protocol: ")
                                                            .debugFrom(1, false);
    explicit ExtLogModeParser(extLogMode_t* target) : KeywordParser(target, RULES) {}
};
