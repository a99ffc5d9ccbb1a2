// The CCP/XCP device and transport file: devices and transports committed at their end tags,
// the per-device getters and their fallbacks, the keyword parsers, the platform rename of
// Ethernet devices, the announcements and the dump, read against the sample schema
// etc/CCPXCP.xsd. Missing and empty files are in ccpxcp_config_file_private.cpp.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <typeinfo>
#include <vector>

#include "ccpxcp/CcpXcpFileFixture.h"
#include "framework/XmlText.h"
#include "platform/bus/BusTypes.h"
#include "platform/util/HwProbe.h"
#include "support/PlatformOverride.h"

using namespace ccp_xcp;

namespace {
const std::string kDumpHead =
    "[INFO] ==================== CCP XCP configuration ===================\n"
    "[INFO] backup archive: ";
const std::string kDumpTail = "[INFO] ==================== End of CCP XCP configuration ====================\n";
const std::string kItemEnd = "[INFO] *********************\n\n";

// What the dump of a file without devices and transports writes after the archive name.
std::string emptyDumpBody(bool allActive) {
    return std::string("\n[INFO] General:\n[INFO] allActive=") + (allActive ? "true" : "false") +
           "\n[INFO] All device items:\n[INFO] CANTransport items:\n" + kDumpTail;
}

template <class T>
const T& transportAs(const CCPXCPConfigFile& file, unsigned short id) {
    const T* transport = dynamic_cast<const T*>(file.getTransportBaseById(id));
    if (!transport) throw std::runtime_error("no transport " + std::to_string(id) + " of that class");
    return *transport;
}

void expectNothingStored(const CCPXCPConfigFile& file) {
    EXPECT_EQ(file.getDeviceConfigBaseByPos(0), nullptr);
    EXPECT_TRUE(file.getTesttoolsConfig().empty());
    for (unsigned short id : {0, 1, 2, 7}) EXPECT_EQ(file.getTransportBaseById(id), nullptr);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The sample file and every element's field

TEST_F(CcpXcpFileTest, SampleDevicesTransportsAndAnnouncements) {
    writeSample();
    std::unique_ptr<CCPXCPConfigFile> file = readWritten();
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->backupArchive, "backup-2026-03-14.tar.gz");
    EXPECT_EQ(file->getDeviceProtocol(1), PROTOCOL_CCP);
    EXPECT_EQ(file->getDeviceProtocol(2), PROTOCOL_XCP);
    EXPECT_EQ(file->getDeviceName(3), "ADAS domain controller");
    EXPECT_FALSE(file->isDeviceActive(3));
    EXPECT_EQ(file->getTransportBaseById(1)->kind, TRANSPORT_CCP);
    EXPECT_EQ(file->getTransportBaseById(2)->kind, TRANSPORT_CANFD);
    EXPECT_EQ(file->getTransportBaseById(3)->kind, TRANSPORT_ETHERNET);
    EXPECT_EQ(file->getTesttoolsConfig().size(), 3u);
    EXPECT_FALSE(file->fileLines->empty());
}

TEST_F(CcpXcpFileTest, EveryElementReachesItsField) {
    const std::string common =
        "<active>true</active><name>ECU &amp; gateway</name><protocolVersion>v1.2</protocolVersion>"
        "<busloadMax>55</busloadMax><rxSlaveTimeout>1234</rxSlaveTimeout><commonByteOrder>Motorola</commonByteOrder>"
        "<protocolByteOrder>INTEL</protocolByteOrder><seedAndKey>1</seedAndKey>"
        "<seedAndKeyFileName>/lib/sk.so</seedAndKeyFileName><seedAndKeyFunctionName>Key</seedAndKeyFunctionName>"
        "<seedAndKeyFunctionType>3</seedAndKeyFunctionType><a2lInfo><localPath>/a2l/e.a2l</localPath>"
        "<checksum>AB</checksum><projectName>P</projectName><moduleName>M</moduleName></a2lInfo>"
        "<autoConnectAfterTxNackError>true</autoConnectAfterTxNackError><autoConnectRetries>4000000000"
        "</autoConnectRetries><daqResponseTimeout>70000</daqResponseTimeout>";
    std::unique_ptr<CCPXCPConfigFile> file = read(
        "<General><allActive>true</allActive></General>" +
        ccp(transport("CCPTransport", 10,
                      "<transportVersion>v1.1</transportVersion><channel>2</channel><idMaster>100</idMaster>"
                      "<idMasterType>extended</idMasterType><idSlave>101</idSlave><idSlaveType>Extended</idSlaveType>"
                      "<a2lBaudrate>500000</a2lBaudrate>") +
            ccpDevice(1, "<transportID>10</transportID>" + common + "<ecuAddress>65535</ecuAddress>")) +
        xcp(transport("CANTransport", 11,
                      "<transportVersion>v1.4</transportVersion><channel>3</channel><idMaster>200</idMaster>"
                      "<idSlave>201</idSlave><idBroadcast>300</idBroadcast><idBroadcastType>extended</idBroadcastType>"
                      "<idMasterIncremental>true</idMasterIncremental><maxDLC>true</maxDLC>") +
            transport("CANFDTransport", 12,
                      "<transportVersion>v1.3</transportVersion><channel>4</channel><idMaster>400</idMaster>"
                      "<idSlaveType>extended</idSlaveType><idBroadcast>401</idBroadcast><maxDLC>1</maxDLC>"
                      "<maxDLCValue>64</maxDLCValue><maxDLCRequired>true</maxDLCRequired>") +
            transport("EthernetTransport", 13,
                      "<transportVersion>v1.0</transportVersion><protocol>TCP</protocol><device>eth3</device>"
                      "<targetIp>10.0.0.2</targetIp><targetPort>5555</targetPort><hostIp>10.0.0.1</hostIp>"
                      "<hostMask>255.0.0.0</hostMask>") +
            xcpDevice(2,
                      "<transportID>13</transportID>" + common +
                          "<t1>1</t1><t2>2</t2><t3>3</t3><t4>4</t4><t5>5</t5><t6>6</t6><t7>7</t7><maxCTO>255</maxCTO>"
                          "<maxDTO>1500</maxDTO><addressGranularity>word</addressGranularity><blockSupport>"
                          "<slaveBlock>true</slaveBlock><masterBlock>true</masterBlock><maxBs>8</maxBs>"
                          "<minSt>2</minSt></blockSupport>")));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();

    const auto& c = deviceAs<CCPDeviceConfig>(*file, 1);
    const auto& x = deviceAs<XCPDeviceConfig>(*file, 2);
    for (const DeviceConfigBase* d :
         {static_cast<const DeviceConfigBase*>(&c), static_cast<const DeviceConfigBase*>(&x)}) {
        EXPECT_TRUE(d->active);
        EXPECT_EQ(d->name, "ECU & gateway");
        EXPECT_EQ(d->protocolVersion, VERSION_1_2);
        EXPECT_EQ(d->busloadMax, 55);
        EXPECT_EQ(d->rxSlaveTimeout, 1234);
        EXPECT_EQ(d->commonByteOrder, BO_MOTOROLA);
        EXPECT_EQ(d->protocolByteOrder, BO_INTEL);
        EXPECT_TRUE(d->seedAndKey);
        EXPECT_EQ(d->seedAndKeyFileName, "/lib/sk.so");
        EXPECT_EQ(d->seedAndKeyFunctionName, "Key");
        EXPECT_EQ(d->seedAndKeyFunctionType, 3);
        EXPECT_EQ(d->a2lInfo.localPath, "/a2l/e.a2l");
        EXPECT_EQ(d->a2lInfo.checksum, "AB");
        EXPECT_EQ(d->a2lInfo.projectName, "P");
        EXPECT_EQ(d->a2lInfo.moduleName, "M");
        EXPECT_TRUE(d->autoConnectAfterTxNackError);
        EXPECT_EQ(d->autoConnectRetries, 4000000000u);
        EXPECT_EQ(d->daqResponseTimeout, 70000u);
    }
    EXPECT_EQ(c.deviceID, 1);
    EXPECT_EQ(c.transportID, 10);
    EXPECT_EQ(c.protocol, PROTOCOL_CCP);
    EXPECT_EQ(c.ecuAddress, 65535);
    EXPECT_EQ(x.deviceID, 2);
    EXPECT_EQ(x.transportID, 13);
    EXPECT_EQ(x.protocol, PROTOCOL_XCP);
    EXPECT_EQ(std::vector<uint16_t>({x.t1, x.t2, x.t3, x.t4, x.t5, x.t6, x.t7}),
              std::vector<uint16_t>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(x.maxCTO, 255);
    EXPECT_EQ(x.maxDTO, 1500);
    EXPECT_EQ(x.addressGranularity, AG_WORD);
    EXPECT_TRUE(x.slaveBlock);
    EXPECT_TRUE(x.masterBlock);
    EXPECT_EQ(x.maxBs, 8);
    EXPECT_EQ(x.minSt, 2);

    const auto& ccpT = transportAs<CCPTransport>(*file, 10);
    EXPECT_EQ(ccpT.kind, TRANSPORT_CCP);
    EXPECT_EQ(ccpT.id, 10);
    EXPECT_EQ(ccpT.version, VERSION_1_1);
    EXPECT_EQ(ccpT.channel, 2);
    EXPECT_EQ(ccpT.idMaster, 100u);
    EXPECT_EQ(ccpT.idMasterType, CT_EXTENDED);
    EXPECT_EQ(ccpT.idSlave, 101u);
    EXPECT_EQ(ccpT.idSlaveType, CT_EXTENDED);

    const auto& can = transportAs<CANTransport>(*file, 11);
    EXPECT_EQ(can.kind, TRANSPORT_CAN);
    EXPECT_EQ(can.version, VERSION_1_4);
    EXPECT_EQ(can.channel, 3);
    EXPECT_EQ(can.idMaster, 200u);
    EXPECT_EQ(can.idMasterType, CT_STANDARD);  // the CCP transport's type did not carry over
    EXPECT_EQ(can.idSlave, 201u);
    EXPECT_EQ(can.idBroadcast, 300u);
    EXPECT_EQ(can.idBroadcastType, CT_EXTENDED);
    EXPECT_TRUE(can.idMasterIncremental);
    EXPECT_TRUE(can.maxDLC);

    const auto& fd = transportAs<CANFDTransport>(*file, 12);
    EXPECT_EQ(fd.kind, TRANSPORT_CANFD);
    EXPECT_EQ(fd.id, 12);
    EXPECT_EQ(fd.version, VERSION_1_3);
    EXPECT_EQ(fd.channel, 4);
    EXPECT_EQ(fd.idMaster, 400u);
    EXPECT_EQ(fd.idSlave, 0u);  // reset after the CAN transport
    EXPECT_EQ(fd.idSlaveType, CT_EXTENDED);
    EXPECT_EQ(fd.idBroadcast, 401u);
    EXPECT_EQ(fd.idBroadcastType, CT_STANDARD);
    EXPECT_FALSE(fd.idMasterIncremental);
    EXPECT_TRUE(fd.maxDLC);
    EXPECT_EQ(fd.maxDLCValue, 64);
    EXPECT_TRUE(fd.maxDLCRequired);

    const auto& eth = transportAs<EthernetTransport>(*file, 13);
    EXPECT_EQ(eth.kind, TRANSPORT_ETHERNET);
    EXPECT_EQ(eth.version, VERSION_1_0);
    EXPECT_EQ(eth.protocol, ETH_PROTOCOL_TCP);
    EXPECT_EQ(eth.device, "eth3");
    EXPECT_EQ(eth.targetIp, "10.0.0.2");
    EXPECT_EQ(eth.targetPort, 5555);
    EXPECT_EQ(eth.hostIp, "10.0.0.1");
    EXPECT_EQ(eth.hostMask, "255.0.0.0");

    // The general settings appear in the dump only.
    EXPECT_NE(dump(*file).find("[INFO] General:\n[INFO] allActive=true\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Commits, order and the carried-over values

TEST_F(CcpXcpFileTest, ALaterRecordOfAKeyReplacesTheEarlierOne) {
    std::unique_ptr<CCPXCPConfigFile> file =
        read(ccp(ccpDevice(4, "<name>first</name><optCmd>1</optCmd>") +
                 transport("CCPTransport", 9, "<channel>1</channel>")) +
             xcp(transport("CANTransport", 9, "<channel>2</channel>") + ccpDevice(4, "<name>second</name>")));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getDeviceName(4), "second");
    EXPECT_TRUE(file->getDeviceConfigBaseById(4)->optionalCommands.empty());
    EXPECT_EQ(file->getDeviceConfigBaseByPos(1), nullptr);
    ASSERT_EQ(file->getTesttoolsConfig().size(), 1u);
    EXPECT_EQ(file->getTesttoolsConfig()[0]->name, "second");
    // A record of another class may replace one: the transport is now a CAN transport.
    EXPECT_EQ(transportAs<CANTransport>(*file, 9).channel, 2);

    // An XCP device in place of a CCP device of the same deviceID.
    file = read(ccp(ccpDevice(4)) + xcp(xcpDevice(4, "<maxCTO>8</maxCTO>")));
    EXPECT_EQ(deviceAs<XCPDeviceConfig>(*file, 4).maxCTO, 8);
    EXPECT_EQ(file->getDeviceProtocol(4), PROTOCOL_XCP);
}

TEST_F(CcpXcpFileTest, DevicesAreKeptAndAnnouncedInAscendingDeviceId) {
    std::unique_ptr<CCPXCPConfigFile> file =
        read(xcp(xcpDevice(9, "<active>true</active><name>nine</name>") + xcpDevice(5, "<name>five</name>")) +
             ccp(ccpDevice(200, "<active>true</active><name>two hundred</name>")));
    ASSERT_TRUE(file->valid);
    ASSERT_NE(file->getDeviceConfigBaseByPos(0), nullptr);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0)->deviceID, 5);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(1)->deviceID, 9);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(2)->deviceID, 200);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(3), nullptr);
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0xFFFFFFFFu), nullptr);

    // One announcement per device, active or not, with the fields in the message's order.
    struct Expected {
        uint8_t channel;
        uint8_t active;
        const char* name;
    };
    const Expected expected[] = {{5, 0, "five"}, {9, 1, "nine"}, {200, 1, "two hundred"}};
    const std::vector<TesttoolsConfigMessage*>& messages = file->getTesttoolsConfig();
    ASSERT_EQ(messages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TesttoolsConfigMessage& m = *messages[i];
        EXPECT_EQ(typeid(m), typeid(TesttoolsConfigMessage));
        EXPECT_EQ(m.getMsgId(), 147);
        EXPECT_EQ(m.getValue(), 0u);
        EXPECT_EQ(m.version, 1u);
        EXPECT_EQ(m.busId, 11u);
        EXPECT_EQ(m.channel, expected[i].channel);
        EXPECT_EQ(m.active, expected[i].active);
        EXPECT_EQ(m.containerId, 210888u);
        EXPECT_EQ(m.name, expected[i].name);
        EXPECT_EQ(m.streamId, 11308);
    }
    OnlineStreamingConfigMessage online;
    file->getOnlineStreamingConfig(online);
    EXPECT_EQ(online.streamName, "ccpxcp");
    EXPECT_EQ(online.streamId, 11308);
    ASSERT_EQ(online.channels.size(), 3u);
    EXPECT_EQ(online.channels[0].busId, static_cast<uint32_t>(BUSID_CCP_XCP));
    EXPECT_EQ(online.channels[2].channel, 200);
}

