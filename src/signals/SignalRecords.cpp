// The definition records built at the end of every "signal" element, per bus kind.

#include <array>

#include "platform/util/LogUtil.h"
#include "signals/SignalConfigBase.h"

namespace {
const char* const kClass = "SignalConfigBase";
const char* const kOutOfRange = ": bitsize or bytesize out of range (>64 bits or >8 Bytes)";

// Entry i is 1 for the cycles base + k * repetition up to 63. A repetition of 0 has no
// cycles beyond the base cycle, so it marks the base cycle alone, as 64 or more does.
std::array<uint8_t, 64> cycleMask(uint8_t baseCycle, uint8_t repetition) {
    std::array<uint8_t, 64> mask{};
    if (baseCycle >= mask.size()) return mask;
    if (repetition == 0 || repetition >= mask.size()) {
        mask[baseCycle] = 1;
        return mask;
    }
    for (unsigned cycle = baseCycle; cycle < mask.size(); cycle += repetition) mask[cycle] = 1;
    return mask;
}

// Ports written as 65535 stand for any port.
uint16_t port(uint16_t value) {
    return value == 65535 ? 0 : value;
}

void refuse(const std::string& name) {
    LogLine(LogLevel::Error, kClass, "endElement") << name << kOutOfRange;
}
}  // namespace

std::string SignalConfigBase::createName() {
    std::string name = currentPrefix;
    std::string::size_type signal = name.find("signal");
    if (signal != std::string::npos) name.erase(signal);
    if (currentBus != BUSID_LOGGERINTERN && currentBus != BUSID_GPS) {
        name += std::to_string(static_cast<unsigned>(currentSignal.channel)) + "__";
    }
    if (!currentPosition.message.empty()) name += currentPosition.message + "__";
    name += currentSignal.displayName;
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    if (debug >= 2) {
        LogLine(LogLevel::Debug, kClass, "createName") << "signalName: " << currentSignal.displayName;
    }
    return name;
}

// The common fields of the kinds whose definitions carry their own values (all but the
// logger-status and GPS signals); only bus signals keep their byte order.
void SignalConfigBase::fillCommon(baseSignalDef_t& def, bool busSignal) const {
    const signalDef_t& read = currentSignal;
    def.name = read.name;
    def.displayName = read.displayName;
    def.busId = currentBus;
    def.channel = read.channel;
    def.unit = read.unit;
    def.valueType = read.valueType;
    def.bits = read.bits;
    def.scale = read.scale;
    def.offset = read.offset;
    def.byteOrder = busSignal ? read.byteOrder : 0;
    def.valueDescriptions = read.valueDescriptions;
    def.userDefinedName = read.userDefinedName;
    def.qrnId = read.qrnId;
}

