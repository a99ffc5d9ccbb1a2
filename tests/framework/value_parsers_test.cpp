// The parser table's handles and ordering, and every general-purpose value parser, through
// the edge cases of their rules. Results are the same on the 64-bit host and the 32-bit
// device ABI (this suite also runs built with -m32).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>
#include <xercesc/util/NumberFormatException.hpp>

#include "framework/TestConfigFile.h"
#include "platform/messages/CCP_CRO_Message.h"
#include "platform/messages/XCP_Message.h"
#include "platform/util/DES.h"
#include "support/DebugLevel.h"
#include "support/OutputCapture.h"

namespace {
using CFB = ConfigFileBase;

// The converted text is a temporary that lives until the end of this statement, so the pointer is
// good for the duration of parse() and no longer. The parser gets no length and has to stop at the
// terminating zero. An exception from parse() passes through to the caller, which the EXPECT_THROW
// checks of the list parsers need.
bool feed(AbstractParser& parser, const std::string& text) {
    return parser.parse(utf8ToXml(text).c_str());
}

// One row of a number table. In a row with accepted == false the value is only a filler, because
// checkNumbers() does not compare it.
template <class T>
struct NumberCase {
    const char* text;
    bool accepted;
    T value;  // the target after an accepted text
};

// Runs each row with its own zeroed target and its own parser, so no result carries over to the
// next row. Callers name both template arguments: Parser appears in no parameter, and T cannot be
// deduced from a braced list.
template <class Parser, class T>
void checkNumbers(const std::vector<NumberCase<T>>& cases) {
    for (const NumberCase<T>& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        T target{};
        Parser parser(&target);
        EXPECT_EQ(feed(parser, c.text), c.accepted);
        // The target is compared after an accepted text only; what a rejected one leaves behind is
        // not fixed by these tables.
        if (c.accepted) {
            EXPECT_EQ(target, c.value);
        }
    }
}

// Counts its living instances in an int owned by the test, which makes the moment of deletion
// visible. The int has to outlive every parser that points to it, and it is a plain int, so
// threads must take turns on it.
class CountingParser : public AbstractParser {
public:
    explicit CountingParser(int* alive) : alive(alive) { ++*alive; }
    ~CountingParser() override { --*alive; }
    bool parse(const XMLCh*) override { return true; }

private:
    int* alive;
};
}  // namespace

// ---------------------------------------------------------------------------------------
// Table

TEST(ParserHandle, SharesItsParserAndTheLastHandleDeletesIt) {
    // Declared outside the block, so that all handles are gone while the counter can still be read
    // for the final 0.
    int alive = 0;
    {
        CFB::parseptr_t empty;
        EXPECT_FALSE(empty);
        CFB::parseptr_t none(nullptr);
        EXPECT_FALSE(none);

        CFB::parseptr_t first(new CountingParser(&alive));
        EXPECT_TRUE(first);
        {
            // A second handle on the same parser. It ends with this inner block, and the count of
            // 1 after it shows that a handle which is not the last deletes nothing.
            CFB::parseptr_t copy = first;
            EXPECT_EQ(copy.get(), first.get());
        }
        EXPECT_EQ(alive, 1);
        // The new parser is built before the assignment runs, so the count goes from 1 to 2 and
        // back to 1 once the old one is released.
        first = new CountingParser(&alive);  // releases the previous parser
        EXPECT_EQ(alive, 1);
        CFB::parseptr_t shared = first;
        // Drops this handle's share only: first is empty afterwards, while the parser lives until
        // shared ends with the block.
        first.reset();
        EXPECT_FALSE(first);
        EXPECT_EQ(alive, 1);  // still held by shared
    }
    EXPECT_EQ(alive, 0);
}

