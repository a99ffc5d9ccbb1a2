// The CCP/XCP measurement file: the records committed per device at their end tags with their
// warnings and range checks, the values carried over between records, the context-bound
// parsers, the keyword parsers, the queries, the combination with a configured device, the
// dump and the reset, read against the sample schema etc/CCPXCPMeasurement.xsd. Missing and
// empty files are in ccpxcp_data_files_private.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "ccpxcp/CCPXCPMeasurement.h"
#include "ccpxcp/CcpXcpFileFixture.h"
#include "support/KeywordParserChecks.h"

using namespace ccp_xcp;

namespace {
// The file with its parser table in reach.
class InspectableMeasurement : public CCPXCPMeasurement {
public:
    using CCPXCPMeasurement::CCPXCPMeasurement;
    using ConfigFileBase::parserMap;
};

const std::string kDumpHead =
    "[INFO] ==================== CCP XCP measurement ===================\n"
    "[INFO] backup archive: ";
const std::string kDumpTail = "[INFO] ==================== End of CCP XCP measurement ====================\n";
const std::string kItemEnd = "[INFO] *********************\n\n";
const std::string kEmptyDump = kDumpHead + "\n[INFO] Device Items[0]:\n" + kDumpTail;

std::string endWarning(const std::string& text) {
    return "[WARNING] ::endElement() " + text;
}

std::string endError(const std::string& text) {
    return "[ERROR] ::endElement() " + text;
}

template <class T, class Map, class Key>
const T& recordAs(const Map& map, const Key& key) {
    auto it = map.find(key);
    const T* record = it == map.end() ? nullptr : dynamic_cast<const T*>(it->second);
    if (!record) throw std::runtime_error("no record of that class under the key");
    return *record;
}

class MeasurementTest : public CcpXcpClassTest<InspectableMeasurement> {
protected:
    MeasurementTest() : CcpXcpClassTest(CCPXCP_MEASUREMENT_CLASS) {}

    static std::string measurement(const std::string& inner) { return element("measurement", inner); }
    static std::string signal(unsigned no, const std::string& inner = "") {
        return element("signal", element("signalNo", no) + inner);
    }
    static std::string condition(const char* kind, const char* event, unsigned trigger) {
        return element(kind, element("condition", event) + element("complexTriggerID", trigger));
    }
    static std::string conversion(const std::string& inner) { return element("conversion", inner); }
    static std::string methods(const std::string& inner) { return element("compuMethods", inner); }
    static std::string tables(const std::string& inner) { return element("compuTabs", inner); }

    // The device's signal of that number.
    static const MeasureSignal& signalOf(const DeviceConfigBase& device, uint16_t no) {
        return device.measureSignals.at(no);
    }
    bool bound(const char* element) const { return static_cast<bool>(file->parserMap.find(element)->second); }

