#include "settings/GeneralConfigFile.h"

#include <string>

#include "platform/util/FileUtil.h"
#include "platform/util/LogUtil.h"

namespace {
constexpr const char* ROOT = "GeneralConfiguration";
constexpr const char* TAG_CUSTOM_RESTART = "customRestartTimeout";
constexpr const char* TAG_PING_TO_CLIENT = "PingToClient";
constexpr const char* LOG_CLASS = "GCF";

constexpr uint16_t MIN_SLEEP_NETWORK_TIMEOUT = 180;
constexpr uint16_t SLEEP_MESSAGE_TIMEOUT = 60;
// Time-outs of an invalid file.
constexpr uint16_t DEFAULT_SLEEP_MESSAGE_TIMEOUT = 180;
constexpr uint16_t DEFAULT_SLEEP_NETWORK_TIMEOUT = 3600;
// Models whose sleep-message time-out is fixed at 60 seconds, and at least 60 seconds.
constexpr int MODEL_FIXED_SLEEP_MESSAGE = 21;
constexpr int MODEL_MIN_SLEEP_MESSAGE = 22;

// The network rewrite: the start and end tags of the lines it replaces, and the indentation
// of a replaced line.
constexpr const char* TAG_IP = "<ip>";
constexpr const char* TAG_IP_END = "</ip>";
constexpr const char* TAG_NETMASK = "<netmask>";
constexpr const char* TAG_NETMASK_END = "</netmask>";
constexpr const char* TAG_DHCP = "<dhcp>";
constexpr const char* TAG_DHCP_END = "</dhcp>";
constexpr const char* REPLACED_INDENT = "        ";

const char* flag(bool value) {
    return value ? "true" : "false";
}

// Error lines of the rewrite that go to the standard error.
void reportNotWritten(const std::string& reason) {
    LogLine::plain(LogLevel::Error) << "cannot write network configuration to XML file, " << reason;
}

// Appends text as XML element text: '&', '<' and '>' as entities, every other character
// outside printable ASCII as a character reference, so that it reads back as it is in a file
// of any encoding. False for a text that is not UTF-8 or holds a character XML cannot carry.
bool appendXmlText(std::string& out, const std::string& text) {
    for (std::string::size_type i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '&' || c == '<' || c == '>') {
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            ++i;
            continue;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::string::size_type length = c < 0x80             ? 1
                                        : (c & 0xE0) == 0xC0 ? 2
                                        : (c & 0xF0) == 0xE0 ? 3
                                        : (c & 0xF8) == 0xF0 ? 4
                                                             : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::string::size_type k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static const uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool xmlChar = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                             (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (code < shortest[length] || !xmlChar) return false;
        out += "&#" + std::to_string(code) + ";";
        i += length;
    }
    return true;
}

const char* dhcpKeyword(dhcpMode_t mode) {
    for (const auto& entry : ConfigFileBase::DhcpParser::KEYWORDS) {
        if (entry.value == mode) return entry.keyword;
    }
    return "";
}
}  // namespace

bool GeneralConfigFile::NetworkConfiguration::operator==(const NetworkConfiguration& other) const {
    return ip == other.ip && netmask == other.netmask && dhcp == other.dhcp && pingToClient == other.pingToClient &&
           clientNameOrIP == other.clientNameOrIP;
}

GeneralConfigFile::GeneralConfigFile() : ConfigFileBase(CC_GENERAL, ROOT, nullptr) {
    using UShortParser = IntParser<uint16_t>;
    using Int32Parser = IntParser<int32_t>;
    addParsers({
        {ROOT, nullptr},
        {"General", nullptr},
        {"active", new BoolParser(&activeScratch)},
        {"name", new StringParser(&generalConfig.name)},
        {"configName", new StringParser(&generalConfig.configName)},
        {"traceFileCompression", new BoolParser(&generalConfig.traceFileCompression)},
        {"timeZone", new StringParser(&generalConfig.timeZone)},
        {"country", new StringParser(&generalConfig.country)},
        {"countryCode", new StringParser(&generalConfig.countryCode)},
        {"Logger", nullptr},
        {"ringBufferActive", new BoolParser(&loggerConfig.ringBufferActive)},
        {"protectMarkerFiles", new BoolParser(&loggerConfig.protectMarkerFiles)},
        {"removeVideoFirst", new BoolParser(&loggerConfig.removeVideoFirst)},
        {"cpuLoadHysteresisHigh", new UShortParser(&loggerConfig.cpuLoadHysteresisHigh)},
        {"cpuLoadHysteresisLow", new UShortParser(&loggerConfig.cpuLoadHysteresisLow)},
        {"ProtectedTimeSpans", nullptr},
        {"ProtectedStartupData", nullptr},
        {"postStartupTime", new Int32Parser(&protectedStartupData.postStartupTime)},
        {"lastStartup", new BoolParser(&timeSpans.lastStartup)},
        {"nextShutdown", new BoolParser(&timeSpans.nextShutdown)},
        {"preMarkerTime", new Int32Parser(&timeSpans.preMarkerTime)},
        {"postMarkerTime", new Int32Parser(&timeSpans.postMarkerTime)},
        {"PowerManagement", nullptr},
        {"sleepMessageTimeout", new UShortParser(&powerManagement.sleepMessageTimeout)},
        {"sleepNetworkTimeout", new UShortParser(&powerManagement.sleepNetworkTimeout)},
        {"deactivateAutomaticShutdown", new BoolParser(&powerManagement.deactivateAutomaticShutdown)},
        {"clamp15keepAwake", new BoolParser(&powerManagement.clamp15keepAwake)},
        {"clamp15wakeUp", new BoolParser(&powerManagement.clamp15wakeUp)},
        {TAG_CUSTOM_RESTART, nullptr},
        {"waitingTime", new UShortParser(&powerManagement.waitingTime)},
        {"Network", nullptr},
        {"ip", new StringParser(&networkConfig.ip)},
        {"netmask", new StringParser(&networkConfig.netmask)},
        {"dhcp", new DhcpParser(&networkConfig.dhcp)},
        {TAG_PING_TO_CLIENT, nullptr},
        {"clientNameOrIP", new StringParser(&networkConfig.clientNameOrIP)},
    });
    readConfigFile();
    applyReadRules();
}

void GeneralConfigFile::applyReadRules() {
    if (generalConfig.name.empty()) generalConfig.name = "NoName";
    if (timeSpans.lastStartup) timeSpans.preMarkerTime = -1;
    if (timeSpans.nextShutdown) timeSpans.postMarkerTime = -1;
    if (powerManagement.sleepNetworkTimeout < MIN_SLEEP_NETWORK_TIMEOUT) {
        powerManagement.sleepNetworkTimeout = MIN_SLEEP_NETWORK_TIMEOUT;
    }
    const int model = platformProbe.getModelCode();
    if (model == MODEL_FIXED_SLEEP_MESSAGE ||
        (model == MODEL_MIN_SLEEP_MESSAGE && powerManagement.sleepMessageTimeout < SLEEP_MESSAGE_TIMEOUT)) {
        powerManagement.sleepMessageTimeout = SLEEP_MESSAGE_TIMEOUT;
    }
}

void GeneralConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                     const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_CUSTOM_RESTART) || nameIs(currentElement, TAG_PING_TO_CLIENT)) {
        activeScratch = false;
    }
}

void GeneralConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (nameIs(localName, TAG_CUSTOM_RESTART)) {
        powerManagement.customRestartActive = activeScratch;
    } else if (nameIs(localName, TAG_PING_TO_CLIENT)) {
        networkConfig.pingToClient = activeScratch;
    }
}

void GeneralConfigFile::setDefaults() {
    GeneralConfiguration general;
    general.country = generalConfig.country;
    general.countryCode = generalConfig.countryCode;
    generalConfig = general;
    loggerConfig = LoggerConfiguration();
    timeSpans = TimeSpansConfiguration();
    powerManagement = powerManagement_t();
    powerManagement.sleepMessageTimeout = platformProbe.getModelCode() == MODEL_FIXED_SLEEP_MESSAGE
                                              ? SLEEP_MESSAGE_TIMEOUT
                                              : DEFAULT_SLEEP_MESSAGE_TIMEOUT;
    powerManagement.sleepNetworkTimeout = DEFAULT_SLEEP_NETWORK_TIMEOUT;
    networkConfig = NetworkConfiguration();
}

void GeneralConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== General configuration ===================", DumpForm::Plain);
    out << generalConfig << std::endl;
    out << "TimeZoneEnv=TZ=" << generalConfig.timeZone << std::endl;
    out << "loggerConfig=" << loggerConfig << std::endl;
    out << "timeSpans=" << timeSpans << std::endl;
    out << "protectedStartupData=" << protectedStartupData << std::endl;
    out << "powerManagment=" << powerManagement << std::endl;
    out << "networkConfig=" << networkConfig << std::endl;
    printFooter(out, DumpForm::Plain);
}

