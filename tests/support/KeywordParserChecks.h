#pragma once
// Checks of keyword parsers (KeywordParser<T> instances): one parse with the standard output
// and error captured, and the whole table of a parser checked in every spelling and near miss
// at the debug levels around the parser's own.
//
//   LogForm form{true, "read unknown serial protocol: ", "", "serial protocol: ", "", 2, false};
//   checkParser<ConfigFileBase::SerialProtocolParser, serialproto_t>(form, {{"none", serialproto_t(0)}},
//                                                                    std::nullopt, {"", "x"});

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "framework/XmlText.h"
#include "support/DebugLevel.h"

namespace keywordcheck {

template <class T>
struct Outcome {
    bool accepted;
    T value;
    std::string out;
    std::string err;
};

// Value a target holds before the parse; no parser has it as a keyword value.
inline constexpr int SENTINEL = 90;

template <class P, class T>
Outcome<T> runParser(const std::string& text, uint32_t level) {
    DebugLevel debug(level);
    T target = static_cast<T>(SENTINEL);
    P parser(&target);
    std::basic_string<XMLCh> xml = utf8ToXml(text);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool accepted = parser.parse(xml.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {accepted, target, out, err};
}

// How a parser logs, with the texts as the parser table gives them.
struct LogForm {
    bool plain;               // errors unprefixed on stderr, debug unprefixed on stdout
    const char* error;        // error text before the read text
    const char* errorSuffix;  // after it
    const char* debug;        // debug text before the read text; null: no debug line
    const char* debugSuffix;
    uint32_t debugLevel;
    bool debugBeforeLookup;
    // The prefixed form's class and method part; null for "ConfigFileBase::parse() ".
    const char* prefix = nullptr;
};

// The read text as a log line shows it: line ends escaped.
inline std::string logged(const LogForm&, const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string prefixOf(const LogForm& form) {
    if (form.plain) return "";
    return form.prefix ? form.prefix : "ConfigFileBase::parse() ";
}

inline std::string errorLine(const LogForm& form, const std::string& text) {
    return "[ERROR] " + prefixOf(form) + form.error + logged(form, text) + form.errorSuffix + "\n";
}

inline std::string debugLine(const LogForm& form, const std::string& text) {
    return "[DEBUG] " + prefixOf(form) + form.debug + logged(form, text) + form.debugSuffix + "\n";
}

inline std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Every other letter flipped: "rS232", "NoNe".
inline std::string mixed(std::string s) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        s[i] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    }
    return s;
}

// One parse checked at debug level 0, just below the parser's debug level, and at it.
template <class P, class T>
void checkOne(const LogForm& form, const std::string& text, bool accepted, T expected) {
    SCOPED_TRACE("text \"" + text + "\"");
    const std::string error = accepted ? "" : errorLine(form, text);
    for (uint32_t level : {0u, form.debugLevel - 1, form.debugLevel, form.debugLevel + 1}) {
        SCOPED_TRACE("debug level " + std::to_string(level));
        Outcome<T> r = runParser<P, T>(text, level);
        EXPECT_EQ(r.accepted, accepted);
        EXPECT_EQ(static_cast<int64_t>(r.value), static_cast<int64_t>(expected));
        const bool debugOn = form.debug && level >= form.debugLevel;
        const std::string debug = debugOn ? debugLine(form, text) : "";
        if (form.plain) {
            EXPECT_EQ(r.err, error);
            EXPECT_EQ(r.out, debug);
        } else {
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out, form.debugBeforeLookup ? debug + error : error + debug);
        }
    }
}

// Every keyword in its own spelling, upper, lower and mixed case is accepted with its value;
// the keyword with a blank before or after it, with a letter added or its last character
// dropped, and every text of rejects, is rejected: the target then holds the fallback or
// keeps its value.
template <class P, class T>
void checkParser(const LogForm& form, const std::vector<std::pair<const char*, T>>& keywords, std::optional<T> fallback,
                 const std::vector<std::string>& rejects) {
    auto isKeyword = [&](const std::string& text) {
        for (const auto& k : keywords) {
            if (lower(text) == lower(k.first)) return true;
        }
        return false;
    };
    const T onMiss = fallback ? *fallback : static_cast<T>(SENTINEL);
    for (const auto& [keyword, value] : keywords) {
        const std::string k = keyword;
        for (const std::string& variant : {k, upper(k), lower(k), mixed(k)}) {
            checkOne<P, T>(form, variant, true, value);
        }
        std::vector<std::string> near = {" " + k, k + " ", k + "x", "\t" + k + "\n"};
        if (k.size() > 1 && !isKeyword(k.substr(0, k.size() - 1))) near.push_back(k.substr(0, k.size() - 1));
        for (const std::string& text : near) checkOne<P, T>(form, text, false, onMiss);
    }
    for (const std::string& text : rejects) {
        ASSERT_FALSE(isKeyword(text)) << text;
        checkOne<P, T>(form, text, false, onMiss);
    }
}
}  // namespace keywordcheck