    std::unique_ptr<InspectableMeasurement> file;
};

void expectNoDevice(const CCPXCPMeasurement& file) {
    EXPECT_EQ(file.getDeviceConfigBaseByPos(0), nullptr);
    EXPECT_EQ(dumpOf(file), kEmptyDump);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The sample file and every element's field

TEST_F(MeasurementTest, SampleDevicesAndTheirRecords) {
    writeSample();
    file = readWritten();
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(file->backupArchive, "backup-2026-03-14.tar.gz");
    const auto& engine = deviceAs<CCPDeviceConfig>(*file, 1);
    const auto& battery = deviceAs<XCPDeviceConfig>(*file, 2);
    EXPECT_EQ(engine.measureSignals.size(), 2u);
    EXPECT_EQ(engine.daqLists.size(), 2u);
    EXPECT_EQ(recordAs<NumCompuTab>(engine.compuTabs, "CM_Coolant").rows.size(), 2u);
    EXPECT_EQ(recordAs<TabCompuMethod>(engine.compuMethods, "CM_Coolant").compuTabRef, "CM_Coolant");
    EXPECT_EQ(battery.daqProcessor.daqConfigType, DAQ_CONFIG_DYNAMIC);
    EXPECT_EQ(recordAs<XcpDaqList>(battery.daqLists, 0).availEventChNos, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(recordAs<CANDAQTransport>(battery.daqTransports, 2).id, 1840u);
    EXPECT_EQ(battery.stopCondition.complexTriggerID, 3);
    EXPECT_FALSE(file->fileLines->empty());
}

TEST_F(MeasurementTest, CcpRecordsReachTheirFields) {
    file = read(ccpDevice(
        1,
        "<ccpDAQTransport><transportID>4</transportID><id>1920</id><idType>Extended</idType></ccpDAQTransport>"
        "<eventChannel><eventChNo>2</eventChNo><name>ev</name><timeFactor>10</timeFactor><scaleUnit>3</scaleUnit>"
        "</eventChannel>"
        "<ccpDaq><daqNo>5</daqNo><name>fast</name><transportID>4</transportID><daqLength>8</daqLength>"
        "<eventChNo>2</eventChNo><firstPID>1F</firstPID><eventMutable>true</eventMutable><prescaler>300</prescaler>"
        "<timeFactor>11</timeFactor><scaleUnit>4</scaleUnit></ccpDaq>" +
            condition("startCondition", "complexTrigger", 7) + condition("stopCondition", "LOGGERSHUTDOWN", 8)));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    const auto& device = deviceAs<CCPDeviceConfig>(*file, 1);
    EXPECT_EQ(device.protocol, PROTOCOL_CCP);

    const auto& transport = recordAs<CCPDAQTransport>(device.daqTransports, 4);
    EXPECT_EQ(typeid(transport), typeid(CCPDAQTransport));
    EXPECT_EQ(transport.transportID, 4);
    EXPECT_EQ(transport.id, 1920u);
    EXPECT_EQ(transport.idType, CT_EXTENDED);

    const auto& channel = recordAs<CcpEventChannel>(device.eventChannels, 2);
    EXPECT_EQ(channel.eventChNo, 2);
    EXPECT_EQ(channel.name, "ev");
    EXPECT_EQ(channel.timeFactor, 10);
    EXPECT_EQ(channel.scaleUnit, 3);

    const auto& list = recordAs<CcpDaqList>(device.daqLists, 5);
    EXPECT_EQ(list.daqNo, 5);
    EXPECT_EQ(list.name, "fast");
    EXPECT_EQ(list.transportID, 4);
    EXPECT_EQ(list.daqLength, 8);
    EXPECT_EQ(list.eventChNo, 2);
    EXPECT_EQ(list.firstPID, 0x1F);
    EXPECT_TRUE(list.eventMutable);
    EXPECT_EQ(list.prescaler, 300);  // 16-bit inside a CCP list
    EXPECT_EQ(list.timeFactor, 11);
    EXPECT_EQ(list.scaleUnit, 4);

    EXPECT_EQ(device.startCondition.condition, CONDITION_COMPLEX_TRIGGER);
    EXPECT_EQ(device.startCondition.complexTriggerID, 7);
    EXPECT_EQ(device.stopCondition.condition, CONDITION_LOGGER_SHUTDOWN);
    EXPECT_EQ(device.stopCondition.complexTriggerID, 8);
}

TEST_F(MeasurementTest, XcpRecordsReachTheirFieldsAndUnsupportedFeaturesAreReported) {
    file = read(xcpDevice(
        2,
        "<daqConfigType>dynamic</daqConfigType><maxDaq>300</maxDaq><maxEventChannel>400</maxEventChannel>"
        "<minDaq>2</minDaq><odtOptimisationType>ODT_TYPE_32</odtOptimisationType>"
        "<daqAddressExtensionType>DAQ</daqAddressExtensionType>"
        "<identificationFieldType>CTO_PACKET_CODE</identificationFieldType>"
        "<odtEntrySizeGranularity>DLONG</odtEntrySizeGranularity><maxOdtEntrySizeDaq>7</maxOdtEntrySizeDaq>"
        "<overloadIndication>EVENT</overloadIndication><daqAlternatingSupported>true</daqAlternatingSupported>"
        "<prescalerSupported>1</prescalerSupported><resumeSupported>true</resumeSupported>"
        "<storeDaqSupported>true</storeDaqSupported><timestampSupported>true</timestampSupported>"
        "<timestampTicks>10</timestampTicks><timestampFieldType>DWORD</timestampFieldType>"
        "<timestampUnit>1PS</timestampUnit><timestampFixed>true</timestampFixed><pidOffSupported>true</pidOffSupported>"
        "<canDAQTransport><transportID>6</transportID><id>4294967295</id><idFixed>true</idFixed></canDAQTransport>"
        "<xcpEventChannel><eventChNo>3</eventChNo><name>T10</name><shortName>t</shortName><direction>STIM</direction>"
        "<priority>9</priority><timeCycle>10</timeCycle><timeUnit>10us</timeUnit><maxDaqNo>4</maxDaqNo>"
        "<consistency>EVENT</consistency></xcpEventChannel>"
        "<xcpDaq><daqNo>1</daqNo><name>cells</name><transportID>6</transportID><daqLength>12</daqLength>"
        "<eventChNo>3</eventChNo><firstPID>0x10</firstPID><direction>BOTH</direction><priority>2</priority>"
        "<prescaler>255</prescaler><maxOdt>12</maxOdt><maxOdtEntry>7</maxOdtEntry><eventFixed>true</eventFixed>"
        "<defEventChNo>3</defEventChNo><availEventChNo>3</availEventChNo><availEventChNo>4</availEventChNo>"
        "<predefined>true</predefined><enableTimestamp>true</enableTimestamp><switchPidOff>true</switchPidOff>"
        "<enableAlternatingMode>true</enableAlternatingMode><startSynchronously>true</startSynchronously></xcpDaq>"));
    ASSERT_TRUE(file->valid);
    // The list's switches at its end, then the device's features, each in the Part's order.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  endWarning("XCP: Enabled timestamp is currently not supported!"),
                  endWarning("XCP: Switch PID off is currently not supported!"),
                  endWarning("XCP: Enabled alternating mode is currently not supported!"),
                  endWarning("XCP: Start synchronously is currently not supported!"),
                  endWarning("XCP: Fixed timestamp is currently not supported!"),
                  endWarning("XCP: timestamp is currently not supported!"),
                  endWarning("XCP: Overload indication is currently not supported!"),
                  endWarning("XCP: ODT_ENTRY_SIZE_GRANULARITY != BYTE was never tested and will cause major problems!"),
                  endWarning("XCP: ODT optimisation is currently not supported!"),
              }));
    const auto& device = deviceAs<XCPDeviceConfig>(*file, 2);
    EXPECT_EQ(device.protocol, PROTOCOL_XCP);
    const DaqProcessorProperties& p = device.daqProcessor;
    EXPECT_EQ(p.daqConfigType, DAQ_CONFIG_DYNAMIC);
    EXPECT_EQ(p.maxDaq, 300);
    EXPECT_EQ(p.maxEventChannel, 400);
    EXPECT_EQ(p.minDaq, 2);
    EXPECT_EQ(p.odtOptimisationType, ODT_OPTIMISATION_TYPE_32);
    EXPECT_EQ(p.daqAddressExtensionType, 3u);  // "DAQ" is 3, not 2
    EXPECT_EQ(p.identificationFieldType, 5u);  // no keyword for 4
    EXPECT_EQ(p.odtEntrySizeGranularity, ODT_ENTRY_SIZE_DLONG);
    EXPECT_EQ(p.maxOdtEntrySizeDaq, 7);
    EXPECT_EQ(p.overloadIndication, OVERLOAD_EVENT);
    EXPECT_TRUE(p.daqAlternatingSupported && p.prescalerSupported && p.resumeSupported && p.storeDaqSupported &&
                p.timestampSupported && p.timestampFixed && p.pidOffSupported);
    EXPECT_EQ(p.timestampTicks, 10);
    EXPECT_EQ(p.timestampFieldType, TIMESTAMP_DWORD);
    EXPECT_EQ(p.timestampUnit, TIME_UNIT_1PS);
    EXPECT_EQ(device.addressGranularity, AG_BYTE);  // no element of this file sets it

    const auto& transport = recordAs<CANDAQTransport>(device.daqTransports, 6);
    EXPECT_EQ(transport.transportID, 6);
    EXPECT_EQ(transport.id, 4294967295u);
    EXPECT_EQ(transport.idType, CT_STANDARD);
    EXPECT_TRUE(transport.idFixed);

    const auto& channel = recordAs<XcpEventChannel>(device.eventChannels, 3);
    EXPECT_EQ(channel.name, "T10");
    EXPECT_EQ(channel.shortName, "t");
    EXPECT_EQ(channel.direction, DIRECTION_STIM);
    EXPECT_EQ(channel.priority, 9);
    EXPECT_EQ(channel.timeCycle, 10);
    EXPECT_EQ(channel.timeUnit, TIME_UNIT_10US);
    EXPECT_EQ(channel.maxDaqNo, 4);
    EXPECT_EQ(channel.consistency, CONSISTENCY_EVENT);

    const auto& list = recordAs<XcpDaqList>(device.daqLists, 1);
    EXPECT_EQ(list.name, "cells");
    EXPECT_EQ(list.transportID, 6);
    EXPECT_EQ(list.daqLength, 12);
    EXPECT_EQ(list.eventChNo, 3);
    EXPECT_EQ(list.firstPID, 0x10);
    EXPECT_EQ(list.direction, DIRECTION_BOTH);
    EXPECT_EQ(list.priority, 2);
    EXPECT_EQ(list.prescaler, 255);
    EXPECT_EQ(list.maxOdt, 12);
    EXPECT_EQ(list.maxOdtEntry, 7);
    EXPECT_TRUE(list.eventFixed && list.predefined);
    EXPECT_EQ(list.defEventChNo, 3);
    EXPECT_EQ(list.availEventChNos, (std::vector<uint16_t>{3, 4}));
    EXPECT_TRUE(list.enableTimestamp && list.switchPidOff && list.enableAlternatingMode && list.startSynchronously);
}

