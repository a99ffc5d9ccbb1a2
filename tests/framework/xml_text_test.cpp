// Conversions between the parser's 16-bit text and UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "framework/XmlText.h"

TEST(XmlText, ConvertsEveryCharacterBothWays) {
    const struct {
        std::u16string xml;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"Logger front", "Logger front"},
        {u"caf\u00e9", "caf\xc3\xa9"},
        {u"\u20ac 5", "\xe2\x82\xac 5"},
        {u"\U0001F600!", "\xf0\x9f\x98\x80!"},
        {u"\uffff", "\xef\xbf\xbf"},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(xmlToUtf8(c.xml.data(), c.xml.size()), c.utf8);
        EXPECT_EQ(utf8ToXml(c.utf8), c.xml);
    }
    EXPECT_EQ(xmlToUtf8(u"zero-terminated"), "zero-terminated");
    EXPECT_EQ(xmlToUtf8(nullptr), "");
}

TEST(XmlText, TextThatIsNotWellFormedKeepsItsAsciiPart) {
    // A lone surrogate encodes nothing.
    const std::u16string lone[] = {{u'a', char16_t(0xD800), u'b'}, {u'a', char16_t(0xDC00)}, {char16_t(0xD83D)}};
    EXPECT_EQ(xmlToUtf8(lone[0].data(), lone[0].size()), "a?b");
    EXPECT_EQ(xmlToUtf8(lone[1].data(), lone[1].size()), "a?");
    EXPECT_EQ(xmlToUtf8(lone[2].data(), lone[2].size()), "?");
    // Not UTF-8 (a stray continuation byte, an overlong form, an encoded surrogate, beyond
    // U+10FFFF, a cut sequence): the ASCII part, '?' for every other byte.
    const std::string bad[] = {"a\x80z", "a\xc0\x80z", "a\xed\xa0\x80z", "a\xf4\x90\x80\x80z", "a\xe2\x82"};
    const std::u16string expected[] = {u"a?z", u"a??z", u"a???z", u"a????z", u"a??"};
    for (size_t i = 0; i < sizeof bad / sizeof bad[0]; ++i) EXPECT_EQ(utf8ToXml(bad[i]), expected[i]) << i;
}
