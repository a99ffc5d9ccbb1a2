#include "framework/XmlText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <xercesc/util/NumberFormatException.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

std::string xmlToUtf8(const XMLCh* text) {
    if (!text) return std::string();
    return xmlToUtf8(text, xercesc::XMLString::stringLen(text));
}

std::string xmlToUtf8(const XMLCh* text, XMLSize_t length) {
    if (!text || length == 0) return std::string();
    try {
        xercesc::TranscodeToStr out(text, length, "UTF-8");
        return std::string(reinterpret_cast<const char*>(out.str()), out.length());
    } catch (...) {
        // Text that cannot be encoded (a lone surrogate): keep its ASCII part.
        std::string ascii;
        for (XMLSize_t i = 0; i < length; ++i) ascii += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
        return ascii;
    }
}

std::basic_string<XMLCh> utf8ToXml(const std::string& text) {
    if (text.empty()) return std::basic_string<XMLCh>();
    try {
        xercesc::TranscodeFromStr in(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "UTF-8");
        return std::basic_string<XMLCh>(in.str(), in.length());
    } catch (...) {
        std::basic_string<XMLCh> ascii;
        for (unsigned char c : text) ascii += static_cast<XMLCh>(c < 0x80 ? c : '?');
        return ascii;
    }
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