TEST_F(MeasurementTest, SignalsReachTheirFields) {
    file = read(xcpDevice(
        3,
        measurement(signal(
            9,
            "<name>n</name><shortName>s</shortName><dataType>slong</dataType>" +
                condition("startCondition", "deviceConnected", 2) +
                "<execution><mode>Cyclic</mode><interval>50</interval></execution>"
                "<address><addressU32>DEADBEEF</addressU32><extension>0x7</extension></address>"
                "<minValue>-1.5</minValue><maxValue>2.5e3</maxValue><physUnit>km/h</physUnit><comment>c</comment>"
                "<daqNo>5</daqNo><odtNo>3</odtNo><odtElementNo>400</odtElementNo>"
                "<bitMask><mask>0xFFFF0000FFFF0001</mask><signExtend>true</signExtend>"
                "<shift direction=\"RIGHT\">3</shift></bitMask><compuMethodRef>cm</compuMethodRef>"
                "<defEventChNo>2</defEventChNo><availEventChNo>2</availEventChNo><byteOrder>motorola</byteOrder>"))));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    const MeasureSignal& s = signalOf(*file->getDeviceConfigBaseById(3), 9);
    EXPECT_EQ(s.signalNo, 9);
    EXPECT_EQ(s.name, "n");
    EXPECT_EQ(s.shortName, "s");
    EXPECT_EQ(s.dataType, DATA_TYPE_SLONG);
    EXPECT_EQ(s.startCondition.condition, CONDITION_DEVICE_CONNECTED);
    EXPECT_EQ(s.startCondition.complexTriggerID, 2);
    EXPECT_EQ(s.execution.mode, EXECUTION_CYCLIC);
    EXPECT_EQ(s.execution.interval, 50);
    EXPECT_EQ(s.address, 0xDEADBEEFu);
    EXPECT_EQ(s.addressExtension, 7);
    EXPECT_EQ(s.minValue, -1.5);
    EXPECT_EQ(s.maxValue, 2500.0);
    EXPECT_EQ(s.physUnit, "km/h");
    EXPECT_EQ(s.comment, "c");
    EXPECT_EQ(s.daqNo, 5);
    EXPECT_EQ(s.odtNo, 3);
    EXPECT_EQ(s.odtElementNo, 400);
    EXPECT_EQ(s.bitMask.mask, 0xFFFF0000FFFF0001ull);
    EXPECT_TRUE(s.bitMask.signExtend);
    EXPECT_EQ(s.bitMask.shiftDirection, SHIFT_RIGHT);
    EXPECT_EQ(s.bitMask.shift, 3);
    EXPECT_EQ(s.compuMethodRef, "cm");
    EXPECT_EQ(s.bitOffset, NO_BIT_OFFSET);
    EXPECT_EQ(s.defEventChNo, 2);
    EXPECT_EQ(s.availEventChNos, std::vector<uint16_t>{2});
    EXPECT_EQ(s.byteOrder, BO_MOTOROLA);
    // The signal's start condition is its own.
    EXPECT_EQ(file->getStartCondition(3)->condition, CONDITION_OFF);

    file = read(ccpDevice(1, measurement(signal(1, "<bitMask><shift direction=\"left\">-128</shift></bitMask>"))));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(signalOf(*file->getDeviceConfigBaseById(1), 1).bitMask.shiftDirection, SHIFT_LEFT);
    EXPECT_EQ(signalOf(*file->getDeviceConfigBaseById(1), 1).bitMask.shift, -128);
}

TEST_F(MeasurementTest, ConversionsFileTheirMethodsAndTablesUnderTheirOwnId) {
    file = read(ccpDevice(
        1, measurement(
               conversion("<id>lin</id>" +
                          methods("<compuMethodLinear><format>%4.1</format><unit>km/h</unit><factor>0.5</factor>"
                                  "<offset>-10</offset></compuMethodLinear>")) +
               conversion("<id>rat</id>" +
                          methods("<compuMethodRatFunc><coeffA>1</coeffA><coeffB>2</coeffB><coeffC>3</coeffC>"
                                  "<coeffD>4</coeffD><coeffE>5</coeffE><coeffF>6</coeffF></compuMethodRatFunc>")) +
               conversion("<id>form</id>" + methods("<compuMethodForm><formula>X1*2</formula></compuMethodForm>")) +
               conversion("<id>same</id>" + methods("<compuMethodIdentical><unit>V</unit></compuMethodIdentical>")) +
               // A method and its table in one conversion.
               conversion("<id>state</id>" +
                          methods("<compuMethodTab><format>%d</format><compuTabRef>state</compuTabRef>"
                                  "</compuMethodTab>") +
                          tables("<compuTabVerbal><defaultValue>?</defaultValue><compuTabRow><inValue>0</inValue>"
                                 "<outValue>off</outValue></compuTabRow><compuTabRow><inValue>1</inValue>"
                                 "<outValue>on</outValue></compuTabRow></compuTabVerbal>")) +
               conversion("<id>range</id>" + tables("<compuTabVerbalRange><compuTabRow><inValueMin>0</inValueMin>"
                                                    "<inValueMax>9.5</inValueMax><outValue>low</outValue></compuTabRow>"
                                                    "</compuTabVerbalRange>")) +
               conversion("<id>num</id>" +
                          tables("<compuTabNum><interpolation>true</interpolation>"
                                 "<defaultValueNumeric>-1</defaultValueNumeric><compuTabRow><inValue>0</inValue>"
                                 "<outValue>2.5</outValue></compuTabRow><compuTabRow><inValue>10</inValue>"
                                 "<outValue>7.5</outValue></compuTabRow></compuTabNum>")) +
               // Without an id of its own a conversion files under the empty id.
               conversion(methods("<compuMethodIdentical><unit>none</unit></compuMethodIdentical>")))));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    const DeviceConfigBase& device = *file->getDeviceConfigBaseById(1);
    ASSERT_EQ(device.compuMethods.size(), 6u);
    ASSERT_EQ(device.compuTabs.size(), 3u);

    const auto& lin = recordAs<LinearCompuMethod>(device.compuMethods, "lin");
    EXPECT_EQ(lin.id, "lin");
    EXPECT_EQ(lin.format, "%4.1");
    EXPECT_EQ(lin.unit, "km/h");
    EXPECT_EQ(lin.factor, 0.5);
    EXPECT_EQ(lin.offset, -10.0);
    const auto& rat = recordAs<RatFuncCompuMethod>(device.compuMethods, "rat");
    EXPECT_EQ(std::vector<double>({rat.coeffA, rat.coeffB, rat.coeffC, rat.coeffD, rat.coeffE, rat.coeffF}),
              std::vector<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rat.format, "");  // the linear method's format went with its reset
    EXPECT_EQ(recordAs<FormCompuMethod>(device.compuMethods, "form").formula, "X1*2");
    EXPECT_EQ(recordAs<IdenticalCompuMethod>(device.compuMethods, "same").unit, "V");
    EXPECT_EQ(recordAs<IdenticalCompuMethod>(device.compuMethods, "").unit, "none");

    const auto& tab = recordAs<TabCompuMethod>(device.compuMethods, "state");
    EXPECT_EQ(tab.format, "%d");
    EXPECT_EQ(tab.compuTabRef, "state");
    const auto& verbal = recordAs<VerbalCompuTab>(device.compuTabs, "state");
    EXPECT_EQ(verbal.id, "state");
    EXPECT_EQ(verbal.defaultValue, "?");
    ASSERT_EQ(verbal.rows.size(), 2u);
    EXPECT_EQ(verbal.rows[1].inValue, 1.0);
    EXPECT_EQ(verbal.rows[1].outValue, "on");

    const auto& range = recordAs<VerbalRangeCompuTab>(device.compuTabs, "range");
    ASSERT_EQ(range.rows.size(), 1u);
    EXPECT_EQ(range.rows[0].inValueMin, 0.0);
    EXPECT_EQ(range.rows[0].inValueMax, 9.5);
    EXPECT_EQ(range.rows[0].outValue, "low");

    const auto& num = recordAs<NumCompuTab>(device.compuTabs, "num");
    EXPECT_TRUE(num.interpolation);
    EXPECT_EQ(num.defaultValueNumeric, -1.0);
    ASSERT_EQ(num.rows.size(), 2u);
    EXPECT_EQ(num.rows[0].outValue, 2.5);  // a number inside a numeric table
    EXPECT_EQ(num.rows[1].inValue, 10.0);
    EXPECT_EQ(num.rows[1].outValue, 7.5);
}

