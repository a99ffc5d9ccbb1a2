// The signal library layer: the registry of signal objects, the definition checks, the GPS
// tables, the record printers and the event-expression scan.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/signals/EventParser.h"
#include "platform/signals/Signals.h"

namespace {
// Exercises the signal layer from construction to text: signals enter a process-wide registry when
// built and leave it when deleted, definitions are checked for whether their bits fit, and records
// are printed through operator<<. The registry outlives a test, so the registry tests release
// their signals before they end. The definition checks and printers work on plain records without
// building a signal. The event parser scans in its constructor, and the tests read the result from
// public containers.
template <class T>
std::string printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inputSignalDef_t inputDef(const std::string& name, const std::string& unit = "") {
    inputSignalDef_t def;
    def.name = name;
    def.unit = unit;
    return def;
}
}  // namespace

TEST(SignalRegistry, SignalsRegisterUnderTheirNameUntilDeleted) {
    // A made-up address: it is compared with what getStorage() returns, and the test does not
    // dereference it.
    SignalStorage* storage = reinterpret_cast<SignalStorage*>(0x10);
    auto* signal = new AnalogSignal(inputDef("AI.1", "V"), true, storage);
    EXPECT_EQ(BaseSignal::getInstance("AI.1", nullptr), signal);
    EXPECT_EQ(BaseSignal::getInstance("ai.1", nullptr), nullptr);
    EXPECT_TRUE(signal->isRegistered());
    EXPECT_EQ(signal->getName(), "AI.1");
    EXPECT_EQ(signal->getUnit(), "V");
    EXPECT_TRUE(signal->getFlag());
    EXPECT_EQ(signal->getStorage(), storage);
    EXPECT_EQ(signal->getDefinition().unit, "V");
    // Deleted through the base, as the signal files do.
    delete static_cast<BaseSignal*>(signal);
    // Deletion has to remove the entry, or the registry would keep handing out a pointer to freed
    // memory.
    EXPECT_EQ(BaseSignal::getInstance("AI.1", nullptr), nullptr);
}

TEST(SignalRegistry, ASecondSignalOfOneNameIsNotRegistered) {
    // The second signal is of another class, so a name is unique across kinds, not just within
    // one.
    std::unique_ptr<BaseSignal> first(new DigitalSignal(inputDef("DI.1"), false, nullptr));
    std::unique_ptr<BaseSignal> second(new KeyboardSignal(inputDef("DI.1"), false, nullptr));
    EXPECT_FALSE(second->isRegistered());
    EXPECT_EQ(BaseSignal::getInstance("DI.1", nullptr), first.get());
    // The unregistered signal goes first. Its destructor must leave DI.1 alone, since the entry
    // belongs to the first signal.
    second.reset();
    EXPECT_EQ(BaseSignal::getInstance("DI.1", nullptr), first.get());
    first.reset();
    EXPECT_EQ(BaseSignal::getInstance("DI.1", nullptr), nullptr);
}

TEST(SignalRegistry, ADefinitionWithoutANameIsRefused) {
    EXPECT_THROW(LoggerStatusSignal(inputDef(""), true, nullptr), std::invalid_argument);
    EXPECT_EQ(BaseSignal::getInstance("", nullptr), nullptr);
}

TEST(SignalRegistry, EveryKindIsBuiltFromItsRecord) {
    canSignalDef_t can;
    can.name = "CAN.signal1";
    can.frameId = 0x123;
    linSignalDef_t lin;
    lin.name = "LIN.signal1";
    flexRaySignalDef_t flexRay;
    flexRay.name = "FLEXRAY.signal1";
    ethernetSignalDef_t ethernet;
    ethernet.name = "MII.signal1";
    std::unique_ptr<CANSignal> canSignal(new CANSignal(can, true, nullptr));
    // The signals must stay alive through the lookups below, as a signal leaves the registry when
    // it is deleted.
    std::unique_ptr<BaseSignal> others[] = {
        std::unique_ptr<BaseSignal>(new LINSignal(lin, true, nullptr)),
        std::unique_ptr<BaseSignal>(new FlexRaySignal(flexRay, true, nullptr)),
        std::unique_ptr<BaseSignal>(new EthernetSignal(ethernet, true, nullptr)),
        std::unique_ptr<BaseSignal>(new GPSSignal(inputDef("GPS.Speed"), true, nullptr)),
    };
    EXPECT_EQ(canSignal->getDefinition().frameId, 0x123u);
    for (const char* name : {"CAN.signal1", "LIN.signal1", "FLEXRAY.signal1", "MII.signal1", "GPS.Speed"}) {
        EXPECT_NE(BaseSignal::getInstance(name, nullptr), nullptr) << name;
    }
}

