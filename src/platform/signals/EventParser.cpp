/*
 * Scans an event expression once, from left to right, and collects the input names it contains.
 * The constructor steps over quotations and numbers, counts parentheses and cuts out each name,
 * which classify() then sorts by prefix into one of the public containers. Malformed quoting or
 * nesting throws, so no partly filled parser reaches the caller.
 */
#include "platform/signals/EventParser.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <strings.h>

namespace {
bool startsWith(const std::string& name, const char* prefix, size_t length) {
    // The name must be longer than the prefix, so a bare "DI." is no input and channelOf gets at
    // least one character.
    return name.size() > length && strncasecmp(name.c_str(), prefix, length) == 0;
}

// Channel number of an input name after its prefix; false for anything but decimal digits
// within 32 bits.
bool channelOf(const std::string& name, size_t prefixLength, unsigned int& channel) {
    uint64_t value = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        value = value * 10 + static_cast<unsigned>(name[i] - '0');
        // Checking after every digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot wrap however long the digits run. The output is set only on
        // success.
        if (value > UINT32_MAX) return false;
    }
    channel = static_cast<unsigned int>(value);
    return true;
}

bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}
}  // namespace

EventParser::EventParser(const std::string& expression) {
    long depth = 0;
    size_t pos = 0;
    while (pos < expression.size()) {
        const char c = expression[pos];
        if (c == '"') {
            size_t close = expression.find('"', pos + 1);
            if (close == std::string::npos) throw std::invalid_argument("unterminated quotation in event expression");
            pos = close + 1;
        } else if (c == '(') {
            ++depth;
            ++pos;
        } else if (c == ')') {
            // Fails at the first surplus ")", so ")(" is rejected although its counts match.
            if (--depth < 0) throw std::invalid_argument("unbalanced parentheses in event expression");
            ++pos;
        } else if (isNameStart(c)) {
            size_t end = pos;
            while (end < expression.size() && isNameChar(expression[end])) ++end;
            classify(expression.substr(pos, end - pos));
            // Takes the whole run of name characters, so the letters in 0x1F or 2.DI.3 do not
            // start a name.
            pos = end;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (pos < expression.size() && isNameChar(expression[pos])) ++pos;
        } else {
            ++pos;
        }
    }
    if (depth != 0) throw std::invalid_argument("unbalanced parentheses in event expression");
}

void EventParser::classify(const std::string& name) {
    unsigned int channel = 0;
    if (startsWith(name, "RC.", 3)) {
        functionKeys.insert(name);
    } else if (startsWith(name, "DI.", 3)) {
        // Inputs are keyed by number and emplace keeps the first entry: after "DI.2", a later
        // "di.02" is also channel 2 and is dropped. The sets compare the spelling instead, so
        // RC.F3 and rc.f3 are two entries.
        if (channelOf(name, 3, channel)) digitalInputs.emplace(channel, name);
    } else if (startsWith(name, "AI.", 3)) {
        if (channelOf(name, 3, channel)) analogInputs.emplace(channel, name);
    } else if (startsWith(name, "Logger.", 7)) {
        loggerSignals.insert(name);
    } else if (startsWith(name, "GPS.", 4)) {
        gpsSignals.insert(name);
    }
}
