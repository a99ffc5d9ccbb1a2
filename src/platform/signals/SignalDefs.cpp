#include "platform/signals/SignalDefs.h"

#include <locale>
#include <sstream>

#include "platform/util/InAddr.h"

namespace {
// Each record is written into a text of its own, so the caller's stream keeps its flags.
std::ostringstream lineStream() {
    std::ostringstream line;
    line.imbue(std::locale::classic());
    return line;
}

unsigned number(uint8_t value) {
    return value;
}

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
    address.s_addr = networkOrder;
    out << address;
}

void writeCommon(std::ostream& out, const baseSignalDef_t& def) {
    out << "name=" << def.name << ", display=" << def.displayName << ", full=" << def.fullName
        << ", user=" << def.userDefinedName << ", bus=" << def.busId << ", channel=" << number(def.channel)
        << ", unit=" << def.unit << ", type=" << def.valueType << ", startBit=" << def.startBit
        << ", bits=" << number(def.bits) << ", scale=" << def.scale << ", offset=" << def.offset << ", byteOrder=";
    writeNamed(out, def.byteOrder, "little", "big");
    out << ", multiplexer=" << def.multiplexer << ", multiplexed=" << def.multiplexed << ", mux=" << def.mux
        << ", values={";
    const char* separator = "";
    for (const auto& entry : def.valueDescriptions) {
        out << separator << entry.first << ":\"" << entry.second << "\"";
        separator = ", ";
    }
    out << "}, qrn=" << number(def.qrnId);
}

std::ostream& finish(std::ostream& out, std::ostringstream& line) {
    line << " ]";
    return out << line.str();
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const signalValue_t& type) {
    switch (type) {
    case SV_UNSIGNED: return out << "unsigned";
    case SV_SIGNED: return out << "signed";
    case SV_FLOAT: return out << "float";
    case SV_DOUBLE: return out << "double";
    }
    std::ostringstream line = lineStream();
    line << "unknown value " << static_cast<uint32_t>(type);
    return out << line.str();
}

std::ostream& operator<<(std::ostream& out, const inputSignalDef_t& def) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    return finish(out, line);
}

std::ostream& operator<<(std::ostream& out, const canSignalDef_t& def) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    line << ", frame=0x" << std::hex << def.frameId << std::dec << ", canType=";
    writeNamed(line, def.canType, "standard", "extended");
    line << ", fd=" << def.canFD << ", message=" << def.message << ", fdPosition=" << def.fdPosition
         << ", pdu=" << def.pduId;
    return finish(out, line);
}

std::ostream& operator<<(std::ostream& out, const linSignalDef_t& def) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    line << ", frame=0x" << std::hex << def.frameId << std::dec;
    return finish(out, line);
}

std::ostream& operator<<(std::ostream& out, const flexRaySignalDef_t& def) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    line << ", positions={";
    const char* separator = "";
    for (const flexRayPosition_t& pos : def.positions) {
        line << separator << "(startBit=" << pos.startBit << ", type=";
        writeNamed(line, pos.flexRayType, "dynamic", "static");
        line << ", slot=" << pos.slot << ", baseCycle=" << number(pos.baseCycle)
             << ", repetition=" << number(pos.cycleRepetition) << ", updateBit=" << pos.updateBitAvailable << ":"
             << pos.updateBit << ", pdu=" << pos.isPdu << ":" << pos.pduId << ", cycles=";
        const char* cycleSeparator = "";
        for (size_t cycle = 0; cycle < pos.cycleMask.size(); ++cycle) {
            if (!pos.cycleMask[cycle]) continue;
            line << cycleSeparator << cycle;
            cycleSeparator = " ";
        }
        line << ")";
        separator = " ";
    }
    line << "}";
    return finish(out, line);
}

std::ostream& operator<<(std::ostream& out, const ethernetSignalDef_t& def) {
    std::ostringstream line = lineStream();
    line << "[ ";
    writeCommon(line, def);
    line << ", positions={";
    const char* separator = "";
    for (const ethernetPosition_t& pos : def.positions) {
        line << separator << "(kind=" << number(pos.kind) << ", startBit=" << pos.startBit << ", sourceMac=";
        pos.sourceMac.print(line) << ", destinationMac=";
        pos.destinationMac.print(line) << ", sourceIp=";
        writeIp(line, pos.sourceIp);
        line << ", destinationIp=";
        writeIp(line, pos.destinationIp);
        line << ", sourcePort=" << pos.sourcePort << ", destinationPort=" << pos.destinationPort
             << ", protocol=" << pos.ipProtocol << ", vlan=" << number(pos.hasVlanId) << ":" << pos.vlanId
             << ", pdu=" << pos.pduId << ", messageId=" << pos.messageId << ", serviceId=" << pos.serviceId
             << ", methodEventId=" << pos.methodEventId << ")";
        separator = " ";
    }
    line << "}";
    return finish(out, line);
}
