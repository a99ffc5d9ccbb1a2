// The CCP/XCP data model: codes, defaults, resets, base-part copies, deep copies and clones
// of the owned records, and the printed forms.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ccpxcp/CcpXcpTypes.h"
#include "platform/ccpxcp/Conversion.h"
#include "platform/ccpxcp/DeviceConfig.h"
#include "platform/ccpxcp/MeasurementRecords.h"
#include "platform/ccpxcp/OwningMap.h"
#include "platform/ccpxcp/Sequence.h"
#include "platform/ccpxcp/Transport.h"
#include "platform/messages/CCP_CRO_Message.h"
#include "platform/messages/XCP_Message.h"

namespace {

using namespace ccp_xcp;

// Codes that the configuration files store, 32 bits wide on every ABI.
static_assert(sizeof(deviceProtocol_t) == 4 && sizeof(transportKind_t) == 4 && sizeof(protocolVersion_t) == 4 &&
                  sizeof(byteOrder_t) == 4 && sizeof(ethernetProtocol_t) == 4 && sizeof(addressGranularity_t) == 4 &&
                  sizeof(daqConfigType_t) == 4 && sizeof(odtOptimisationType_t) == 4 &&
                  sizeof(addressExtensionType_t) == 4 && sizeof(identificationFieldType_t) == 4 &&
                  sizeof(odtEntrySizeGranularity_t) == 4 && sizeof(overloadIndication_t) == 4 &&
                  sizeof(timestampFieldType_t) == 4 && sizeof(timeUnit_t) == 4 &&
                  sizeof(eventChannelConsistency_t) == 4 && sizeof(daqDirection_t) == 4 &&
                  sizeof(executionMode_t) == 4 && sizeof(measureSignalDataType_t) == 4 &&
                  sizeof(conditionEvent_t) == 4 && sizeof(sequenceExecutionMode_t) == 4 &&
                  sizeof(CCP_CRO_Message::cmdCode_t) == 4 && sizeof(XCP_Message::cmdCode_t) == 4,
              "32-bit codes");
static_assert(sizeof(shiftDirection_t) == 1, "8-bit shift direction");
static_assert(TRANSPORT_CCP == 0 && TRANSPORT_CAN == 1 && TRANSPORT_ETHERNET == 2 && TRANSPORT_CANFD == 4 &&
                  TRANSPORT_UNKNOWN == 5 && VERSION_2_1 == 5 && VERSION_UNKNOWN == 6 && AG_DWORD == 4 &&
                  ADDRESS_EXTENSION_DAQ == 3 && ID_FIELD_CTO_PACKET_CODE == 5 && ODT_ENTRY_SIZE_DLONG == 8 &&
                  TIMESTAMP_DWORD == 4 && TIME_UNIT_1PS == 10 && TIME_UNIT_100PS == 12 && DIRECTION_BOTH == 3 &&
                  EXECUTION_UNKNOWN == 3 && DATA_TYPE_UNKNOWN == 10 && CONDITION_UNKNOWN == 5 &&
                  SEQUENCE_UNKNOWN == 2 && ETH_PROTOCOL_UNKNOWN == 2,
              "codes of the configuration files");

// Field types that the files' number parsers bind to, where the fixed-width names differ per ABI.
static_assert(std::is_same_v<decltype(BitMask::mask), unsigned long long> &&
                  std::is_same_v<decltype(BitMask::shift), signed char> &&
                  std::is_same_v<decltype(MeasureSignal::address), unsigned int> &&
                  std::is_same_v<decltype(DeviceConfigBase::autoConnectRetries), unsigned int>,
              "parser target types");

std::string text(const DeviceConfigBase& device) {
    std::ostringstream out;
    out << device;
    return out.str();
}

template <class Record>
std::string line(const Record& record) {
    std::ostringstream out;
    record.print(out);
    return out.str();
}

// An XCP DAQ list that counts the objects alive, to show deletion and deep copies.
struct CountedDaqList : XcpDaqList {
    static int alive;
    CountedDaqList() { ++alive; }
    CountedDaqList(const CountedDaqList& other) : XcpDaqList(other) { ++alive; }
    ~CountedDaqList() override { --alive; }
    CountedDaqList* clone() const override { return new CountedDaqList(*this); }
};
int CountedDaqList::alive = 0;

// An XCP device with settings and one record of every container.
XCPDeviceConfig filledXcpDevice() {
    XCPDeviceConfig d;
    d.deviceID = 4;
    d.name = "engine";
    d.optionalCommands = {0x12, 0x34};
    d.maxCTO = 8;
    d.daqProcessor.maxDaq = 12;
    d.startCondition = {CONDITION_COMPLEX_TRIGGER, 17};
    d.stopCondition = {CONDITION_LOGGER_SHUTDOWN, 0};
    d.measureSignals[3].name = "rpm";
    auto* list = new CountedDaqList;
    list->daqNo = 1;
    list->availEventChNos = {3, 7};
    d.daqLists.store(1, list);
    auto* channel = new XcpEventChannel;
    channel->eventChNo = 2;
    channel->shortName = "10ms";
    d.eventChannels.store(2, channel);
    auto* transport = new CANDAQTransport;
    transport->transportID = 5;
    transport->id = 0x700;
    d.daqTransports.store(5, transport);
    auto* method = new LinearCompuMethod;
    method->id = "lin";
    method->factor = 0.5;
    d.compuMethods.store("lin", method);
    auto* table = new VerbalCompuTab;
    table->id = "tab";
    table->rows = {{0, "off"}, {1, "on"}};
    d.compuTabs.store("tab", table);
    return d;
}

TEST(CcpXcpModel, ClassesSetTheirCodesAndTheDefaultsTheFilesRelyOn) {
    EXPECT_EQ(CCPDeviceConfig().protocol, PROTOCOL_CCP);
    EXPECT_EQ(XCPDeviceConfig().protocol, PROTOCOL_XCP);
    EXPECT_EQ(DeviceConfigBase().protocol, PROTOCOL_UNKNOWN);
    EXPECT_EQ(TransportBase().kind, TRANSPORT_UNKNOWN);
    EXPECT_EQ(CCPTransport().kind, TRANSPORT_CCP);
    EXPECT_EQ(CANTransport().kind, TRANSPORT_CAN);
    EXPECT_EQ(CANFDTransport().kind, TRANSPORT_CANFD);
    EXPECT_EQ(EthernetTransport().kind, TRANSPORT_ETHERNET);

    // Defaults that keep the measurement file's warnings quiet for settings a file leaves out.
    const XCPDeviceConfig xcp;
    EXPECT_EQ(xcp.addressGranularity, AG_BYTE);
    EXPECT_EQ(xcp.daqProcessor.odtEntrySizeGranularity, ODT_ENTRY_SIZE_BYTE);
    EXPECT_EQ(xcp.daqProcessor.odtOptimisationType, ODT_OPTIMISATION_DEFAULT);
    EXPECT_EQ(xcp.daqProcessor.overloadIndication, OVERLOAD_NO);
    EXPECT_EQ(xcp.daqProcessor.timestampFieldType, TIMESTAMP_NO);
    EXPECT_FALSE(xcp.daqProcessor.timestampFixed);
    const MeasureSignal signal;
    EXPECT_EQ(signal.bitOffset, 255);
    EXPECT_EQ(signal.defEventChNo, 0xFFFF);
    EXPECT_EQ(XcpDaqList().defEventChNo, 0xFFFF);
    EXPECT_EQ(XcpDaqList().direction, DIRECTION_DAQ);
    EXPECT_EQ(CRO().cmd, 0u);
    EXPECT_EQ(CTO().pid, 0u);
}

TEST(CcpXcpModel, DeviceSetDefaultsEmptiesEveryContainerAndDeletesItsRecords) {
    XCPDeviceConfig device = filledXcpDevice();
    ASSERT_EQ(CountedDaqList::alive, 1);
    device.setDefaults();
    EXPECT_EQ(CountedDaqList::alive, 0);
    EXPECT_TRUE(device.optionalCommands.empty());
    EXPECT_TRUE(device.measureSignals.empty() && device.daqLists.empty() && device.eventChannels.empty() &&
                device.daqTransports.empty() && device.compuMethods.empty() && device.compuTabs.empty());
    EXPECT_EQ(device.protocol, PROTOCOL_XCP);
    EXPECT_EQ(text(device), text(XCPDeviceConfig()));

    // The reset of the base part alone keeps the class's own settings and code.
    XCPDeviceConfig part = filledXcpDevice();
    part.DeviceConfigBase::setDefaults();
    EXPECT_EQ(CountedDaqList::alive, 0);
    EXPECT_EQ(part.protocol, PROTOCOL_XCP);
    EXPECT_EQ(part.maxCTO, 8);
    EXPECT_EQ(part.deviceID, 0);
}

TEST(CcpXcpModel, DeviceCopiesAndAssignmentAreDeep) {
    {
        XCPDeviceConfig original = filledXcpDevice();
        XCPDeviceConfig copy(original);
        EXPECT_EQ(CountedDaqList::alive, 2);
        EXPECT_EQ(text(copy), text(original));
        EXPECT_NE(copy.daqLists.at(1), original.daqLists.at(1));
        EXPECT_NE(copy.compuTabs.at("tab"), original.compuTabs.at("tab"));
        EXPECT_EQ(typeid(*copy.daqLists.at(1)), typeid(CountedDaqList));
        copy.daqLists.at(1)->name = "changed";
        EXPECT_EQ(original.daqLists.at(1)->name, "");

        // Assignment over records of its own deletes them; self-assignment keeps everything.
        XCPDeviceConfig target = filledXcpDevice();
        EXPECT_EQ(CountedDaqList::alive, 3);
        target = original;
        EXPECT_EQ(CountedDaqList::alive, 3);
        EXPECT_EQ(text(target), text(original));
        const XCPDeviceConfig& self = target;
        target = self;
        EXPECT_EQ(text(target), text(original));

        // A copy outlives its original.
        auto moved = std::make_unique<XCPDeviceConfig>(original);
        original.setDefaults();
        EXPECT_EQ(dynamic_cast<const XcpDaqList&>(*moved->daqLists.at(1)).availEventChNos,
                  (std::vector<uint16_t>{3, 7}));
    }
    EXPECT_EQ(CountedDaqList::alive, 0);
}

TEST(CcpXcpModel, SetBaseSettingsCopiesTheBasePartAndKeepsTheClass) {
    XCPDeviceConfig work = filledXcpDevice();
    CCPDeviceConfig ccp;
    ccp.ecuAddress = 0x1234;
    ccp.setBaseSettings(work);
    EXPECT_EQ(ccp.protocol, PROTOCOL_CCP);
    EXPECT_EQ(ccp.ecuAddress, 0x1234);
    EXPECT_EQ(ccp.deviceID, 4);
    EXPECT_EQ(ccp.optionalCommands, work.optionalCommands);
    EXPECT_EQ(ccp.startCondition.complexTriggerID, 17);
    EXPECT_EQ(ccp.stopCondition.condition, CONDITION_LOGGER_SHUTDOWN);
    EXPECT_EQ(ccp.measureSignals.at(3).name, "rpm");
    ASSERT_EQ(ccp.daqLists.size(), 1u);
    EXPECT_NE(ccp.daqLists.at(1), work.daqLists.at(1));
    EXPECT_EQ(CountedDaqList::alive, 2);
    ccp.setBaseSettings(DeviceConfigBase());
    EXPECT_EQ(CountedDaqList::alive, 1);

    CCPTransport ccpTransport;
    ccpTransport.id = 7;
    ccpTransport.version = VERSION_2_1;
    ccpTransport.idMaster = 0x7E0;
    ccpTransport.idSlaveType = CT_EXTENDED;
    CANTransport can;
    can.idBroadcast = 0x100;
    can.setBaseSettings(ccpTransport);
    EXPECT_EQ(can.kind, TRANSPORT_CAN);
    EXPECT_EQ(can.id, 7);
    EXPECT_EQ(can.version, VERSION_2_1);
    EXPECT_EQ(can.idMaster, 0x7E0u);
    EXPECT_EQ(can.idSlaveType, CT_EXTENDED);
    EXPECT_EQ(can.idBroadcast, 0x100u);
    CANFDTransport fd;
    fd.maxDLCValue = 64;
    fd.setBaseSettings(can);
    EXPECT_EQ(fd.kind, TRANSPORT_CANFD);
    EXPECT_EQ(fd.idBroadcast, 0x100u);
    EXPECT_EQ(fd.idMaster, 0x7E0u);
    EXPECT_EQ(fd.maxDLCValue, 64);
    fd.CCPTransport::setDefaults();
    EXPECT_EQ(fd.kind, TRANSPORT_CANFD);
    EXPECT_EQ(fd.idMaster, 0u);
    EXPECT_EQ(fd.idBroadcast, 0x100u);

    DaqListBase listBase;
    listBase.daqNo = 300;
    listBase.firstPID = 0xA0;
    CcpDaqList ccpList;
    ccpList.prescaler = 9;
    ccpList.setBaseSettings(listBase);
    EXPECT_EQ(ccpList.daqNo, 300);
    EXPECT_EQ(ccpList.firstPID, 0xA0);
    EXPECT_EQ(ccpList.prescaler, 9);

    CCPDAQTransport daqTransport;
    daqTransport.transportID = 3;
    daqTransport.id = 0x650;
    daqTransport.idType = CT_EXTENDED;
    CANDAQTransport canDaq;
    canDaq.idFixed = true;
    canDaq.setBaseSettings(daqTransport);
    EXPECT_EQ(canDaq.transportID, 3);
    EXPECT_EQ(canDaq.id, 0x650u);
    EXPECT_EQ(canDaq.idType, CT_EXTENDED);
    EXPECT_TRUE(canDaq.idFixed);

    CompuMethodBase methodBase;
    methodBase.id = "m";
    methodBase.unit = "rpm";
    LinearCompuMethod linear;
    linear.factor = 2;
    linear.setBaseSettings(methodBase);
    EXPECT_EQ(linear.id, "m");
    EXPECT_EQ(linear.unit, "rpm");
    EXPECT_EQ(linear.factor, 2);

    CompuTabBase tableBase;
    tableBase.id = "t";
    tableBase.defaultValue = "n/a";
    NumCompuTab num;
    num.rows = {{1, 10}};
    num.setBaseSettings(tableBase);
    EXPECT_EQ(num.id, "t");
    EXPECT_EQ(num.defaultValue, "n/a");
    EXPECT_EQ(num.rows.size(), 1u);
    num.setDefaults();
    EXPECT_TRUE(num.rows.empty());
    EXPECT_EQ(num.id, "");
}

// Each clone has the dynamic type of its original and all of its fields (print writes all).
template <class Base>
void expectCloneOf(const Base& original) {
    std::unique_ptr<Base> copy(original.clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(typeid(*copy), typeid(original));
    EXPECT_EQ(line(*copy), line(original));
}

TEST(CcpXcpModel, CloneKeepsTheDynamicTypeAndEveryField) {
    CcpDaqList ccpList;
    ccpList.daqNo = 2;
    ccpList.prescaler = 1000;
    XcpDaqList xcpList;
    xcpList.availEventChNos = {1, 2};
    xcpList.direction = DIRECTION_STIM;
    for (const DaqListBase* list :
         {static_cast<const DaqListBase*>(&ccpList), static_cast<const DaqListBase*>(&xcpList)})
        expectCloneOf(*list);

    CcpEventChannel ccpChannel;
    ccpChannel.timeFactor = 10;
    XcpEventChannel xcpChannel;
    xcpChannel.consistency = CONSISTENCY_EVENT;
    expectCloneOf<EventChannelBase>(ccpChannel);
    expectCloneOf<EventChannelBase>(xcpChannel);

    CCPDAQTransport ccpDaq;
    ccpDaq.id = 0x123;
    CANDAQTransport canDaq;
    canDaq.idFixed = true;
    expectCloneOf<DAQTransportBase>(ccpDaq);
    expectCloneOf<DAQTransportBase>(canDaq);

    IdenticalCompuMethod identical;
    identical.format = "%6.2";
    RatFuncCompuMethod rational;
    rational.coeffF = 1.5;
    FormCompuMethod form;
    form.formula = "X1*2";
    TabCompuMethod tab;
    tab.compuTabRef = "gear";
    for (const CompuMethodBase* method : std::vector<const CompuMethodBase*>{&identical, &rational, &form, &tab})
        expectCloneOf(*method);

    VerbalRangeCompuTab range;
    range.rows = {{0, 9, "low"}, {10, 99, "high"}};
    NumCompuTab num;
    num.rows = {{0, 1}, {10, 2}};
    num.interpolation = true;
    expectCloneOf<CompuTabBase>(range);
    expectCloneOf<CompuTabBase>(num);
}

TEST(CcpXcpModel, OwningMapReplacesDeletesAndMoves) {
    {
        OwningMap<uint16_t, DaqListBase> map;
        auto* first = new CountedDaqList;
        map.store(1, first);
        map.store(1, first);  // the same object again: kept, not deleted
        EXPECT_EQ(CountedDaqList::alive, 1);
        map.store(1, new CountedDaqList);
        EXPECT_EQ(CountedDaqList::alive, 1);
        map.store(2, new CountedDaqList);
        OwningMap<uint16_t, DaqListBase> moved(std::move(map));
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(moved.size(), 2u);
        OwningMap<uint16_t, DaqListBase> merged;
        merged.store(2, new DaqListBase);
        merged.store(3, new DaqListBase);
        merged.mergeClones(moved);
        EXPECT_EQ(merged.size(), 3u);
        EXPECT_EQ(CountedDaqList::alive, 4);
        EXPECT_EQ(typeid(*merged.at(2)), typeid(CountedDaqList));
        merged.clear();
        EXPECT_EQ(CountedDaqList::alive, 2);
        const std::map<uint16_t, DaqListBase*>* plain = &moved;  // readers see a std::map
        EXPECT_EQ(plain->size(), 2u);
    }
    EXPECT_EQ(CountedDaqList::alive, 0);
}

TEST(CcpXcpModel, SequencesCopyTheirPartAndResetTheirMaps) {
    SequenceBase work;
    work.name = "Session_Connect";
    work.sequenceID = 3;
    work.deviceID = 9;
    work.startCondition = {CONDITION_DEVICE_CONNECTED, 2};
    work.execution = {SEQUENCE_PERIODIC, 100};
    CCPSequence sequence;
    CRO cro;
    cro.croNo = 1;
    cro.cmd = CCP_CRO_Message::CMD_CONNECT;
    sequence.cros[1] = cro;
    sequence.cpyData(work);
    EXPECT_EQ(sequence.name, "Session_Connect");
    EXPECT_EQ(sequence.sequenceID, 3);
    EXPECT_EQ(sequence.deviceID, 9);
    EXPECT_EQ(sequence.startCondition.condition, CONDITION_DEVICE_CONNECTED);
    EXPECT_EQ(sequence.execution.timePeriod, 100);
    EXPECT_EQ(sequence.cros.size(), 1u);
    sequence.setDefaults();
    EXPECT_TRUE(sequence.cros.empty());
    EXPECT_EQ(sequence.name, "");
    EXPECT_EQ(sequence.execution.mode, SEQUENCE_UNKNOWN);

    XCPSequence xcp;
    xcp.ctos[5].pid = XCP_Message::CMD_DISCONNECT;
    xcp.setDefaults();
    EXPECT_TRUE(xcp.ctos.empty());
}

TEST(CcpXcpModel, GeneralAndTransportsPrintOneLineEach) {
    General general;
    general.allActive = true;
    std::ostringstream g;
    g << general;
    EXPECT_EQ(g.str(), "[INFO] allActive=true");

    CCPTransport ccp;
    ccp.id = 7;
    ccp.version = VERSION_2_1;
    ccp.channel = 1;
    ccp.idMaster = 0x7E0;
    ccp.idSlave = 0x7E8;
    ccp.idSlaveType = CT_EXTENDED;
    CANTransport can;
    can.setBaseSettings(ccp);
    can.idBroadcast = 0x7DF;
    can.maxDLC = true;
    CANFDTransport fd;
    fd.setBaseSettings(can);
    fd.maxDLCValue = 64;
    EthernetTransport eth;
    eth.id = 2;
    eth.protocol = ETH_PROTOCOL_TCP;
    eth.device = "br0";
    eth.targetIp = "192.168.1.10";
    eth.targetPort = 5555;
    const std::pair<const TransportBase*, const char*> cases[] = {
        {&ccp,
         "[INFO] CCP transport: id=7, version=5, channel=1, idMaster=0x7e0, idMasterType=standard, idSlave=0x7e8, "
         "idSlaveType=extended"},
        {&can,
         "[INFO] CAN transport: id=7, version=5, channel=1, idMaster=0x7e0, idMasterType=standard, idSlave=0x7e8, "
         "idSlaveType=extended, idBroadcast=0x7df, idBroadcastType=standard, idMasterIncremental=false, maxDLC=true"},
        {&fd,
         "[INFO] CAN FD transport: id=7, version=5, channel=1, idMaster=0x7e0, idMasterType=standard, idSlave=0x7e8, "
         "idSlaveType=extended, idBroadcast=0x7df, idBroadcastType=standard, idMasterIncremental=false, maxDLC=true, "
         "maxDLCValue=64, maxDLCRequired=false"},
        {&eth,
         "[INFO] Ethernet transport: id=2, version=6, protocol=1, device=\"br0\", targetIp=\"192.168.1.10\", "
         "targetPort=5555, hostIp=\"\", hostMask=\"\""},
    };
    for (const auto& [transport, expected] : cases) {
        std::ostringstream out;
        out << std::hex << std::boolalpha;  // the caller's flags change nothing and stay
        out << *transport;
        EXPECT_EQ(out.str(), expected);
        EXPECT_TRUE(out.flags() & std::ios::hex);
    }
}

TEST(CcpXcpModel, DevicePrintsItsSettingsAndEveryRecord) {
    CCPDeviceConfig device;
    device.deviceID = 1;
    device.name = "ECU1";
    device.active = true;
    device.transportID = 7;
    device.protocolVersion = VERSION_2_1;
    device.protocolByteOrder = BO_MOTOROLA;
    device.a2lInfo.projectName = "P";
    device.optionalCommands = {0x0c, 0x20};
    device.ecuAddress = 0x3401;
    device.startCondition = {CONDITION_LOGGER_STARTUP, 0};
    device.measureSignals[2].name = "speed";
    auto* list = new CcpDaqList;
    list->daqNo = 0;
    list->name = "fast";
    device.daqLists.store(0, list);
    device.eventChannels.store(1, new CcpEventChannel);
    device.daqTransports.store(4, new CCPDAQTransport);
    device.compuMethods.store("f", new FormCompuMethod);
    auto* table = new VerbalCompuTab;
    table->rows = {{0, "off"}, {1.5, "on"}};
    device.compuTabs.store("v", table);
    const std::string expected =
        "[INFO] CCP device: deviceID=1, name=\"ECU1\", active=true, transportID=7, protocolVersion=5, busloadMax=0, "
        "rxSlaveTimeout=0, commonByteOrder=0, protocolByteOrder=1\n"
        "[INFO]   seedAndKey=false, seedAndKeyFileName=\"\", seedAndKeyFunctionName=\"\", seedAndKeyFunctionType=0, "
        "a2lInfo={localPath=\"\", checksum=\"\", projectName=\"P\", moduleName=\"\"}\n"
        "[INFO]   optCmd=[0xc 0x20], autoConnectAfterTxNackError=false, autoConnectRetries=0, daqResponseTimeout=0\n"
        "[INFO]   ecuAddress=0x3401\n"
        "[INFO]   startCondition={condition=1, complexTriggerID=0}, stopCondition={condition=0, complexTriggerID=0}\n"
        "[INFO]   signal: signalNo=0, shortName=\"\", name=\"speed\", dataType=10, startCondition={condition=0, "
        "complexTriggerID=0}, execution={mode=3, interval=0}, address=0x0, addressExtension=0x0, minValue=0, "
        "maxValue=0, physUnit=\"\", comment=\"\", daqNo=0, odtNo=0, odtElementNo=0, bitMask={mask=0x0, "
        "shiftDirection=0, shift=0, signExtend=false}, compuMethodRef=\"\", bitOffset=255, defEventChNo=65535, "
        "availEventChNos=[], byteOrder=0\n"
        "[INFO]   CCP DAQ list: daqNo=0, name=\"fast\", transportID=0, eventChNo=0, daqLength=0, firstPID=0x0, "
        "eventMutable=false, prescaler=0, timeFactor=0, scaleUnit=0\n"
        "[INFO]   CCP event channel: eventChNo=0, name=\"\", timeFactor=0, scaleUnit=0\n"
        "[INFO]   CCP DAQ transport: transportID=0, id=0x0, idType=standard\n"
        "[INFO]   formula method: id=\"\", format=\"\", unit=\"\", formula=\"\"\n"
        "[INFO]   verbal table: id=\"\", defaultValue=\"\", rows=[0 -> \"off\"; 1.5 -> \"on\"]";
    EXPECT_EQ(text(device), expected);
    LinearCompuMethod precise;
    precise.factor = 0.123456789;
    precise.offset = -2.5;
    EXPECT_EQ(line(precise), "linear method: id=\"\", format=\"\", unit=\"\", factor=0.123456789, offset=-2.5");

    // An XCP device adds its block and DAQ processor lines; every line is an INFO line.
    XCPDeviceConfig xcp = filledXcpDevice();
    const std::string x = text(xcp);
    EXPECT_EQ(x.rfind("[INFO] XCP device: deviceID=4, name=\"engine\"", 0), 0u);
    EXPECT_NE(x.find("\n[INFO]   t1=0, t2=0, t3=0, t4=0, t5=0, t6=0, t7=0, maxCTO=8, maxDTO=0, addressGranularity=1, "
                     "slaveBlock=false, masterBlock=false, maxBs=0, minSt=0\n"),
              std::string::npos);
    EXPECT_NE(x.find("\n[INFO]   DAQ processor: daqConfigType=0, maxDaq=12, "), std::string::npos);
    EXPECT_NE(x.find("\n[INFO]   XCP DAQ list: daqNo=1, "), std::string::npos);
    EXPECT_NE(x.find("availEventChNos=[3 7]"), std::string::npos);
    EXPECT_NE(x.back(), '\n');
    std::istringstream lines(x);
    for (std::string l; std::getline(lines, l);) EXPECT_EQ(l.rfind("[INFO] ", 0), 0u) << l;
}

TEST(CcpXcpModel, SequencesPrintEveryLineWithItsLineEnd) {
    CCPSequence ccp;
    ccp.name = "Session_Connect";
    ccp.sequenceID = 1;
    ccp.deviceID = 2;
    ccp.execution.mode = SEQUENCE_ONE_TIME;
    ccp.cros[2] = CRO{2, CCP_CRO_Message::CMD_DISCONNECT, {}};
    ccp.cros[1] = CRO{1, CCP_CRO_Message::CMD_CONNECT, {0x02, 0x00}};
    std::ostringstream c;
    c << ccp;
    EXPECT_EQ(c.str(),
              "[INFO] CCP sequence: sequenceID=1, name=\"Session_Connect\", deviceID=2, startCondition={condition=0, "
              "complexTriggerID=0}, execution={mode=0, timePeriod=0}\n"
              "[INFO]   cro: croNo=1, cmd=0x1, croData=[0x2 0x0]\n"
              "[INFO]   cro: croNo=2, cmd=0x7, croData=[]\n");

    XCPSequence xcp;
    xcp.sequenceID = 4;
    xcp.execution = {SEQUENCE_PERIODIC, 50};
    xcp.ctos[1] = CTO{1, XCP_Message::CMD_CONNECT, {0x00}, {0x01}, {0xAA}};
    std::ostringstream x;
    x << xcp;
    EXPECT_EQ(x.str(),
              "[INFO] XCP sequence: sequenceID=4, name=\"\", deviceID=0, startCondition={condition=0, "
              "complexTriggerID=0}, execution={mode=1, timePeriod=50}\n"
              "[INFO]   cto: ctoNo=1, header=[0x1], pid=0xff, ctoData=[0x0], tail=[0xaa]\n");
}

}  // namespace