// ---------------------------------------------------------------------------------------
// Commits, replacement and the values carried over

TEST_F(MeasurementTest, ALaterRecordOfAKeyReplacesTheEarlierOne) {
    file = read(xcpDevice(4, measurement(signal(1, "<name>first</name><comment>a</comment>") +
                                         signal(1, "<name>second</name>"))) +
                ccpDevice(4, "<ccpDaq><daqNo>2</daqNo><name>a</name></ccpDaq><ccpDaq><daqNo>2</daqNo></ccpDaq>") +
                ccpDevice(5));
    ASSERT_TRUE(file->valid);
    // The later device of deviceID 4 replaced the earlier one, of the other protocol.
    ASSERT_EQ(file->getDeviceConfigBaseByPos(1)->deviceID, 5);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(2), nullptr);
    const auto& device = deviceAs<CCPDeviceConfig>(*file, 4);
    EXPECT_TRUE(device.measureSignals.empty());
    ASSERT_EQ(device.daqLists.size(), 1u);
    EXPECT_EQ(recordAs<CcpDaqList>(device.daqLists, 2).name, "");

    file = read(xcpDevice(
        4, measurement(signal(1, "<name>first</name><comment>a</comment>") + signal(1, "<name>second</name>"))));
    const auto& signals = *file->getMeasureSignals(4);
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals.at(1).name, "second");
    EXPECT_EQ(signals.at(1).comment, "");
}

TEST_F(MeasurementTest, CcpNumbersAbove255AreReportedAndStored) {
    struct Case {
        unsigned daqNo;
        unsigned eventChNo;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {300, 2, {endError("CCP: daqNo > 255 is not allowed!")}},
        {1, 300, {endError("CCP: eventChNo > 255 is not allowed!")}},
        {256, 65535, {endError("CCP: daqNo > 255 is not allowed!"), endError("CCP: eventChNo > 255 is not allowed!")}},
        {255, 255, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.daqNo) + " " + std::to_string(c.eventChNo));
        file = read(ccpDevice(1, element("ccpDaq", element("daqNo", c.daqNo) + element("eventChNo", c.eventChNo))));
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(log, c.lines);
        EXPECT_EQ(recordAs<CcpDaqList>(*file->getDAQLists(1), c.daqNo).eventChNo, c.eventChNo);
    }
    for (unsigned number : {255u, 256u}) {
        file = read(ccpDevice(1, element("ccpEventChannel", element("eventChNo", number))));
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(log, number > 255 ? std::vector<std::string>{endError("CCP: eventChNo > 255 is not allowed!")}
                                    : std::vector<std::string>{});
        EXPECT_EQ(file->getDeviceConfigBaseById(1)->eventChannels.count(number), 1u);
    }
}

TEST_F(MeasurementTest, AnXcpEventChannelNumber65535IsReportedAndStored) {
    for (unsigned number : {65534u, 65535u}) {
        SCOPED_TRACE(number);
        file = read(xcpDevice(1, element("xcpEventChannel", element("eventChNo", number))));
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(log, number == 65535 ? std::vector<std::string>{endError("XCP: eventChNo > 0xfffe is not allowed!")}
                                       : std::vector<std::string>{});
        EXPECT_EQ(recordAs<XcpEventChannel>(file->getDeviceConfigBaseById(1)->eventChannels, number).eventChNo, number);
    }
}

TEST_F(MeasurementTest, AvailableEventChannelsBelongToTheNextListOrSignal) {
    file = read(
        xcpDevice(1, "<xcpDaq><daqNo>1</daqNo><availEventChNo>5</availEventChNo></xcpDaq>" +
                         measurement(signal(1, "<availEventChNo>3</availEventChNo><availEventChNo>7</availEventChNo>") +
                                     signal(2) + signal(3, "<defEventChNo>4</defEventChNo>") + signal(4))));
    ASSERT_TRUE(file->valid);
    const DeviceConfigBase& device = *file->getDeviceConfigBaseById(1);
    EXPECT_EQ(recordAs<XcpDaqList>(device.daqLists, 1).availEventChNos, std::vector<uint16_t>{5});
    EXPECT_EQ(recordAs<XcpDaqList>(device.daqLists, 1).defEventChNo, NO_EVENT_CHANNEL);
    EXPECT_EQ(signalOf(device, 1).availEventChNos, (std::vector<uint16_t>{3, 7}));
    EXPECT_TRUE(signalOf(device, 2).availEventChNos.empty());
    EXPECT_EQ(signalOf(device, 3).defEventChNo, 4);
    EXPECT_EQ(signalOf(device, 4).defEventChNo, NO_EVENT_CHANNEL);
}

TEST_F(MeasurementTest, ASignalWithoutNameTakesTheNameLeftInTheScratch) {
    file = read(
        ccpDevice(1, measurement(signal(1, "<name>speed</name><shortName>v</shortName><daqNo>3</daqNo>") + signal(2))) +
        ccpDevice(2, "<ccpEventChannel><eventChNo>1</eventChNo></ccpEventChannel>" + measurement(signal(3))));
    ASSERT_TRUE(file->valid);
    const MeasureSignal& second = signalOf(*file->getDeviceConfigBaseById(1), 2);
    EXPECT_EQ(second.name, "speed");
    EXPECT_EQ(second.shortName, "v");
    EXPECT_EQ(second.daqNo, 3);
    // An event channel's end emptied the name; the shortName, which it does not consume, stays.
    const MeasureSignal& third = signalOf(*file->getDeviceConfigBaseById(2), 3);
    EXPECT_EQ(third.name, "");
    EXPECT_EQ(third.shortName, "v");
    EXPECT_EQ(third.daqNo, 3);
}

TEST_F(MeasurementTest, ConditionsOfTheDeviceAndOfItsSignals) {
    file = read(ccpDevice(1, condition("startCondition", "loggerStartup", 1) +
                                 measurement(signal(1, condition("startCondition", "complexTrigger", 2)) + signal(2)) +
                                 condition("stopCondition", "complexTrigger", 9) +
                                 // Leaves out the trigger id: it takes the stop condition's.
                                 measurement(signal(3,
                                                    "<startCondition><condition>deviceConnected</condition>"
                                                    "</startCondition>")) +
                                 "<startCondition><condition>loggerShutdown</condition></startCondition>"));
    ASSERT_TRUE(file->valid);
    const DeviceConfigBase& device = *file->getDeviceConfigBaseById(1);
    EXPECT_EQ(signalOf(device, 1).startCondition.condition, CONDITION_COMPLEX_TRIGGER);
    EXPECT_EQ(signalOf(device, 1).startCondition.complexTriggerID, 2);
    EXPECT_EQ(signalOf(device, 2).startCondition.condition, CONDITION_OFF);
    EXPECT_EQ(signalOf(device, 3).startCondition.condition, CONDITION_DEVICE_CONNECTED);
    EXPECT_EQ(signalOf(device, 3).startCondition.complexTriggerID, 9);
    EXPECT_EQ(file->getStopCondition(1)->condition, CONDITION_COMPLEX_TRIGGER);
    EXPECT_EQ(file->getStopCondition(1)->complexTriggerID, 9);
    // The device's start condition is the last one outside a signal; a signal's never reaches it.
    EXPECT_EQ(file->getStartCondition(1)->condition, CONDITION_LOGGER_SHUTDOWN);
    EXPECT_EQ(file->getStartCondition(1)->complexTriggerID, 0);

    // A stop condition inside a signal is the device's all the same.
    file = read(ccpDevice(2, condition("stopCondition", "off", 1) +
                                 measurement(signal(1, condition("stopCondition", "loggerShutdown", 4)))));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getStopCondition(2)->condition, CONDITION_LOGGER_SHUTDOWN);
    EXPECT_EQ(file->getStopCondition(2)->complexTriggerID, 4);
    EXPECT_EQ(signalOf(*file->getDeviceConfigBaseById(2), 1).startCondition.condition, CONDITION_OFF);
    EXPECT_EQ(file->getStartCondition(2)->condition, CONDITION_OFF);
}