TEST(SignalChecks, BitsAndBytesFromTheStartBit) {
    struct Case {
        uint16_t startBit;
        uint8_t bits;
        uint8_t byteOrder;
        bool accepted;
    };
    // The rows follow one rule: 1 to 64 bits, and the bits plus those skipped in the first byte
    // must not exceed 64. With byteOrder 0 the skipped bits are startBit % 8, so 7/57 gives 64 and
    // fits while 7/58 gives 65. With byteOrder 1 they are 7 - startBit % 8, so 0/57 fits, 0/58
    // does not, and 7/64 skips none.
    const Case cases[] = {
        {0, 64, 0, true},  {0, 0, 0, false},  {0, 65, 0, false}, {7, 57, 0, true},  {8, 64, 0, true},
        {1, 64, 0, false}, {7, 58, 0, false}, {7, 64, 1, true},  {6, 64, 1, false}, {0, 57, 1, true},
        {0, 58, 1, false}, {3, 4, 1, true},   {511, 1, 0, true}, {200, 8, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startBit << "/" << unsigned(c.bits) << "/" << unsigned(c.byteOrder));
        canSignalDef_t can;
        can.startBit = c.startBit;
        can.bits = c.bits;
        can.byteOrder = c.byteOrder;
        EXPECT_EQ(CANSignal::checkSignalDefinition(can), c.accepted);

        flexRaySignalDef_t flexRay;
        flexRay.bits = c.bits;
        flexRay.byteOrder = c.byteOrder;
        flexRay.positions.resize(2);
        for (flexRayPosition_t& pos : flexRay.positions) pos.startBit = c.startBit;
        EXPECT_EQ(FlexRaySignal::checkSignalDefinition(flexRay), c.accepted);

        ethernetSignalDef_t ethernet;
        ethernet.bits = c.bits;
        ethernet.byteOrder = c.byteOrder;
        ethernet.positions.resize(1);
        ethernet.positions[0].startBit = c.startBit;
        EXPECT_EQ(EthernetSignal::checkSignalDefinition(ethernet), c.accepted);
    }
}

TEST(SignalChecks, EveryPlacementMustFit) {
    flexRaySignalDef_t flexRay;
    flexRay.bits = 64;
    flexRay.positions.resize(2);
    EXPECT_TRUE(FlexRaySignal::checkSignalDefinition(flexRay));
    // The first placement still fits with 0 + 64 bits; the second needs 1 + 64 = 65, and one
    // misfit refuses the whole definition.
    flexRay.positions[1].startBit = 1;
    EXPECT_FALSE(FlexRaySignal::checkSignalDefinition(flexRay));

    ethernetSignalDef_t ethernet;
    ethernet.bits = 64;
    ethernet.positions.resize(2);
    ethernet.positions[0].startBit = 9;
    EXPECT_FALSE(EthernetSignal::checkSignalDefinition(ethernet));
}

TEST(SignalChecks, TheRecordStaysAsItWas) {
    canSignalDef_t can;
    can.startBit = 3;
    can.bits = 70;
    can.name = "CAN.signal2";
    // 70 bits are refused and not trimmed to 64: the check answers yes or no and leaves any
    // correction to the caller.
    EXPECT_FALSE(CANSignal::checkSignalDefinition(can));
    EXPECT_EQ(can.bits, 70);
    EXPECT_EQ(can.startBit, 3);
    EXPECT_EQ(can.name, "CAN.signal2");
}

