/*
 * Turns the parse events of a signal file into definitions sorted by bus kind. The constructor
 * ties the text parsers to fields of a few work records, and the start and end tags decide when
 * those records are cleared and copied. A group tag sets the bus and the name prefix, a signal tag
 * starts a definition, a placement tag starts a position, and the end tags append the position and
 * store the definition. Deriving constructors run their own steps through createGuarded after
 * reading and may then log a dump.
 */
#include "signals/SignalConfigBase.h"

#include <arpa/inet.h>
#include <cstring>
#include <exception>
#include <sstream>
#include <strings.h>

#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

// One value for the whole process, shared by all objects. resetCurrentSignal copies it into the
// work record, so a change reaches only definitions started afterwards.
uint8_t SignalConfigBase::qrnId = 0;

namespace {
const char* const kClass = "SignalConfigBase";

// A group element: the bus kind of its definitions and the prefix of their names (null: the
// names are the "name" texts and carry no prefix).
struct Group {
    const char* tag;
    busid_t bus;
    const char* prefix;
};

const Group kGroups[] = {
    {"CANSignals", BUSID_CAN, SignalConfigBase::CAN_SIGNAL_PREFIX},
    {"LINSignals", BUSID_LIN, SignalConfigBase::LIN_SIGNAL_PREFIX},
    {"FlexRaySignals", BUSID_FLEXRAY, SignalConfigBase::FLEXRAY_SIGNAL_PREFIX},
    {"EthernetSignals", BUSID_MII, SignalConfigBase::ETHERNET_SIGNAL_PREFIX},
    {"AnalogInputs", BUSID_ANALOG, SignalConfigBase::ANALOG_INPUT_PREFIX},
    {"DigitalInputs", BUSID_GPIO, SignalConfigBase::DIGITAL_INPUT_PREFIX},
    {"LoggerSignals", BUSID_LOGGERINTERN, nullptr},
    {"GPSSignals", BUSID_GPS, nullptr},
};

// Placement elements and the kind each one stands for.
struct Placement {
    const char* tag;
    uint8_t kind;
    bool fdOrPdu;
    bool kept;  // appended to the definition's placements at its end tag
};

// "position", "FDposition" and "PduPosition" share kind 0 and are told apart by the flag.
// "FDposition" and "PduPosition" agree in both values and differ only in whether the end tag
// appends them.
const Placement kPlacements[] = {
    {"position", 0, false, true},     {"FDposition", 0, true, false},   {"PduPosition", 0, true, true},
    {"IPDUposition", 1, false, true}, {"SPDUposition", 2, false, true}, {"SOMEIPposition", 3, false, true},
};

// Converted once, on the first call, and then reused for every signal element.
const std::basic_string<XMLCh>& idAttribute() {
    static const std::basic_string<XMLCh> name = utf8ToXml("id");
    return name;
}
}  // namespace

