#pragma once
// Internal to the CCP/XCP data model: writes the fields of a record as
// "name=value, name=value" with texts in double quotes, flags as true or false, codes and
// numbers in decimal (one-byte values as numbers too), hexadecimal values and byte lists as
// 0x.. and lists in brackets, separated by blanks.

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bus/BusTypes.h"

namespace ccp_xcp {
struct CCPXCPCondition;
}

namespace ccp_xcp::detail {

class Fields {
public:
    // Starts a record, e.g. "CCP DAQ list: "; a null label starts with the first field.
    explicit Fields(std::ostream& out, const char* label = nullptr) : out(out) {
        if (label) out << label << ": ";
    }

    template <class T>
    Fields& operator()(const char* name, const T& value) {
        next(name);
        put(value);
        return *this;
    }
    Fields& hex(const char* name, uint64_t value) {
        next(name);
        putHex(value);
        return *this;
    }
    Fields& hex(const char* name, const std::vector<uint8_t>& bytes) {
        next(name);
        out << '[';
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i > 0) out << ' ';
            putHex(bytes[i]);
        }
        out << ']';
        return *this;
    }
    // Text written as it is.
    Fields& raw(const char* name, const std::string& text) {
        next(name);
        out << text;
        return *this;
    }
    // A nested record in braces: "name={...}", its fields written by write(Fields&).
    template <class Write>
    Fields& nested(const char* name, Write write) {
        next(name);
        out << '{';
        Fields inner(out);
        write(inner);
        out << '}';
        return *this;
    }

private:
    void next(const char* name) {
        if (!first) out << ", ";
        first = false;
        out << name << '=';
    }
    void putHex(uint64_t value) {
        const auto flags = out.flags();
        out << "0x" << std::hex << value;
        out.flags(flags);
    }
    void put(bool value) { out << (value ? "true" : "false"); }
    void put(const std::string& value) { out << '"' << value << '"'; }
    void put(cantype_t value) { out << value; }
    template <class T>
    void put(const std::vector<T>& values) {
        out << '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out << ' ';
            put(values[i]);
        }
        out << ']';
    }
    template <class T>
    void put(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            out << static_cast<uint64_t>(value);
        } else if constexpr (std::is_integral_v<T>) {
            out << +value;
        } else {
            out << value;
        }
    }

    std::ostream& out;
    bool first = true;
};

// condition=..., complexTriggerID=...
void conditionFields(Fields& fields, const CCPXCPCondition& condition);

// Runs write(std::ostream&) on a fresh stream (numbers with 15 significant digits) and
// copies the text to out, so that the caller's stream flags never change what is written.
template <class Write>
void writeFormatted(std::ostream& out, Write write) {
    std::ostringstream text;
    text.precision(15);
    write(text);
    const std::string s = text.str();
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// Writes "label: " and the fields that write(Fields&) adds, through writeFormatted.
template <class Write>
void printFields(std::ostream& out, const char* label, Write write) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields fields(text, label);
        write(fields);
    });
}

}  // namespace ccp_xcp::detail