TEST(GpsTables, LookUpByExactName) {
    const auto& units = GPSSignal::gpsSignalUnit();
    const auto& types = GPSSignal::gpsSignalTypes();
    // An assertion and not an expectation, because at() below would throw for a missing name.
    ASSERT_EQ(units.count("GPS.Speed"), 1u);
    EXPECT_STREQ(units.at("GPS.Speed"), "km/h");
    EXPECT_EQ(types.at("GPS.Latitude"), SV_DOUBLE);
    EXPECT_EQ(units.count("gps.speed"), 0u);
    // A name may stand in one table only.
    EXPECT_EQ(units.count("GPS.Satellites"), 0u);
    // Satellites has a type but no unit, so a caller needing both has to look for the name in each
    // table separately.
    EXPECT_EQ(types.at("GPS.Satellites"), SV_UNSIGNED);
}

TEST(SignalPrinters, ValueTypes) {
    EXPECT_EQ(printed(SV_UNSIGNED), "unsigned");
    EXPECT_EQ(printed(SV_SIGNED), "signed");
    EXPECT_EQ(printed(SV_FLOAT), "float");
    EXPECT_EQ(printed(SV_DOUBLE), "double");
    EXPECT_EQ(printed(static_cast<signalValue_t>(9)), "unknown value 9");
}

TEST(SignalPrinters, OneLinePerRecord) {
    canSignalDef_t can;
    can.name = "CAN.signal17";
    can.displayName = "Engine Speed";
    can.fullName = "CAN.2__EngineData__Engine_Speed";
    can.busId = BUSID_CAN;
    can.channel = 2;
    can.unit = "rpm";
    can.startBit = 8;
    can.bits = 16;
    can.scale = 0.25;
    can.valueDescriptions = {{0, "off"}, {1, "on"}};
    can.frameId = 0x1a2;
    can.canType = 1;
    can.message = "EngineData";
    const std::string common =
        "name=CAN.signal17, display=Engine Speed, full=CAN.2__EngineData__Engine_Speed, user=, bus=CAN, channel=2, "
        "unit=rpm, type=unsigned, startBit=8, bits=16, scale=0.25, offset=0, byteOrder=little, multiplexer=0, "
        "multiplexed=0, mux=0, values={0:\"off\", 1:\"on\"}, qrn=0";
    std::ostringstream out;
    // The caller's hexadecimal and boolalpha settings must not reach the record: bits=16 stays
    // decimal and fd=0 stays a digit, while frame=0x1a2 is hexadecimal by the printer's own
    // choice. The 10 afterwards comes out as a, which shows that the stream's settings survived.
    out << std::hex << std::boolalpha << can << " " << 10;
    EXPECT_EQ(out.str(), "[ " + common +
                             ", frame=0x1a2, canType=extended, fd=0, message=EngineData, fdPosition=0, "
                             "pdu=0 ] a");

    linSignalDef_t lin;
    lin.name = "LIN.signal3";
    lin.busId = BUSID_LIN;
    lin.byteOrder = 1;
    lin.frameId = 0x21;
    EXPECT_EQ(printed(lin),
              "[ name=LIN.signal3, display=, full=, user=, bus=LIN, channel=0, unit=, type=unsigned, startBit=0, "
              "bits=0, scale=1, offset=0, byteOrder=big, multiplexer=0, multiplexed=0, mux=0, values={}, qrn=0, "
              "frame=0x21 ]");

    inputSignalDef_t input = inputDef("RC.F3");
    input.bits = 64;
    EXPECT_EQ(printed(input),
              "[ name=RC.F3, display=, full=, user=, bus=unknown value 0, channel=0, unit=, type=unsigned, "
              "startBit=0, bits=64, scale=1, offset=0, byteOrder=little, multiplexer=0, multiplexed=0, mux=0, "
              "values={}, qrn=0 ]");

    flexRaySignalDef_t flexRay;
    flexRay.name = "FLEXRAY.signal4";
    flexRay.positions.resize(1);
    flexRay.positions[0].flexRayType = 1;
    flexRay.positions[0].slot = 12;
    flexRay.positions[0].baseCycle = 5;
    flexRay.positions[0].cycleRepetition = 16;
    // The cycles start at baseCycle 5 and step by the repetition 16: 5, 21, 37, 53. The printer
    // shows the marked indices of cycleMask as a list.
    for (int cycle : {5, 21, 37, 53}) flexRay.positions[0].cycleMask[cycle] = 1;
    EXPECT_NE(printed(flexRay).find(", positions={(startBit=0, type=static, slot=12, baseCycle=5, repetition=16, "
                                    "updateBit=0:0, pdu=0:0, cycles=5 21 37 53)} ]"),
              std::string::npos)
        << printed(flexRay);

    ethernetSignalDef_t ethernet;
    ethernet.name = "MII.signal5";
    ethernet.positions.resize(1);
    ethernetPosition_t& pos = ethernet.positions[0];
    ASSERT_TRUE(pos.sourceMac.parse("00:11:22:33:44:55", 17));
    // inet_addr() gives the address in network byte order, and the printer has to read it as such
    // to show 10.0.0.1.
    pos.sourceIp = ::inet_addr("10.0.0.1");
    pos.destinationIp = ::inet_addr("10.0.0.2");
    pos.sourcePort = 5000;
    pos.ipProtocol = 17;
    pos.hasVlanId = 1;
    pos.vlanId = 7;
    EXPECT_NE(printed(ethernet).find(", positions={(kind=0, startBit=0, sourceMac=00:11:22:33:44:55, "
                                     "destinationMac=00:00:00:00:00:00, sourceIp=10.0.0.1, destinationIp=10.0.0.2, "
                                     "sourcePort=5000, destinationPort=0, protocol=17, vlan=1:7, pdu=0, messageId=0, "
                                     "serviceId=0, methodEventId=0)} ]"),
              std::string::npos)
        << printed(ethernet);
}

