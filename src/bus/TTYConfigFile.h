#pragma once
// The TTY file: terminal-line interfaces whose traffic the logger records with a diagnostic
// protocol. Standalone only; no channel bookkeeping, no wake-up groups, no default records.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "platform/messages/TTYTraceMessage.h"

class TTYConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_TTY_ROOT = "TTYConfiguration";
    static constexpr const char* TAG_TTY_INTERFACE = "TTYInterface";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_CONFIGURATION_FILE = "configurationFile";
    static constexpr const char* TAG_PROTOCOL = "protocol";
    static constexpr const char* TAG_TTY_KEY = "ttyKey";

    // One TTY interface.
    struct ttyConfig_t {
        std::string name;
        // A configuration file of the interface.
        std::string configurationFile;
        uint8_t channelID = 0;
        bool active = false;
        TTYTraceMessage::ttyproto_t protocol = TTYTraceMessage::TTY_PROTO_NONE;
        // The decrypted key; a secret, never logged or printed.
        std::string ttyKey;
    };

    // "none", "QXDM", "AndroidGW" or "QXDM_BIN" in any case. Any other text leaves the target
    // alone, writes "[ERROR] read unknown tty protocol: " and the text on the standard
    // error and is rejected; from debug level 2 on "[DEBUG] tty protocol: " and the text
    // follow on the standard output.
    class TTYProtocolParser : public KeywordParser<TTYTraceMessage::ttyproto_t> {
    public:
        static constexpr KeywordEntry<TTYTraceMessage::ttyproto_t> KEYWORDS[] = {
            {"none", TTYTraceMessage::TTY_PROTO_NONE},
            {"QXDM", TTYTraceMessage::TTY_PROTO_QXDM},
            {"AndroidGW", TTYTraceMessage::TTY_PROTO_ANDROIDGW},
            {"QXDM_BIN", TTYTraceMessage::TTY_PROTO_QXDM_BIN}};
        static constexpr KeywordRules<TTYTraceMessage::ttyproto_t> RULES =
            KeywordRules<TTYTraceMessage::ttyproto_t>(KEYWORDS).plain("read unknown tty protocol: ", "tty protocol: ");
        explicit TTYProtocolParser(TTYTraceMessage::ttyproto_t* target) : KeywordParser(target, RULES) {}
    };

    TTYConfigFile();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // Per interface its name, configuration file, active flag, channel and protocol name;
    // never the key.
    void print(std::ostream& out) const override;
    // Resets the record being read and drops every interface read.
    void setDefaults() override;

    ttyConfig_t currentInterface;
    // In the order their elements end.
    std::vector<ttyConfig_t> ttyInterfaces;
};
