#include "ccpxcp/CCPXCPConfigFile.h"

#include <memory>
#include <utility>

#include "platform/bus/BusTypes.h"
#include "platform/util/HwProbe.h"

using namespace ccp_xcp;

namespace {
// Version of a device's protocol or of a transport layer, any case; any other text stores
// VERSION_UNKNOWN and is rejected without an error line.
class ProtocolVersionParser : public KeywordParser<protocolVersion_t> {
public:
    static constexpr KeywordEntry<protocolVersion_t> KEYWORDS[] = {{"v1.0", VERSION_1_0}, {"v1.1", VERSION_1_1},
                                                                   {"v1.2", VERSION_1_2}, {"v1.3", VERSION_1_3},
                                                                   {"v1.4", VERSION_1_4}, {"v2.1", VERSION_2_1}};
    static constexpr KeywordRules<protocolVersion_t> RULES =
        KeywordRules<protocolVersion_t>(KEYWORDS).fallback(VERSION_UNKNOWN).withoutErrorLine();
    explicit ProtocolVersionParser(protocolVersion_t* target) : KeywordParser(target, RULES) {}
};

// The transport's version, read as the protocol version.
class TransportVersionParser : public ProtocolVersionParser {
public:
    using ProtocolVersionParser::ProtocolVersionParser;
};

// The platforms whose Ethernet ports are bridged: "eth0" is "br0" there and "eth1" is "eth2".
bool bridgesEthernet(int platformCode) {
    return platformCode == 112 || platformCode == 16;
}
}  // namespace