TEST_F(CcpXcpFileTest, TheLastTransportIdReadBeforeAnEndTagIsTheRecordsId) {
    std::unique_ptr<CCPXCPConfigFile> file =
        read(ccp(transport("CCPTransport", 7) + ccpDevice(1) + ccpDevice(2, "<transportID>3</transportID>") +
                 element("CCPTransport", "<channel>5</channel>")) +
             xcp(xcpDevice(4)));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getDeviceTransportId(1), 7);
    EXPECT_EQ(file->getDeviceTransportId(2), 3);
    // A transport without its own id takes the device's, and the next device the same.
    EXPECT_EQ(transportAs<CCPTransport>(*file, 3).channel, 5);
    EXPECT_EQ(file->getDeviceTransportId(4), 3);
    EXPECT_EQ(file->getTransportBaseById(7)->kind, TRANSPORT_CCP);
}

TEST_F(CcpXcpFileTest, OptionalCommandsInDocumentOrderPerDevice) {
    std::unique_ptr<CCPXCPConfigFile> file =
        read(ccp(ccpDevice(1, "<optCmd>0x12</optCmd><optCmd>ff</optCmd><optCmd>0X0a</optCmd>") + ccpDevice(2)) +
             xcp(xcpDevice(3, "<optCmd>7</optCmd>")));
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(file->getDeviceConfigBaseById(1)->optionalCommands, (std::vector<uint8_t>{0x12, 0xFF, 0x0A}));
    EXPECT_TRUE(file->getDeviceConfigBaseById(2)->optionalCommands.empty());
    EXPECT_EQ(file->getDeviceConfigBaseById(3)->optionalCommands, (std::vector<uint8_t>{0x07}));
}