TEST_F(MeasurementTest, CanDaqTransportsAfterADaqElementAreCcpDaqTransports) {
    const std::string variable = "<canDAQTransport><transportID>2</transportID><id>7</id></canDAQTransport>";
    // Before any "daq" (a "ccpDaq" does not count): a CAN DAQ transport, warned about when
    // its id is not fixed.
    file = read(ccpDevice(1, "<ccpDaq><daqNo>1</daqNo></ccpDaq>" + variable) +
                xcpDevice(2, "<canDAQTransport><transportID>3</transportID><idFixed>true</idFixed></canDAQTransport>"));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>{endWarning("XCP: Variable DAQ CAN ID is not supported at the moment!")});
    EXPECT_EQ(typeid(*file->getDeviceConfigBaseById(1)->daqTransports.at(2)), typeid(CANDAQTransport));
    EXPECT_EQ(recordAs<CANDAQTransport>(file->getDeviceConfigBaseById(1)->daqTransports, 2).id, 7u);
    EXPECT_TRUE(recordAs<CANDAQTransport>(file->getDeviceConfigBaseById(2)->daqTransports, 3).idFixed);

    // After a "daq", also in an earlier device: a CCP DAQ transport, without warning.
    file = read(ccpDevice(1, "<daq><daqNo>1</daqNo><prescaler>400</prescaler></daq>") + xcpDevice(2, variable));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(recordAs<CcpDaqList>(*file->getDAQLists(1), 1).prescaler, 400);
    const DAQTransportBase* transport = file->getDeviceConfigBaseById(2)->daqTransports.at(2);
    EXPECT_EQ(typeid(*transport), typeid(CCPDAQTransport));
    EXPECT_EQ(recordAs<CCPDAQTransport>(file->getDeviceConfigBaseById(2)->daqTransports, 2).id, 7u);
}

TEST_F(MeasurementTest, ABitOffsetIsReportedForEveryProtocol) {
    file = read(
        ccpDevice(1, measurement(signal(1, "<bitOffset>4</bitOffset>") + signal(2))) +
        xcpDevice(2, measurement(signal(1, "<bitOffset>0</bitOffset>") + signal(2, "<bitOffset>255</bitOffset>"))));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>(2, endWarning("XCP: bit offset is currently not supported!")));
    EXPECT_EQ(signalOf(*file->getDeviceConfigBaseById(1), 1).bitOffset, 4);
    EXPECT_EQ(signalOf(*file->getDeviceConfigBaseById(1), 2).bitOffset, NO_BIT_OFFSET);
}

TEST_F(MeasurementTest, TableRowsKeepTheirValuesForTheNextRow) {
    file = read(ccpDevice(
        1, measurement(conversion(
               "<id>t</id>" +
               tables("<compuTabVerbal><compuTabRow><inValue>4</inValue><outValue>four</outValue></compuTabRow>"
                      "<compuTabRow/></compuTabVerbal>")))));
    ASSERT_TRUE(file->valid);
    const auto& verbal = recordAs<VerbalCompuTab>(file->getDeviceConfigBaseById(1)->compuTabs, "t");
    ASSERT_EQ(verbal.rows.size(), 2u);
    // A row without values repeats the previous row's.
    EXPECT_EQ(verbal.rows[1].inValue, 4.0);
    EXPECT_EQ(verbal.rows[1].outValue, "four");
}

// ---------------------------------------------------------------------------------------
// Context-bound elements

TEST_F(MeasurementTest, ContextBoundElementsHaveAParserOnlyInsideTheirContext) {
    file = read("");
    for (const char* name :
         {CCPXCPMeasurement::TAG_PRESCALER, CCPXCPMeasurement::TAG_ID, CCPXCPMeasurement::TAG_OUT_VALUE}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bound(name));
    }
    file = read(ccpDevice(1, "<ccpDaq><prescaler>2</prescaler></ccpDaq><ccpDAQTransport><id>3</id></ccpDAQTransport>" +
                                 measurement(conversion("<id>c</id>" + tables("<compuTabNum/>")))) +
                xcpDevice(2, "<xcpDaq><prescaler>4</prescaler></xcpDaq>"));
    ASSERT_TRUE(file->valid);
    EXPECT_FALSE(bound(CCPXCPMeasurement::TAG_PRESCALER));
    EXPECT_FALSE(bound(CCPXCPMeasurement::TAG_ID));
    EXPECT_FALSE(bound(CCPXCPMeasurement::TAG_OUT_VALUE));
    EXPECT_EQ(recordAs<CcpDaqList>(*file->getDAQLists(1), 0).prescaler, 2);
    EXPECT_EQ(recordAs<XcpDaqList>(*file->getDAQLists(2), 0).prescaler, 4);

    // The reset leaves no parser bound, also after a read that ended inside a binding element.
    file = read(ccpDevice(1, "<ccpDaq><prescaler>2</prescaler><bogus/></ccpDaq>"));
    EXPECT_FALSE(file->valid);
    EXPECT_FALSE(bound(CCPXCPMeasurement::TAG_PRESCALER));
}

TEST_F(MeasurementTest, TheShiftNeedsADirection) {
    for (const char* shift :
         {"<shift>3</shift>", "<shift direction=\"up\">3</shift>", "<shift direction=\"\">3</shift>"}) {
        SCOPED_TRACE(shift);
        file = read(ccpDevice(1, measurement(signal(1, std::string("<bitMask>") + shift + "</bitMask>"))));
        EXPECT_FALSE(file->valid);
        std::vector<std::string> lines = errors();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("missing required attribute 'direction'"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], invalidLine());
        expectNoDevice(*file);
    }
}

// ---------------------------------------------------------------------------------------
// Keyword parsers and invalid files

