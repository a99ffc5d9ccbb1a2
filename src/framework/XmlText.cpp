#include "framework/XmlText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <xercesc/util/NumberFormatException.hpp>

// The conversions are written out here: a transcoder made for every text cost more than
// the parse of the text itself.

std::string xmlToUtf8(const XMLCh* text) {
    if (!text) return std::string();
    return xmlToUtf8(text, std::char_traits<XMLCh>::length(text));
}

std::string xmlToUtf8(const XMLCh* text, XMLSize_t length) {
    if (!text || length == 0) return std::string();
    // Names and values are short and ASCII: they are copied through a buffer on the stack,
    // and the string is made once, without filling it first.
    char buffer[128];
    XMLSize_t ascii = 0;
    while (ascii < length && ascii < sizeof buffer && text[ascii] < 0x80) {
        buffer[ascii] = static_cast<char>(text[ascii]);
        ++ascii;
    }
    if (ascii == length) return std::string(buffer, ascii);
    std::string out(buffer, ascii);
    out.reserve(length);
    while (ascii < length && text[ascii] < 0x80) out += static_cast<char>(text[ascii++]);
    if (ascii == length) return out;
    out.reserve(length + (length - ascii) * 2);
    for (XMLSize_t i = ascii; i < length; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate pair is one character; a lone surrogate encodes nothing.
            if (c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            } else {
                out += '?';
                continue;
            }
        }
        if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void assignUtf8(std::string& out, const XMLCh* text) {
    out.clear();
    if (!text) return;
    const XMLCh* c = text;
    for (; *c != 0 && *c < 0x80; ++c) out += static_cast<char>(*c);
    // The rest from its first other character on: ASCII characters convert on their own.
    if (*c != 0) out += xmlToUtf8(c);
}

namespace {
// Decodes the well-formed UTF-8 text (no overlong forms, no surrogates, nothing beyond
// U+10FFFF); false at the first sequence that is not.
bool decodeUtf8(const std::string& text, std::basic_string<XMLCh>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned char b = *p++;
        if (b < 0x80) {
            out += static_cast<XMLCh>(b);
            continue;
        }
        int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (more < 0 || b > 0xF4 || end - p < more) return false;
        char32_t c = b & (0x3F >> more);
        for (int k = 0; k < more; ++k, ++p) {
            if ((*p & 0xC0) != 0x80) return false;
            c = (c << 6) | (*p & 0x3F);
        }
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        if (c < 0x10000) {
            out += static_cast<XMLCh>(c);
        } else {
            out += static_cast<XMLCh>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<XMLCh>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return true;
}
}  // namespace

std::basic_string<XMLCh> utf8ToXml(const std::string& text) {
    // ASCII, the usual text, is copied as it is.
    std::basic_string<XMLCh> out(text.size(), XMLCh(0));
    size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
        out[ascii] = static_cast<XMLCh>(text[ascii]);
        ++ascii;
    }
    if (ascii == text.size()) return out;
    out.clear();
    if (decodeUtf8(text, out)) return out;
    // Not UTF-8: its ASCII part, '?' for every other byte.
    out.clear();
    for (unsigned char c : text) out += static_cast<XMLCh>(c < 0x80 ? c : '?');
    return out;
}

int32_t parseInt32(const std::string& token) {
    const char* ws = " \t\r\n";
    std::string::size_type first = token.find_first_not_of(ws);
    std::string::size_type last = token.find_last_not_of(ws);
    if (first == std::string::npos) {
        throw xercesc::NumberFormatException(__FILE__, __LINE__, xercesc::XMLExcepts::XMLNUM_null_ptr);
    }
    std::string digits = token.substr(first, last - first + 1);
    std::string::size_type start = (digits[0] == '+' || digits[0] == '-') ? 1 : 0;
    if (start == digits.size() || digits.find_first_not_of("0123456789", start) != std::string::npos) {
        throw xercesc::NumberFormatException(__FILE__, __LINE__, xercesc::XMLExcepts::XMLNUM_Inv_chars);
    }
    errno = 0;
    long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw xercesc::NumberFormatException(__FILE__, __LINE__, xercesc::XMLExcepts::Str_ConvertOverflow);
    }
    return static_cast<int32_t>(value);
}
