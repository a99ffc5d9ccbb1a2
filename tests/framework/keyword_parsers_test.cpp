// Keyword parsers of shared enumerations, the bus-kind parser and the printers of the
// enumerations of ConfigFileBase.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "framework/XmlText.h"
#include "support/DebugLevel.h"
#include "support/KeywordParserChecks.h"

namespace {

using namespace keywordcheck;

using CFB = ConfigFileBase;

// The first six parsers write plain lines from debug level 2, after the lookup.
TEST(KeywordParsers, SerialTRxParser) {
    // The parser stores through a pointer to this type, so its width decides how many bytes a
    // parse overwrites.
    static_assert(sizeof(serialtrx_t) == 4, "32-bit target");
    // The fields are, in order: plain style, the error text before and after the value read, the
    // debug text before and after it, the debug level from which that line appears, and whether it
    // is written before the lookup. The edge-case test below spells out the resulting lines.
    LogForm form{true, "read unknown serial transceiver type: ", "", "serial transceiver type: ", "", 2, false};
    // The arguments after the form are the keywords with their values, the value stored on a miss,
    // and texts that must miss. With std::nullopt a miss leaves the target as it was. No keyword
    // has the value 1, and the text "1" is refused like any other number. "RS232" followed by a
    // non-ASCII letter misses, because the whole text has to match.
    checkParser<CFB::SerialTRxParser, serialtrx_t>(form, {{"RS232", serialtrx_t(0)}, {"none", serialtrx_t(2)}},
                                                   std::nullopt,
                                                   {"RS-232", "TTL", "", "1", "RS 232", "RS232\xc3\xa9", "\xc3\xa9"});
}

TEST(KeywordParsers, SerialParityParser) {
    static_assert(sizeof(parity_t) == 4, "32-bit target");
    LogForm form{true, "read unknown serial parity type: ", "", "serial parity: ", "", 2, false};
    // Neither the number behind a keyword nor its first letter is accepted: "0" and "n" both miss
    // although "none" stores 0.
    checkParser<CFB::SerialParityParser, parity_t>(form,
                                                   {{"none", parity_t(0)},
                                                    {"odd", parity_t(1)},
                                                    {"even", parity_t(2)},
                                                    {"mark", parity_t(3)},
                                                    {"space", parity_t(4)}},
                                                   std::nullopt, {"0", "", "n"});
}

TEST(KeywordParsers, SerialProtocolParser) {
    static_assert(sizeof(serialproto_t) == 4, "32-bit target");
    LogForm form{true, "read unknown serial protocol: ", "", "serial protocol: ", "", 2, false};
    // Blanks count as characters: "DLT Vestra" matches with exactly one blank, and neither two
    // blanks nor none will do.
    checkParser<CFB::SerialProtocolParser, serialproto_t>(form,
                                                          {{"none", serialproto_t(0)},
                                                           {"TraceClient", serialproto_t(1)},
                                                           {"KDLogger", serialproto_t(2)},
                                                           {"DLT Vestra", serialproto_t(3)}},
                                                          std::nullopt, {"DLT  Vestra", "DLTVestra", "DLT", ""});
}

TEST(KeywordParsers, SerialStopBitParser) {
    static_assert(sizeof(serialstopbit_t) == 4, "32-bit target");
    LogForm form{true, "read unknown serial stop bit value: ", "", "serial stop bits: ", "", 2, false};
    // The stored value is not the number in the text: "1.5" stores 3, whereas the text "3" is a
    // miss. A miss overwrites the target with 0, which no keyword stores, so it can be told from
    // the target alone.
    checkParser<CFB::SerialStopBitParser, serialstopbit_t>(
        form, {{"1", serialstopbit_t(1)}, {"2", serialstopbit_t(2)}, {"1.5", serialstopbit_t(3)}}, serialstopbit_t(0),
        {"3", "0", "1,5", "", "one"});
}

TEST(KeywordParsers, LinVersionParser) {
    static_assert(sizeof(linVersion_t) == 4, "32-bit target");
    LogForm form{true, "read unknown LIN version: ", "", "LIN version: ", "", 2, false};
    // Versions are compared as text and not as numbers, so "2" is not "2.0" and "1.30" is not
    // "1.3".
    checkParser<CFB::LinVersionParser, linVersion_t>(
        form,
        {{"dontcare", linVersion_t(0)}, {"1.3", linVersion_t(1)}, {"2.0", linVersion_t(2)}, {"2.1", linVersion_t(3)}},
        std::nullopt, {"2", "1.30", "dont care", ""});
}

TEST(KeywordParsers, EthernetSpeedParser) {
    // This target is a single byte, so a parser that stored four bytes would overwrite its
    // neighbours.
    static_assert(sizeof(CFB::ethSpeed_t) == 1, "8-bit target");
    LogForm form{true, "read unknown ethernet speed: ", "", "ethernet speed: ", "", 2, false};
    // The unit belongs to the keyword and is not converted: "100" lacks it, and "1000M" does not
    // count as "1G".
    checkParser<CFB::EthernetSpeedParser, CFB::ethSpeed_t>(form,
                                                           {{"auto", CFB::ethSpeed_t(0)},
                                                            {"100M", CFB::ethSpeed_t(1)},
                                                            {"1G", CFB::ethSpeed_t(2)},
                                                            {"10G", CFB::ethSpeed_t(3)}},
                                                           std::nullopt, {"100", "1000M", "10 G", ""});
}

// The others write prefixed lines on the standard output under the log mutex.
TEST(KeywordParsers, CantypeParser) {
    static_assert(sizeof(cantype_t) == 4, "32-bit target");
    // The nullptr means that this parser has no debug line at any level. The second text follows
    // the value read in the error line.
    LogForm form{false, "Read unknown cantype_t: ", " -> set CT_STANDARD", nullptr, "", 2, false};
    // A miss stores 0, the same value as "standard", so only the return value of parse() tells the
    // two apart.
    checkParser<CFB::CantypeParser, cantype_t>(form, {{"standard", cantype_t(0)}, {"extended", cantype_t(1)}},
                                               cantype_t(0), {"std", "ext", "0", "1", ""});
}

TEST(KeywordParsers, BrrModeParser) {
    static_assert(sizeof(CFB::brrMode_t) == 1, "8-bit target");
    // Here the debug line appears from level 1 and comes before the lookup, so on a miss it
    // precedes the error line. With most of the other parsers the order is reversed.
    LogForm form{false, "read unknown BRR mode ", "", "Mode: ", "", 1, true};
    checkParser<CFB::BrrModeParser, CFB::brrMode_t>(form, {{"slave", CFB::brrMode_t(0)}, {"master", CFB::brrMode_t(1)}},
                                                    std::nullopt, {"0", "1", "auto", ""});
}

TEST(KeywordParsers, DhcpParser) {
    static_assert(sizeof(dhcpMode_t) == 4, "32-bit target");
    LogForm form{false, "read unknown DHCP type: ", "", nullptr, "", 2, false};
    // The fallback 3 is also the value of "autoconf", so an unknown text leaves the target as that
    // keyword would, and only the return value differs. The text "3" itself is a miss.
    checkParser<CFB::DhcpParser, dhcpMode_t>(
        form,
        {{"off", dhcpMode_t(0)}, {"client", dhcpMode_t(1)}, {"server", dhcpMode_t(2)}, {"autoconf", dhcpMode_t(3)}},
        dhcpMode_t(3), {"on", "dhcp", "3", ""});
}

TEST(KeywordParsers, SocketTypeParser) {
    static_assert(sizeof(CFB::socketType_t) == 1, "8-bit target");
    // The debug text is a literal method signature, and the value read is enclosed between its
    // opening parenthesis and the suffix ")".
    LogForm form{false, "read unknown socket type ",
                 "",    "virtual bool ConfigFileBase::SocketTypeParser::parse(const XMLCh*)(",
                 ")",   1,
                 true};
    // Two keywords share the value 2, so the value does not lead back to the text that was read.
    // "none" misses although the printer writes it for 0; a file cannot choose that value by name.
    checkParser<CFB::SocketTypeParser, CFB::socketType_t>(form,
                                                          {{"RJ45", CFB::socketType_t(1)},
                                                           {"100Base-T1", CFB::socketType_t(2)},
                                                           {"BroadR-Reach", CFB::socketType_t(2)},
                                                           {"1000Base-T1", CFB::socketType_t(3)},
                                                           {"Mini", CFB::socketType_t(4)}},
                                                          std::nullopt, {"none", "100BASE T1", "", "0"});
}

TEST(KeywordParsers, FlexRayTypeParser) {
    LogForm form{false, "read unknown FlexRay Type: ", "", "FlexRay type: ", "", 2, false};
    // The target is a plain uint8_t instead of an enumeration; the template works with either.
    checkParser<CFB::FlexRayTypeParser, uint8_t>(form, {{"dynamic", uint8_t(0)}, {"static", uint8_t(1)}}, std::nullopt,
                                                 {"0", "dyn", ""});
}

TEST(KeywordParsers, CANTypeParser) {
    LogForm form{false, "read unknown CAN type: ", "", "CAN type: ", "", 2, false};
    // The keywords and numbers are those of CantypeParser, but the behaviour on a miss is not:
    // this parser leaves the target alone and has a debug line, while the other stores 0 and has
    // none.
    checkParser<CFB::CANTypeParser, uint8_t>(form, {{"standard", uint8_t(0)}, {"extended", uint8_t(1)}}, std::nullopt,
                                             {"std", "1", ""});
}

TEST(KeywordParsers, SignalValueTypeParser) {
    static_assert(sizeof(signalValue_t) == 4, "32-bit target");
    LogForm form{false, "read unknown CAN value type: ", "", "CAN value type: ", "", 2, false};
    // "unsigned int" begins with a keyword and still misses, so a matching prefix is not enough.
    checkParser<CFB::SignalValueTypeParser, signalValue_t>(form,
                                                           {{"unsigned", signalValue_t(0)},
                                                            {"signed", signalValue_t(1)},
                                                            {"float", signalValue_t(2)},
                                                            {"double", signalValue_t(3)}},
                                                           std::nullopt, {"int", "unsigned int", ""});
}

TEST(KeywordParsers, SignalEndianParser) {
    LogForm form{false, "read unknown byte order: ", "", "byte order: ", "", 2, false};
    // Only the two spellings listed are known; the blank in "little endian" and other customary
    // names for a byte order make a miss.
    checkParser<CFB::SignalEndianParser, uint8_t>(form, {{"littleEndian", uint8_t(0)}, {"bigEndian", uint8_t(1)}},
                                                  std::nullopt, {"little endian", "Intel", "Motorola", ""});
}

TEST(KeywordParsers, FlexRayBaudRateParser) {
    LogForm form{false, "read unknown FlexRay baud rate: ", "", "FlexRay baud rate: ", "", 2, false};
    // The stored number is the keyword times 1000, so "2.5" gives 2500 and "10" gives 10000, which
    // needs the 16-bit target. The stored numbers are not accepted as text, and neither is "5.0"
    // for "5".
    checkParser<CFB::FlexRayBaudRateParser, uint16_t>(
        form, {{"2.5", uint16_t(2500)}, {"5", uint16_t(5000)}, {"10", uint16_t(10000)}}, std::nullopt,
        {"2,5", "2500", "10000", "5.0", ""});
}

TEST(KeywordParsers, DigitalInEdgeTypeParser) {
    static_assert(sizeof(digInEdgeType_t) == 1, "8-bit target");
    LogForm form{false, "read unknown digital in edge type: ", "", "digital in edge type: ", "", 2, false};
    // The misses include a shortened keyword, "rise", and a word of similar meaning, "any".
    checkParser<CFB::DigitalInEdgeTypeParser, digInEdgeType_t>(
        form, {{"rising", digInEdgeType_t(0)}, {"falling", digInEdgeType_t(1)}, {"both", digInEdgeType_t(2)}},
        std::nullopt, {"rise", "any", ""});
}

TEST(KeywordParsers, DigitalInSampleModeParser) {
    static_assert(sizeof(digInSampleMode_t) == 1, "8-bit target");
    LogForm form{false, "read unknown digital in sample mode: ", "", "digital in sample mode: ", "", 2, false};
    // The keywords contain a blank, and each word alone, a doubled blank or an underscore in its
    // place is refused.
    checkParser<CFB::DigitalInSampleModeParser, digInSampleMode_t>(
        form, {{"timing mode", digInSampleMode_t(0)}, {"edge detection", digInSampleMode_t(1)}}, std::nullopt,
        {"timing", "edge", "timing  mode", "timing_mode", ""});
}

TEST(KeywordParsers, AnalogDirectionParser) {
    static_assert(sizeof(MessageBase::portDirection_t) == 4, "32-bit target");
    LogForm form{false, "read unknown analog channel direction: ", "", "analog channel direction: ", "", 2, false};
    // The keywords start at 1 and a miss stores 0, so a rejected text leaves a value that no
    // direction has.
    checkParser<CFB::AnalogDirectionParser, MessageBase::portDirection_t>(
        form, {{"in", MessageBase::portDirection_t(1)}, {"out", MessageBase::portDirection_t(2)}},
        MessageBase::portDirection_t(0), {"inout", "input", "1", ""});
}

// The edge cases, with the whole lines as they must appear.
TEST(KeywordParsers, EdgeCaseLines) {
    {
        // The second argument is the debug level. At level 0 only error lines can appear, and the
        // outcome keeps the two output streams apart.
        auto r = runParser<CFB::SerialTRxParser, serialtrx_t>("rs232", 0);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 0u);
        r = runParser<CFB::SerialTRxParser, serialtrx_t>("NONE", 0);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 2u);
        r = runParser<CFB::SerialTRxParser, serialtrx_t>("RS-232", 0);
        EXPECT_FALSE(r.accepted);
        // The target still holds the value it had before the parse, which shows that a miss wrote
        // nothing to it.
        EXPECT_EQ(r.value, static_cast<serialtrx_t>(SENTINEL));
        EXPECT_EQ(r.err, "[ERROR] read unknown serial transceiver type: RS-232\n");
        EXPECT_EQ(r.out, "");
    }
    {
        // In the plain style the error line goes to stderr and the debug line to stdout, so one
        // miss at level 2 fills both.
        auto r = runParser<CFB::SerialStopBitParser, serialstopbit_t>("3", 2);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, 0u);
        EXPECT_EQ(r.err, "[ERROR] read unknown serial stop bit value: 3\n");
        EXPECT_EQ(r.out, "[DEBUG] serial stop bits: 3\n");
        r = runParser<CFB::SerialStopBitParser, serialstopbit_t>("1.5", 0);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 3u);
    }
    {
        // In the prefixed style the error line goes to stdout and stderr stays empty. Even at
        // level 2 no debug line follows, because this parser has none.
        auto r = runParser<CFB::DhcpParser, dhcpMode_t>("dhcp", 2);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, 3u);
        EXPECT_EQ(r.out, "[ERROR] ConfigFileBase::parse() read unknown DHCP type: dhcp\n");
        EXPECT_EQ(r.err, "");
        // Stores 3 just as the miss above did, but is accepted, and the case of the letters does
        // not matter.
        r = runParser<CFB::DhcpParser, dhcpMode_t>("AutoConf", 2);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 3u);
        EXPECT_EQ(r.out, "");
    }
    {
        // Level 3 is above the level at which the other parsers write their debug lines, and still
        // only the error line appears.
        auto r = runParser<CFB::CantypeParser, cantype_t>("long", 3);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, 0u);
        EXPECT_EQ(r.out, "[ERROR] ConfigFileBase::parse() Read unknown cantype_t: long -> set CT_STANDARD\n");
        EXPECT_EQ(r.err, "");
    }
    {
        auto r = runParser<CFB::AnalogDirectionParser, MessageBase::portDirection_t>("both", 0);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, 0u);
        EXPECT_EQ(r.out, "[ERROR] ConfigFileBase::parse() read unknown analog channel direction: both\n");
    }
    {
        // The debug line repeats the text as it was read, in lower case, and not the spelling of
        // the keyword.
        auto r = runParser<CFB::SocketTypeParser, CFB::socketType_t>("broadr-reach", 1);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 2);
        EXPECT_EQ(r.out,
                  "[DEBUG] ConfigFileBase::parse() virtual bool "
                  "ConfigFileBase::SocketTypeParser::parse(const XMLCh*)(broadr-reach)\n");
        // On a miss the debug line comes first and the error line second, the reverse of the
        // FlexRay baud rate at the end of this test.
        r = runParser<CFB::SocketTypeParser, CFB::socketType_t>("SFP", 1);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, SENTINEL);
        EXPECT_EQ(
            r.out,
            "[DEBUG] ConfigFileBase::parse() virtual bool ConfigFileBase::SocketTypeParser::parse(const XMLCh*)(SFP)\n"
            "[ERROR] ConfigFileBase::parse() read unknown socket type SFP\n");
    }
    {
        auto r = runParser<CFB::BrrModeParser, CFB::brrMode_t>("boss", 1);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.out,
                  "[DEBUG] ConfigFileBase::parse() Mode: boss\n"
                  "[ERROR] ConfigFileBase::parse() read unknown BRR mode boss\n");
    }
    {
        auto r = runParser<CFB::FlexRayBaudRateParser, uint16_t>("2.5", 0);
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.value, 2500);
        // A decimal comma is not taken for a point. The error line comes first, since this parser
        // writes its debug line after the lookup.
        r = runParser<CFB::FlexRayBaudRateParser, uint16_t>("2,5", 2);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.value, SENTINEL);
        EXPECT_EQ(r.out,
                  "[ERROR] ConfigFileBase::parse() read unknown FlexRay baud rate: 2,5\n"
                  "[DEBUG] ConfigFileBase::parse() FlexRay baud rate: 2,5\n");
    }
}

