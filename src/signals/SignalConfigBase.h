#pragma once
// Base of the configuration files that define signals: the signal-definition part of their
// format, the reading of it into definition records of the signal library (one map per bus
// kind, keyed by signal id), the creation of the signal objects in the library's registry and
// the Ethernet port filters derived from the Ethernet definitions.
//
// The constructor registers the signal-definition elements before any element of the deriving
// class and reads nothing. A deriving class registers its own elements, reads the file with
// readGuarded() and runs its creation steps through createGuarded(), which runs them only
// after a valid read and unless the file was built with noSignalObjects.
//
// Signal objects belong to the library's registry; a file object refers to them by name. Its
// destructor deletes the registered signals of its definitions, also those that another
// object or the client created. So a pointer that a file object keeps (signalInstances, and
// what deriving classes bind to their records) dangles once another file object with the same
// definitions is destroyed: a client that replaces a file object by a newer one of the same
// definitions stops using the old object's pointers and the new object's, destroys the old
// one, and then looks the signals up again by name (or builds the new object only after the
// old one is gone).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <netinet/in.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "platform/signals/SignalDefs.h"
#include "platform/signals/Signals.h"
#include "platform/util/MacAddr.h"

class SignalConfigBase : public ConfigFileBase {
public:
    // One placement of the definition being read.
    struct position_t {
        uint16_t startBit = 0;
        uint32_t frameId = 0;  // CAN or LIN identifier
        std::string message;
        uint8_t canType = 0;  // 0 standard, 1 extended
        bool canFD = false;
        bool multiplexer = false;
        bool multiplexed = false;
        uint16_t mux = 0;
        bool fdOrPduPosition = false;  // read from an "FDposition" or "PduPosition"
        uint8_t flexRayType = 0;       // 0 dynamic, 1 static segment
        uint16_t slot = 0;
        uint8_t baseCycle = 0;
        uint8_t cycleRepetition = 0;
        uint16_t updateBit = 0;
        uint8_t positionKind = 0;  // 0 plain, 1 "IPDUposition", 2 "SPDUposition", 3 "SOMEIPposition"
        macaddr_t sourceMac;
        macaddr_t destinationMac;
        uint32_t sourceIp = 0;  // network byte order
        uint32_t destinationIp = 0;
        uint16_t sourcePort = 0;
        uint16_t destinationPort = 0;
        uint16_t ipProtocol = 0;  // 6 TCP, 17 UDP, 0 none
        bool hasVlanID = false;
        uint16_t vlanID = 0;
        uint32_t pduID = 0;
        uint32_t messageID = 0;
        uint32_t serviceID = 0;
        uint32_t methodEventID = 0;
    };

    // The definition being read.
    struct signalDef_t {
        std::string name;         // group prefix and signal id
        std::string displayName;  // the "name" text at the end of the definition
        uint8_t channel = 0;
        std::string unit;
        signalValue_t valueType = SV_UNSIGNED;
        uint8_t bits = 0;
        double scale = 1.0;
        double offset = 0.0;
        uint8_t byteOrder = 0;  // 0 little endian, 1 big endian
        bool updateBitAvailable = false;
        std::vector<position_t> positions;
        std::map<uint64_t, std::string> valueDescriptions;
        std::string userDefinedName;
        uint8_t qrnId = 0;
    };

    // A linked-logger signal reference. The files' references are not read; the record and
    // its parsers are offered to clients.
    struct qrnBusDef_t {
        uint8_t id = 0;
        uint16_t signalType = 0;  // a value of QRNBusParser
        uint32_t signalId = 0;
        std::vector<uint8_t> qrnIds;
    };

    // One Ethernet port filter, derived from a TCP or UDP placement. Filters are ordered, and
    // equal, by channel, source port and destination port alone.
    struct miiFilterPS_t {
        std::string name;  // display name of the definition
        uint8_t channel = 0;
        macaddr_t sourceMac;
        macaddr_t destinationMac;
        in_addr sourceIp{};
        in_addr destinationIp{};
        uint16_t sourcePort = 0;  // 0: any port
        uint16_t destinationPort = 0;
        bool hasVlanID = false;
        uint16_t vlanID = 0;

        bool operator<(const miiFilterPS_t& other) const;
    };

    class IPAddressParser;
    class MACAddressParser;
    class IPProtocolParser;
    class QRNBusParser;
    class QRNIdsParser;