// A null namePrefix becomes an empty text, since a std::string must not be built from a null
// pointer.
SignalConfigBase::SignalConfigBase(configClass_t cls, const char* rootTag, bool noSignalObjects, ConfigFileInfo* info,
                                   const char* namePrefix)
    : ConfigFileBase(cls, rootTag, info), namePrefix(namePrefix ? namePrefix : ""), noSignalObjects(noSignalObjects) {
    resetCurrentSignal();
    resetCurrentPosition();
    position_t& pos = currentPosition;
    signalDef_t& def = currentSignal;
    // Group and placement elements carry no text of their own to store, so they get no parser.
    // Their effect lies in startElement and endElement, which walk the same tables; a new table
    // row is therefore registered and handled together.
    for (const Group& group : kGroups) addParsers({{group.tag, nullptr}});
    addParsers({
        {"signal", nullptr},
        {"entry", nullptr},
        {"positions", nullptr},
    });
    for (const Placement& placement : kPlacements) addParsers({{placement.tag, nullptr}});
    // The parsers keep the addresses of these fields, so the work records must stay where they are
    // and may only be overwritten. Fields of def hold for the whole signal, fields of pos for one
    // placement. "canID" and "linID" share frameId; the group the signal stands in tells which is
    // meant.
    addParsers({
        {"name", new StringParser(&currentName)},
        {"message", new StringParser(&pos.message)},
        {"senderName", nullptr},
        {"channel", new IntParser<unsigned char>(&def.channel)},
        {"valueType", new SignalValueTypeParser(&def.valueType)},
        {"bits", new IntParser<unsigned char>(&def.bits)},
        {"unit", new StringParser(&def.unit)},
        {"scale", new DoubleParser(&def.scale)},
        {"offset", new DoubleParser(&def.offset)},
        {"byteOrder", new SignalEndianParser(&def.byteOrder)},
        {"flexRayType", new FlexRayTypeParser(&pos.flexRayType)},
        {"startBit", new IntParser<unsigned short>(&pos.startBit)},
        {"canID", new IntParser<unsigned int>(&pos.frameId)},
        {"linID", new IntParser<unsigned int>(&pos.frameId)},
        {"cantype", new CANTypeParser(&pos.canType)},
        {"canFD", new BoolParser(&pos.canFD)},
        {"multiplexer", new BoolParser(&pos.multiplexer)},
        {"multiplexed", new BoolParser(&pos.multiplexed)},
        {"mux", new IntParser<unsigned short>(&pos.mux)},
        {"slot", new IntParser<unsigned short>(&pos.slot)},
        {"baseCycle", new IntParser<unsigned char>(&pos.baseCycle)},
        {"cycleRepetition", new IntParser<unsigned char>(&pos.cycleRepetition)},
        {"updateBitAvailable", new BoolParser(&def.updateBitAvailable)},
        {"updateBit", new IntParser<unsigned short>(&pos.updateBit)},
        {"sourceMac", new MACAddressParser(&pos.sourceMac)},
        {"destinationMac", new MACAddressParser(&pos.destinationMac)},
        {"sourceIp", new IPAddressParser(&pos.sourceIp)},
        {"destinationIp", new IPAddressParser(&pos.destinationIp)},
        {"sourcePort", new IntParser<unsigned short>(&pos.sourcePort)},
        {"destinationPort", new IntParser<unsigned short>(&pos.destinationPort)},
        {"ipProtocol", new IPProtocolParser(&pos.ipProtocol)},
        {"hasVlanID", new BoolParser(&pos.hasVlanID)},
        {"vlanID", new IntParser<unsigned short>(&pos.vlanID)},
        {"pduID", new IntParser<unsigned int>(&pos.pduID)},
        {"messageID", new IntParser<unsigned int>(&pos.messageID)},
        {"serviceID", new IntParser<unsigned int>(&pos.serviceID)},
        {"methodEventID", new IntParser<unsigned int>(&pos.methodEventID)},
        {"valueDescriptionTable", nullptr},
        {"value", new IntParser<unsigned long long>(&currentValue)},
        {"valueDescription", new StringParser(&currentValueDescription)},
        {"userDefinedName", new StringParser(&def.userDefinedName)},
        {"id", new IntParser<unsigned int>(&currentSignalId)},
    });
}

// ---------------------------------------------------------------------------------------
// SAX handlers

void SignalConfigBase::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    // The base handler comes first because the code below works on currentElement as that call
    // leaves it.
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (currentElement.empty()) return;
    const char* current = currentElement.c_str();
    for (const Group& group : kGroups) {
        if (strcasecmp(current, group.tag) != 0) continue;
        // Bus and prefix stay in force for all signals up to the next group tag, so they are set
        // here and not per signal.
        resetCurrentSignal();
        currentBus = group.bus;
        // With the name prefix "PB", a CAN group gives names such as "PBCAN.signal3". A group
        // without a prefix drops namePrefix as well, so the name built from id 3 is just "3".
        currentPrefix = group.prefix ? namePrefix + group.prefix : std::string();
        currentValue = 0;
        currentValueDescription.clear();
        return;
    }
    if (strcasecmp(current, "signal") == 0) {
        // Both records are cleared so that a value missing in this signal cannot be taken over
        // from the one before. The parsers fill them between here and the end tag.
        resetCurrentSignal();
        resetCurrentPosition();
        const XMLCh* id = attributes.getValue(idAttribute().c_str());
        // The name is built from the id, so a signal without one ends the read. The next line
        // relies on id not being null.
        if (!id) throwParseException("missing required attribute 'id'");
        currentSignalId = static_cast<uint32_t>(parseInt32(xmlToUtf8(id)));
        if (debug >= 2) {
            LogLine(LogLevel::Debug, kClass, "startElement") << "current signal ID: " << currentSignalId;
        }
        currentSignal.name = currentPrefix + std::to_string(currentSignalId);
        return;
    }
    for (const Placement& placement : kPlacements) {
        if (strcasecmp(current, placement.tag) != 0) continue;
        // The reset must come before the kind and the flag are set, as it would wipe them. Each
        // placement thus starts from default values, even within the same signal.
        resetCurrentPosition();
        currentPosition.positionKind = placement.kind;
        currentPosition.fdOrPduPosition = placement.fdOrPdu;
        return;
    }
}

