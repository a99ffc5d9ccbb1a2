#pragma once
// The general-purpose value parsers of ConfigFileBase. Included by ConfigFileBase.h.

#include <iostream>
#include <limits>
#include <sstream>
#include <type_traits>
#include <unordered_map>

#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

// Appends every text run; the start tag empties the target.
class ConfigFileBase::StringParser : public AbstractParser {
public:
    explicit StringParser(std::string* target) : target(target) {}
    bool clearTarget() override {
        target->clear();
        return true;
    }
    bool parse(const XMLCh* text) override {
        *target += xmlToUtf8(text);
        return true;
    }

protected:
    std::string* target;
};

// True for exactly "true" or "1"; anything else stores false. Always accepts.
class ConfigFileBase::BoolParser : public AbstractParser {
public:
    explicit BoolParser(bool* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    bool* target;
};

// strtod of the text: leading whitespace skipped, reading stops at the first character that
// cannot continue the number, 0 without one. Always accepts. Reads with the C locale
// whatever the process locale is.
class ConfigFileBase::DoubleParser : public AbstractParser {
public:
    explicit DoubleParser(double* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    double* target;
};

namespace qv_detail {
// The stream a number is extracted from: one per thread, made once (a stream made for every
// number cost more than the rest of the element), in the classic locale, holding text.
inline std::istringstream& numberStream(const std::string& text, std::ios_base& (*base)(std::ios_base&)) {
    static thread_local std::istringstream in = [] {
        std::istringstream stream;
        stream.imbue(std::locale::classic());
        return stream;
    }();
    in.clear();
    in.flags(std::ios_base::skipws | std::ios_base::dec);
    in.str(text);
    in >> base;
    return in;
}

// Formatted extraction of a number as the device reads it. One-byte targets go through a
// signed 16-bit intermediate whose low byte is stored, and always accept; `long` keeps the
// device's 32-bit range; every other type is extracted directly and rejects a failed read.
// The value of a text of decimal digits only, too short to leave the range that the
// extraction reads into (16 bits for one-byte targets, 32 bits for `long`); false for any
// other text, which the stream then reads.
template <class T>
bool plainDecimal(const std::string& text, T& target) {
    using Read = std::conditional_t<sizeof(T) == 1, int16_t, std::conditional_t<std::is_same_v<T, long>, int32_t, T>>;
    constexpr std::size_t maxDigits = static_cast<std::size_t>(std::numeric_limits<Read>::digits10);
    if (text.empty() || text.size() > maxDigits) return false;
    std::conditional_t<std::is_signed_v<Read>, long long, unsigned long long> value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if constexpr (sizeof(T) == 1) {
        target = static_cast<T>(static_cast<uint16_t>(value) & 0xFF);
    } else {
        target = static_cast<T>(value);
    }
    return true;
}

template <class T>
bool extractNumber(const std::string& text, T& target, std::ios_base& (*base)(std::ios_base&)) {
    std::istringstream& in = numberStream(text, base);
    if constexpr (sizeof(T) == 1) {
        int16_t value = 0;
        in >> value;
        target = static_cast<T>(static_cast<uint16_t>(value) & 0xFF);
        return true;
    } else if constexpr (std::is_same_v<T, long>) {
        long value = 0;
        in >> value;
        if (in.fail() || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        target = value;
        return true;
    } else {
        in >> target;
        return !in.fail();
    }
}
}  // namespace qv_detail

// Decimal integer (see qv_detail::extractNumber).
template <class T>
class ConfigFileBase::IntParser : public AbstractParser {
    static_assert(std::is_integral_v<T>, "IntParser reads integers");

public:
    explicit IntParser(T* target) : target(target) {}
    bool parse(const XMLCh* text) override {
        std::string value = xmlToUtf8(text);
        // Plain digits, the usual text, are read without the stream; it reads the same.
        if (qv_detail::plainDecimal(value, *target)) return true;
        return qv_detail::extractNumber(value, *target, std::dec);
    }

protected:
    T* target;
};

// Hexadecimal integer, with or without "0x"; enumerations are read as int.
template <class T>
class ConfigFileBase::HexParser : public AbstractParser {
public:
    explicit HexParser(T* target) : target(target) {}
    bool parse(const XMLCh* text) override {
        if constexpr (std::is_enum_v<T>) {
            int value = 0;
            HexParser<int> inner(&value);
            bool ok = inner.parse(text);
            *target = static_cast<T>(value);
            return ok;
        } else {
            return qv_detail::extractNumber(xmlToUtf8(text), *target, std::hex);
        }
    }

protected:
    T* target;
};

// Whitespace-separated hexadecimal bytes; a bad token is logged to the standard error and
// skipped. Always accepts.
template <class T>
class ConfigFileBase::IntVectorHexParser : public AbstractParser {
public:
    explicit IntVectorHexParser(std::vector<T>* target) : target(target) {}
    bool parse(const XMLCh* text) override {
        target->clear();
        forEachToken(xmlToUtf8(text), [this](const std::string& token) {
            std::istringstream in(token);
            uint16_t value = 0;
            in >> std::hex >> value;
            if (in.fail()) {
                LogLine::plain(LogLevel::Error) << "failed to parse hex value";
            } else {
                target->push_back(static_cast<T>(value & 0xFF));
            }
        });
        return true;
    }

protected:
    std::vector<T>* target;
};

// Whitespace-separated decimal numbers replacing the vector's contents; a token that is not
// a number ends the parse with the parser library's error.
template <class T>
class ConfigFileBase::IntArrayParser : public AbstractParser {
public:
    explicit IntArrayParser(std::vector<T>* target) : target(target) {}
    bool parse(const XMLCh* text) override {
        target->clear();
        forEachToken(xmlToUtf8(text),
                     [this](const std::string& token) { target->push_back(static_cast<T>(parseInt32(token))); });
        return true;
    }

protected:
    std::vector<T>* target;
};

// Whitespace-separated channel numbers added to the set (low byte of each number).
class ConfigFileBase::ChannelIDListParser : public AbstractParser {
public:
    explicit ChannelIDListParser(std::set<unsigned char>* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    std::set<unsigned char>* target;
};

// Keyword table with a fallback: exact comparison; a text that is not a keyword stores the
// fallback and is rejected.
template <class T>
class ConfigFileBase::StringMapParser : public AbstractParser {
public:
    StringMapParser(T* target, T fallback, const std::unordered_map<std::string, T>& map)
        : target(target), fallback(fallback), map(map) {}
    bool parse(const XMLCh* text) override {
        std::string value = xmlToUtf8(text);
        auto it = map.find(value);
        bool found = it != map.end();
        *target = found ? it->second : fallback;
        if (debug >= 2) {
            if constexpr (std::is_same_v<T, bool>) {
                LogLine(LogLevel::Debug, "", "")
                    << "StringMapParser: from XML: " << value << ", parsed: " << (*target ? 1 : 0);
            } else {
                LogLine(LogLevel::Debug, "", "")
                    << "StringMapParser::parse() from XML: " << value << ", parsed: " << *target;
            }
        }
        return found;
    }

protected:
    T* target;
    T fallback;
    std::unordered_map<std::string, T> map;
};

// A stored, encrypted password: the target receives the decrypted text. Neither the stored
// nor the decrypted text ever reaches the log.
class ConfigFileBase::PasswordParser : public AbstractParser {
public:
    static constexpr const char* PLACEHOLDER = "<hidden>";
    explicit PasswordParser(std::string* target) : target(target) {}
    bool parse(const XMLCh* text) override;
    bool isSecret() const override { return true; }

protected:
    std::string* target;
};

// UTF-8 to ISO-8859-1. Text that is not valid UTF-8, or holds a character ISO-8859-1 lacks,
// is stored unchanged and rejected, as is every text when the converter cannot be opened.
class ConfigFileBase::Utf8ToIsoConverter : public AbstractParser {
public:
    explicit Utf8ToIsoConverter(std::string* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    std::string* target;
};
