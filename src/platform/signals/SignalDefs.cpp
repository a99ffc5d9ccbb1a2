/*
 * Writes signal definitions as single-line text. Every record operator goes through writeRecord,
 * which opens the bracket, writes the common part, lets a lambda add the fields of that signal
 * kind and closes the bracket. FlexRay and Ethernet lambdas in turn use writePositions, which
 * calls a further lambda for each placement. The whole line is built in a private stream and
 * reaches the caller's stream as one string.
 */
#include "platform/signals/SignalDefs.h"

#include <locale>
#include <sstream>

#include "platform/util/InAddr.h"

namespace {
// Each record is written into a text of its own, so the caller's stream keeps its flags.
std::ostringstream lineStream() {
    // The classic locale fixes the decimal point and leaves out digit grouping, so a scale of 0.5
    // never appears as "0,5" and 4660 never as "4,660", whatever the global locale is.
    std::ostringstream line;
    line.imbue(std::locale::classic());
    return line;
}

// Widens a byte so that the stream writes its number; a uint8_t would be written as a character,
// channel 10 as a line feed.
unsigned number(uint8_t value) {
    return value;
}

// Values above 1 stay visible as numbers: a canType of 2 is written as "2", not as one of the
// names.
void writeNamed(std::ostream& out, uint8_t value, const char* zero, const char* one) {
    if (value == 0) {
        out << zero;
    } else if (value == 1) {
        out << one;
    } else {
        out << number(value);
    }
}

void writeIp(std::ostream& out, uint32_t networkOrder) {
    in_addr address{};
    // s_addr holds network byte order as well, so the value is stored without swapping.
    address.s_addr = networkOrder;
    out << address;
}

// Expects a stream with default flags, as lineStream() supplies: decimal integers, bools as 0 or
// 1, and doubles with six significant digits, so a scale of 0.123456789 reads 0.123457.
void writeCommon(std::ostream& out, const baseSignalDef_t& def) {
    out << "name=" << def.name << ", display=" << def.displayName << ", full=" << def.fullName
        << ", user=" << def.userDefinedName << ", bus=" << def.busId << ", channel=" << number(def.channel)
        << ", unit=" << def.unit << ", type=" << def.valueType << ", startBit=" << def.startBit
        << ", bits=" << number(def.bits) << ", scale=" << def.scale << ", offset=" << def.offset << ", byteOrder=";
    writeNamed(out, def.byteOrder, "little", "big");
    out << ", multiplexer=" << def.multiplexer << ", multiplexed=" << def.multiplexed << ", mux=" << def.mux
        << ", values={";
    // The separator is empty for the first entry only, so an empty map gives "values={}" and no
    // comma trails. The map yields the entries in ascending order of value.
    const char* separator = "";
    for (const auto& entry : def.valueDescriptions) {
        out << separator << entry.first << ":\"" << entry.second << "\"";
        separator = ", ";
    }
    out << "}, qrn=" << number(def.qrnId);
}

// "[ " common part, what tail writes, " ]".
template <class Def, class Tail>
std::ostream& writeRecord(std::ostream& out, const Def& def, Tail tail) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    tail(line);
    line << " ]";
    // The record goes out as one string, so a field width set by the caller applies to the whole
    // line and not to its first piece.
    return out << line.str();
}

// ", positions={" then each placement in parentheses, separated by blanks, then "}".
template <class Position, class Fields>
void writePositions(std::ostream& out, const std::vector<Position>& positions, Fields fields) {
    // A definition without placements still prints "positions={}".
    out << ", positions={";
    const char* separator = "";
    for (const Position& pos : positions) {
        out << separator << "(";
        fields(out, pos);
        out << ")";
        separator = " ";
    }
    out << "}";
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const signalValue_t& type) {
    switch (type) {
    case SV_UNSIGNED: return out << "unsigned";
    case SV_SIGNED: return out << "signed";
    case SV_FLOAT: return out << "float";
    case SV_DOUBLE: return out << "double";
    }
    // Reached only by values outside the enumeration, since each named case returns. The cast to
    // uint32_t is essential: streaming type itself would call this same operator again without
    // end.
    std::ostringstream line = lineStream();
    line << "unknown value " << static_cast<uint32_t>(type);
    return out << line.str();
}