TEST(ParserHandle, ParsersAndTableEntriesMayEndOnAnotherThreadThanTheirOwn) {
    // The counter comes before the table so that it is destroyed after it; the entry left in the
    // table at the end still decrements it.
    int alive = 0;
    CFB::ParserMap table;
    std::thread maker([&] {
        CFB::ParserMap own;
        // Three parsers here and one under "kept" make four. When own ends with the thread, two of
        // its three go and the one also held as "shared" stays, which leaves 2. The names are
        // string literals, so they remain valid after the thread has ended.
        for (const char* name : {"a", "b", "c"}) own.emplace(name, new CountingParser(&alive));
        table.emplace("kept", new CountingParser(&alive));
        table.emplace("shared", own.begin()->second);
    });
    // Neither the table nor the counter is locked. Joining before the next access is what puts the
    // threads' work in order, here and for the second thread.
    maker.join();
    // The maker's own table ended with it; what it handed over lives on here.
    EXPECT_EQ(alive, 2);
    // The entry holds the last handle on its parser, so the parser, built on the maker's thread,
    // is deleted on this one: 2 becomes 1.
    std::thread other([&] { table.erase("shared"); });
    other.join();
    EXPECT_EQ(alive, 1);
    table.clear();
    EXPECT_EQ(alive, 0);
    // The table can be filled again after clear(). This parser is deleted when the table goes out
    // of scope.
    table.emplace("again", new CountingParser(&alive));
    EXPECT_EQ(alive, 1);
}

TEST(ParserTable, OrderedDescendingWithoutRegardToCaseAndFirstRegistrationWins) {
    // The comparison is reversed: "b" comes before "a". Names that differ only in case compare
    // false both ways, which a map takes as the same key.
    CFB::TagCompare less;
    EXPECT_TRUE(less("b", "a"));
    EXPECT_FALSE(less("a", "b"));
    EXPECT_FALSE(less("Name", "nAME"));
    EXPECT_FALSE(less("nAME", "Name"));

    TestConfigFile file(/*registerRoot=*/true, /*read=*/false);
    std::vector<std::string> names;
    for (const auto& entry : file.table()) names.push_back(entry.first);
    // Descending order puts a longer name before its own beginning, so passwordHash precedes
    // password. A comparison by plain character codes would move TestConfiguration and Item, since
    // capitals have lower codes than small letters.
    std::vector<std::string> expected = {
        "value", "TestConfiguration", "passwordHash", "password", "name", "label", "Item",
        "count", "channels",          "canId",        "active",   "abort"};
    EXPECT_EQ(names, expected);

    // A name already in the table, in any case, keeps its first parser.
    std::string other;
    auto before = file.table().find("name")->second.get();
    // table() is read as const, but the test has to insert. The cast is well defined because file
    // itself is not a const object.
    ConfigFileBase::ParserMap& table = const_cast<ConfigFileBase::ParserMap&>(file.table());
    // insert() changes nothing when an equivalent key exists. The temporary handle is then the
    // sole owner of the new parser and deletes it, so the size stays at 12 and the name keeps its
    // first spelling.
    table.insert({"NAME", CFB::parseptr_t(new CFB::StringParser(&other))});
    EXPECT_EQ(table.size(), expected.size());
    EXPECT_EQ(table.find("nAmE")->second.get(), before);
    EXPECT_STREQ(table.find("NAME")->first, "name");
}

// ---------------------------------------------------------------------------------------
// Text and flags

TEST(StringParser, StartTagEmptiesAndEveryRunIsAppended) {
    std::string target = "old";
    CFB::StringParser parser(&target);
    // clearTarget() stands for the start tag. Since parse() appends, leaving this call out would
    // keep "old" in front of the new text.
    EXPECT_TRUE(parser.clearTarget());
    EXPECT_EQ(target, "");
    EXPECT_TRUE(feed(parser, "first "));
    EXPECT_TRUE(feed(parser, "second"));
    EXPECT_EQ(target, "first second");
    // The two bytes become one 16-bit character in feed() and have to come back as the same two
    // bytes.
    EXPECT_TRUE(feed(parser, "\xc3\xbc"));  // UTF-8 kept as UTF-8
    EXPECT_EQ(target, "first second\xc3\xbc");
}