// A keyword followed by a NUL character is not the keyword.
TEST(KeywordParsers, TextWithNulIsNotAKeyword) {
    // The length 5 keeps the NUL and the "x" in the string. A comparison that stopped at the NUL
    // would see "odd" and accept it.
    EXPECT_FALSE(keywordMatches(std::string("odd\0x", 5), "odd"));
    EXPECT_TRUE(keywordMatches("ODD", "odd"));
    // A null second argument is simply no match.
    EXPECT_FALSE(keywordMatches("odd", nullptr));
}

// Later configuration files define their own parsers with the same template.
struct PolarityParser : KeywordParser<bool> {
    // Must stand before RULES, whose initializer uses the table.
    static constexpr KeywordEntry<bool> KEYWORDS[] = {{"active_high", true}, {"active_low", false}};
    // There is no fallback, so a miss leaves the target unchanged. logAs() supplies the class and
    // method written in front of each line, in place of the default ConfigFileBase::parse().
    static constexpr KeywordRules<bool> RULES =
        KeywordRules<bool>(KEYWORDS)
            .prefixed("read unknown digital input polarity: ", "digital input polarity: ")
            .logAs("DigInConfFile", "parse");
    // The parser writes through this pointer, so the variable has to live as long as parse() may
    // be called.
    explicit PolarityParser(bool* target) : KeywordParser(target, RULES) {}
};

