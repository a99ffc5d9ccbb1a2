#include "platform/util/HwProbe.h"

#include <climits>
#include <fstream>

#include "platform/util/LogUtil.h"

#ifndef QVCONFIG_PLATFORM_FILE
#define QVCONFIG_PLATFORM_FILE "/etc/quorvel/platform"
#endif

namespace {
struct Override {
    bool set = false;
    int platformCode = 0;
    int modelCode = 0;
};

Override& testOverride() {
    static Override codes;
    return codes;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A decimal number from 0 to INT_MAX, digits only.
bool parseCode(const std::string& text, int& code) {
    if (text.empty() || text.size() > 10) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) return false;
    code = static_cast<int>(value);
    return true;
}
}  // namespace

HwProbe::HwProbe() {
    const Override& codes = testOverride();
    if (codes.set) {
        platformCode = codes.platformCode;
        modelCode = codes.modelCode;
        return;
    }
    read(identFilePath());
}

HwProbe::HwProbe(const std::string& path) {
    read(path);
}

const char* HwProbe::identFilePath() {
    return QVCONFIG_PLATFORM_FILE;
}

void HwProbe::setTestOverride(int platform, int model) {
    testOverride() = Override{true, platform, model};
}

void HwProbe::clearTestOverride() {
    testOverride() = Override{};
}

void HwProbe::read(const std::string& path) {
    std::string problem;
    int codes[2] = {0, 0};
    bool seen[2] = {false, false};
    std::ifstream in(path);
    if (!in) {
        problem = "cannot be opened";
    }
    std::string line;
    for (unsigned number = 1; problem.empty() && std::getline(in, line); ++number) {
        std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        std::string::size_type equals = text.find('=');
        if (equals == std::string::npos) {
            problem = "has an invalid line " + std::to_string(number);
            break;
        }
        std::string key = trimmed(text.substr(0, equals));
        int slot = key == "platform" ? 0 : key == "model" ? 1 : -1;
        if (slot < 0) continue;
        if (seen[slot]) {
            problem = "names the " + key + " code twice";
        } else if (!parseCode(trimmed(text.substr(equals + 1)), codes[slot])) {
            problem = "has an invalid " + key + " code in line " + std::to_string(number);
        }
        seen[slot] = true;
    }
    if (problem.empty() && in.bad()) problem = "cannot be read";
    if (problem.empty() && !seen[0]) problem = "names no platform code";
    if (problem.empty() && !seen[1]) problem = "names no model code";
    if (!problem.empty()) {
        LogLine(LogLevel::Warning, "HwProbe", "HwProbe")
            << "platform identification " << path << " " << problem << ": platform code and model code are 0";
        return;
    }
    platformCode = codes[0];
    modelCode = codes[1];
}