TEST_F(CcpXcpFileTest, WorkRecordsStartAfreshAfterEachCommit) {
    // Values of one record never reach the next record of its kind.
    std::unique_ptr<CCPXCPConfigFile> file = read(
        xcp(xcpDevice(1,
                      "<name>a</name><seedAndKey>true</seedAndKey><t3>9</t3><addressGranularity>DWORD"
                      "</addressGranularity><a2lInfo><checksum>C</checksum></a2lInfo>") +
            xcpDevice(2) + transport("EthernetTransport", 5, "<protocol>tcp</protocol><targetPort>1</targetPort>") +
            transport("EthernetTransport", 6) + transport("CANFDTransport", 7, "<maxDLCValue>12</maxDLCValue>") +
            transport("CANFDTransport", 8)) +
        ccp(ccpDevice(3, "<ecuAddress>5</ecuAddress>") + ccpDevice(4)));
    ASSERT_TRUE(file->valid);
    const auto& second = deviceAs<XCPDeviceConfig>(*file, 2);
    EXPECT_EQ(second.name, "");
    EXPECT_FALSE(second.seedAndKey);
    EXPECT_EQ(second.t3, 0);
    EXPECT_EQ(second.addressGranularity, AG_BYTE);
    EXPECT_EQ(second.a2lInfo.checksum, "");
    EXPECT_EQ(second.protocolVersion, VERSION_UNKNOWN);
    EXPECT_EQ(transportAs<EthernetTransport>(*file, 6).protocol, ETH_PROTOCOL_UNKNOWN);
    EXPECT_EQ(transportAs<EthernetTransport>(*file, 6).targetPort, 0);
    EXPECT_EQ(transportAs<CANFDTransport>(*file, 8).maxDLCValue, 0);
    EXPECT_EQ(deviceAs<CCPDeviceConfig>(*file, 4).ecuAddress, 0);
    // The stored records are copies: they keep their values.
    EXPECT_EQ(deviceAs<XCPDeviceConfig>(*file, 1).t3, 9);
    EXPECT_EQ(transportAs<CANFDTransport>(*file, 7).maxDLCValue, 12);
}

