#include "platform/util/MacAddr.h"

#include <cstring>

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

bool macaddr_t::parse(const char* text, size_t length) {
    if (!text) return false;
    size_t begin = 0;
    size_t end = length;
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;

    uint8_t bytes[6] = {};
    size_t pos = begin;
    bool separated = std::memchr(text + begin, ':', end - begin) || std::memchr(text + begin, '-', end - begin);
    if (!separated) {
        // Twelve digits without separators.
        if (end - begin != 12) return false;
        for (int i = 0; i < 6; ++i, pos += 2) {
            int high = hexDigit(text[pos]);
            int low = hexDigit(text[pos + 1]);
            if (high < 0 || low < 0) return false;
            bytes[i] = static_cast<uint8_t>(high << 4 | low);
        }
    } else {
        char separator = 0;
        for (int i = 0; i < 6; ++i) {
            if (i > 0) {
                if (pos >= end || (text[pos] != ':' && text[pos] != '-')) return false;
                if (separator == 0) separator = text[pos];
                if (text[pos] != separator) return false;
                ++pos;
            }
            int value = 0;
            int digits = 0;
            while (pos < end && digits < 3 && hexDigit(text[pos]) >= 0) {
                value = value << 4 | hexDigit(text[pos]);
                ++digits;
                ++pos;
            }
            if (digits == 0 || digits > 2) return false;
            bytes[i] = static_cast<uint8_t>(value);
        }
        if (pos != end) return false;
    }
    std::memcpy(addr, bytes, sizeof addr);
    reserved[0] = reserved[1] = 0;
    return true;
}

std::ostream& macaddr_t::print(std::ostream& out) const {
    static const char digits[] = "0123456789abcdef";
    char text[18];
    for (int i = 0; i < 6; ++i) {
        text[3 * i] = digits[addr[i] >> 4];
        text[3 * i + 1] = digits[addr[i] & 0x0F];
        text[3 * i + 2] = i < 5 ? ':' : '\0';
    }
    return out << text;
}

bool macaddr_t::operator==(const macaddr_t& other) const {
    return std::memcmp(addr, other.addr, sizeof addr) == 0 &&
           std::memcmp(reserved, other.reserved, sizeof reserved) == 0;
}