std::ostream& operator<<(std::ostream& out, const inputSignalDef_t& def) {
    // The common part is the whole record here, so the tail writes nothing.
    return writeRecord(out, def, [](std::ostream&) {});
}

std::ostream& operator<<(std::ostream& out, const canSignalDef_t& def) {
    return writeRecord(out, def, [&def](std::ostream& line) {
        // Hex stays set on a stream until changed, so std::dec must follow the frame id; otherwise
        // the PDU id further on would be hexadecimal too. A frameId of 418 gives "0x1a2".
        line << ", frame=0x" << std::hex << def.frameId << std::dec << ", canType=";
        writeNamed(line, def.canType, "standard", "extended");
        line << ", fd=" << def.canFD << ", message=" << def.message << ", fdPosition=" << def.fdPosition
             << ", pdu=" << def.pduId;
    });
}

std::ostream& operator<<(std::ostream& out, const linSignalDef_t& def) {
    return writeRecord(out, def,
                       [&def](std::ostream& line) { line << ", frame=0x" << std::hex << def.frameId << std::dec; });
}

std::ostream& operator<<(std::ostream& out, const flexRaySignalDef_t& def) {
    return writeRecord(out, def, [&def](std::ostream& line) {
        writePositions(line, def.positions, [](std::ostream& text, const flexRayPosition_t& pos) {
            text << "startBit=" << pos.startBit << ", type=";
            writeNamed(text, pos.flexRayType, "dynamic", "static");
            // The update bit and the PDU id are written even when their flag is 0, as in
            // "updateBit=0:0", so every placement has the same fields.
            text << ", slot=" << pos.slot << ", baseCycle=" << number(pos.baseCycle)
                 << ", repetition=" << number(pos.cycleRepetition) << ", updateBit=" << pos.updateBitAvailable << ":"
                 << pos.updateBit << ", pdu=" << pos.isPdu << ":" << pos.pduId << ", cycles=";
            const char* separator = "";
            // Lists the indexes of the set mask entries and does not derive them from baseCycle
            // and cycleRepetition. With entries 1, 5 and 9 set the text is "cycles=1 5 9"; an
            // empty mask leaves nothing after the equals sign.
            for (size_t cycle = 0; cycle < pos.cycleMask.size(); ++cycle) {
                if (!pos.cycleMask[cycle]) continue;
                text << separator << cycle;
                separator = " ";
            }
        });
    });
}

std::ostream& operator<<(std::ostream& out, const ethernetSignalDef_t& def) {
    return writeRecord(out, def, [&def](std::ostream& line) {
        writePositions(line, def.positions, [](std::ostream& text, const ethernetPosition_t& pos) {
            text << "kind=" << number(pos.kind) << ", startBit=" << pos.startBit << ", sourceMac=";
            pos.sourceMac.print(text) << ", destinationMac=";
            pos.destinationMac.print(text) << ", sourceIp=";
            // writeIp returns nothing, so the output chain has to be interrupted for each address.
            writeIp(text, pos.sourceIp);
            text << ", destinationIp=";
            writeIp(text, pos.destinationIp);
            text << ", sourcePort=" << pos.sourcePort << ", destinationPort=" << pos.destinationPort
                 << ", protocol=" << pos.ipProtocol << ", vlan=" << number(pos.hasVlanId) << ":" << pos.vlanId
                 << ", pdu=" << pos.pduId << ", messageId=" << pos.messageId << ", serviceId=" << pos.serviceId
                 << ", methodEventId=" << pos.methodEventId;
        });
    });
}
