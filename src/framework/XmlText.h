#pragma once
// Conversions between the XML parser's 16-bit text and UTF-8 char strings. They never
// depend on the process locale.

#include <string>
#include <xercesc/util/XercesDefs.hpp>

// UTF-8 form of a zero-terminated text; empty for null.
std::string xmlToUtf8(const XMLCh* text);
// UTF-8 form of the first length characters of text.
std::string xmlToUtf8(const XMLCh* text, XMLSize_t length);
// Replaces out with the UTF-8 form of a zero-terminated text (empty for null), keeping its
// storage: a string reused for every element allocates only for a longer text.
void assignUtf8(std::string& out, const XMLCh* text);
// Parser text of a UTF-8 string.
std::basic_string<XMLCh> utf8ToXml(const std::string& text);

// Decimal number of a list token with the rules of the device's 32-bit parser: blanks
// around it are ignored, an optional sign, then digits only, within the range of a
// signed 32-bit number. Anything else throws xercesc::NumberFormatException.
int32_t parseInt32(const std::string& token);

// Splits a text at blanks, tabs, carriage returns and line feeds.
template <class F>
void forEachToken(const std::string& text, F&& f) {
    const char* ws = " \t\r\n";
    std::string::size_type pos = text.find_first_not_of(ws);
    while (pos != std::string::npos) {
        std::string::size_type end = text.find_first_of(ws, pos);
        f(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : text.find_first_not_of(ws, end);
    }
}
