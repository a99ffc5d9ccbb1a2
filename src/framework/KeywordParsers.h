#pragma once
// Keyword parsers of shared enumerations and their printers. Included by ConfigFileBase.h.
//
// Every keyword parser is an instance of KeywordParser<T>: a table of keywords with their
// values, what a text that is no keyword does to the target, and the error and debug lines.
// A text matches a keyword when the two are equal as a whole without regard to ASCII case
// (no trimming, no prefix match). A match stores the keyword's value and accepts; any
// other text is rejected (the file becomes invalid), stores the fallback when the table
// has one and otherwise leaves the target alone.
//
// Log styles:
//   plain     error "[ERROR] " + error text + text + suffix on the standard error, debug
//             "[DEBUG] " + debug text + text + suffix on the standard output; no class
//             prefix and no log mutex;
//   prefixed  "[ERROR] Class::method() ..." and "[DEBUG] Class::method() ..." on the
//             standard output under LogUtil::logMutex (class "ConfigFileBase", method
//             "parse" unless logAs() names others);
//   empty class  "[ERROR] ::method() ..." and "[DEBUG] ::method() ...", otherwise as
//             prefixed.
// The debug line is written when ConfigFileBase::debug reaches its level (2 unless
// debugFrom() says otherwise), after the lookup (so after the error line) or, with
// debugFrom(level, true), before it.
//
// A parser of a later configuration file is written the same way:
//
//   class DigitalInConfigFile::DigInPolarityParser : public KeywordParser<bool> {
//   public:
//       static constexpr KeywordEntry<bool> KEYWORDS[] = {{"active_high", true}, {"active_low", false}};
//       static constexpr KeywordRules<bool> RULES = KeywordRules<bool>(KEYWORDS)
//           .prefixed("read unknown digital input polarity: ", "digital input polarity: ")
//           .logAs("DigInConfFile", "parse");
//       explicit DigInPolarityParser(bool* target) : KeywordParser(target, RULES) {}
//   };
//
// .fallback(v) makes a miss store v; .plain(error, debug) selects the plain style and
// .logAsEmptyClass(method), after .prefixed(), the empty class name; a null debug text
// writes no debug line; .withoutErrorLine() makes a miss reject silently;
// .errorSuffix(s) and .debugSuffix(s) end the lines with s.
// The rules must live as long as the parser (a static constexpr member does).

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "framework/ConfigFileBase.h"
#include "framework/SharedTypes.h"
#include "framework/XmlText.h"
#include "platform/bus/BusTypes.h"
#include "platform/messages/MessageBase.h"

// The log lines of one keyword parser.
struct KeywordLog {
    enum Style : uint8_t { Plain, Prefixed, EmptyClass };

    Style style = Prefixed;
    const char* logClass = "ConfigFileBase";
    const char* logMethod = "parse";
    const char* errorText = "";  // null: no error line
    const char* errorSuffix = "";
    const char* debugText = nullptr;  // null: no debug line
    const char* debugSuffix = "";
    uint32_t debugLevel = 2;
    bool debugBeforeLookup = false;

    void writeError(const std::string& text) const;
    void writeDebug(const std::string& text) const;
};

template <class T>
struct KeywordEntry {
    const char* keyword;
    T value;
};

// Whether text equals keyword as a whole, without regard to ASCII case.
bool keywordMatches(const std::string& text, const char* keyword);

template <class T>
class KeywordRules {
public:
    template <std::size_t N>
    constexpr explicit KeywordRules(const KeywordEntry<T> (&table)[N]) : entries(table), count(N) {}

    constexpr KeywordRules fallback(T value) const {
        KeywordRules s = *this;
        s.storeFallback = true;
        s.fallbackValue = value;
        return s;
    }
    constexpr KeywordRules plain(const char* error, const char* debug) const {
        KeywordRules s = *this;
        s.log.style = KeywordLog::Plain;
        s.log.errorText = error;
        s.log.debugText = debug;
        return s;
    }
    constexpr KeywordRules prefixed(const char* error, const char* debug) const {
        KeywordRules s = *this;
        s.log.style = KeywordLog::Prefixed;
        s.log.errorText = error;
        s.log.debugText = debug;
        return s;
    }
    constexpr KeywordRules logAs(const char* cls, const char* method) const {
        KeywordRules s = *this;
        s.log.logClass = cls;
        s.log.logMethod = method;
        return s;
    }
    // The prefixed lines with an empty class name: "[ERROR] ::method() ...".
    constexpr KeywordRules logAsEmptyClass(const char* method) const {
        KeywordRules s = *this;
        s.log.style = KeywordLog::EmptyClass;
        s.log.logClass = "";
        s.log.logMethod = method;
        return s;
    }
    // A text that is no keyword is rejected without an error line (the debug line stays).
    constexpr KeywordRules withoutErrorLine() const {
        KeywordRules s = *this;
        s.log.errorText = nullptr;
        return s;
    }
    constexpr KeywordRules errorSuffix(const char* suffix) const {
        KeywordRules s = *this;
        s.log.errorSuffix = suffix;
        return s;
    }
    constexpr KeywordRules debugSuffix(const char* suffix) const {
        KeywordRules s = *this;
        s.log.debugSuffix = suffix;
        return s;
    }
    constexpr KeywordRules debugFrom(uint32_t level, bool beforeLookup) const {
        KeywordRules s = *this;
        s.log.debugLevel = level;
        s.log.debugBeforeLookup = beforeLookup;
        return s;
    }