TEST(MeasurementKeywordParsers, EveryTableInEveryCaseWithItsFallbackAndErrorLine) {
    using namespace keywordcheck;
    using M = CCPXCPMeasurement;
    auto form = [](const char* error, const char* suffix) {
        return LogForm{false, error, suffix, nullptr, "", 2, false, "::parse() "};
    };
    checkParser<M::SignalByteOrderParser, byteOrder_t>(form("Read unknown signal ByteOrder: ", " -> set Little Endian"),
                                                       {{"Intel", BO_INTEL}, {"Motorola", BO_MOTOROLA}}, BO_INTEL,
                                                       {"Big", "", "little"});
    checkParser<M::TimestampFieldTypeParser, timestampFieldType_t>(
        form("Read unknown timestamp field type: ", " -> set NO"),
        {{"NO", TIMESTAMP_NO}, {"BYTE", TIMESTAMP_BYTE}, {"WORD", TIMESTAMP_WORD}, {"DWORD", TIMESTAMP_DWORD}},
        TIMESTAMP_NO, {"QWORD"});
    checkParser<M::OverloadIndicationTypeParser, overloadIndication_t>(
        form("Read unknown overload indication type: ", " -> set NO"),
        {{"NO", OVERLOAD_NO}, {"PID", OVERLOAD_PID}, {"EVENT", OVERLOAD_EVENT}}, OVERLOAD_NO, {"yes"});
    checkParser<M::OdtEntrySizeGranularityParser, odtEntrySizeGranularity_t>(
        form("Read unknown ODT entry size granularity type: ", " -> set BYTE"),
        {{"BYTE", ODT_ENTRY_SIZE_BYTE},
         {"WORD", ODT_ENTRY_SIZE_WORD},
         {"DWORD", ODT_ENTRY_SIZE_DWORD},
         {"DLONG", ODT_ENTRY_SIZE_DLONG}},
        ODT_ENTRY_SIZE_BYTE, {"QWORD"});
    checkParser<M::IdentificationFieldTypeParser, identificationFieldType_t>(
        form("Read unknown identification field type: ", " -> set ABSOLUTE_ODT_NUMBER"),
        {{"ABSOLUTE_ODT_NUMBER", ID_FIELD_ABSOLUTE_ODT_NUMBER},
         {"RELATIVE_ODT_ABSOLUTE_DAQ_BYTE", ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_BYTE},
         {"RELATIVE_ODT_ABSOLUTE_DAQ_WORD", ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_WORD},
         {"RELATIVE_ODT_ABSOLUTE_DAQ_ALIGNED", ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_ALIGNED},
         {"CTO_PACKET_CODE", ID_FIELD_CTO_PACKET_CODE}},
        ID_FIELD_ABSOLUTE_ODT_NUMBER, {"4"});
    checkParser<M::AddressExtensionTypeParser, addressExtensionType_t>(
        form("Read unknown address extension type: ", " -> set FREE"),
        {{"FREE", ADDRESS_EXTENSION_FREE}, {"ODT", ADDRESS_EXTENSION_ODT}, {"DAQ", ADDRESS_EXTENSION_DAQ}},
        ADDRESS_EXTENSION_FREE, {"EVENT"});
    checkParser<M::OptimisationTypeParser, odtOptimisationType_t>(
        form("Read unknown optimisation type: ", " -> set DEFAULT"),
        {{"DEFAULT", ODT_OPTIMISATION_DEFAULT},
         {"ODT_TYPE_16", ODT_OPTIMISATION_TYPE_16},
         {"ODT_TYPE_32", ODT_OPTIMISATION_TYPE_32},
         {"ODT_TYPE_64", ODT_OPTIMISATION_TYPE_64},
         {"ODT_TYPE_ALIGNMENT", ODT_OPTIMISATION_TYPE_ALIGNMENT},
         {"MAX_ENTRY_SIZE", ODT_OPTIMISATION_MAX_ENTRY_SIZE}},
        ODT_OPTIMISATION_DEFAULT, {"ODT_TYPE_8"});
    checkParser<M::DaqConfigTypeParser, daqConfigType_t>(
        form("Read unknown DAQ config type: ", " -> set STATIC"),
        {{"STATIC", DAQ_CONFIG_STATIC}, {"DYNAMIC", DAQ_CONFIG_DYNAMIC}}, DAQ_CONFIG_STATIC, {"fixed"});
    checkParser<M::EventChannelConsistencyParser, eventChannelConsistency_t>(
        form("Read unknown event channel consistency: ", " -> set ODT"),
        {{"ODT", CONSISTENCY_ODT}, {"DAQ", CONSISTENCY_DAQ}, {"EVENT", CONSISTENCY_EVENT}}, CONSISTENCY_ODT, {"NONE"});
    checkParser<M::DirectionTypeParser, daqDirection_t>(
        form("Read unknown direction type: ", " -> set DAQ"),
        {{"DAQ", DIRECTION_DAQ}, {"STIM", DIRECTION_STIM}, {"BOTH", DIRECTION_BOTH}}, DIRECTION_DAQ, {"NONE"});
    checkParser<M::TimeUnitParser, timeUnit_t>(form("Read unknown time unit: ", " -> set 1NS"),
                                               {{"1NS", TIME_UNIT_1NS},
                                                {"10NS", TIME_UNIT_10NS},
                                                {"100NS", TIME_UNIT_100NS},
                                                {"1US", TIME_UNIT_1US},
                                                {"10US", TIME_UNIT_10US},
                                                {"100US", TIME_UNIT_100US},
                                                {"1MS", TIME_UNIT_1MS},
                                                {"10MS", TIME_UNIT_10MS},
                                                {"100MS", TIME_UNIT_100MS},
                                                {"1S", TIME_UNIT_1S},
                                                {"1PS", TIME_UNIT_1PS},
                                                {"10PS", TIME_UNIT_10PS},
                                                {"100PS", TIME_UNIT_100PS}},
                                               TIME_UNIT_1NS, {"2NS", "1000MS"});
    checkParser<M::ExecutionModeParser, executionMode_t>(
        form("read unknown ExecutionMode: ", " -> set UNKNOWN"),
        {{"single", EXECUTION_SINGLE}, {"polling", EXECUTION_POLLING}, {"cyclic", EXECUTION_CYCLIC}}, EXECUTION_UNKNOWN,
        {"once"});
    checkParser<M::MeasureSignalDataTypeParser, measureSignalDataType_t>(
        form("Read unknown MeasureSignalDataType: ", " -> set UNKNOWN"),
        {{"UBYTE", DATA_TYPE_UBYTE},
         {"SBYTE", DATA_TYPE_SBYTE},
         {"UWORD", DATA_TYPE_UWORD},
         {"SWORD", DATA_TYPE_SWORD},
         {"ULONG", DATA_TYPE_ULONG},
         {"SLONG", DATA_TYPE_SLONG},
         {"FLOAT32_IEEE", DATA_TYPE_FLOAT32_IEEE},
         {"A_UINT64", DATA_TYPE_A_UINT64},
         {"A_INT64", DATA_TYPE_A_INT64},
         {"FLOAT64_IEEE", DATA_TYPE_FLOAT64_IEEE}},
        DATA_TYPE_UNKNOWN, {"FLOAT16_IEEE"});
    checkParser<M::ConditionEventParser, conditionEvent_t>(form("Read unknown ConditionEvent: ", " -> set UNKNOWN"),
                                                           {{"off", CONDITION_OFF},
                                                            {"loggerStartup", CONDITION_LOGGER_STARTUP},
                                                            {"complexTrigger", CONDITION_COMPLEX_TRIGGER},
                                                            {"deviceConnected", CONDITION_DEVICE_CONNECTED},
                                                            {"loggerShutdown", CONDITION_LOGGER_SHUTDOWN}},
                                                           CONDITION_UNKNOWN, {"never"});
}