void SignalConfigBase::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, "signal")) {
        // The name text arrives between the tags, so it can be copied only at the end tag. By then
        // the placements and value descriptions inside the signal have been added, and the
        // definition is stored complete.
        currentSignal.displayName = currentName;
        storeDefinition();
        return;
    }
    if (nameIs(localName, "entry")) {
        // Pairs the value and the description read last, so both must be stored before the entry
        // closes.
        currentSignal.valueDescriptions.emplace(currentValue, currentValueDescription);
        return;
    }
    for (const Placement& placement : kPlacements) {
        if (!nameIs(localName, placement.tag)) continue;
        // Appends a copy, so the next reset leaves it untouched, and placements keep the order of
        // the file. An "FDposition" fills the work record like the others but is not appended
        // here.
        if (placement.kept) currentSignal.positions.push_back(currentPosition);
        return;
    }
}

// ---------------------------------------------------------------------------------------
// Work records

void SignalConfigBase::setDefaults() {
    // Empties the definitions only. The work records, the current bus and the prefix are set again
    // by the group and signal tags.
    canSignals.clear();
    linSignals.clear();
    flexRaySignals.clear();
    ethernetSignals.clear();
    digitalInputs.clear();
    analogInputs.clear();
    loggerSignals.clear();
    gpsSignals.clear();
}

// Assigns a fresh value to the existing object, which keeps the addresses held by the parsers
// valid. The new record is stamped with the current qrnId at once.
void SignalConfigBase::resetCurrentSignal() {
    currentSignal = signalDef_t();
    currentSignal.qrnId = qrnId;
}

void SignalConfigBase::resetCurrentPosition() {
    currentPosition = position_t();
}

// Clears just these three fields; anything else in the record keeps its value.
void SignalConfigBase::resetCurrentQRNSignal() {
    currentQRNSignal.signalType = 0;
    currentQRNSignal.signalId = 0;
    currentQRNSignal.qrnIds.clear();
}

// ---------------------------------------------------------------------------------------
// Guards of the deriving classes' constructors

bool SignalConfigBase::createGuarded(const char* cls, const std::function<void()>& steps) {
    // Steps run only on a file that was read without error and for an object that may create
    // signals. False can therefore mean skipped or failed; valid stays true if the steps were left
    // out because of noSignalObjects alone.
    if (!valid || noSignalObjects) return false;
    if (runGuarded(cls, steps)) return true;
    // A failure in the steps makes the whole object invalid, even though the file itself was read
    // correctly.
    valid = false;
    return false;
}

// ---------------------------------------------------------------------------------------
// Dumps