    const KeywordEntry<T>* entries;
    std::size_t count;
    bool storeFallback = false;
    T fallbackValue{};
    KeywordLog log{};
};

template <class T>
class KeywordParser : public AbstractParser {
public:
    KeywordParser(T* target, const KeywordRules<T>& rules) : target(target), rules(&rules) {}

    bool parse(const XMLCh* text) override {
        const std::string value = xmlToUtf8(text);
        const KeywordLog& log = rules->log;
        const bool debugLine = log.debugText && ConfigFileBase::debug >= log.debugLevel;
        if (debugLine && log.debugBeforeLookup) log.writeDebug(value);
        const KeywordEntry<T>* hit = nullptr;
        for (std::size_t i = 0; i < rules->count && !hit; ++i) {
            if (keywordMatches(value, rules->entries[i].keyword)) hit = &rules->entries[i];
        }
        if (hit) {
            *target = hit->value;
        } else {
            if (rules->storeFallback) *target = rules->fallbackValue;
            log.writeError(value);
        }
        if (debugLine && !log.debugBeforeLookup) log.writeDebug(value);
        return hit != nullptr;
    }

protected:
    T* target;
    const KeywordRules<T>* rules;
};

// ---------------------------------------------------------------------------------------
// The keyword parsers of ConfigFileBase.