TEST(BoolParser, OnlyTrueAndOneAreTrueAndNothingIsRejected) {
    // The comparison is exact: a capital letter, a blank at either end or a further digit makes
    // the value false. Since parse() returns true even for "yes", a caller cannot tell a misspelt
    // flag from a false one.
    const std::pair<const char*, bool> cases[] = {
        {"true", true},   {"1", true},    {"TRUE", false},  {"True", false}, {" 1", false}, {"1 ", false},
        {" true", false}, {"yes", false}, {"false", false}, {"0", false},    {"", false},   {"10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Starts as the opposite of the expected value, so a parser that wrote nothing would fail.
        bool target = !c.second;
        CFB::BoolParser parser(&target);
        EXPECT_TRUE(parser.clearTarget());
        EXPECT_EQ(target, !c.second);  // the start tag leaves the target alone
        EXPECT_TRUE(feed(parser, c.first));
        EXPECT_EQ(target, c.second);
    }
}

TEST(DoubleParser, ReadsTheLeadingNumberAndNeverRejects) {
    // Reading stops at the first character that cannot continue the number. In "1e" the exponent
    // has no digits, so only the 1 counts; in "1,5" the comma ends the number at 1; "0x10" is read
    // as hexadecimal. Text without a number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"87.5", 87.5}, {"  -0.25", -0.25}, {"2.5e3 volts", 2500.0}, {"1e", 1.0},  {"abc", 0.0},
        {"", 0.0},      {"+.5", 0.5},       {"0x10", 16.0},          {"1,5", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // -1 is none of the expected values, so the rows that expect 0 prove that the parser wrote
        // it.
        double target = -1;
        CFB::DoubleParser parser(&target);
        EXPECT_TRUE(feed(parser, c.first));
        EXPECT_DOUBLE_EQ(target, c.second);
    }
    double target = 0;
    CFB::DoubleParser parser(&target);
    // Beyond the range of a double: the result is infinity, and the text is still accepted.
    EXPECT_TRUE(feed(parser, "1e999"));
    EXPECT_TRUE(std::isinf(target));
}

// ---------------------------------------------------------------------------------------
// Decimal integers

TEST(IntParser, UnsignedShortSkipsBlanksIgnoresTrailingTextAndRejectsBadOrLargeValues) {
    // At least one digit is needed, so a lone "-" is refused like an empty text. The limit is
    // exact: 65535 is taken, and 65536 is rejected instead of wrapping to 0.
    checkNumbers<CFB::IntParser<unsigned short>, unsigned short>({
        {"42", true, 42},
        {"   42", true, 42},
        {"42abc", true, 42},
        {" \t\n42 volts", true, 42},
        {"+7", true, 7},
        {"65535", true, 65535},
        {"65536", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
    });
}

TEST(IntParser, OneByteTargetsTakeTheLowByteOfASixteenBitNumberAndAccept) {
    // A stream would read a one-byte target as a character, so that "7" gave its code 55; hence
    // the detour through a 16-bit number. 300 is 0x012C and leaves 0x2C = 44. 40000 is held at
    // 32767 = 0x7FFF and leaves 0xFF; -40000 is held at -32768 = 0x8000 and leaves 0x00.
    checkNumbers<CFB::IntParser<unsigned char>, unsigned char>({
        {"300", true, 44},
        {"-1", true, 255},
        {"255", true, 255},
        {"256", true, 0},
        {" 7x", true, 7},
        // Not a number, or beyond 16 bits: no digits store 0, an overflow stores the low
        // byte of the nearest 16-bit value.
        {"abc", true, 0},
        {"", true, 0},
        {"40000", true, 0xFF},
        {"-40000", true, 0x00},
    });
    // The same low byte read as signed: 200 is 0xC8, which is 200 - 256 = -56.
    checkNumbers<CFB::IntParser<signed char>, signed char>({
        {"300", true, 44},
        {"-1", true, -1},
        {"200", true, -56},
        {"-128", true, -128},
        {"abc", true, 0},
    });
}

TEST(IntParser, WiderTargetsRejectValuesOutsideTheirRange) {
    // Four- and eight-byte targets are not cut: the first value past either end is rejected.
    checkNumbers<CFB::IntParser<int>, int>({
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483647", true, std::numeric_limits<int>::max()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"x1", false, 0},
    });
    checkNumbers<CFB::IntParser<unsigned int>, unsigned int>({
        {"4294967295", true, 4294967295u},
        {"4294967296", false, 0},
        {"0", true, 0},
    });
    checkNumbers<CFB::IntParser<unsigned long long>, unsigned long long>({
        {"18446744073709551615", true, 18446744073709551615ull},
        {"18446744073709551616", false, 0},
    });
}

TEST(IntParser, LongHasTheDevicesThirtyTwoBitRangeOnEveryAbi) {
    SCOPED_TRACE("sizeof(long) = " + std::to_string(sizeof(long)));
    // long has 8 bytes on a 64-bit Linux host and 4 in the -m32 build, yet the accepted range is
    // the same. 4294967296 would fit the wide type, and its low 32 bits are 0, so rejecting it
    // rules out both a wide read and a silent cut. The minimum is written as a subtraction because
    // 2147483648 does not fit a 32-bit long.
    checkNumbers<CFB::IntParser<long>, long>({
        {"2147483647", true, 2147483647L},
        {"-2147483648", true, -2147483647L - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"4294967296", false, 0},
        {" 12 rest", true, 12},
        {"abc", false, 0},
    });
}

// Texts of digits only, around the lengths and ranges of every target: the parser reads them
// as the number stream does.
template <class T>
void checkDigitsAsStream() {
    SCOPED_TRACE(std::string("sizeof ") + std::to_string(sizeof(T)));
    // The values sit on both sides of the 8-, 16-, 32- and 64-bit limits and of changes in length,
    // such as 9999 and 10000. 9999999999 has as many digits as 4294967295 but exceeds 32 bits, so
    // the length alone cannot decide. "007" checks that leading zeros do not mean octal.
    for (const char* text : {"0",
                             "007",
                             "9",
                             "255",
                             "256",
                             "9999",
                             "10000",
                             "32767",
                             "32768",
                             "65535",
                             "65536",
                             "999999999",
                             "2147483647",
                             "2147483648",
                             "4294967295",
                             "4294967296",
                             "9999999999",
                             "999999999999999999",
                             "18446744073709551615",
                             "18446744073709551616"}) {
        SCOPED_TRACE(text);
        T parsed{};
        T streamed{};
        CFB::IntParser<T> parser(&parsed);
        bool accepted = feed(parser, text);
        // extractNumber() is the yardstick: the parser has to agree with it on acceptance first,
        // and on the value where the text is accepted.
        EXPECT_EQ(accepted, qv_detail::extractNumber(std::string(text), streamed, std::dec));
        if (accepted) {
            EXPECT_EQ(parsed, streamed);
        }
    }
}

TEST(IntParser, DigitTextsReadAsTheNumberStreamReadsThem) {
    checkDigitsAsStream<unsigned char>();
    checkDigitsAsStream<signed char>();
    checkDigitsAsStream<unsigned short>();
    checkDigitsAsStream<int>();
    checkDigitsAsStream<unsigned int>();
    checkDigitsAsStream<long>();
    checkDigitsAsStream<unsigned long long>();
}

// ---------------------------------------------------------------------------------------
// Hexadecimal integers

TEST(HexParser, ReadsDigitsWithOrWithoutPrefix) {
    // The prefix is optional in either case. Eight digits fill the 32-bit target; "100000000" is
    // 2^32 and is rejected.
    checkNumbers<CFB::HexParser<unsigned int>, unsigned int>({
        {"1F", true, 31},
        {"1f", true, 31},
        {"0x1F", true, 31},
        {"0X1f", true, 31},
        {"  ff", true, 255},
        {"FFFFFFFF", true, 0xFFFFFFFFu},
        {"100000000", false, 0},
        {"g1", false, 0},
        {"", false, 0},
    });
    // A signed target takes a minus sign, so "-10" is -16. "80000000" is one more than the largest
    // int and is refused, not wrapped to a negative number.
    checkNumbers<CFB::HexParser<int>, int>({
        {"7FFFFFFF", true, 0x7FFFFFFF},
        {"-10", true, -16},
        {"80000000", false, 0},
    });
    checkNumbers<CFB::HexParser<unsigned long long>, unsigned long long>({
        {"FFFFFFFFFFFFFFFF", true, 0xFFFFFFFFFFFFFFFFull},
        {"0x123456789", true, 0x123456789ull},
    });
    // One-byte targets follow the decimal rule: 0x1FF keeps its low byte 0xFF, and text without
    // digits stores 0 and is accepted.
    checkNumbers<CFB::HexParser<unsigned char>, unsigned char>({
        {"ff", true, 255},
        {"1FF", true, 255},
        {"0x10", true, 16},
        {"zz", true, 0},
    });
}

template <class Command>
void checkCommandCodes() {
    // The cast gives a defined start value without relying on an enumerator for 0.
    Command target = static_cast<Command>(0);
    CFB::HexParser<Command> parser(&target);
    EXPECT_TRUE(feed(parser, "0x12"));
    EXPECT_EQ(static_cast<uint32_t>(target), 0x12u);
    EXPECT_TRUE(feed(parser, "7fffffff"));
    EXPECT_EQ(static_cast<uint32_t>(target), 0x7FFFFFFFu);
    EXPECT_FALSE(feed(parser, "zz"));
    // The code would fit 32 unsigned bits, but it is read as int, so 7fffffff is the largest one
    // accepted.
    EXPECT_FALSE(feed(parser, "80000000"));  // beyond int
}

TEST(HexParser, CommandCodesAreReadAsInt) {
    checkCommandCodes<CCP_CRO_Message::cmdCode_t>();
    checkCommandCodes<XCP_Message::cmdCode_t>();
}

// ---------------------------------------------------------------------------------------
// Lists

TEST(IntVectorHexParser, SkipsBadTokensWithAnErrorLineAndReplacesTheVector) {
    // Starts filled, so that old elements left in place would show up in the comparison.
    std::vector<unsigned char> target = {9, 9};
    CFB::IntVectorHexParser<unsigned char> parser(&target);
    CaptureStderr err;
    CaptureStdout out;
    bool accepted = feed(parser, "01 ff\tzz\n1FF\r\n");
    // Both captures are read before the first check, so the text of a failed check cannot mix with
    // the compared output.
    std::vector<std::string> outLines = out.lines();
    std::vector<std::string> errLines = err.lines();
    EXPECT_TRUE(accepted);
    // Four tokens give three elements: zz is dropped with one error line, and 1FF is cut to 0xFF.
    // Blank, tab, line feed and carriage return all separate tokens.
    EXPECT_EQ(target, (std::vector<unsigned char>{1, 255, 255}));
    EXPECT_EQ(errLines, std::vector<std::string>{"[ERROR] failed to parse hex value"});
    EXPECT_TRUE(outLines.empty());

    // parse() empties the vector itself; no clearTarget() is needed between two texts.
    EXPECT_TRUE(feed(parser, ""));
    EXPECT_TRUE(target.empty());
}

TEST(IntArrayParser, ReplacesTheVectorWithTheNumbers) {
    std::vector<unsigned int> target = {7};
    CFB::IntArrayParser<unsigned int> parser(&target);
    EXPECT_TRUE(feed(parser, " 1\t2\n+3 -1 "));
    // The numbers are read as signed 32-bit values and then converted, so -1 becomes 4294967295,
    // while 2147483647 is the largest positive number that can be written.
    EXPECT_EQ(target, (std::vector<unsigned int>{1, 2, 3, 4294967295u}));
    EXPECT_TRUE(feed(parser, "2147483647"));
    EXPECT_EQ(target, (std::vector<unsigned int>{2147483647u}));
    EXPECT_TRUE(feed(parser, ""));
    EXPECT_TRUE(target.empty());
}

TEST(IntArrayParser, TokenThatIsNotAThirtyTwoBitNumberRaisesTheNumberFormatError) {
    // The device's parseInt works on 32-bit numbers; so does this one on every ABI.
    for (const char* text : {"x", "1 2x", "1.5", "+", "--1", "2147483648", "-2147483649", "99999999999"}) {
        SCOPED_TRACE(text);
        std::vector<unsigned int> target;
        CFB::IntArrayParser<unsigned int> parser(&target);
        // Here a bad token raises an exception, where the hexadecimal list skips it and goes on.
        // "1 2x" shows that a good first token does not prevent that, so whoever calls parse() has
        // to be ready for the exception.
        EXPECT_THROW(feed(parser, text), xercesc::NumberFormatException);
    }
}

TEST(ChannelIDListParser, AddsTheLowByteOfEveryNumberToTheSet) {
    std::set<unsigned char> target;
    CFB::ChannelIDListParser parser(&target);
    EXPECT_TRUE(parser.clearTarget());
    EXPECT_TRUE(feed(parser, "1 2"));
    EXPECT_TRUE(parser.clearTarget());  // the start tag does not empty the set
    EXPECT_TRUE(feed(parser, "2\t3"));
    EXPECT_EQ(target, (std::set<unsigned char>{1, 2, 3}));
    // 256 is 0x100 and adds 0. Both -1 and 2147483647 end in 0xFF, so together they add the single
    // element 255.
    EXPECT_TRUE(feed(parser, "256 -1 2147483647"));
    EXPECT_EQ(target, (std::set<unsigned char>{0, 1, 2, 3, 255}));
    // The test fixes only the exception; whether the 4 read before the bad token is in the set
    // stays open.
    EXPECT_THROW(feed(parser, "4 x"), xercesc::NumberFormatException);
    EXPECT_THROW(feed(parser, "2147483648"), xercesc::NumberFormatException);
}

// ---------------------------------------------------------------------------------------
// Keyword maps

enum TestMode : uint32_t { MODE_A = 0, MODE_B = 1, MODE_FALLBACK = 9 };
// Gives the modes a readable form in the debug lines; without it the unscoped enumeration would
// print as its number.
std::ostream& operator<<(std::ostream& out, TestMode mode) {
    return out << (mode == MODE_A ? "mode a" : mode == MODE_B ? "mode b" : "fallback");
}

TEST(StringMapParser, ExactKeywordsOnlyAndTheFallbackOtherwise) {
    bool target = true;
    CFB::StringMapParser<bool> parser(&target, false, {{"on", true}});
    EXPECT_TRUE(feed(parser, "on"));
    EXPECT_TRUE(target);
    // A rejected keyword still writes the fallback, so the target changes although parse() returns
    // false.
    EXPECT_FALSE(feed(parser, "ON"));
    EXPECT_FALSE(target);
    // Set back to true, because the target already holds the fallback and a missing write would go
    // unnoticed.
    target = true;
    EXPECT_FALSE(feed(parser, " on"));
    EXPECT_FALSE(target);
}

TEST(StringMapParser, DebugLinesFromLevelTwo) {
    bool flag = false;
    CFB::StringMapParser<bool> boolParser(&flag, false, {{"on", true}});
    TestMode mode = MODE_A;
    CFB::StringMapParser<TestMode> modeParser(&mode, MODE_FALLBACK, {{"a", MODE_A}, {"b", MODE_B}});

    std::vector<std::string> lines[3];
    for (uint32_t level = 0; level <= 2; ++level) {
        DebugLevel debug(level);
        CaptureStdout out;
        feed(boolParser, "on");
        feed(boolParser, "off");
        feed(modeParser, "b");
        feed(modeParser, "c");
        lines[level] = out.lines();
    }
    EXPECT_TRUE(lines[0].empty());
    EXPECT_TRUE(lines[1].empty());
    // Targets of type bool have a line format of their own and print 1 or 0. The rejected texts
    // "off" and "c" are logged as well, with the fallback as the parsed value.
    EXPECT_EQ(lines[2], (std::vector<std::string>{
                            "[DEBUG] StringMapParser: from XML: on, parsed: 1",
                            "[DEBUG] StringMapParser: from XML: off, parsed: 0",
                            "[DEBUG] StringMapParser::parse() from XML: b, parsed: mode b",
                            "[DEBUG] StringMapParser::parse() from XML: c, parsed: fallback",
                        }));
}

// ---------------------------------------------------------------------------------------
// Passwords and character sets

TEST(PasswordParser, DecryptsWithTheDeploymentsKeyAndLogsNoSecret) {
    // 48 hexadecimal digits are 24 bytes, three DES blocks of 8. The password has 18 characters,
    // so the rest of the last block is filling that must not reach the target.
    const std::string stored = "C3A0BE3977C11A52FADE60B07BB554112C8230A8292D06D0";  // "a longer password!"
    // The key is held by DES, not by the parser, and has to be set before the text is parsed.
    ASSERT_TRUE(DES::setKey("testkey1"));
    std::string target = "old";
    CFB::PasswordParser parser(&target);
    EXPECT_TRUE(parser.isSecret());

    std::vector<std::string> quiet;
    {
        // The capture ends with this block, so the checks that follow print normally.
        CaptureStdout out;
        EXPECT_TRUE(feed(parser, stored));
        quiet = out.lines();
    }
    EXPECT_EQ(target, "a longer password!");
    EXPECT_TRUE(quiet.empty());

    std::string log;
    {
        DebugLevel debug(1);
        CaptureStdout out;
        EXPECT_TRUE(feed(parser, stored));
        log = out.text();
    }
    EXPECT_EQ(splitLines(log), (std::vector<std::string>{"[DEBUG] password string encrypted: \"<hidden>\"",
                                                         "[DEBUG] password int    encrypted: \"<hidden>\""}));
    // Searches the raw output as well, for the beginning of the stored text and the end of the
    // password.
    EXPECT_EQ(log.find("C351A87C"), std::string::npos);
    EXPECT_EQ(log.find("password!"), std::string::npos);

    // An empty element empties the target and is accepted.
    EXPECT_TRUE(feed(parser, ""));
    EXPECT_EQ(target, "");
    // The key would otherwise stay set for the tests that run later in this process.
    DES::clearKey();
}

TEST(PasswordParser, WithoutAKeyTheTargetStaysEmptyAndTheTextIsAccepted) {
    // Clears a key that another test may have left, so the result does not depend on the order of
    // the tests.
    DES::clearKey();
    std::string target = "old";
    CFB::PasswordParser parser(&target);
    // The return value does not tell whether anything was decrypted: without a key, valid digits
    // and plain nonsense both give true and an empty target.
    EXPECT_TRUE(feed(parser, "C351A87C015E7EEF"));
    EXPECT_EQ(target, "");
    EXPECT_TRUE(feed(parser, "not hexadecimal"));
    EXPECT_EQ(target, "");
}

TEST(Utf8ToIsoConverter, ConvertsToLatin1) {
    std::string target;
    CFB::Utf8ToIsoConverter parser(&target);
    // The literal is split before the e because a hexadecimal escape takes in every hexadecimal
    // digit that follows. Each two-byte character becomes one byte: c3 bc gives fc, and c3 9f
    // gives df.
    EXPECT_TRUE(feed(parser,
                     "Gr\xc3\xbc\xc3\x9f"
                     "e"));
    EXPECT_EQ(target,
              "Gr\xfc\xdf"
              "e");
    // Each text replaces the one before, unlike StringParser, which appends.
    EXPECT_TRUE(feed(parser, "plain"));
    EXPECT_EQ(target, "plain");
    EXPECT_TRUE(feed(parser, ""));
    EXPECT_EQ(target, "");
}

TEST(Utf8ToIsoConverter, CharacterOutsideLatin1KeepsTheTextAndIsRejected) {
    std::string target;
    CFB::Utf8ToIsoConverter parser(&target);
    const std::string euro = "price 5 \xe2\x82\xac";
    // The euro sign is U+20AC, above the Latin-1 limit U+00FF. After the rejection the target
    // holds the whole text in UTF-8, so a caller that ignores the result gets a different
    // encoding.
    EXPECT_FALSE(feed(parser, euro));
    EXPECT_EQ(target, euro);
}

TEST(Utf8ToIsoConverter, DumpsBothFormsAtDebugLevelOne) {
    std::string target;
    CFB::Utf8ToIsoConverter parser(&target);
    std::vector<std::string> lines;
    {
        DebugLevel debug(1);
        CaptureStdout out;
        EXPECT_TRUE(feed(parser, "\xc3\xa4"));
        lines = out.lines();
    }
    // Stops the test here if a line is missing, since the checks below index both. Their rfind()
    // from position 0 tests for a beginning.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("[DEBUG] utf8", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("c3 a4"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("[DEBUG] iso", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("e4"), std::string::npos) << lines[1];
}
