#pragma once
// MAC addresses of the utility layer.

#include <cstddef>
#include <cstdint>
#include <ostream>

// One MAC address: the six address bytes in the order they are written, then two bytes that
// are always 0 (the value fills eight bytes).
struct macaddr_t {
    uint8_t addr[6] = {};
    uint8_t reserved[2] = {};

    // Reads six groups of one or two hexadecimal digits (either case) joined by ':' or by
    // '-' (one separator throughout), or twelve digits without separators; blanks, tabs and
    // line ends around the address are allowed. Returns false and leaves the value alone
    // for any other text (a NUL character inside the length included).
    bool parse(const char* text, size_t length);
    // Writes the address as six lower-case two-digit groups joined by ':', for example
    // "00:1a:2b:3c:4d:5e"; no line end, the stream's flags are left as they are.
    std::ostream& print(std::ostream& out) const;

    bool operator==(const macaddr_t& other) const;
    bool operator!=(const macaddr_t& other) const { return !(*this == other); }
};