// ---------------------------------------------------------------------------------------
// Getters

TEST_F(CcpXcpFileTest, PerDeviceGettersAndTheirFallbacks) {
    std::unique_ptr<CCPXCPConfigFile> file = read(ccp(ccpDevice(
        1,
        "<transportID>8</transportID><active>true</active><name>ECU</name><protocolVersion>V2.1</protocolVersion>"
        "<rxSlaveTimeout>300</rxSlaveTimeout><commonByteOrder>motorola</commonByteOrder>"
        "<protocolByteOrder>MOTOROLA</protocolByteOrder><seedAndKey>true</seedAndKey>"
        "<seedAndKeyFileName>f.so</seedAndKeyFileName><seedAndKeyFunctionName>fn</seedAndKeyFunctionName>"
        "<seedAndKeyFunctionType>2</seedAndKeyFunctionType>")));
    ASSERT_TRUE(file->valid);
    EXPECT_TRUE(file->isDeviceActive(1));
    EXPECT_EQ(file->getDeviceProtocol(1), PROTOCOL_CCP);
    EXPECT_EQ(file->getDeviceProtocolVersion(1), VERSION_2_1);
    EXPECT_EQ(file->getDeviceName(1), "ECU");
    EXPECT_EQ(file->getDeviceCrmTimeOut(1), 300);
    EXPECT_EQ(file->getDeviceTransportId(1), 8);
    EXPECT_FALSE(file->isDeviceCommonByteOrderLE(1));
    EXPECT_FALSE(file->isDeviceProtocolByteOrderLE(1));
    EXPECT_TRUE(file->isDeviceSeedAndKeyActive(1));
    EXPECT_EQ(file->getDeviceSeedAndKeyFileName(1), "f.so");
    EXPECT_EQ(file->getDeviceSeedAndKeyFunctionName(1), "fn");
    EXPECT_EQ(file->getDeviceSeedAndKeyFunctionType(1), 2);

    // deviceIDs that are not stored.
    for (unsigned char id : {0, 2, 255}) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(file->getDeviceConfigBaseById(id), nullptr);
        EXPECT_FALSE(file->isDeviceActive(id));
        EXPECT_EQ(file->getDeviceProtocol(id), 2u);
        EXPECT_EQ(file->getDeviceProtocolVersion(id), 6u);
        EXPECT_EQ(file->getDeviceName(id), "");
        EXPECT_EQ(file->getDeviceCrmTimeOut(id), 0);
        EXPECT_EQ(file->getDeviceTransportId(id), 0);
        EXPECT_TRUE(file->isDeviceCommonByteOrderLE(id));
        EXPECT_TRUE(file->isDeviceProtocolByteOrderLE(id));
        EXPECT_FALSE(file->isDeviceSeedAndKeyActive(id));
        EXPECT_EQ(file->getDeviceSeedAndKeyFileName(id), "");
        EXPECT_EQ(file->getDeviceSeedAndKeyFunctionName(id), "");
        EXPECT_EQ(file->getDeviceSeedAndKeyFunctionType(id), 0);
    }
    EXPECT_EQ(file->getTransportBaseById(8), nullptr);
}

