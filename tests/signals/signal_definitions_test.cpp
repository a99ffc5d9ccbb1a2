// Reading signal definitions: the parser table, the start and end tags, the records built
// per bus kind and the parsers of addresses, protocols and linked-logger references.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/XmlText.h"
#include "signals/SignalFileTest.h"

namespace {
const char* const kOutOfRange = ": bitsize or bytesize out of range (>64 bits or >8 Bytes)";

std::string macText(const macaddr_t& mac) {
    std::ostringstream out;
    mac.print(out);
    return out.str();
}

bool parseText(AbstractParser& parser, const std::string& text) {
    std::basic_string<XMLCh> xml = utf8ToXml(text);
    return parser.parse(xml.c_str());
}

std::vector<unsigned> markedCycles(const flexRayPosition_t& pos) {
    std::vector<unsigned> cycles;
    for (unsigned i = 0; i < pos.cycleMask.size(); ++i) {
        if (pos.cycleMask[i] == 1) cycles.push_back(i);
        EXPECT_LE(pos.cycleMask[i], 1);
    }
    return cycles;
}
}  // namespace

TEST_F(SignalFileTest, TheDefinitionElementsComeFirstInTheTable) {
    write("<note>n</note>" + group("LoggerSignals", signal(1, "<name>Logger.Temperature</name>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    // 59 definition names, then the class's root and "note"; its "name" kept the base's parser.
    EXPECT_EQ(file->parserMap.size(), 61u);
    EXPECT_EQ(file->currentName, "Logger.Temperature");
    EXPECT_EQ(file->note, "n");
    EXPECT_EQ(file->currentBus, BUSID_LOGGERINTERN);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SignalFileTest, AConstructedFileHoldsNothing) {
    write("");
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->currentBus, BUSID_NONE);
    EXPECT_TRUE(file->allSignalDefs.empty());
    EXPECT_EQ(file->currentSignal.scale, 1.0);
    EXPECT_TRUE(file->noSignalObjects);
    EXPECT_EQ(file->namePrefix, "");
}

TEST_F(SignalFileTest, ACanDefinitionTakesItsFrameFromTheLastPlacement) {
    write(group("CANSignals",
                signal(17,
                       "<name>Engine Speed</name><channel>2</channel><unit>rpm</unit><valueType>Signed</valueType>"
                       "<bits>16</bits><scale>0.25</scale><offset>-10</offset><byteOrder>BIGENDIAN</byteOrder>"
                       "<userDefinedName>speed</userDefinedName><senderName>ECU1</senderName>" +
                           positions("<position><startBit>3</startBit><canID>100</canID></position>"
                                     "<FDposition><startBit>8</startBit><canID>291</canID>"
                                     "<cantype>extended</cantype><canFD>true</canFD><multiplexed>1</multiplexed>"
                                     "<mux>4</mux><message>EngineData</message><pduID>9</pduID></FDposition>") +
                           "<valueDescriptionTable><entry><value>0</value><valueDescription>off</valueDescription>"
                           "</entry></valueDescriptionTable>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->canSignals.count(17), 1u);
    const canSignalDef_t& def = file->canSignals.at(17);
    EXPECT_EQ(def.name, "CAN.signal17");
    EXPECT_EQ(def.displayName, "Engine Speed");
    EXPECT_EQ(def.fullName, "CAN.2__EngineData__Engine_Speed");
    EXPECT_EQ(def.busId, BUSID_CAN);
    EXPECT_EQ(def.channel, 2);
    EXPECT_EQ(def.unit, "rpm");
    EXPECT_EQ(def.valueType, SV_SIGNED);
    EXPECT_EQ(def.bits, 16);
    EXPECT_EQ(def.scale, 0.25);
    EXPECT_EQ(def.offset, -10.0);
    EXPECT_EQ(def.byteOrder, 1);
    EXPECT_EQ(def.userDefinedName, "speed");
    EXPECT_EQ(def.valueDescriptions, (std::map<uint64_t, std::string>{{0, "off"}}));
    // The FD placement is not listed, but its values are the last ones read.
    EXPECT_EQ(file->currentSignal.positions.size(), 1u);
    EXPECT_EQ(def.startBit, 8);
    EXPECT_EQ(def.frameId, 291u);
    EXPECT_EQ(def.canType, 1);
    EXPECT_TRUE(def.canFD);
    EXPECT_TRUE(def.multiplexed);
    EXPECT_FALSE(def.multiplexer);
    EXPECT_EQ(def.mux, 4);
    EXPECT_EQ(def.message, "EngineData");
    EXPECT_TRUE(def.fdPosition);
    EXPECT_EQ(def.pduId, 9u);
    EXPECT_EQ(def.sender, "");
    EXPECT_TRUE(errors().empty());
}

TEST_F(SignalFileTest, NamesCarryThePrefixOfTheFileAndOfTheGroup) {
    write(group("CANSignals", signal(3, "<name>a b</name><channel>1</channel>")) +
          group("LINSignals", signal(3, "<name>l</name>")) + group("FlexRaySignals", signal(3, "")) +
          group("AnalogInputs", signal(3, "<name>x</name>")) + group("DigitalInputs", signal(4, "<name>y</name>")) +
          group("LoggerSignals", signal(3, "<name>Logger.Up Time</name>")) +
          group("GPSSignals", signal(3, "<name>GPS.Fix</name>")) +
          group("EthernetSignals", signal(3, "<name>e</name><bits>8</bits>" + positions("<position/>"))));
    auto file = read<TestSignalFile>(true, "PB");
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->canSignals.at(3).name, "PBCAN.signal3");
    EXPECT_EQ(file->canSignals.at(3).displayName, "a b");
    EXPECT_EQ(file->canSignals.at(3).fullName, "PBCAN.1__a_b");
    EXPECT_EQ(file->linSignals.at(3).name, "PBLIN.signal3");
    EXPECT_EQ(file->linSignals.at(3).fullName, "PBLIN.0__l");
    EXPECT_EQ(file->analogInputs.at(3).name, "PBAI.3");
    EXPECT_EQ(file->analogInputs.at(3).fullName, "PBAI.0__x");
    EXPECT_EQ(file->digitalInputs.at(4).name, "PBDI.4");
    EXPECT_EQ(file->loggerSignals.at(3).name, "Logger.Up Time");
    EXPECT_EQ(file->loggerSignals.at(3).fullName, "Logger.Up_Time");
    EXPECT_EQ(file->gpsSignals.at(3).name, "GPS.Fix");
    EXPECT_EQ(file->ethernetSignals.at(3).name, "PBMII.signal3");
    EXPECT_EQ(file->ethernetSignals.at(3).fullName, "");
    // The FlexRay definition without placements is refused.
    EXPECT_EQ(errors(),
              std::vector<std::string>{
                  "[ERROR] SignalConfigBase::endElement() No positions found in Flexray signal PBFLEXRAY.signal3"});
    EXPECT_EQ(file->allSignalDefs.size(), 8u);
}

TEST_F(SignalFileTest, TheFirstDefinitionOfAnIdWinsPerKind) {
    write(group("CANSignals", signal(1, "<name>first</name>") + signal(1, "<name>second</name>")) +
          group("LINSignals", signal(1, "<name>lin</name>")) + group("CANSignals", signal(1, "<name>third</name>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(file->canSignals.size(), 1u);
    EXPECT_EQ(file->canSignals.at(1).displayName, "first");
    EXPECT_EQ(file->linSignals.at(1).displayName, "lin");
    ASSERT_EQ(file->allSignalDefs.size(), 4u);
    EXPECT_EQ(file->allSignalDefs[1].displayName, "second");
    EXPECT_EQ(file->allSignalDefs[1].busId, BUSID_CAN);
    EXPECT_EQ(file->allSignalDefs[3].displayName, "third");
}

TEST_F(SignalFileTest, OnlyCanFdDefinitionsAreChecked) {
    write(group("CANSignals", signal(5, "<name>fd</name><bits>65</bits><canFD>true</canFD>") +
                                  signal(6, "<name>classic</name><bits>100</bits>") +
                                  signal(7, "<name>ok</name><bits>64</bits><canFD>true</canFD>")));
    DebugLevel debug(1);
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->canSignals.count(5), 0u);
    EXPECT_EQ(file->canSignals.count(6), 1u);
    EXPECT_EQ(file->canSignals.count(7), 1u);
    EXPECT_EQ(errors(), std::vector<std::string>{std::string("[ERROR] SignalConfigBase::endElement() CAN.signal5") +
                                                 kOutOfRange});
    // At a debug level other than 0 every CAN record follows, refused or kept.
    std::vector<std::string> records = linesStartingWith(log, "[DEBUG] SignalConfigBase::endElement() ");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NE(records[0].find("[ name=CAN.signal5, display=fd,"), std::string::npos) << records[0];
    EXPECT_NE(records[0].find(", bits=65,"), std::string::npos) << records[0];
    EXPECT_EQ(records[1], "[DEBUG] SignalConfigBase::endElement() " + printed(file->canSignals.at(6)));
}

TEST_F(SignalFileTest, FlexRayPlacementsAndCycleMasks) {
    write(group("FlexRaySignals",
                signal(2, "<name>fr</name><bits>8</bits><updateBitAvailable>true</updateBitAvailable>" +
                              positions("<position><startBit>8</startBit><flexRayType>static</flexRayType>"
                                        "<slot>12</slot><baseCycle>5</baseCycle><cycleRepetition>16</cycleRepetition>"
                                        "<updateBit>7</updateBit></position>"
                                        "<PduPosition><baseCycle>70</baseCycle><cycleRepetition>1</cycleRepetition>"
                                        "<pduID>33</pduID></PduPosition>"
                                        "<position><baseCycle>60</baseCycle><cycleRepetition>200</cycleRepetition>"
                                        "</position>"
                                        "<position><baseCycle>3</baseCycle><cycleRepetition>0</cycleRepetition>"
                                        "</position>"
                                        "<position><baseCycle>0</baseCycle><cycleRepetition>1</cycleRepetition>"
                                        "</position>"))));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->flexRaySignals.count(2), 1u);
    const std::vector<flexRayPosition_t>& placements = file->flexRaySignals.at(2).positions;
    ASSERT_EQ(placements.size(), 5u);
    EXPECT_EQ(placements[0].startBit, 8);
    EXPECT_EQ(placements[0].flexRayType, 1);
    EXPECT_EQ(placements[0].slot, 12);
    EXPECT_EQ(placements[0].updateBit, 7);
    EXPECT_FALSE(placements[0].isPdu);
    EXPECT_TRUE(placements[1].isPdu);
    EXPECT_EQ(placements[1].pduId, 33u);
    for (const flexRayPosition_t& pos : placements) EXPECT_TRUE(pos.updateBitAvailable);
    EXPECT_EQ(markedCycles(placements[0]), (std::vector<unsigned>{5, 21, 37, 53}));
    EXPECT_EQ(markedCycles(placements[1]), std::vector<unsigned>{});
    EXPECT_EQ(markedCycles(placements[2]), std::vector<unsigned>{60});
    // A repetition of 0 marks the base cycle alone.
    EXPECT_EQ(markedCycles(placements[3]), std::vector<unsigned>{3});
    EXPECT_EQ(markedCycles(placements[4]).size(), 64u);
}

TEST_F(SignalFileTest, RefusedFlexRayAndEthernetDefinitions) {
    write(group("FlexRaySignals",
                signal(1, "<bits>64</bits>" + positions("<position><startBit>4</startBit></position>"))) +
          group("EthernetSignals", signal(2, "") + signal(3, "<bits>0</bits>" + positions("<position/>"))));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(file->flexRaySignals.empty());
    EXPECT_TRUE(file->ethernetSignals.empty());
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            std::string("[ERROR] SignalConfigBase::endElement() FLEXRAY.signal1") + kOutOfRange,
                            "[ERROR] SignalConfigBase::endElement() No positions found in Ethernet signal MII.signal2",
                            std::string("[ERROR] SignalConfigBase::endElement() MII.signal3") + kOutOfRange}));
    EXPECT_EQ(file->allSignalDefs.size(), 3u);
}

TEST_F(SignalFileTest, EthernetPlacements) {
    write(group("EthernetSignals",
                signal(4, "<name>eth</name><channel>1</channel><bits>8</bits>" +
                              positions("<position><sourceMac>00:11:22:33:44:55</sourceMac>"
                                        "<destinationMac>bad</destinationMac><sourceIp>10.0.0.1</sourceIp>"
                                        "<destinationIp>10.0.0.300</destinationIp><sourcePort>65535</sourcePort>"
                                        "<destinationPort>65534</destinationPort><ipProtocol>udp</ipProtocol>"
                                        "<hasVlanID>true</hasVlanID><vlanID>7</vlanID></position>"
                                        "<IPDUposition><pduID>1</pduID><ipProtocol>TCP</ipProtocol></IPDUposition>"
                                        "<SPDUposition><messageID>2</messageID></SPDUposition>"
                                        "<SOMEIPposition><serviceID>3</serviceID><methodEventID>4</methodEventID>"
                                        "<ipProtocol>NO</ipProtocol></SOMEIPposition>"))));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->ethernetSignals.count(4), 1u);
    const std::vector<ethernetPosition_t>& placements = file->ethernetSignals.at(4).positions;
    ASSERT_EQ(placements.size(), 4u);
    EXPECT_EQ(placements[0].kind, 0);
    EXPECT_EQ(macText(placements[0].sourceMac), "00:11:22:33:44:55");
    EXPECT_EQ(macText(placements[0].destinationMac), "ff:ff:ff:ff:ff:ff");
    EXPECT_EQ(placements[0].destinationMac.reserved[0], 0);
    EXPECT_EQ(placements[0].sourceIp, ::inet_addr("10.0.0.1"));
    EXPECT_EQ(placements[0].destinationIp, 0xFFFFFFFFu);
    EXPECT_EQ(placements[0].sourcePort, 0);
    EXPECT_EQ(placements[0].destinationPort, 65534);
    EXPECT_EQ(placements[0].ipProtocol, 17);
    EXPECT_EQ(placements[0].hasVlanId, 1);
    EXPECT_EQ(placements[0].vlanId, 7);
    EXPECT_EQ(placements[1].kind, 1);
    EXPECT_EQ(placements[1].pduId, 1u);
    EXPECT_EQ(placements[1].ipProtocol, 6);
    EXPECT_EQ(placements[2].kind, 2);
    EXPECT_EQ(placements[2].messageId, 2u);
    EXPECT_EQ(placements[3].kind, 3);
    EXPECT_EQ(placements[3].serviceId, 3u);
    EXPECT_EQ(placements[3].methodEventId, 4u);
    EXPECT_EQ(placements[3].ipProtocol, 0);
}

TEST_F(SignalFileTest, InputSignalsFollowTheirKindsRules) {
    write(group("AnalogInputs", signal(1, "<name>a1</name><valueType>double</valueType><bits>12</bits>") +
                                    signal(2, "<name>a2</name><valueType>float</valueType><bits>12</bits>") +
                                    signal(3,
                                           "<name>a3</name><valueType>unsigned</valueType><bits>12</bits>"
                                           "<byteOrder>bigEndian</byteOrder><unit>V</unit>")) +
          group("DigitalInputs", signal(1, "<name>d1</name>") + signal(2, "<name>d2</name><bits>3</bits>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->analogInputs.at(1).bits, 64);
    EXPECT_EQ(file->analogInputs.at(2).bits, 32);
    EXPECT_EQ(file->analogInputs.at(3).bits, 12);
    EXPECT_EQ(file->analogInputs.at(3).byteOrder, 0);
    EXPECT_EQ(file->analogInputs.at(3).unit, "V");
    EXPECT_EQ(file->analogInputs.at(3).busId, BUSID_ANALOG);
    EXPECT_EQ(file->digitalInputs.at(1).bits, 1);
    EXPECT_EQ(file->digitalInputs.at(2).bits, 3);
    EXPECT_EQ(file->digitalInputs.at(2).busId, BUSID_GPIO);
}

TEST_F(SignalFileTest, LoggerAndGpsSignalsAreNamedByTheirText) {
    write(
        group("LoggerSignals",
              signal(1,
                     "<name>Logger.Voltage</name><channel>4</channel><unit>V</unit><bits>8</bits>"
                     "<scale>2</scale><offset>1</offset><valueType>float</valueType>"
                     "<valueDescriptionTable><entry><value>1</value></entry></valueDescriptionTable>")) +
        group("GPSSignals", signal(1, "<name>GPS.Speed</name><unit>mph</unit>") + signal(2, "<name>GPS.Other</name>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    const inputSignalDef_t& logger = file->loggerSignals.at(1);
    EXPECT_EQ(logger.name, "Logger.Voltage");
    EXPECT_EQ(logger.displayName, "Logger.Voltage");
    EXPECT_EQ(logger.busId, BUSID_LOGGERINTERN);
    EXPECT_EQ(logger.channel, 0);
    EXPECT_EQ(logger.unit, "");
    EXPECT_EQ(logger.valueType, SV_UNSIGNED);
    EXPECT_EQ(logger.bits, 64);
    EXPECT_EQ(logger.scale, 1.0);
    EXPECT_EQ(logger.offset, 0.0);
    EXPECT_TRUE(logger.valueDescriptions.empty());
    const inputSignalDef_t& speed = file->gpsSignals.at(1);
    EXPECT_EQ(speed.unit, "km/h");
    EXPECT_EQ(speed.valueType, SV_FLOAT);
    EXPECT_EQ(speed.bits, 64);
    EXPECT_EQ(file->gpsSignals.at(2).unit, "");
    EXPECT_EQ(file->gpsSignals.at(2).valueType, SV_UNSIGNED);
    EXPECT_EQ(linesStartingWith(log, "[INFO] "),
              (std::vector<std::string>{"[INFO] SignalConfigBase::endElement() type=float",
                                        "[INFO] SignalConfigBase::endElement() isd.type=float"}));
}

TEST_F(SignalFileTest, ValueDescriptionEntries) {
    write(group("CANSignals", signal(1,
                                     "<valueDescriptionTable>"
                                     "<entry><valueDescription>zero</valueDescription></entry>"
                                     "<entry><value>1</value><valueDescription>one</valueDescription></entry>"
                                     "<entry><value>1</value><valueDescription>uno</valueDescription></entry>"
                                     "<entry><value>2</value></entry>"
                                     "<entry><valueDescription>ignored</valueDescription></entry>"
                                     "</valueDescriptionTable>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->canSignals.at(1).valueDescriptions,
              (std::map<uint64_t, std::string>{{0, "zero"}, {1, "one"}, {2, "uno"}}));
}

TEST_F(SignalFileTest, WorkValuesCarryOverAsTheElementsComeIn) {
    write("<CANSignals>" + signal(9, "<name>earlier</name>") + "</CANSignals>" +
          group("LINSignals", signal(1, "<linID>5</linID><canID>6</canID>") +
                                  signal(2, "<canID>7</canID><linID>8</linID><id>20</id>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    // "canID" and "linID" fill one field; an "id" element changes the key, not the name.
    EXPECT_EQ(file->linSignals.at(1).frameId, 6u);
    EXPECT_EQ(file->linSignals.count(2), 0u);
    EXPECT_EQ(file->linSignals.at(20).frameId, 8u);
    EXPECT_EQ(file->linSignals.at(20).name, "LIN.signal2");
    // Without a "name" element the name buffer still holds the last one read.
    EXPECT_EQ(file->linSignals.at(20).displayName, "earlier");
}

TEST_F(SignalFileTest, TheLinkedLoggerIdIsStampedAtEveryDefinitionStart) {
    write(group("CANSignals", signal(1, "")) + group("GPSSignals", signal(2, "<name>GPS.Fix</name>")));
    SignalConfigBase::qrnId = 3;
    auto file = read<TestSignalFile>();
    SignalConfigBase::qrnId = 0;
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->canSignals.at(1).qrnId, 3);
    EXPECT_EQ(file->gpsSignals.at(2).qrnId, 3);
    EXPECT_EQ(file->allSignalDefs[0].qrnId, 3);
}

// Linked-logger references are accepted in a definition and beside one; the reading warns
// about them, keeps no reference and goes on.
TEST_F(SignalFileTest, LinkedLoggerReferencesAreReadOverWithAWarning) {
    write(group("CANSignals", signal(1, "<name>n</name><qrnSignal><qrnIds>1 2</qrnIds></qrnSignal>") + "<qrnSignal/>" +
                                  signal(2, "<name>m</name>")));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(errors().empty());
    const std::string unknown =
        "[WARNING] ConfigFileBase::startElement() parsing XML configuration: read unknown element ";
    EXPECT_EQ(linesStartingWith(log, "[WARNING] "),
              (std::vector<std::string>{unknown + "\"qrnSignal\"", unknown + "\"qrnIds\"", unknown + "\"qrnSignal\""}));
    EXPECT_TRUE(file->qrnSignals.empty());
    EXPECT_EQ(file->canSignals.at(1).displayName, "n");
    EXPECT_EQ(file->canSignals.at(2).displayName, "m");
}

TEST_F(SignalFileTest, ADefinitionWithoutIdEndsTheRead) {
    write(group("CANSignals", signal(1, "<name>kept</name>") + "<signal><name>x</name></signal>"));
    auto file = read<TestSignalFile>();
    EXPECT_FALSE(file->isValid());
    EXPECT_TRUE(file->canSignals.empty());
    ASSERT_EQ(file->allSignalDefs.size(), 1u);
    EXPECT_EQ(file->allSignalDefs[0].displayName, "kept");
    std::vector<std::string> lines = errors();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing required attribute 'id'"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], invalidLine());
}

TEST_F(SignalFileTest, FilesThatEndInvalid) {
    const std::string cases[] = {
        group("CANSignals", "<signal id=\"x1\"/>"),
        // Beyond 32 bits on both ABIs.
        group("CANSignals", "<signal id=\"4294967296\"/>"),
        group("CANSignals", signal(1, "<valueType>complex</valueType>")),
        group("CANSignals", signal(1, "<byteOrder>middle</byteOrder>")),
        group("FlexRaySignals", signal(1, "<flexRayType>hybrid</flexRayType>")),
        group("CANSignals", signal(1, "<cantype>long</cantype>")),
        group("EthernetSignals", signal(1, "<ipProtocol>SCTP</ipProtocol>")),
        // The shared schema's types are enforced.
        group("CANSignals", signal(1, "<scale>fast</scale>")),
        group("CANSignals", signal(1, "<startBit>70000</startBit>")),
        group("CANSignals", signal(1, "<canFD>yes</canFD>")),
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        write(group("CANSignals", signal(9, "")) + body);
        auto file = read<TestSignalFile>();
        EXPECT_FALSE(file->isValid());
        EXPECT_TRUE(file->canSignals.empty());
        EXPECT_TRUE(file->flexRaySignals.empty());
        EXPECT_TRUE(file->ethernetSignals.empty());
        EXPECT_EQ(errors().back(), invalidLine());
        EXPECT_EQ(*file->fileLines, invalidNotice());
    }
}

TEST_F(SignalFileTest, KeywordErrorsNameTheirText) {
    write(group("EthernetSignals",
                signal(1, "<bits>8</bits>" + positions("<position><ipProtocol>SCTP</ipProtocol></position>"))) +
          group("CANSignals", signal(1, "<valueType>complex</valueType>")));
    auto file = read<TestSignalFile>();
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[ERROR] SignalConfigBase::parse() read unknown protocol type: SCTP",
                            "[ERROR] ConfigFileBase::parse() read unknown CAN value type: complex", invalidLine()}));
}

TEST_F(SignalFileTest, AnInvalidFileEmptiesOnlyTheDefinitionMaps) {
    write(group("CANSignals", signal(1, "")) + group("LINSignals", signal(2, "<valueType>quad</valueType>")) +
          group("GPSSignals", signal(3, "<name>GPS.Fix</name><valueType>quad</valueType>")));
    auto file = read<TestSignalFile>();
    EXPECT_FALSE(file->isValid());
    EXPECT_TRUE(file->canSignals.empty());
    EXPECT_TRUE(file->linSignals.empty());
    EXPECT_TRUE(file->gpsSignals.empty());
    EXPECT_EQ(file->allSignalDefs.size(), 3u);
    EXPECT_EQ(file->currentName, "GPS.Fix");
}

TEST_F(SignalFileTest, DebugLinesOfIdsAndNames) {
    write(group("CANSignals", signal(12, "<name>n</name>")));
    DebugLevel debug(2);
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        if (line.rfind("[DEBUG] SignalConfigBase::", 0) == 0 && line.find("endElement") == std::string::npos) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[DEBUG] SignalConfigBase::startElement() current signal ID: 12",
                                               "[DEBUG] SignalConfigBase::createName() signalName: n"}));
}

TEST(SignalParsers, AddressesFallBackToAllOnes) {
    uint32_t ip = 0;
    SignalConfigBase::IPAddressParser ipParser(&ip);
    EXPECT_TRUE(parseText(ipParser, "192.168.0.1"));
    EXPECT_EQ(ip, ::inet_addr("192.168.0.1"));
    for (const char* text : {"host", "", "1.2.3.256"}) {
        ip = 0;
        EXPECT_TRUE(parseText(ipParser, text));
        EXPECT_EQ(ip, 0xFFFFFFFFu) << text;
    }

    macaddr_t mac;
    SignalConfigBase::MACAddressParser macParser(&mac);
    EXPECT_TRUE(parseText(macParser, "0a-0b-0c-0d-0e-0f"));
    EXPECT_EQ(macText(mac), "0a:0b:0c:0d:0e:0f");
    EXPECT_TRUE(parseText(macParser, "0a-0b"));
    EXPECT_EQ(macText(mac), "ff:ff:ff:ff:ff:ff");
    EXPECT_EQ(mac.reserved[0], 0);
    EXPECT_EQ(mac.reserved[1], 0);
}

TEST(SignalParsers, ProtocolAndLinkedLoggerKeywords) {
    struct Case {
        const char* text;
        bool accepted;
        uint16_t value;
    };
    const Case protocols[] = {{"TCP", true, 6}, {"udp", true, 17}, {"No", true, 0}, {"ICMP", false, 99}};
    for (const Case& c : protocols) {
        uint16_t target = 99;
        SignalConfigBase::IPProtocolParser parser(&target);
        CaptureStdout out;
        EXPECT_EQ(parseText(parser, c.text), c.accepted) << c.text;
        std::string text = out.text();
        EXPECT_EQ(target, c.value) << c.text;
        EXPECT_EQ(text, c.accepted ? ""
                                   : std::string("[ERROR] SignalConfigBase::parse() read unknown protocol type: ") +
                                         c.text + "\n");
    }
    const Case buses[] = {{"Analog", true, 1}, {"can", true, 2},          {"DIGITAL", true, 3},  {"GPS", true, 4},
                          {"LIN", true, 5},    {"loggersignal", true, 6}, {"FlexRay", false, 99}};
    for (const Case& c : buses) {
        uint16_t target = 99;
        SignalConfigBase::QRNBusParser parser(&target);
        CaptureStdout out;
        EXPECT_EQ(parseText(parser, c.text), c.accepted) << c.text;
        std::string text = out.text();
        EXPECT_EQ(target, c.value) << c.text;
        EXPECT_EQ(text, c.accepted ? ""
                                   : std::string("[ERROR] SignalConfigBase::parse() read unknown protocol type: ") +
                                         c.text + "\n");
    }
}

TEST(SignalParsers, LinkedLoggerIdsAndTheirRecord) {
    SignalConfigBase::qrnBusDef_t ref;
    ref.id = 1;
    ref.signalType = 2;
    ref.signalId = 70000;
    SignalConfigBase::QRNIdsParser parser(&ref.qrnIds);
    EXPECT_TRUE(parseText(parser, " 4\t5 "));
    EXPECT_TRUE(parseText(parser, "300"));
    EXPECT_EQ(ref.qrnIds, (std::vector<uint8_t>{4, 5, 44}));
    EXPECT_EQ(printed(ref), "id = 1; signalType = 2; signalId = 70000; qrnIds = 4 5 44 ");
    EXPECT_THROW(parseText(parser, "7 x"), xercesc::XMLException);
    EXPECT_EQ(ref.qrnIds, (std::vector<uint8_t>{4, 5, 44, 7}));
}

TEST_F(SignalFileTest, TheWorkRecordsReset) {
    write(group("CANSignals",
                signal(1, "<name>n</name><unit>u</unit>" + positions("<position><mux>3</mux></position>"))));
    auto file = read<TestSignalFile>();
    ASSERT_TRUE(file->isValid());
    file->currentQRNSignal.id = 4;
    file->currentQRNSignal.signalType = 5;
    file->currentQRNSignal.qrnIds = {1};
    file->resetCurrentQRNSignal();
    EXPECT_EQ(file->currentQRNSignal.id, 4);
    EXPECT_EQ(file->currentQRNSignal.signalType, 0);
    EXPECT_TRUE(file->currentQRNSignal.qrnIds.empty());
    SignalConfigBase::qrnId = 9;
    file->resetCurrentSignal();
    SignalConfigBase::qrnId = 0;
    EXPECT_EQ(file->currentSignal.unit, "");
    EXPECT_TRUE(file->currentSignal.positions.empty());
    EXPECT_EQ(file->currentSignal.scale, 1.0);
    EXPECT_EQ(file->currentSignal.qrnId, 9);
    EXPECT_EQ(file->currentPosition.mux, 3);
    file->resetCurrentPosition();
    EXPECT_EQ(file->currentPosition.mux, 0);
}