TEST_F(MeasurementTest, AnUnknownKeywordMakesTheFileFallBackToNoDevice) {
    struct Case {
        std::string body;
        std::string errorLine;
    };
    const Case cases[] = {
        {measurement(signal(1, "<byteOrder>Big</byteOrder>")),
         "[ERROR] ::parse() Read unknown signal ByteOrder: Big -> set Little Endian"},
        {measurement(signal(1, "<execution><mode>once</mode></execution>")),
         "[ERROR] ::parse() read unknown ExecutionMode: once -> set UNKNOWN"},
        {condition("stopCondition", "never", 0), "[ERROR] ::parse() Read unknown ConditionEvent: never -> set UNKNOWN"},
        {"<ccpDAQTransport><idType>normal</idType></ccpDAQTransport>",
         "[ERROR] ConfigFileBase::parse() Read unknown cantype_t: normal -> set CT_STANDARD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        file = read(xcpDevice(1) + ccpDevice(2, c.body));
        EXPECT_FALSE(file->valid);
        EXPECT_EQ(errors(), (std::vector<std::string>{c.errorLine, invalidLine()}));
        expectNoDevice(*file);
        EXPECT_EQ(*file->fileLines, invalidNotice());
    }
    file = read(xcpDevice(1, "<timestampUnit>2NS</timestampUnit>"));
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"[ERROR] ::parse() Read unknown time unit: 2NS -> set 1NS", invalidLine()}));
}

TEST_F(MeasurementTest, NumbersOutsideTheirWidthMakeTheFileInvalid) {
    struct Case {
        std::string body;
        bool valid;
    };
    const Case cases[] = {
        {ccpDevice(255), true},
        {ccpDevice(256), false},
        {xcpDevice(1, "<minDaq>256</minDaq>"), false},
        {xcpDevice(1, "<maxDaq>65536</maxDaq>"), false},
        {ccpDevice(1, "<ccpDaq><daqLength>256</daqLength></ccpDaq>"), false},
        {ccpDevice(1, "<ccpDaq><prescaler>65535</prescaler></ccpDaq>"), true},
        {xcpDevice(1, "<xcpDaq><prescaler>255</prescaler></xcpDaq>"), true},
        {xcpDevice(1, "<xcpDaq><prescaler>256</prescaler></xcpDaq>"), false},
        {xcpDevice(1, "<xcpDaq><priority>-1</priority></xcpDaq>"), false},
        {ccpDevice(1, "<ccpDaq><firstPID>0x100</firstPID></ccpDaq>"), false},
        {ccpDevice(1, "<ccpDAQTransport><id>4294967296</id></ccpDAQTransport>"), false},
        {ccpDevice(1, "<ccpDAQTransport><id>0x10</id></ccpDAQTransport>"), false},
        {xcpDevice(1, "<xcpEventChannel><timeCycle>256</timeCycle></xcpEventChannel>"), false},
        {ccpDevice(1, measurement(signal(65536))), false},
        {ccpDevice(1, measurement(signal(1, "<odtNo>256</odtNo>"))), false},
        {ccpDevice(1, measurement(signal(1, "<bitMask><shift direction=\"left\">127</shift></bitMask>"))), true},
        {ccpDevice(1, measurement(signal(1, "<bitMask><shift direction=\"left\">200</shift></bitMask>"))), false},
        {ccpDevice(1, measurement(signal(1, "<bitMask><shift direction=\"left\">-129</shift></bitMask>"))), false},
        {ccpDevice(1, measurement(signal(1, "<bitMask><mask>FFFFFFFFFFFFFFFF</mask></bitMask>"))), true},
        {ccpDevice(1, measurement(signal(1, "<bitMask><mask>1FFFFFFFFFFFFFFFF</mask></bitMask>"))), false},
        {ccpDevice(1, measurement(signal(1, "<address><addressU32>100000000</addressU32></address>"))), false},
        {ccpDevice(1, measurement(signal(1, "<address><extension>1FF</extension></address>"))), false},
        {ccpDevice(1, measurement(signal(1, "<minValue>low</minValue>"))), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        file = read(c.body);
        EXPECT_EQ(file->valid, c.valid);
        if (!c.valid) expectNoDevice(*file);
    }
}

// ---------------------------------------------------------------------------------------
// Queries

TEST_F(MeasurementTest, DevicesByPositionAndByIdWithTheirRecords) {
    file =
        read(xcpDevice(9) + ccpDevice(5) + xcpDevice(2, measurement(signal(1)) + "<xcpDaq><daqNo>4</daqNo></xcpDaq>"));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0)->deviceID, 2);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(1)->deviceID, 5);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(2)->deviceID, 9);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(3), nullptr);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(file->getDeviceConfigBaseById(5)->protocol, PROTOCOL_CCP);

    ASSERT_NE(file->getDAQLists(2), nullptr);
    EXPECT_EQ(file->getDAQLists(2)->count(4), 1u);
    EXPECT_EQ(file->getMeasureSignals(2)->count(1), 1u);
    ASSERT_NE(file->getDAQLists(5), nullptr);
    EXPECT_TRUE(file->getDAQLists(5)->empty());
    EXPECT_TRUE(file->getMeasureSignals(5)->empty());
    EXPECT_EQ(file->getStartCondition(9), &file->getDeviceConfigBaseById(9)->startCondition);
    EXPECT_EQ(file->getStopCondition(9), &file->getDeviceConfigBaseById(9)->stopCondition);
    for (unsigned char id : {0, 7, 255}) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(file->getDeviceConfigBaseById(id), nullptr);
        EXPECT_EQ(file->getDAQLists(id), nullptr);
        EXPECT_EQ(file->getMeasureSignals(id), nullptr);
        EXPECT_EQ(file->getStartCondition(id), nullptr);
        EXPECT_EQ(file->getStopCondition(id), nullptr);
    }
}

// ---------------------------------------------------------------------------------------
// Combination with a configured device

namespace {
// A device of the device file: its settings and one record of each kind under key 1.
template <class Device>
Device configuredDevice(uint8_t id) {
    Device device;
    device.deviceID = id;
    device.name = "configured";
    device.active = true;
    device.transportID = 7;
    device.startCondition.condition = CONDITION_LOGGER_STARTUP;
    device.measureSignals[8].name = "configured signal";
    auto* list = new XcpDaqList;
    list->daqNo = 1;
    list->name = "configured list";
    device.daqLists.store(1, list);
    auto* other = new XcpDaqList;
    other->daqNo = 3;
    device.daqLists.store(3, other);
    auto* method = new IdenticalCompuMethod;
    method->id = "keep";
    device.compuMethods.store("keep", method);
    return device;
}

std::string combineLine(const char* method, const char* which, const std::string& id) {
    return std::string("[ERROR] ::") + method + "() " + which + " device cast error, deviceId=" + id + ".";
}
}  // namespace