CCPXCPConfigFile::CCPXCPConfigFile(ConfigFileInfo* info)
    : ConfigFileBase(CC_CCPXCP, TAG_CCPXCP_ROOT, info), ITraceStreamConfigFile(STREAM_NAME, STREAM_ID) {
    general.setDefaults();
    addParsers({
        {TAG_CCPXCP_ROOT, nullptr},
        {"General", nullptr},
        {"CCPConfig", nullptr},
        {"XCPConfig", nullptr},
        {"allActive", new BoolParser(&general.allActive)},
        {"transportID", new IntParser<unsigned short>(&transportIdScratch)},
        {"deviceID", new IntParser<unsigned char>(&workDevice.deviceID)},
        {"active", new BoolParser(&workDevice.active)},
        {"name", new StringParser(&workDevice.name)},
        {"protocolVersion", new ProtocolVersionParser(&workDevice.protocolVersion)},
        {"busloadMax", new IntParser<unsigned char>(&workDevice.busloadMax)},
        {"rxSlaveTimeout", new IntParser<unsigned short>(&workDevice.rxSlaveTimeout)},
        {"commonByteOrder", new EcuByteOrderParser(&workDevice.commonByteOrder)},
        {"protocolByteOrder", new EcuByteOrderParser(&workDevice.protocolByteOrder)},
        {"seedAndKey", new BoolParser(&workDevice.seedAndKey)},
        {"seedAndKeyFileName", new StringParser(&workDevice.seedAndKeyFileName)},
        {"seedAndKeyFunctionName", new StringParser(&workDevice.seedAndKeyFunctionName)},
        {"seedAndKeyFunctionType", new IntParser<unsigned short>(&workDevice.seedAndKeyFunctionType)},
        {TAG_A2LINFO, nullptr},
        {"localPath", new StringParser(&workDevice.a2lInfo.localPath)},
        {"checksum", new StringParser(&workDevice.a2lInfo.checksum)},
        {"projectName", new StringParser(&workDevice.a2lInfo.projectName)},
        {"moduleName", new StringParser(&workDevice.a2lInfo.moduleName)},
        {TAG_OPTIONALCOMMAND, new HexParser<unsigned char>(&optCmdScratch)},
        {"autoConnectAfterTxNackError", new BoolParser(&workDevice.autoConnectAfterTxNackError)},
        {"autoConnectRetries", new IntParser<unsigned int>(&workDevice.autoConnectRetries)},
        {"daqResponseTimeout", new IntParser<unsigned int>(&workDevice.daqResponseTimeout)},
        {TAG_CCPDEVICE, nullptr},
        {"ecuAddress", new IntParser<unsigned short>(&workCcpDevice.ecuAddress)},
        {TAG_XCPDEVICE, nullptr},
        {"t1", new IntParser<unsigned short>(&workXcpDevice.t1)},
        {"t2", new IntParser<unsigned short>(&workXcpDevice.t2)},
        {"t3", new IntParser<unsigned short>(&workXcpDevice.t3)},
        {"t4", new IntParser<unsigned short>(&workXcpDevice.t4)},
        {"t5", new IntParser<unsigned short>(&workXcpDevice.t5)},
        {"t6", new IntParser<unsigned short>(&workXcpDevice.t6)},
        {"t7", new IntParser<unsigned short>(&workXcpDevice.t7)},
        {"maxCTO", new IntParser<unsigned char>(&workXcpDevice.maxCTO)},
        {"maxDTO", new IntParser<unsigned short>(&workXcpDevice.maxDTO)},
        {"addressGranularity", new AddressGranularityParser(&workXcpDevice.addressGranularity)},
        {"blockSupport", nullptr},
        {"slaveBlock", new BoolParser(&workXcpDevice.slaveBlock)},
        {"masterBlock", new BoolParser(&workXcpDevice.masterBlock)},
        {"maxBs", new IntParser<unsigned char>(&workXcpDevice.maxBs)},
        {"minSt", new IntParser<unsigned char>(&workXcpDevice.minSt)},
        {"transportVersion", new TransportVersionParser(&workTransport.version)},
        {TAG_CCPTRANSPORT, nullptr},
        {"channel", new IntParser<unsigned char>(&workCcpTransport.channel)},
        {"idMaster", new IntParser<unsigned int>(&workCcpTransport.idMaster)},
        {"idMasterType", new CantypeParser(&workCcpTransport.idMasterType)},
        {"idSlave", new IntParser<unsigned int>(&workCcpTransport.idSlave)},
        {"idSlaveType", new CantypeParser(&workCcpTransport.idSlaveType)},
        {"a2lBaudrate", nullptr},
        {TAG_CANTRANSPORT, nullptr},
        {"idBroadcast", new IntParser<unsigned int>(&workCanTransport.idBroadcast)},
        {"idBroadcastType", new CantypeParser(&workCanTransport.idBroadcastType)},
        {"idMasterIncremental", new BoolParser(&workCanTransport.idMasterIncremental)},
        {"maxDLC", new BoolParser(&workCanTransport.maxDLC)},
        {TAG_ETHERNETTRANSPORT, nullptr},
        {"protocol", new ProtocolTypeParser(&workEthernetTransport.protocol)},
        {TAG_DEVICE, new StringParser(&workEthernetTransport.device)},
        {"targetIp", new StringParser(&workEthernetTransport.targetIp)},
        {"targetPort", new IntParser<unsigned short>(&workEthernetTransport.targetPort)},
        {"hostIp", new StringParser(&workEthernetTransport.hostIp)},
        {"hostMask", new StringParser(&workEthernetTransport.hostMask)},
        {TAG_CANFDTRANSPORT, nullptr},
        {"maxDLCValue", new IntParser<unsigned char>(&workCanFdTransport.maxDLCValue)},
        {"maxDLCRequired", new BoolParser(&workCanFdTransport.maxDLCRequired)},
    });
    readConfigFile();
    announceTraceStreams();
}

// The maps delete the stored devices and transports.
CCPXCPConfigFile::~CCPXCPConfigFile() = default;

void CCPXCPConfigFile::startDocument() {
    ConfigFileBase::startDocument();
    platformCode.reset();
}

void CCPXCPConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
}

void CCPXCPConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = toString(localName);
    if (nameIs(name, TAG_CCPDEVICE)) {
        commitDevice(workCcpDevice);
    } else if (nameIs(name, TAG_XCPDEVICE)) {
        commitDevice(workXcpDevice);
    } else if (nameIs(name, TAG_CCPTRANSPORT)) {
        takeTransportId(workCcpTransport);
        storeCopy(workCcpTransport);
        workTransport.setDefaults();
        workCcpTransport.setDefaults();
    } else if (nameIs(name, TAG_CANTRANSPORT)) {
        takeTransportId(workCcpTransport);
        workCanTransport.setBaseSettings(workCcpTransport);
        storeCopy(workCanTransport);
        workTransport.setDefaults();
        workCcpTransport.setDefaults();
        workCanTransport.setDefaults();
    } else if (nameIs(name, TAG_ETHERNETTRANSPORT)) {
        takeTransportId(workEthernetTransport);
        storeCopy(workEthernetTransport);
        workTransport.setDefaults();
        workEthernetTransport.setDefaults();
    } else if (nameIs(name, TAG_CANFDTRANSPORT)) {
        takeTransportId(workCcpTransport);
        workCanTransport.setBaseSettings(workCcpTransport);
        workCanFdTransport.setBaseSettings(workCanTransport);
        storeCopy(workCanFdTransport);
        workTransport.setDefaults();
        workCcpTransport.setDefaults();
        workCanTransport.setDefaults();
        workCanFdTransport.setDefaults();
    } else if (nameIs(name, TAG_OPTIONALCOMMAND)) {
        workDevice.optionalCommands.push_back(optCmdScratch);
        optCmdScratch = 0;
    } else if (nameIs(name, TAG_DEVICE)) {
        renameEthernetDevice();
    }
}

// work holds the settings of its class; its base part comes from the work device.
template <class Device>
void CCPXCPConfigFile::commitDevice(Device& work) {
    workDevice.transportID = transportIdScratch;
    storeDeviceCopy(devices, work, workDevice);
    workDevice.setDefaults();
    work.setDefaults();
}

void CCPXCPConfigFile::takeTransportId(TransportBase& work) {
    workTransport.id = transportIdScratch;
    work.id = transportIdScratch;
    work.version = workTransport.version;
}

template <class Transport>
void CCPXCPConfigFile::storeCopy(const Transport& work) {
    auto transport = std::make_unique<Transport>(work);
    const uint16_t id = transport->id;
    transports.store(id, transport.release());
}

void CCPXCPConfigFile::renameEthernetDevice() {
    if (!platformCode) platformCode = HwProbe().getPlatformCode();
    if (!bridgesEthernet(*platformCode)) return;
    std::string& device = workEthernetTransport.device;
    if (device == "eth0") device = "br0";
    if (device == "eth1") device = "eth2";
}

void CCPXCPConfigFile::announceTraceStreams() {
    for (const auto& entry : devices) {
        const DeviceConfigBase& device = *entry.second;
        auto message = std::make_unique<TesttoolsConfigMessage>();
        message->version = 1;
        message->busId = BUSID_CCP_XCP;
        message->channel = device.deviceID;
        message->active = device.active ? 1 : 0;
        message->containerId = CONTAINER_ID;
        message->name = device.name;
        message->streamId = STREAM_ID;
        appendTesttoolsMessage(std::move(message));
    }
}

void CCPXCPConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== CCP XCP configuration ===================");
    out << "[INFO] General:" << std::endl << general << std::endl;
    out << "[INFO] All device items:" << std::endl;
    printDeviceItems(out, devices);
    out << "[INFO] CANTransport items:" << std::endl;
    for (const auto& entry : transports) {
        const TransportBase* t = entry.second;
        // The kind names the class; a transport of another class is not printed as one.
        const TransportBase* known = nullptr;
        switch (t ? t->kind : TRANSPORT_UNKNOWN) {
        case TRANSPORT_CCP: known = dynamic_cast<const CCPTransport*>(t); break;
        case TRANSPORT_CAN: known = dynamic_cast<const CANTransport*>(t); break;
        case TRANSPORT_ETHERNET: known = dynamic_cast<const EthernetTransport*>(t); break;
        case TRANSPORT_CANFD: known = dynamic_cast<const CANFDTransport*>(t); break;
        default: break;
        }
        if (known) {
            out << *known << std::endl;
        } else {
            out << "[ERROR] Unknown transport type" << std::endl;
        }
        printItemEnd(out);
    }
    printBanner(out, "==================== End of CCP XCP configuration ====================");
}