void SignalConfigBase::storeDefinition() {
    const signalDef_t& read = currentSignal;
    const position_t& pos = currentPosition;
    switch (currentBus) {
    case BUSID_CAN: {
        canSignalDef_t def;
        def.fullName = createName();
        fillCommon(def, true);
        // CAN and LIN take their frame fields from the last placement read.
        def.startBit = pos.startBit;
        def.multiplexed = pos.multiplexed;
        def.multiplexer = pos.multiplexer;
        def.mux = pos.mux;
        def.frameId = pos.frameId;
        def.canType = pos.canType;
        def.canFD = pos.canFD;
        def.message = pos.message;
        def.fdPosition = pos.fdOrPduPosition;
        def.pduId = pos.pduID;
        allSignalDefs.push_back(def);
        if (def.canFD && !CANSignal::checkSignalDefinition(def)) {
            refuse(def.name);
        } else {
            canSignals.emplace(currentSignalId, def);
        }
        if (debug != 0) LogLine(LogLevel::Debug, kClass, "endElement") << def;
        break;
    }
    case BUSID_LIN: {
        linSignalDef_t def;
        def.fullName = createName();
        fillCommon(def, true);
        def.startBit = pos.startBit;
        def.frameId = pos.frameId;
        allSignalDefs.push_back(def);
        linSignals.emplace(currentSignalId, def);
        break;
    }
    case BUSID_FLEXRAY: {
        flexRaySignalDef_t def;
        def.fullName = createName();
        fillCommon(def, true);
        allSignalDefs.push_back(def);
        if (read.positions.empty()) {
            LogLine(LogLevel::Error, kClass, "endElement") << "No positions found in Flexray signal " << def.name;
            break;
        }
        for (const position_t& p : read.positions) {
            flexRayPosition_t placement;
            placement.startBit = p.startBit;
            placement.flexRayType = p.flexRayType;
            placement.slot = p.slot;
            placement.baseCycle = p.baseCycle;
            placement.cycleRepetition = p.cycleRepetition;
            placement.updateBitAvailable = read.updateBitAvailable;
            placement.updateBit = p.updateBit;
            placement.isPdu = p.fdOrPduPosition;
            placement.pduId = p.pduID;
            placement.cycleMask = cycleMask(p.baseCycle, p.cycleRepetition);
            def.positions.push_back(placement);
        }
        if (!FlexRaySignal::checkSignalDefinition(def)) {
            refuse(def.name);
            break;
        }
        flexRaySignals.emplace(currentSignalId, def);
        break;
    }
    case BUSID_MII: {
        // Ethernet records get no full name.
        ethernetSignalDef_t def;
        fillCommon(def, true);
        allSignalDefs.push_back(def);
        if (read.positions.empty()) {
            LogLine(LogLevel::Error, kClass, "endElement") << "No positions found in Ethernet signal " << def.name;
            break;
        }
        for (const position_t& p : read.positions) {
            ethernetPosition_t placement;
            placement.kind = p.positionKind;
            placement.startBit = p.startBit;
            placement.sourceMac = p.sourceMac;
            placement.destinationMac = p.destinationMac;
            placement.sourceIp = p.sourceIp;
            placement.destinationIp = p.destinationIp;
            placement.sourcePort = port(p.sourcePort);
            placement.destinationPort = port(p.destinationPort);
            placement.ipProtocol = p.ipProtocol;
            placement.hasVlanId = p.hasVlanID ? 1 : 0;
            placement.vlanId = p.vlanID;
            placement.pduId = p.pduID;
            placement.messageId = p.messageID;
            placement.serviceId = p.serviceID;
            placement.methodEventId = p.methodEventID;
            def.positions.push_back(placement);
        }
        if (!EthernetSignal::checkSignalDefinition(def)) {
            refuse(def.name);
            break;
        }
        ethernetSignals.emplace(currentSignalId, def);
        break;
    }
    case BUSID_ANALOG:
    case BUSID_GPIO: {
        inputSignalDef_t def;
        def.fullName = createName();
        fillCommon(def, false);
        if (currentBus == BUSID_ANALOG) {
            def.bits = read.valueType == SV_DOUBLE ? 64 : read.valueType == SV_FLOAT ? 32 : read.bits;
        } else if (def.bits == 0) {
            def.bits = 1;
        }
        allSignalDefs.push_back(def);
        (currentBus == BUSID_ANALOG ? analogInputs : digitalInputs).emplace(currentSignalId, def);
        break;
    }
    case BUSID_LOGGERINTERN:
    case BUSID_GPS: {
        // Named by their "name" text; none of the definition's values is used.
        inputSignalDef_t def;
        def.fullName = createName();
        def.name = currentName;
        def.displayName = currentName;
        def.busId = currentBus;
        def.bits = 64;
        def.userDefinedName = read.userDefinedName;
        def.qrnId = read.qrnId;
        if (currentBus == BUSID_GPS) {
            const auto& units = GPSSignal::gpsSignalUnit();
            auto unit = units.find(def.name);
            if (unit != units.end()) def.unit = unit->second;
            const auto& types = GPSSignal::gpsSignalTypes();
            auto type = types.find(def.name);
            if (type != types.end()) {
                LogLine(LogLevel::Info, kClass, "endElement") << "type=" << type->second;
                def.valueType = type->second;
                LogLine(LogLevel::Info, kClass, "endElement") << "isd.type=" << def.valueType;
            }
        }
        allSignalDefs.push_back(def);
        (currentBus == BUSID_GPS ? gpsSignals : loggerSignals).emplace(currentSignalId, def);
        break;
    }
    default:
        // A definition outside any group is read but kept nowhere.
        break;
    }
}