TEST(EventParser, FindsTheInputsAnExpressionNames) {
    // Names count only as whole words outside quotes: "DI.9" is text, 3DI.4 begins inside another
    // word, and DI.x has no number. AI.99999999999 does not fit a 32-bit unsigned int, whose
    // largest value is 4294967295, and is left out. CAN.signal17 belongs to none of the five
    // containers.
    EventParser parser(
        "(RC.F3 && rc.f3) || DI.2 > 0 && DI.260 == 1 || AI.0 > 2.5 && Logger.Temperature > 70 || "
        "GPS.Speed > 50 && CAN.signal17 == 3 && \"DI.9\" && 3DI.4 && DI.x && AI.99999999999");
    // Function keys are found in either case and keep their spelling, so both stand in the set.
    EXPECT_EQ(parser.functionKeys, (std::set<std::string>{"RC.F3", "rc.f3"}));
    EXPECT_EQ(parser.digitalInputs, (std::map<unsigned int, std::string>{{2, "DI.2"}, {260, "DI.260"}}));
    EXPECT_EQ(parser.analogInputs, (std::map<unsigned int, std::string>{{0, "AI.0"}}));
    EXPECT_EQ(parser.loggerSignals, (std::set<std::string>{"Logger.Temperature"}));
    EXPECT_EQ(parser.gpsSignals, (std::set<std::string>{"GPS.Speed"}));
}

TEST(EventParser, AnEmptyExpressionNamesNothing) {
    EventParser parser("");
    EXPECT_TRUE(parser.functionKeys.empty());
    EXPECT_TRUE(parser.digitalInputs.empty());
    EXPECT_TRUE(parser.analogInputs.empty());
    EXPECT_TRUE(parser.loggerSignals.empty());
    EXPECT_TRUE(parser.gpsSignals.empty());
}

TEST(EventParser, MalformedExpressionsThrow) {
    // The third text has as many opening as closing brackets, so comparing totals is not enough: a
    // bracket may not close before one is open.
    for (const char* text : {"(DI.1", "DI.1)", ")(", "\"DI.1"}) {
        // The braces are needed: EventParser(text) as a statement would declare a variable named
        // text.
        EXPECT_THROW(EventParser{text}, std::invalid_argument) << text;
    }
    // The bracket in quotes does not count towards the balance.
    EXPECT_NO_THROW(EventParser{"((DI.1) && \"(\")"});
}