    // Name prefixes of the generated signal names.
    static constexpr char CAN_SIGNAL_PREFIX[] = "CAN.signal";
    static constexpr char LIN_SIGNAL_PREFIX[] = "LIN.signal";
    static constexpr char FLEXRAY_SIGNAL_PREFIX[] = "FLEXRAY.signal";
    static constexpr char ETHERNET_SIGNAL_PREFIX[] = "MII.signal";
    static constexpr char ANALOG_INPUT_PREFIX[] = "AI.";
    static constexpr char DIGITAL_INPUT_PREFIX[] = "DI.";

    // Linked-logger id stamped into every definition at its start; set by client programs,
    // never written by the library, read without a lock.
    static uint8_t qrnId;

    // namePrefix goes in front of the generated names (not of logger-status and GPS names).
    SignalConfigBase(configClass_t cls, const char* rootTag, bool noSignalObjects, ConfigFileInfo* info,
                     const char* namePrefix);
    // Unless built with noSignalObjects: deletes the registered signal of every definition
    // (the eight maps, then eventSignals), whoever created it.
    ~SignalConfigBase() override;

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // Empties the eight definition maps; every other member keeps its content.
    void setDefaults() override;

    void resetCurrentSignal();
    void resetCurrentPosition();
    // Clears signalType, signalId and qrnIds; id keeps its value.
    void resetCurrentQRNSignal();
    // Full name of the definition being read: the group prefix up to "signal", the channel
    // and "__" (not for logger-status and GPS signals), the message and "__" when there is
    // one, the display name; blanks become '_'.
    std::string createName();

    // Creation of the signal objects, one operation per kind (createInputSignals: the digital
    // inputs, then the analog inputs). Each walks its definitions in id order and constructs
    // the kind's signal with the flag and no storage, unless a signal of the definition's name
    // is registered already. An exception of the library leaves the operation; the signals
    // made up to then stay registered.
    void createCANSignals(bool flag);
    void createLINSignals(bool flag);
    void createFlexRaySignals(bool flag);
    void createEthernetSignals(bool flag);
    void createInputSignals(bool flag);
    void createLoggerSignals(bool flag);
    void createGPSSignals(bool flag);
    // Appends the registered signal (or null) of every CAN, LIN, FlexRay, digital, analog,
    // logger-status and GPS definition, in that order and by id; Ethernet signals are not
    // collected. The list is not emptied first.
    void collectSignalInstances();

    // Rebuilds miiFilterPS from the TCP and UDP placements of the Ethernet definitions (one
    // filter per channel and port pair, the first one kept), then removes the masked ones;
    // every step is logged as an info line.
    void createMIIFilterPS();
    // Walks the filters in order and, between neighbours on one channel, removes a filter
    // whose port a wildcard port (0) of its neighbour covers when their other ports are equal.
    void optimizeMIIFilters(std::set<miiFilterPS_t>& filters);

    std::map<uint32_t, canSignalDef_t> canSignals;
    std::map<uint32_t, linSignalDef_t> linSignals;
    std::map<uint32_t, flexRaySignalDef_t> flexRaySignals;
    std::map<uint32_t, ethernetSignalDef_t> ethernetSignals;
    std::map<uint32_t, inputSignalDef_t> digitalInputs;
    std::map<uint32_t, inputSignalDef_t> analogInputs;
    std::map<uint32_t, inputSignalDef_t> loggerSignals;
    std::map<uint32_t, inputSignalDef_t> gpsSignals;
    // Definitions of signals a deriving class creates for event inputs; deleted with the file.
    std::vector<inputSignalDef_t> eventSignals;
    // The common part of every definition read, in file order, refused and repeated ones
    // included, as filled before the library's checks.
    std::vector<baseSignalDef_t> allSignalDefs;
    // Filled by collectSignalInstances(); the signals belong to the registry.
    std::vector<BaseSignal*> signalInstances;
    // Filled by createMIIFilterPS().
    std::set<miiFilterPS_t> miiFilterPS;