void GeneralConfigFile::setNetworkConfig(const NetworkConfiguration& config) {
    if (static_cast<uint32_t>(config.dhcp) > DHCP_AUTOCONF) {
        LogLine::plain(LogLevel::Error) << "cannot write new network configuration, invalid DHCP configuration";
        return;
    }
    networkConfig = config;
    if (xmlFilePath.empty()) {
        reportNotWritten("the file path is not set");
        return;
    }
    // The whole file is read first: a read error never passes for its end, and nothing is
    // created for a file that cannot be read.
    std::string stored;
    FileRead read = readRegularFile(xmlFilePath, MAX_FILE_SIZE, stored);
    if (!read.ok()) {
        reportNotWritten((read.opened ? "failed to read " : "failed to open ") + xmlFilePath);
        return;
    }
    // The replacements, in the order a line is searched for their start tags.
    struct Replacement {
        const char* name;
        const char* tag;
        const char* endTag;
        std::string value;
        std::string line;
    } replacements[] = {
        {"ip", TAG_IP, TAG_IP_END, networkConfig.ip, ""},
        {"netmask", TAG_NETMASK, TAG_NETMASK_END, networkConfig.netmask, ""},
        {"dhcp", TAG_DHCP, TAG_DHCP_END, dhcpKeyword(networkConfig.dhcp), ""},
    };
    for (Replacement& replacement : replacements) {
        replacement.line = std::string(REPLACED_INDENT) + replacement.tag;
        if (!appendXmlText(replacement.line, replacement.value)) {
            reportNotWritten(std::string("the value of ") + replacement.name + " cannot be written as XML text");
            return;
        }
        replacement.line += replacement.endTag;
    }

    // Lines as a line-wise read finds them: up to each newline, and a last one without.
    std::string text;
    text.reserve(stored.size() + 256);
    for (std::string::size_type start = 0; start < stored.size();) {
        std::string::size_type end = stored.find('\n', start);
        if (end == std::string::npos) end = stored.size();
        const std::string line = stored.substr(start, end - start);
        const Replacement* match = nullptr;
        for (const Replacement& replacement : replacements) {
            if (line.find(replacement.tag) != std::string::npos) {
                match = &replacement;
                break;
            }
        }
        text += match ? match->line : line;
        text += '\n';
        start = end + 1;
    }

    ReplaceOptions options;
    options.syncToDisk = true;
    options.followLinks = true;
    options.keepModeAndOwner = true;
    ReplaceResult result =
        replaceFile(xmlFilePath, options, [&text](int fd) { return writeAll(fd, text.data(), text.size()); });
    switch (result.step) {
    case ReplaceResult::Replaced: break;
    case ReplaceResult::NotCreated:
        reportNotWritten("failed to create " + result.temporaryPath);
        // Nothing could be written: reported as for a failed write.
        LogLine(LogLevel::Error, LOG_CLASS, "setNetworkConfig")
            << "failed to write network configuration to " << result.temporaryPath;
        break;
    case ReplaceResult::NotWritten:
    case ReplaceResult::NotReplaceable:
        LogLine(LogLevel::Error, LOG_CLASS, "setNetworkConfig")
            << "failed to write network configuration to " << result.temporaryPath;
        break;
    case ReplaceResult::NotMoved:
        LogLine(LogLevel::Error, LOG_CLASS, "setNetworkConfig")
            << "failed to move " << result.temporaryPath << " to " << xmlFilePath;
        break;
    }
}

std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::GeneralConfiguration& config) {
    return out << "[name=" << config.name << ",traceFileCompression=" << flag(config.traceFileCompression)
               << ",timeZone=" << config.timeZone << "]";
}

std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::LoggerConfiguration& config) {
    return out << "[ringBufferActive=" << flag(config.ringBufferActive)
               << ",removeVideoFirst=" << flag(config.removeVideoFirst)
               << ",protectMarkerFiles=" << flag(config.protectMarkerFiles)
               << ",cpuLoadHysteresisHigh=" << std::to_string(config.cpuLoadHysteresisHigh)
               << ",cpuLoadHysteresisLow=" << std::to_string(config.cpuLoadHysteresisLow) << "]";
}

std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::TimeSpansConfiguration& config) {
    return out << "[preMarkerTime=" << std::to_string(config.preMarkerTime)
               << ",postMarkerTime=" << std::to_string(config.postMarkerTime)
               << ",lastStartup=" << flag(config.lastStartup) << ",nextShutdown=" << flag(config.nextShutdown) << "]";
}

std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::ProtectedStartupDataConfiguration& config) {
    return out << "[postStartupTime=" << std::to_string(config.postStartupTime) << "]";
}

std::ostream& operator<<(std::ostream& out, const GeneralConfigFile::NetworkConfiguration& config) {
    return out << "[ip=" << config.ip << "/" << config.netmask << ",dhcp=" << config.dhcp
               << "] [pingToClient=" << flag(config.pingToClient) << "/" << config.clientNameOrIP << "]";
}