class ConfigFileBase::SerialTRxParser : public KeywordParser<serialtrx_t> {
public:
    static constexpr KeywordEntry<serialtrx_t> KEYWORDS[] = {{"RS232", SERIAL_TRX_RS232}, {"none", SERIAL_TRX_NONE}};
    static constexpr KeywordRules<serialtrx_t> RULES = KeywordRules<serialtrx_t>(KEYWORDS).plain(
        "read unknown serial transceiver type: ", "serial transceiver type: ");
    explicit SerialTRxParser(serialtrx_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::SerialParityParser : public KeywordParser<parity_t> {
public:
    static constexpr KeywordEntry<parity_t> KEYWORDS[] = {{"none", PARITY_NONE},
                                                          {"odd", PARITY_ODD},
                                                          {"even", PARITY_EVEN},
                                                          {"mark", PARITY_MARK},
                                                          {"space", PARITY_SPACE}};
    static constexpr KeywordRules<parity_t> RULES =
        KeywordRules<parity_t>(KEYWORDS).plain("read unknown serial parity type: ", "serial parity: ");
    explicit SerialParityParser(parity_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::SerialProtocolParser : public KeywordParser<serialproto_t> {
public:
    static constexpr KeywordEntry<serialproto_t> KEYWORDS[] = {{"none", SERIAL_PROTO_NONE},
                                                               {"TraceClient", SERIAL_PROTO_TRACECLIENT},
                                                               {"KDLogger", SERIAL_PROTO_KDLOGGER},
                                                               {"DLT Vestra", SERIAL_PROTO_DLT_VESTRA}};
    static constexpr KeywordRules<serialproto_t> RULES =
        KeywordRules<serialproto_t>(KEYWORDS).plain("read unknown serial protocol: ", "serial protocol: ");
    explicit SerialProtocolParser(serialproto_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::SerialStopBitParser : public KeywordParser<serialstopbit_t> {
public:
    static constexpr KeywordEntry<serialstopbit_t> KEYWORDS[] = {
        {"1", STOPBIT_1}, {"2", STOPBIT_2}, {"1.5", STOPBIT_1_5}};
    static constexpr KeywordRules<serialstopbit_t> RULES =
        KeywordRules<serialstopbit_t>(KEYWORDS)
            .fallback(STOPBIT_UNKNOWN)
            .plain("read unknown serial stop bit value: ", "serial stop bits: ");
    explicit SerialStopBitParser(serialstopbit_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::LinVersionParser : public KeywordParser<linVersion_t> {
public:
    static constexpr KeywordEntry<linVersion_t> KEYWORDS[] = {{"dontcare", LIN_VERSION_DONTCARE},
                                                              {"1.3", LIN_VERSION_1_3},
                                                              {"2.0", LIN_VERSION_2_0},
                                                              {"2.1", LIN_VERSION_2_1}};
    static constexpr KeywordRules<linVersion_t> RULES =
        KeywordRules<linVersion_t>(KEYWORDS).plain("read unknown LIN version: ", "LIN version: ");
    explicit LinVersionParser(linVersion_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::EthernetSpeedParser : public KeywordParser<ConfigFileBase::ethSpeed_t> {
public:
    static constexpr KeywordEntry<ethSpeed_t> KEYWORDS[] = {
        {"auto", ETH_SPEED_AUTO}, {"100M", ETH_SPEED_100M}, {"1G", ETH_SPEED_1G}, {"10G", ETH_SPEED_10G}};
    static constexpr KeywordRules<ethSpeed_t> RULES =
        KeywordRules<ethSpeed_t>(KEYWORDS).plain("read unknown ethernet speed: ", "ethernet speed: ");
    explicit EthernetSpeedParser(ethSpeed_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::CantypeParser : public KeywordParser<cantype_t> {
public:
    static constexpr KeywordEntry<cantype_t> KEYWORDS[] = {{"standard", CT_STANDARD}, {"extended", CT_EXTENDED}};
    static constexpr KeywordRules<cantype_t> RULES = KeywordRules<cantype_t>(KEYWORDS)
                                                         .fallback(CT_STANDARD)
                                                         .prefixed("Read unknown cantype_t: ", nullptr)
                                                         .errorSuffix(" -> set CT_STANDARD");
    explicit CantypeParser(cantype_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::BrrModeParser : public KeywordParser<ConfigFileBase::brrMode_t> {
public:
    static constexpr KeywordEntry<brrMode_t> KEYWORDS[] = {{"slave", BRR_SLAVE}, {"master", BRR_MASTER}};
    static constexpr KeywordRules<brrMode_t> RULES =
        KeywordRules<brrMode_t>(KEYWORDS).prefixed("read unknown BRR mode ", "Mode: ").debugFrom(1, true);
    explicit BrrModeParser(brrMode_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::DhcpParser : public KeywordParser<dhcpMode_t> {
public:
    static constexpr KeywordEntry<dhcpMode_t> KEYWORDS[] = {
        {"off", DHCP_OFF}, {"client", DHCP_CLIENT}, {"server", DHCP_SERVER}, {"autoconf", DHCP_AUTOCONF}};
    static constexpr KeywordRules<dhcpMode_t> RULES =
        KeywordRules<dhcpMode_t>(KEYWORDS).fallback(DHCP_AUTOCONF).prefixed("read unknown DHCP type: ", nullptr);
    explicit DhcpParser(dhcpMode_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::SocketTypeParser : public KeywordParser<ConfigFileBase::socketType_t> {
public:
    static constexpr KeywordEntry<socketType_t> KEYWORDS[] = {{"RJ45", SOCKET_RJ45},
                                                              {"100Base-T1", SOCKET_100BASE_T1},
                                                              {"BroadR-Reach", SOCKET_100BASE_T1},
                                                              {"1000Base-T1", SOCKET_1000BASE_T1},
                                                              {"Mini", SOCKET_MINI_PHY}};
    // The debug line names the parser by its full signature, written out here so that it
    // does not depend on how a compiler spells the character type.
    static constexpr KeywordRules<socketType_t> RULES =
        KeywordRules<socketType_t>(KEYWORDS)
            .prefixed("read unknown socket type ",
                      "virtual bool ConfigFileBase::SocketTypeParser::parse(const XMLCh*)(")
            .debugSuffix(")")
            .debugFrom(1, true);
    explicit SocketTypeParser(socketType_t* target) : KeywordParser(target, RULES) {}
};

// Segment type of a FlexRay signal position: 0 dynamic, 1 static.
class ConfigFileBase::FlexRayTypeParser : public KeywordParser<uint8_t> {
public:
    static constexpr KeywordEntry<uint8_t> KEYWORDS[] = {{"dynamic", 0}, {"static", 1}};
    static constexpr KeywordRules<uint8_t> RULES =
        KeywordRules<uint8_t>(KEYWORDS).prefixed("read unknown FlexRay Type: ", "FlexRay type: ");
    explicit FlexRayTypeParser(uint8_t* target) : KeywordParser(target, RULES) {}
};

// CAN identifier type of a signal position: 0 standard, 1 extended.
class ConfigFileBase::CANTypeParser : public KeywordParser<uint8_t> {
public:
    static constexpr KeywordEntry<uint8_t> KEYWORDS[] = {{"standard", 0}, {"extended", 1}};
    static constexpr KeywordRules<uint8_t> RULES =
        KeywordRules<uint8_t>(KEYWORDS).prefixed("read unknown CAN type: ", "CAN type: ");
    explicit CANTypeParser(uint8_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::SignalValueTypeParser : public KeywordParser<signalValue_t> {
public:
    static constexpr KeywordEntry<signalValue_t> KEYWORDS[] = {
        {"unsigned", SV_UNSIGNED}, {"signed", SV_SIGNED}, {"float", SV_FLOAT}, {"double", SV_DOUBLE}};
    static constexpr KeywordRules<signalValue_t> RULES =
        KeywordRules<signalValue_t>(KEYWORDS).prefixed("read unknown CAN value type: ", "CAN value type: ");
    explicit SignalValueTypeParser(signalValue_t* target) : KeywordParser(target, RULES) {}
};

// Byte order of a signal: 0 little endian, 1 big endian.
class ConfigFileBase::SignalEndianParser : public KeywordParser<uint8_t> {
public:
    static constexpr KeywordEntry<uint8_t> KEYWORDS[] = {{"littleEndian", 0}, {"bigEndian", 1}};
    static constexpr KeywordRules<uint8_t> RULES =
        KeywordRules<uint8_t>(KEYWORDS).prefixed("read unknown byte order: ", "byte order: ");
    explicit SignalEndianParser(uint8_t* target) : KeywordParser(target, RULES) {}
};

// FlexRay bit rate in kbit/s.
class ConfigFileBase::FlexRayBaudRateParser : public KeywordParser<uint16_t> {
public:
    static constexpr KeywordEntry<uint16_t> KEYWORDS[] = {{"2.5", 2500}, {"5", 5000}, {"10", 10000}};
    static constexpr KeywordRules<uint16_t> RULES =
        KeywordRules<uint16_t>(KEYWORDS).prefixed("read unknown FlexRay baud rate: ", "FlexRay baud rate: ");
    explicit FlexRayBaudRateParser(uint16_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::DigitalInEdgeTypeParser : public KeywordParser<digInEdgeType_t> {
public:
    static constexpr KeywordEntry<digInEdgeType_t> KEYWORDS[] = {
        {"rising", DIGIN_EDGE_RISING}, {"falling", DIGIN_EDGE_FALLING}, {"both", DIGIN_EDGE_BOTH}};
    static constexpr KeywordRules<digInEdgeType_t> RULES = KeywordRules<digInEdgeType_t>(KEYWORDS).prefixed(
        "read unknown digital in edge type: ", "digital in edge type: ");
    explicit DigitalInEdgeTypeParser(digInEdgeType_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::DigitalInSampleModeParser : public KeywordParser<digInSampleMode_t> {
public:
    static constexpr KeywordEntry<digInSampleMode_t> KEYWORDS[] = {{"timing mode", DIGIN_SAMPLE_TIMING},
                                                                   {"edge detection", DIGIN_SAMPLE_EDGE}};
    static constexpr KeywordRules<digInSampleMode_t> RULES = KeywordRules<digInSampleMode_t>(KEYWORDS).prefixed(
        "read unknown digital in sample mode: ", "digital in sample mode: ");
    explicit DigitalInSampleModeParser(digInSampleMode_t* target) : KeywordParser(target, RULES) {}
};

class ConfigFileBase::AnalogDirectionParser : public KeywordParser<MessageBase::portDirection_t> {
public:
    static constexpr KeywordEntry<MessageBase::portDirection_t> KEYWORDS[] = {{"in", MessageBase::in},
                                                                              {"out", MessageBase::out}};
    static constexpr KeywordRules<MessageBase::portDirection_t> RULES =
        KeywordRules<MessageBase::portDirection_t>(KEYWORDS)
            .fallback(static_cast<MessageBase::portDirection_t>(0))
            .prefixed("read unknown analog channel direction: ", "analog channel direction: ");
    explicit AnalogDirectionParser(MessageBase::portDirection_t* target) : KeywordParser(target, RULES) {}
};

// Bus-kind names, compared without regard to case through a process-wide table built once
// on first use. A name that is not in the table stores 0 and is rejected without an error
// line; at debug level 2 or more every text is logged with the bus kind it gave.
class ConfigFileBase::BusIdParser : public AbstractParser {
public:
    using NameTable = std::array<std::pair<const char*, busid_t>, 19>;

    explicit BusIdParser(busid_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

    // The 19 names with their bus kinds, in table order.
    static const NameTable& names();

protected:
    busid_t* target;
};

// Names of the shared enumerations; any other value writes nothing. No line end.
std::ostream& operator<<(std::ostream& out, ConfigFileBase::brrMode_t mode);
std::ostream& operator<<(std::ostream& out, ConfigFileBase::ethSpeed_t speed);
std::ostream& operator<<(std::ostream& out, ConfigFileBase::socketType_t type);
// Address assignment as the settings dumps name it: "DHCP off", "DHCP client", "DHCP server",
// "QRN IP autoconf", and "DHCP configuration error" for 4.
std::ostream& operator<<(std::ostream& out, dhcpMode_t mode);