TEST_F(MeasurementTest, CombiningTakesTheSettingsOfTheConfiguredDeviceAndTheRecordsOfTheMeasuredOne) {
    file = read(xcpDevice(4, "<maxDaq>12</maxDaq><timestampTicks>3</timestampTicks>" +
                                 condition("startCondition", "deviceConnected", 0) +
                                 condition("stopCondition", "complexTrigger", 5) +
                                 "<xcpDaq><daqNo>1</daqNo><name>measured</name></xcpDaq>"
                                 "<xcpDaq><daqNo>2</daqNo></xcpDaq><xcpEventChannel><eventChNo>1</eventChNo>"
                                 "</xcpEventChannel><canDAQTransport><transportID>1</transportID><idFixed>true"
                                 "</idFixed></canDAQTransport>" +
                                 measurement(signal(1, "<name>measured signal</name>") +
                                             conversion("<id>m</id>" + methods("<compuMethodIdentical/>") +
                                                        tables("<compuTabNum/>")))) +
                ccpDevice(5, measurement(signal(2)) + condition("stopCondition", "loggerShutdown", 0)));
    ASSERT_TRUE(file->valid);
    const DeviceConfigBase* measured = file->getDeviceConfigBaseById(4);
    const std::string measuredDump = printed(*measured);
    XCPDeviceConfig configured = configuredDevice<XCPDeviceConfig>(4);
    configured.t1 = 99;
    configured.daqProcessor.maxDaq = 1;
    const std::string configuredDump = printed(configured);

    std::unique_ptr<XCPDeviceConfig> result(CCPXCPMeasurement::combineToNewXCPDevice(measured, &configured));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "configured");
    EXPECT_TRUE(result->active);
    EXPECT_EQ(result->transportID, 7);
    EXPECT_EQ(result->t1, 99);
    EXPECT_EQ(result->daqProcessor.maxDaq, 12);
    EXPECT_EQ(result->daqProcessor.timestampTicks, 3);
    EXPECT_EQ(result->startCondition.condition, CONDITION_DEVICE_CONNECTED);
    EXPECT_EQ(result->stopCondition.complexTriggerID, 5);
    ASSERT_EQ(result->measureSignals.size(), 1u);
    EXPECT_EQ(result->measureSignals.at(1).name, "measured signal");
    // The measured lists 1 and 2, and the configured list 3 of a key the measurement lacks.
    ASSERT_EQ(result->daqLists.size(), 3u);
    EXPECT_EQ(recordAs<XcpDaqList>(result->daqLists, 1).name, "measured");
    EXPECT_NE(result->daqLists.at(1), measured->daqLists.at(1));  // a clone
    EXPECT_EQ(result->daqLists.count(2), 1u);
    EXPECT_EQ(result->daqLists.count(3), 1u);
    EXPECT_EQ(result->eventChannels.size(), 1u);
    EXPECT_EQ(typeid(*result->daqTransports.at(1)), typeid(CANDAQTransport));
    EXPECT_EQ(result->compuMethods.size(), 2u);
    EXPECT_EQ(result->compuTabs.count("m"), 1u);
    // Neither argument changed.
    EXPECT_EQ(printed(*measured), measuredDump);
    EXPECT_EQ(printed(configured), configuredDump);

    // A measurement device without signals still replaces the configured signals.
    CCPDeviceConfig configuredCcp = configuredDevice<CCPDeviceConfig>(5);
    configuredCcp.ecuAddress = 0x200;
    configuredCcp.measureSignals.clear();
    configuredCcp.measureSignals[9].name = "gone";
    std::unique_ptr<CCPDeviceConfig> ccp(
        CCPXCPMeasurement::combineToNewCCPDevice(file->getDeviceConfigBaseById(5), &configuredCcp));
    ASSERT_NE(ccp, nullptr);
    EXPECT_EQ(ccp->ecuAddress, 0x200);
    EXPECT_EQ(ccp->name, "configured");
    EXPECT_EQ(ccp->measureSignals.count(9), 0u);
    EXPECT_EQ(ccp->measureSignals.count(2), 1u);
    EXPECT_EQ(ccp->startCondition.condition, CONDITION_OFF);
    EXPECT_EQ(ccp->stopCondition.condition, CONDITION_LOGGER_SHUTDOWN);
    EXPECT_EQ(ccp->daqLists.size(), 2u);  // the configured ones
}

TEST_F(MeasurementTest, CombiningDevicesOfTheWrongClassGivesNull) {
    file = read(ccpDevice(3) + xcpDevice(4));
    ASSERT_TRUE(file->valid);
    const DeviceConfigBase* ccp = file->getDeviceConfigBaseById(3);
    const DeviceConfigBase* xcp = file->getDeviceConfigBaseById(4);
    struct Case {
        bool xcpForm;
        const DeviceConfigBase* measured;
        const DeviceConfigBase* configured;
        std::string line;
    };
    const Case cases[] = {
        {true, ccp, xcp, combineLine("combineToNewXCPDevice", "Measure", "3")},
        {true, xcp, ccp, combineLine("combineToNewXCPDevice", "Config", "3")},
        // Both wrong: the measurement device is named.
        {true, ccp, ccp, combineLine("combineToNewXCPDevice", "Measure", "3")},
        {false, xcp, ccp, combineLine("combineToNewCCPDevice", "Measure", "4")},
        {false, ccp, xcp, combineLine("combineToNewCCPDevice", "Config", "4")},
        // A null device is named without an id.
        {true, nullptr, xcp, combineLine("combineToNewXCPDevice", "Measure", "none")},
        {false, ccp, nullptr, combineLine("combineToNewCCPDevice", "Config", "none")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CaptureStdout out;
        DeviceConfigBase* result =
            c.xcpForm
                ? static_cast<DeviceConfigBase*>(CCPXCPMeasurement::combineToNewXCPDevice(c.measured, c.configured))
                : CCPXCPMeasurement::combineToNewCCPDevice(c.measured, c.configured);
        std::vector<std::string> lines = out.lines();
        EXPECT_EQ(result, nullptr);
        delete result;
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

// ---------------------------------------------------------------------------------------
// Dump and reset

TEST_F(MeasurementTest, DumpWritesEveryDeviceThroughItsClassesOperator) {
    file = read("");
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file), kEmptyDump);

    file = read(xcpDevice(7, measurement(signal(1))) + ccpDevice(2, "<ccpDaq><daqNo>3</daqNo></ccpDaq>"),
                "qvzl:backupArchive=\"m.tgz\"");
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(dump(*file), kDumpHead + "m.tgz\n[INFO] Device Items[2]:\n" +
                               printed(deviceAs<CCPDeviceConfig>(*file, 2)) + "\n" + kItemEnd +
                               printed(deviceAs<XCPDeviceConfig>(*file, 7)) + "\n" + kItemEnd + kDumpTail);
    EXPECT_EQ(printed(*file->getDeviceConfigBaseById(2)).rfind("[INFO] CCP device: deviceID=2,", 0), 0u);
}

TEST_F(MeasurementTest, SetDefaultsForgetsEverythingReadIncludingTheDaqMark) {
    file = read(ccpDevice(1, "<daq><daqNo>1</daqNo></daq>" + measurement(signal(1))) + xcpDevice(2));
    ASSERT_TRUE(file->valid);
    file->setDefaults();
    EXPECT_EQ(file->getDeviceConfigBaseById(1), nullptr);
    EXPECT_EQ(file->getDAQLists(1), nullptr);
    EXPECT_EQ(file->getMeasureSignals(1), nullptr);
    EXPECT_EQ(file->getStartCondition(2), nullptr);
    expectNoDevice(*file);

    // Read again, a "canDAQTransport" is a CAN DAQ transport once more.
    write(xcpDevice(3, "<canDAQTransport><transportID>1</transportID><idFixed>1</idFixed></canDAQTransport>"));
    CaptureStdout out;
    file->readConfigFile();
    out.text();
    EXPECT_EQ(typeid(*file->getDeviceConfigBaseById(3)->daqTransports.at(1)), typeid(CANDAQTransport));
}