// ---------------------------------------------------------------------------------------
// Keyword parsers and invalid files

TEST_F(CcpXcpFileTest, VersionsInAnyCase) {
    struct Case {
        const char* text;
        protocolVersion_t version;
    };
    const Case cases[] = {{"v1.0", VERSION_1_0}, {"V1.1", VERSION_1_1}, {"v1.2", VERSION_1_2},
                          {"V1.3", VERSION_1_3}, {"v1.4", VERSION_1_4}, {"V2.1", VERSION_2_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string version = c.text;
        std::unique_ptr<CCPXCPConfigFile> file =
            read(ccp(transport("CCPTransport", 1, element("transportVersion", version)) +
                     ccpDevice(1, element("protocolVersion", version))));
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->getDeviceProtocolVersion(1), c.version);
        EXPECT_EQ(file->getTransportBaseById(1)->version, c.version);
    }
}

TEST_F(CcpXcpFileTest, AnUnknownKeywordMakesTheFileInvalid) {
    struct Case {
        std::string body;
        std::string errorLine;  // empty: the parser writes none
    };
    const Case cases[] = {
        {ccp(ccpDevice(1, "<protocolVersion>v2.0</protocolVersion>")), ""},
        {ccp(transport("CCPTransport", 1, "<transportVersion>2.1</transportVersion>")), ""},
        {ccp(ccpDevice(1, "<commonByteOrder>big</commonByteOrder>")),
         "[ERROR] CCPXCPConfigFile::parse() Read unknown ecuByteOrder: big -> set BO_INTEL"},
        {ccp(ccpDevice(1, "<protocolByteOrder> Intel</protocolByteOrder>")),
         "[ERROR] CCPXCPConfigFile::parse() Read unknown ecuByteOrder:  Intel -> set BO_INTEL"},
        {xcp(transport("EthernetTransport", 1, "<protocol>sctp</protocol>")),
         "[ERROR] CCPXCPConfigFile::parse() Read unknown protocol type: sctp -> set UNKNOWN"},
        {xcp(xcpDevice(1, "<addressGranularity>QWORD</addressGranularity>")),
         "[ERROR] CCPXCPConfigFile::parse() Read unknown address granularity: QWORD -> set BYTE"},
        {ccp(transport("CCPTransport", 1, "<idMasterType>normal</idMasterType>")),
         "[ERROR] ConfigFileBase::parse() Read unknown cantype_t: normal -> set CT_STANDARD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::unique_ptr<CCPXCPConfigFile> file = read("<General><allActive>true</allActive></General>" + c.body);
        EXPECT_FALSE(file->valid);
        std::vector<std::string> expected;
        if (!c.errorLine.empty()) expected.push_back(c.errorLine);
        expected.push_back(invalidLine());
        EXPECT_EQ(errors(), expected);
        expectNothingStored(*file);
        EXPECT_EQ(*file->fileLines, invalidNotice());
        EXPECT_EQ(dump(*file), kDumpHead + emptyDumpBody(false));
    }
}

TEST_F(CcpXcpFileTest, ParsersStoreTheirFallbackOnAMiss) {
    // The stored code of a rejected text, as the parsers of the file see it.
    byteOrder_t order = BO_MOTOROLA;
    EXPECT_FALSE(CCPXCPConfigFile::EcuByteOrderParser(&order).parse(utf8ToXml("x").c_str()));
    EXPECT_EQ(order, BO_INTEL);
    ethernetProtocol_t protocol = ETH_PROTOCOL_TCP;
    EXPECT_FALSE(CCPXCPConfigFile::ProtocolTypeParser(&protocol).parse(utf8ToXml("x").c_str()));
    EXPECT_EQ(protocol, ETH_PROTOCOL_UNKNOWN);
    addressGranularity_t granularity = AG_DWORD;
    EXPECT_FALSE(CCPXCPConfigFile::AddressGranularityParser(&granularity).parse(utf8ToXml("x").c_str()));
    EXPECT_EQ(granularity, AG_BYTE);

    // The transport parser, which no element uses.
    struct Case {
        const char* text;
        transportKind_t kind;
        bool accepted;
    };
    const Case cases[] = {{"CCPTransport", TRANSPORT_CCP, true},
                          {"cantransport", TRANSPORT_CAN, true},
                          {"ETHERNETTRANSPORT", TRANSPORT_ETHERNET, true},
                          {"CANFDTransport", TRANSPORT_CANFD, true},
                          {"LINTransport", TRANSPORT_UNKNOWN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        transportKind_t kind = TRANSPORT_CCP;
        CaptureStdout out;
        EXPECT_EQ(CCPXCPConfigFile::TransportParser(&kind).parse(utf8ToXml(c.text).c_str()), c.accepted);
        std::string text = out.text();
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(text,
                  c.accepted
                      ? ""
                      : "[ERROR] CCPXCPConfigFile::parse() Read unknown transport: LINTransport -> set UNKNOWN\n");
    }
}

TEST_F(CcpXcpFileTest, NumbersOutsideTheirWidthMakeTheFileInvalid) {
    // One-byte and two-byte numbers do not wrap: the schema refuses them.
    struct Case {
        std::string body;
        bool valid;
    };
    const Case cases[] = {
        {xcp(xcpDevice(1, "<maxCTO>255</maxCTO>")), true},
        {xcp(xcpDevice(1, "<maxCTO>256</maxCTO>")), false},
        {ccp(ccpDevice(255)), true},
        {ccp(ccpDevice(256)), false},
        {ccp(ccpDevice(1, "<busloadMax>-1</busloadMax>")), false},
        {xcp(xcpDevice(1, "<blockSupport><maxBs>300</maxBs></blockSupport>")), false},
        {xcp(xcpDevice(1, "<blockSupport><minSt>256</minSt></blockSupport>")), false},
        {ccp(transport("CCPTransport", 1, "<channel>300</channel>")), false},
        {xcp(transport("CANFDTransport", 1, "<maxDLCValue>256</maxDLCValue>")), false},
        {ccp(transport("CCPTransport", 65535)), true},
        {ccp(transport("CCPTransport", 65536)), false},
        {xcp(xcpDevice(1, "<t7>70000</t7>")), false},
        {ccp(ccpDevice(1, "<ecuAddress>65536</ecuAddress>")), false},
        {ccp(ccpDevice(1, "<optCmd>0xFF</optCmd>")), true},
        {ccp(ccpDevice(1, "<optCmd>0x100</optCmd>")), false},
        {ccp(ccpDevice(1, "<optCmd>zz</optCmd>")), false},
        {ccp(ccpDevice(1, "<autoConnectRetries>4294967296</autoConnectRetries>")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::unique_ptr<CCPXCPConfigFile> file = read(c.body);
        EXPECT_EQ(file->valid, c.valid);
        if (!c.valid) expectNothingStored(*file);
    }
}

// ---------------------------------------------------------------------------------------
// Platform rename of the Ethernet device

TEST_F(CcpXcpFileTest, BridgingPlatformsRenameTheEthernetDevice) {
    struct Case {
        int platform;
        const char* written;
        const char* stored;
    };
    const Case cases[] = {
        {112, "eth0", "br0"},    {112, "eth1", "eth2"}, {112, "ETH0", "ETH0"}, {112, "eth2", "eth2"},
        {112, "eth0 ", "eth0 "}, {16, "eth0", "br0"},   {16, "eth1", "eth2"},  {16, "br0", "br0"},
        {1, "eth0", "eth0"},     {6, "eth1", "eth1"},   {0, "eth0", "eth0"},   {113, "eth1", "eth1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.platform) + " " + c.written);
        PlatformOverride platform(c.platform);
        std::unique_ptr<CCPXCPConfigFile> file = read(xcp(ethernet(1, c.written) + ethernet(2, c.written)));
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(transportAs<EthernetTransport>(*file, 1).device, c.stored);
        EXPECT_EQ(transportAs<EthernetTransport>(*file, 2).device, c.stored);
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

TEST_F(CcpXcpFileTest, ThePlatformIsIdentifiedOncePerRead) {
    // Without an identification file each identification logs one warning line.
    HwProbe::clearTestOverride();
    struct stat st {};
    if (::stat(HwProbe::identFilePath(), &st) == 0) GTEST_SKIP() << "this host has an identification file";
    const std::string warning = std::string("[WARNING] HwProbe::HwProbe() platform identification ") +
                                HwProbe::identFilePath() + " cannot be opened: platform code and model code are 0";
    std::unique_ptr<CCPXCPConfigFile> file = read(xcp(ethernet(1, "eth0") + ethernet(2, "eth1") + ethernet(3, "eth0")));
    EXPECT_TRUE(file->valid);
    EXPECT_EQ(log, std::vector<std::string>{warning});
    // A file without Ethernet devices needs no identification.
    file = read(ccp(ccpDevice(1)));
    EXPECT_TRUE(log.empty()) << log.front();
    // Reading again identifies again.
    write(xcp(ethernet(1, "eth0")));
    CaptureStdout out;
    file->readConfigFile();
    EXPECT_EQ(out.lines(), std::vector<std::string>{warning});
}

// ---------------------------------------------------------------------------------------
// Dump and reset

TEST_F(CcpXcpFileTest, DumpWritesEachRecordThroughItsClassesOperator) {
    std::unique_ptr<CCPXCPConfigFile> file =
        read(ccp(ccpDevice(2, "<name>b</name>") + transport("CCPTransport", 4)) +
                 xcp(transport("CANFDTransport", 1, "<maxDLCValue>15</maxDLCValue>") + xcpDevice(1, "<name>a</name>") +
                     transport("CANTransport", 3) + transport("EthernetTransport", 2)),
             "qvzl:backupArchive=\"b.tgz\"");
    ASSERT_TRUE(file->valid);
    const std::string expected =
        kDumpHead + "b.tgz\n[INFO] General:\n[INFO] allActive=false\n[INFO] All device items:\n" +
        printed(deviceAs<XCPDeviceConfig>(*file, 1)) + "\n" + kItemEnd + printed(deviceAs<CCPDeviceConfig>(*file, 2)) +
        "\n" + kItemEnd + "[INFO] CANTransport items:\n" + printed(transportAs<CANFDTransport>(*file, 1)) + "\n" +
        kItemEnd + printed(transportAs<EthernetTransport>(*file, 2)) + "\n" + kItemEnd +
        printed(transportAs<CANTransport>(*file, 3)) + "\n" + kItemEnd + printed(transportAs<CCPTransport>(*file, 4)) +
        "\n" + kItemEnd + kDumpTail;
    EXPECT_EQ(dump(*file), expected);
    EXPECT_EQ(printed(transportAs<CANFDTransport>(*file, 1)).rfind("[INFO] CAN FD transport: id=1,", 0), 0u);
    // The caller's stream flags change nothing.
    std::ostringstream hex;
    hex << std::hex << std::boolalpha;
    file->print(hex);
    EXPECT_EQ(hex.str(), expected);
}

TEST_F(CcpXcpFileTest, SetDefaultsDeletesTheRecordsAndKeepsTheAnnouncements) {
    std::unique_ptr<CCPXCPConfigFile> file = read("<General><allActive>true</allActive></General>" +
                                                  ccp(ccpDevice(1) + transport("CCPTransport", 2) + ccpDevice(3)));
    ASSERT_TRUE(file->valid);
    file->setDefaults();
    EXPECT_EQ(file->getDeviceConfigBaseByPos(0), nullptr);
    EXPECT_EQ(file->getTransportBaseById(2), nullptr);
    EXPECT_EQ(file->getTesttoolsConfig().size(), 2u);
    EXPECT_EQ(dump(*file), kDumpHead + emptyDumpBody(false));

    // A file that reads again starts from nothing: no transportID of the earlier read remains.
    write(ccp(ccpDevice(4)));
    CaptureStdout out;
    file->readConfigFile();
    out.text();
    EXPECT_EQ(file->getDeviceTransportId(4), 0);
}

TEST_F(CcpXcpFileTest, AnEmptyRootGivesNoRecords) {
    std::unique_ptr<CCPXCPConfigFile> file = read("");
    EXPECT_TRUE(file->valid);
    EXPECT_TRUE(log.empty()) << log.front();
    expectNothingStored(*file);
    EXPECT_EQ(dump(*file), kDumpHead + emptyDumpBody(false));
}

TEST_F(CcpXcpFileTest, RecordsOutsideTheirSectionOrUnknownElementsAreRefused) {
    for (const std::string& body : {ccpDevice(1), ccp("<deviceID>1</deviceID>"), ccp(ccpDevice(1, "<t1>1</t1>")),
                                    ccp(transport("CCPTransport", 1, "<maxDLC>true</maxDLC>")),
                                    xcp(transport("EthernetTransport", 1, "<channel>1</channel>"))}) {
        SCOPED_TRACE(body);
        std::unique_ptr<CCPXCPConfigFile> file = read(body);
        EXPECT_FALSE(file->valid);
        expectNothingStored(*file);
    }
}