void SignalConfigBase::printDefinitions(std::ostream& out, std::initializer_list<DefinitionKind> kinds) const {
    // Sections come out in the order of the list, and a kind listed twice is printed twice. There
    // is no default case, so a new kind prints nothing until it gets a case here.
    for (DefinitionKind kind : kinds) {
        switch (kind) {
        case DefinitionKind::CAN:
            printDefinitionSection(out, "==================== CAN signal configuration ============", canSignals,
                                   "no CAN signals configured");
            break;
        case DefinitionKind::LIN:
            printDefinitionSection(out, "==================== LIN signal configuration ============", linSignals,
                                   "no LIN signals configured");
            break;
        case DefinitionKind::FlexRay:
            printDefinitionSection(out,
                                   "==================== FlexRay signal configuration ============", flexRaySignals,
                                   "no FlexRay signals configured");
            break;
        case DefinitionKind::Ethernet:
            printDefinitionSection(out,
                                   "==================== Ethernet signal configuration ============", ethernetSignals,
                                   "no Ethernet signals configured");
            break;
        case DefinitionKind::DigitalInputs:
            printDefinitionSection(out, "==================== Digital input configuration ============", digitalInputs,
                                   "no digital inputs configured");
            break;
        case DefinitionKind::AnalogInputs:
            printDefinitionSection(out, "==================== Analog input configuration ============", analogInputs,
                                   "no analog inputs configured");
            break;
        case DefinitionKind::Logger:
            printDefinitionSection(out, "==================== Logger signals configuration ============", loggerSignals,
                                   "no logger signals configured");
            break;
        case DefinitionKind::GPS:
            printDefinitionSection(out, "==================== GPS signals configuration ============", gpsSignals,
                                   "no gps signals configured");
            break;
        }
    }
}

void SignalConfigBase::printDefinitions(std::ostream& out) const {
    printDefinitions(out, {DefinitionKind::CAN, DefinitionKind::LIN, DefinitionKind::FlexRay, DefinitionKind::Ethernet,
                           DefinitionKind::DigitalInputs, DefinitionKind::AnalogInputs, DefinitionKind::Logger,
                           DefinitionKind::GPS});
}

// print is virtual, so a deriving class's own layout is used even through a reference to the base.
std::ostream& operator<<(std::ostream& out, const SignalConfigBase& file) {
    file.print(out);
    return out;
}

void SignalConfigBase::logDump(const char* cls) const {
    // Tested first so that no dump text is built when debugging is off.
    if (debug == 0) return;
    std::ostringstream dump;
    // Called from a constructor, print resolves to the version of the class whose constructor is
    // running. A deriving class must therefore call logDump in its own constructor body to get its
    // own layout.
    print(dump);
    // cls serves as class and method name alike, as the callers are constructors. The dump spans
    // several lines, hence keepLineEnds.
    LogLine(LogLevel::Debug, cls, cls).keepLineEnds() << dump.str();
}

// ---------------------------------------------------------------------------------------
// Parsers and printer

std::ostream& operator<<(std::ostream& out, const SignalConfigBase::qrnBusDef_t& ref) {
    // The ids are bytes and would print as characters without the cast. Each list entry is
    // followed by a blank, e.g. "qrnIds = 1 2 ".
    out << "id = " << static_cast<unsigned>(ref.id) << "; signalType = " << ref.signalType
        << "; signalId = " << ref.signalId << "; qrnIds = ";
    for (uint8_t id : ref.qrnIds) out << static_cast<unsigned>(id) << " ";
    return out;
}

bool SignalConfigBase::IPAddressParser::parse(const XMLCh* text) {
    *target = ::inet_addr(xmlToUtf8(text).c_str());
    return true;
}

bool SignalConfigBase::MACAddressParser::parse(const XMLCh* text) {
    const std::string value = xmlToUtf8(text);
    // Text that is no MAC address does not stop the read: the address becomes FF:FF:FF:FF:FF:FF,
    // the reserved bytes become 0, and the parser still returns true.
    if (!target->parse(value.c_str(), value.size())) {
        std::memset(target->addr, 0xFF, sizeof target->addr);
        std::memset(target->reserved, 0, sizeof target->reserved);
    }
    return true;
}

// Adds to the list without emptying it, so whoever starts a new record has to clear the list
// first.
bool SignalConfigBase::QRNIdsParser::parse(const XMLCh* text) {
    forEachToken(xmlToUtf8(text), [this](const std::string& token) {
        // Only the low 8 bits are kept: 7 stays 7, while 258 becomes 2.
        target->push_back(static_cast<uint8_t>(parseInt32(token) & 0xFF));
    });
    return true;
}
