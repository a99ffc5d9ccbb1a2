#include "settings/QRNConfigFile.h"

#include <sstream>
#include <utility>

void QRNConfigFile::QRNConfiguration::clear() {
    std::vector<QrnChainMember> kept = std::move(members);
    *this = QRNConfiguration();
    members = std::move(kept);
}

QRNConfigFile::QRNConfigFile() : ConfigFileBase(CC_QRN, TAG_QRN_ROOT, nullptr) {
    qrnConfig.clear();
    QRNConfiguration& c = qrnConfig;
    addParsers({
        {TAG_QRN_ROOT, nullptr},
        {TAG_QRN_MONITORING, nullptr},
        {TAG_QRN_LOGGER, nullptr},
        {TAG_QRN_STAMP, nullptr},
        {TAG_QRN_ACTIVE, new BoolParser(&c.qrnActive)},
        {TAG_QRN_DISABLE_FIRST_IFACE, new BoolParser(&c.disableFirstIface)},
        {TAG_QRN_KEEP_OTHERS_AWAKE, new BoolParser(&c.keepOthersAwake)},
        {TAG_QRN_NAME, new StringParser(&c.qrnName)},
        {TAG_QRN_ID, new IntParser<unsigned char>(&c.qrnId)},
        {TAG_QRN_CAN_CHANNEL_START, new IntParser<unsigned char>(&c.CANChannelStart)},
        {TAG_QRN_LIN_CHANNEL_START, new IntParser<unsigned char>(&c.LINChannelStart)},
        {TAG_QRN_SERIAL_CHANNEL_START, new IntParser<unsigned char>(&c.serialChannelStart)},
        {TAG_QRN_ETHERNET_CHANNEL_START, new IntParser<unsigned char>(&c.ethernetChannelStart)},
        {TAG_QRN_ANALOG_CHANNEL_START, new IntParser<unsigned char>(&c.analogChannelStart)},
        {TAG_QRN_DIGITAL_IN_CHANNEL_START, new IntParser<unsigned char>(&c.digitalInChannelStart)},
        {TAG_QRN_DIGITAL_OUT_CHANNEL_START, new IntParser<unsigned char>(&c.digitalOutChannelStart)},
        {TAG_QRN_FPGAW_CHANNEL_START, new IntParser<unsigned char>(&c.fpgaWChannelStart)},
        {TAG_QRN_CAMERA_CHANNEL_START, new IntParser<unsigned char>(&c.cameraChannelStart)},
        {TAG_QRN_FLEXRAY_CHANNEL_START, new IntParser<unsigned char>(&c.flexrayChannelStart)},
        {TAG_QRN_CCPXCP_CHANNEL_START, new IntParser<unsigned char>(&c.CcpXcpChannelStart)},
        {TAG_QRN_MII_CHANNEL_START, new IntParser<unsigned char>(&c.MIIChannelStart)},
        {TAG_QRN_MONITORING_ACTIVE, new BoolParser(&c.monitoring)},
        {TAG_QRN_MEMBER_NAME, new StringParser(&currentMember.name)},
        {TAG_QRN_MB_DEVICE_CODE, new HexParser<unsigned char>(&currentMember.MBDeviceCode)},
        {TAG_QRN_EXT_DEVICE_CODE, new HexParser<unsigned char>(&currentMember.ExtDeviceCode)},
    });
    readConfigFile();
}

void QRNConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (!nameIs(currentElement, TAG_QRN_LOGGER)) return;
    currentMember = QrnChainMember();
    // The one element name "QRNId" means the logger's own id before the first member and the
    // member's id from then on.
    parserMap.find(TAG_QRN_ID)->second = new IntParser<unsigned char>(&currentMember.qrnId);
}

void QRNConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (!nameIs(localName, TAG_QRN_LOGGER)) return;
    qrnConfig.members.push_back(std::move(currentMember));
    currentMember = QrnChainMember();
}

void QRNConfigFile::setDefaults() {
    // Members read before the file proved invalid are kept.
    qrnConfig.clear();
}

void QRNConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== QRN configuration ===================");
    out << qrnConfig << std::endl;
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const QRNConfigFile::QRNConfiguration& config) {
    auto number = [](uint8_t value) { return static_cast<unsigned>(value); };
    out << std::boolalpha << "[INFO] QRN: qrnActive = " << config.qrnActive
        << ", disableFirstIface = " << config.disableFirstIface << ", keepOthersAwake = " << config.keepOthersAwake
        << std::noboolalpha << std::dec << ", qrnName = " << config.qrnName << ", qrnId = " << number(config.qrnId)
        << ", CANChannelStart = " << number(config.CANChannelStart)
        << ", LINChannelStart = " << number(config.LINChannelStart)
        << ", serialChannelStart = " << number(config.serialChannelStart)
        << ", ethernetChannelStart = " << number(config.ethernetChannelStart)
        << ", analogChannelStart = " << number(config.analogChannelStart)
        << ", digitalInChannelStart = " << number(config.digitalInChannelStart)
        << ", digitalOutChannelStart = " << number(config.digitalOutChannelStart)
        << ", fpgaWChannelStart = " << number(config.fpgaWChannelStart)
        << ", cameraChannelStart = " << number(config.cameraChannelStart)
        << ", flexrayChannelStart = " << number(config.flexrayChannelStart)
        << ", CcpXcpChannelStart = " << number(config.CcpXcpChannelStart)
        << ", MIIChannelStart = " << number(config.MIIChannelStart) << ", monitoring ("
        << (config.monitoring ? "" : "not ") << "active): ";
    for (const QRNConfigFile::QrnChainMember& member : config.members) out << ' ' << member;
    return out;
}

std::ostream& operator<<(std::ostream& out, const QRNConfigFile::QrnChainMember& member) {
    // Lower-case digits whatever the stream's flags.
    auto hex = [](uint8_t value) {
        std::ostringstream text;
        text << std::hex << static_cast<unsigned>(value);
        return text.str();
    };
    return out << std::dec << "[Logger qrnId=" << static_cast<unsigned>(member.qrnId) << ", name=" << member.name
               << ", mbDevCode=0x" << hex(member.MBDeviceCode) << ", extDevCode=0x" << hex(member.ExtDeviceCode) << "]";
}