    uint32_t currentSignalId = 0;
    std::string currentPrefix;
    position_t currentPosition;
    signalDef_t currentSignal;
    unsigned long long currentValue = 0;  // 64-bit on both ABIs
    std::string currentValueDescription;
    busid_t currentBus = BUSID_NONE;
    std::string currentName;
    std::string namePrefix;
    // Suppresses signal creation by the deriving class and signal deletion by the destructor.
    bool noSignalObjects;
    std::map<uint32_t, qrnBusDef_t> qrnSignals;
    qrnBusDef_t currentQRNSignal;

protected:
    // The creation steps of a deriving class: run under runGuarded, and only when the file is
    // valid and signal creation is allowed. An exception makes the file invalid; the signals
    // created up to then stay registered until the destructor deletes them. Returns whether
    // the steps ran to their end.
    bool createGuarded(const char* cls, const std::function<void()>& steps);
    // The kinds of definitions, as the dumps name them.
    enum class DefinitionKind : uint8_t { CAN, LIN, FlexRay, Ethernet, DigitalInputs, AnalogInputs, Logger, GPS };
    // One dump section per kind, in the order given: the kind's heading ("[INFO] ====...
    // CAN signal configuration ============"), then "[INFO] " and each definition as the
    // signal library prints it, in id order, or the kind's line that none is configured.
    void printDefinitions(std::ostream& out, std::initializer_list<DefinitionKind> kinds) const;
    // The sections of all eight kinds, in the order of DefinitionKind.
    void printDefinitions(std::ostream& out) const;
    // One such section with its own heading and empty-map line (texts after "[INFO] ").
    template <class Map>
    static void printDefinitionSection(std::ostream& out, const char* heading, const Map& definitions,
                                       const char* none) {
        printBanner(out, heading);
        for (const auto& entry : definitions) out << "[INFO] " << entry.second << std::endl;
        if (definitions.empty()) printBanner(out, none);
    }
    // At a debug level other than 0: the whole dump as one debug entry of cls::cls(),
    // written while the log mutex is held.
    void logDump(const char* cls) const;

private:
    // The record of currentBus built from the definition that just ended, checked and kept
    // (first definition of an id wins).
    void storeDefinition();
    void fillCommon(baseSignalDef_t& def, bool busSignal) const;
};

// The dump of a signal file (its print()).
std::ostream& operator<<(std::ostream& out, const SignalConfigBase& file);
// "[name,channel,sourceMac,destinationMac,sourceIp,destinationIp,sourcePort,destinationPort,
// hasVlanID,vlanID]" with numbers in decimal, the flag as 0 or 1 (no line end).
std::ostream& operator<<(std::ostream& out, const SignalConfigBase::miiFilterPS_t& filter);
// "id = 1; signalType = 2; signalId = 3; qrnIds = 4 5 " (no line end).
std::ostream& operator<<(std::ostream& out, const SignalConfigBase::qrnBusDef_t& ref);

// Texts of IPv4 addresses read by inet_addr (network byte order); a text that is no address
// stores 255.255.255.255. Always accepts.
class SignalConfigBase::IPAddressParser : public AbstractParser {
public:
    explicit IPAddressParser(uint32_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    uint32_t* target;
};

// MAC addresses as macaddr_t::parse reads them; a text it refuses stores ff:ff:ff:ff:ff:ff.
// Always accepts.
class SignalConfigBase::MACAddressParser : public AbstractParser {
public:
    explicit MACAddressParser(macaddr_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    macaddr_t* target;
};

// IP protocol of an Ethernet placement: "TCP" 6, "UDP" 17, "NO" 0.
class SignalConfigBase::IPProtocolParser : public KeywordParser<uint16_t> {
public:
    static constexpr KeywordEntry<uint16_t> KEYWORDS[] = {{"TCP", 6}, {"UDP", 17}, {"NO", 0}};
    static constexpr KeywordRules<uint16_t> RULES = KeywordRules<uint16_t>(KEYWORDS)
                                                        .prefixed("read unknown protocol type: ", nullptr)
                                                        .logAs("SignalConfigBase", "parse");
    explicit IPProtocolParser(uint16_t* target) : KeywordParser(target, RULES) {}
};

// Bus kind of a linked-logger signal reference; its error line is the protocol parser's.
class SignalConfigBase::QRNBusParser : public KeywordParser<uint16_t> {
public:
    static constexpr KeywordEntry<uint16_t> KEYWORDS[] = {{"Analog", 1}, {"CAN", 2}, {"Digital", 3},
                                                          {"GPS", 4},    {"LIN", 5}, {"LoggerSignal", 6}};
    static constexpr KeywordRules<uint16_t> RULES = KeywordRules<uint16_t>(KEYWORDS)
                                                        .prefixed("read unknown protocol type: ", nullptr)
                                                        .logAs("SignalConfigBase", "parse");
    explicit QRNBusParser(uint16_t* target) : KeywordParser(target, RULES) {}
};

// Whitespace-separated decimal linked-logger ids, the low byte of each appended (the list is
// not emptied first). A token that is no number ends the parse with the parser library's
// number error.
class SignalConfigBase::QRNIdsParser : public AbstractParser {
public:
    explicit QRNIdsParser(std::vector<uint8_t>* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    std::vector<uint8_t>* target;
};