// The counterpart in the plain style and with a fallback: a miss stores 2, a value that neither
// keyword has.
struct ModeParser : KeywordParser<uint32_t> {
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {{"highSpeed", 0}, {"lowSpeed", 1}};
    static constexpr KeywordRules<uint32_t> RULES = KeywordRules<uint32_t>(KEYWORDS).fallback(2).plain(
        "read unknown CAN transceiver mode: ", "CAN selector mode: ");
    explicit ModeParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

TEST(KeywordParsers, TemplateServesLaterFiles) {
    DebugLevel debug(2);
    // Starts as true so that "ACTIVE_LOW" has to change it.
    bool polarity = true;
    PolarityParser polarityParser(&polarity);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(polarityParser.parse(utf8ToXml("ACTIVE_LOW").c_str()));
    // The miss comes after the hit on purpose of the later check: polarity must still be the false
    // stored by the previous call.
    EXPECT_FALSE(polarityParser.parse(utf8ToXml("low").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[DEBUG] DigInConfFile::parse() digital input polarity: ACTIVE_LOW\n"
              "[ERROR] DigInConfFile::parse() read unknown digital input polarity: low\n"
              "[DEBUG] DigInConfFile::parse() digital input polarity: low\n");
    EXPECT_FALSE(polarity);

    uint32_t mode = 0;
    ModeParser modeParser(&mode);
    // Both streams are captured because the plain style splits its lines between them. The earlier
    // stdout capture has already ended with its GetCapturedStdout() call.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(modeParser.parse(utf8ToXml("both").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR] read unknown CAN transceiver mode: both\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[DEBUG] CAN selector mode: both\n");
    EXPECT_EQ(mode, 2u);
}

// A rule set without error line rejects a miss silently, in either style; its debug line stays.
template <KeywordLog::Style S>
struct SilentParser : KeywordParser<uint32_t> {
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {{"on", 1}};
    // Holds what both styles share. It is constant, so the calls in RULES yield changed rules and
    // leave this one as it is.
    static constexpr KeywordRules<uint32_t> BASE = KeywordRules<uint32_t>(KEYWORDS).fallback(7);
    // S is known at compile time, so the choice of style stays a constant expression. The text
    // "unused: " belongs to the error line, which withoutErrorLine() switches off; if it ever
    // showed up, the comparisons of the output would fail.
    static constexpr KeywordRules<uint32_t> RULES =
        (S == KeywordLog::Plain ? BASE.plain("unused: ", "silent: ") : BASE.prefixed("unused: ", "silent: "))
            .withoutErrorLine();
    explicit SilentParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

TEST(KeywordParsers, RulesWithoutErrorLineRejectSilently) {
    // Only the message is dropped: the miss is still reported by the return value and still stores
    // the fallback 7.
    Outcome<uint32_t> plain = runParser<SilentParser<KeywordLog::Plain>, uint32_t>("off", 0);
    EXPECT_FALSE(plain.accepted);
    EXPECT_EQ(plain.value, 7u);
    // The two streams are joined, so a line on either one fails the check.
    EXPECT_EQ(plain.out + plain.err, "");
    Outcome<uint32_t> prefixed = runParser<SilentParser<KeywordLog::Prefixed>, uint32_t>("off", 0);
    EXPECT_FALSE(prefixed.accepted);
    EXPECT_EQ(prefixed.value, 7u);
    EXPECT_EQ(prefixed.out + prefixed.err, "");
    // At level 2 the debug line returns, with the class and method that apply when logAs() is not
    // called.
    Outcome<uint32_t> debug = runParser<SilentParser<KeywordLog::Prefixed>, uint32_t>("off", 2);
    EXPECT_EQ(debug.out, "[DEBUG] ConfigFileBase::parse() silent: off\n");
    EXPECT_EQ(debug.err, "");
    // The inner parentheses keep the preprocessor from splitting the macro argument at the comma
    // of the template arguments.
    EXPECT_TRUE((runParser<SilentParser<KeywordLog::Plain>, uint32_t>("ON", 0).accepted));
}

// Rules of a class without a name write "::method()" after the level.
struct UnnamedClassParser : KeywordParser<uint32_t> {
    static constexpr KeywordEntry<uint32_t> KEYWORDS[] = {{"on", 1}};
    // The suffix names the fallback as fixed text, so a change of fallback(7) must be repeated in
    // errorSuffix().
    static constexpr KeywordRules<uint32_t> RULES = KeywordRules<uint32_t>(KEYWORDS)
                                                        .fallback(7)
                                                        .prefixed("Read unknown switch: ", "switch: ")
                                                        .errorSuffix(" -> set 7")
                                                        .logAsEmptyClass("parse");
    explicit UnnamedClassParser(uint32_t* target) : KeywordParser(target, RULES) {}
};

TEST(KeywordParsers, RulesOfAnEmptyClassNameWriteItsForm) {
    Outcome<uint32_t> miss = runParser<UnnamedClassParser, uint32_t>("off", 2);
    EXPECT_FALSE(miss.accepted);
    EXPECT_EQ(miss.value, 7u);
    // The suffix ends the error line only; the debug line after it closes with the text that was
    // read.
    EXPECT_EQ(miss.out, "[ERROR] ::parse() Read unknown switch: off -> set 7\n[DEBUG] ::parse() switch: off\n");
    EXPECT_EQ(miss.err, "");
    Outcome<uint32_t> hit = runParser<UnnamedClassParser, uint32_t>("ON", 0);
    EXPECT_TRUE(hit.accepted);
    EXPECT_EQ(hit.value, 1u);
    EXPECT_EQ(hit.out + hit.err, "");
}

// Every keyword parser keeps the default start-tag hook, which leaves the target alone.
TEST(KeywordParsers, ClearTargetLeavesTheTarget) {
    parity_t parity = PARITY_MARK;
    CFB::SerialParityParser parser(&parity);
    // The hook returns true although it changes nothing; the value set above must survive the
    // call.
    EXPECT_TRUE(parser.clearTarget());
    EXPECT_EQ(parity, PARITY_MARK);
    busid_t bus = BUSID_LIN;
    CFB::BusIdParser busParser(&bus);
    EXPECT_TRUE(busParser.clearTarget());
    EXPECT_EQ(bus, BUSID_LIN);
}

// ---------------------------------------------------------------------------------------
// BusIdParser

const std::vector<std::pair<std::string, uint32_t>> BUS_NAMES = {
    {"CAN", 1},      {"Serial", 2},        {"MOST25", 3},  {"FlexRay", 4},        {"LIN", 5},
    {"Ethernet", 6}, {"Camera", 7},        {"MOST150", 8}, {"Analog", 10},        {"CCP_XCP", 11},
    {"GPIO", 12},    {"GPS", 13},          {"ECL", 14},    {"ComplexFilter", 15}, {"TTY", 16},
    {"QMD", 17},     {"LoggerIntern", 18}, {"MII", 19},    {"WakeUpLine", 20}};

// The numbers have a gap: 9 belongs to no name. Position and value therefore part after the eighth
// entry, as "MOST150" at index 7 is 8 but "Analog" at index 8 is 10, and the value cannot be
// derived from the index.
TEST(BusIdParser, TableHoldsTheNineteenNamesInOrder) {
    const auto& table = CFB::BusIdParser::names();
    // A fatal check, because the loop uses one index for both tables and would read past the end
    // of the shorter one.
    ASSERT_EQ(table.size(), BUS_NAMES.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].first, BUS_NAMES[i].first);
        EXPECT_EQ(static_cast<uint32_t>(table[i].second), BUS_NAMES[i].second);
    }
}

TEST(BusIdParser, NamesInAnyCase) {
    for (const auto& [name, value] : BUS_NAMES) {
        // The list makes a string of each of the four spellings, so every name is parsed as
        // listed, in capitals, in small letters and in mixed case.
        for (const std::string& text : {name, upper(name), lower(name), mixed(name)}) {
            SCOPED_TRACE(text);
            auto r = runParser<CFB::BusIdParser, busid_t>(text, 0);
            EXPECT_TRUE(r.accepted);
            EXPECT_EQ(static_cast<uint32_t>(r.value), value);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(BusIdParser, OtherTextsStoreZeroSilently) {
    // "9" is the number missing from the table, "CANFD" is longer than a name and "MOST" shorter
    // than two of them. Blanks and line ends are not trimmed. In the last text the escape ends
    // before the "t", which is no hexadecimal digit.
    for (const char* text :
         {"", "9", "0", "CAN ", " CAN", "CANFD", "MOST", "Digital", "Ethernet\n", "Ethern\xc3\xa9t"}) {
        SCOPED_TRACE(text);
        // Level 1 is the highest at which the debug line is still absent. Unlike the keyword
        // parsers with an error line, this one tells of a miss only through its return value and
        // the stored 0.
        for (uint32_t level : {0u, 1u}) {
            auto r = runParser<CFB::BusIdParser, busid_t>(text, level);
            EXPECT_FALSE(r.accepted);
            EXPECT_EQ(static_cast<uint32_t>(r.value), 0u);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(BusIdParser, DebugLineFromLevelTwo) {
    // The line shows both sides of the lookup: the text as read, "ethernet", and the name from the
    // table for the value found, "Ethernet".
    auto r = runParser<CFB::BusIdParser, busid_t>("ethernet", 2);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(static_cast<uint32_t>(r.value), 6u);
    EXPECT_EQ(r.out, "[DEBUG] ConfigFileBase::parse() bus ID from XML: ethernet, parsed bus ID: Ethernet\n");
    EXPECT_EQ(r.err, "");
    // The stored 0 has no name and is written as "unknown value 0". The line is the only output,
    // since no error line accompanies it.
    r = runParser<CFB::BusIdParser, busid_t>("Bluetooth", 2);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.out, "[DEBUG] ConfigFileBase::parse() bus ID from XML: Bluetooth, parsed bus ID: unknown value 0\n");
    EXPECT_EQ(r.err, "");
}

// ---------------------------------------------------------------------------------------
// Printers

template <class E>
std::string print(int value) {
    // The parameter is an int so that numbers without an enumerator can be tried too; the cast
    // picks the operator<< of the enumeration.
    std::ostringstream s;
    s << static_cast<E>(value);
    return s.str();
}

TEST(SharedEnumPrinters, NamesAndNothingElse) {
    // Each instance of print() has the same signature, so one table of function pointers can cover
    // several enumerations.
    struct Case {
        std::string (*printer)(int);
        int value;
        const char* text;
    };
    // Each group ends with a number that has no name and prints nothing. dhcpMode_t has a text for
    // 4 although no keyword leads there, so its first empty value is 5. The printed names are not
    // the keywords: the parser reads "100M", the printer writes "100 MBit/s", so printed text
    // cannot be parsed back in general.
    const Case cases[] = {
        {print<CFB::brrMode_t>, 0, "slave"},
        {print<CFB::brrMode_t>, 1, "master"},
        {print<CFB::brrMode_t>, 2, ""},
        {print<CFB::brrMode_t>, 255, ""},
        {print<CFB::ethSpeed_t>, 0, "auto"},
        {print<CFB::ethSpeed_t>, 1, "100 MBit/s"},
        {print<CFB::ethSpeed_t>, 2, "1 GBit/s"},
        {print<CFB::ethSpeed_t>, 3, "10 GBit/s"},
        {print<CFB::ethSpeed_t>, 4, ""},
        {print<CFB::socketType_t>, 0, "none"},
        {print<CFB::socketType_t>, 1, "RJ45"},
        {print<CFB::socketType_t>, 2, "ST 100Base-T1"},
        {print<CFB::socketType_t>, 3, "ST 1000Base-T1"},
        {print<CFB::socketType_t>, 4, "Vanto Mini phy"},
        {print<CFB::socketType_t>, 5, ""},
        {print<dhcpMode_t>, 0, "DHCP off"},
        {print<dhcpMode_t>, 1, "DHCP client"},
        {print<dhcpMode_t>, 2, "DHCP server"},
        {print<dhcpMode_t>, 3, "QRN IP autoconf"},
        {print<dhcpMode_t>, 4, "DHCP configuration error"},
        {print<dhcpMode_t>, 5, ""},
    };
    for (const Case& c : cases) {
        // The number is added to the message because an empty text would not tell which value
        // failed.
        EXPECT_EQ(c.printer(c.value), c.text) << "value " << c.value;
    }
}

TEST(SharedEnumPrinters, ReturnTheStream) {
    std::ostringstream s;
    // The chain compiles and fills the string only if each printer hands its stream back. The 9
    // has no name, so nothing stands between the last two bars.
    s << CFB::BRR_MASTER << '|' << CFB::ETH_SPEED_1G << '|' << CFB::SOCKET_RJ45 << '|'
      << static_cast<CFB::socketType_t>(9) << '|';
    EXPECT_EQ(s.str(), "master|1 GBit/s|RJ45||");
    // A value without a name must not set an error state, which would silence all later output on
    // the stream.
    EXPECT_TRUE(s.good());
}

TEST(SharedEnumPrinters, PrintActive) {
    // The function returns C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(CFB::printActive(true), "active");
    EXPECT_STREQ(CFB::printActive(false), "not active");
}

TEST(SharedEnumPrinters, EnumerationValues) {
    // These checks run at compile time, so a changed number stops the build. They tie the
    // enumerator names to the numbers that the parser and printer tests use through casts;
    // renumbering an enumerator means adapting those tables as well.
    static_assert(CFB::BRR_SLAVE == 0 && CFB::BRR_MASTER == 1, "brrMode_t");
    static_assert(
        CFB::ETH_SPEED_AUTO == 0 && CFB::ETH_SPEED_100M == 1 && CFB::ETH_SPEED_1G == 2 && CFB::ETH_SPEED_10G == 3,
        "ethSpeed_t");
    static_assert(CFB::SOCKET_NONE == 0 && CFB::SOCKET_RJ45 == 1 && CFB::SOCKET_100BASE_T1 == 2 &&
                      CFB::SOCKET_1000BASE_T1 == 3 && CFB::SOCKET_MINI_PHY == 4,
                  "socketType_t");
    static_assert(DIGIN_EDGE_RISING == 0 && DIGIN_EDGE_FALLING == 1 && DIGIN_EDGE_BOTH == 2, "edge type");
    static_assert(DIGIN_SAMPLE_TIMING == 0 && DIGIN_SAMPLE_EDGE == 1, "sample mode");
    static_assert(DHCP_OFF == 0 && DHCP_CLIENT == 1 && DHCP_SERVER == 2 && DHCP_AUTOCONF == 3, "DHCP mode");
    static_assert(SV_UNSIGNED == 0 && SV_SIGNED == 1 && SV_FLOAT == 2 && SV_DOUBLE == 3, "signal value type");
    SUCCEED();
}

}  // namespace