void CCPXCPConfigFile::setDefaults() {
    general.setDefaults();
    transportIdScratch = 0;
    optCmdScratch = 0;
    workDevice.setDefaults();
    workCcpDevice.setDefaults();
    workXcpDevice.setDefaults();
    workTransport.setDefaults();
    workCcpTransport.setDefaults();
    workCanTransport.setDefaults();
    workCanFdTransport.setDefaults();
    workEthernetTransport.setDefaults();
    devices.clear();
    transports.clear();
}

// ---------------------------------------------------------------------------------------
// Getters

const DeviceConfigBase* CCPXCPConfigFile::getDeviceConfigBaseByPos(unsigned int pos) const {
    return deviceAtPosition(devices, pos);
}

const DeviceConfigBase* CCPXCPConfigFile::getDeviceConfigBaseById(unsigned char id) const {
    return deviceWithId(devices, id);
}

const TransportBase* CCPXCPConfigFile::getTransportBaseById(unsigned short id) const {
    auto it = transports.find(id);
    return it == transports.end() ? nullptr : it->second;
}

template <class T, class Get>
T CCPXCPConfigFile::fromDevice(unsigned char id, T fallback, Get result) const {
    const DeviceConfigBase* device = deviceWithId(devices, id);
    return device ? result(*device) : fallback;
}

bool CCPXCPConfigFile::isDeviceActive(unsigned char id) const {
    return fromDevice(id, false, [](const DeviceConfigBase& d) { return d.active; });
}

deviceProtocol_t CCPXCPConfigFile::getDeviceProtocol(unsigned char id) const {
    return fromDevice(id, PROTOCOL_UNKNOWN, [](const DeviceConfigBase& d) { return d.protocol; });
}

protocolVersion_t CCPXCPConfigFile::getDeviceProtocolVersion(unsigned char id) const {
    return fromDevice(id, VERSION_UNKNOWN, [](const DeviceConfigBase& d) { return d.protocolVersion; });
}

std::string CCPXCPConfigFile::getDeviceName(unsigned char id) const {
    return fromDevice(id, std::string(), [](const DeviceConfigBase& d) { return d.name; });
}

uint16_t CCPXCPConfigFile::getDeviceCrmTimeOut(unsigned char id) const {
    return fromDevice(id, uint16_t{0}, [](const DeviceConfigBase& d) { return d.rxSlaveTimeout; });
}

uint16_t CCPXCPConfigFile::getDeviceTransportId(unsigned char id) const {
    return fromDevice(id, uint16_t{0}, [](const DeviceConfigBase& d) { return d.transportID; });
}

bool CCPXCPConfigFile::isDeviceCommonByteOrderLE(unsigned char id) const {
    return fromDevice(id, true, [](const DeviceConfigBase& d) { return d.commonByteOrder == BO_INTEL; });
}

bool CCPXCPConfigFile::isDeviceProtocolByteOrderLE(unsigned char id) const {
    return fromDevice(id, true, [](const DeviceConfigBase& d) { return d.protocolByteOrder == BO_INTEL; });
}

bool CCPXCPConfigFile::isDeviceSeedAndKeyActive(unsigned char id) const {
    return fromDevice(id, false, [](const DeviceConfigBase& d) { return d.seedAndKey; });
}

std::string CCPXCPConfigFile::getDeviceSeedAndKeyFileName(unsigned char id) const {
    return fromDevice(id, std::string(), [](const DeviceConfigBase& d) { return d.seedAndKeyFileName; });
}

std::string CCPXCPConfigFile::getDeviceSeedAndKeyFunctionName(unsigned char id) const {
    return fromDevice(id, std::string(), [](const DeviceConfigBase& d) { return d.seedAndKeyFunctionName; });
}

uint16_t CCPXCPConfigFile::getDeviceSeedAndKeyFunctionType(unsigned char id) const {
    return fromDevice(id, uint16_t{0}, [](const DeviceConfigBase& d) { return d.seedAndKeyFunctionType; });
}
