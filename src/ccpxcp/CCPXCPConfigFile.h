#pragma once
// The CCP/XCP device and transport file: the general settings, one CCP or XCP device per
// control unit (by deviceID) and the transports the devices use (by transport id), read into
// objects of the CCP/XCP data model. After reading it announces one trace stream per device,
// active or not (stream "ccpxcp", id 11308).
//
// Values are attributed by the order of the elements, not by their nesting: element texts go
// into work objects, and the end tag of a device or transport copies its record out of them
// into the map, where a record of a key already stored replaces (and deletes) the earlier one.
// A work object is reset only after its record is committed, so a value written outside its
// record belongs to the next record of that kind. The last "transportID" read before a
// device's or transport's end tag is its id (it is never reset by a commit).
//
// On the platforms 112 and 16 the Ethernet transport's network interface "eth0" is stored
// as "br0" and "eth1" as "eth2"; the platform code is read once per file read, when the first
// "device" element ends.
//
// Dump:
//   [INFO] ==================== CCP XCP configuration ===================
//   [INFO] backup archive: <name>
//   [INFO] General:
//   [INFO] allActive=<flag>
//   [INFO] All device items:
//   <device lines>                                  per device, in ascending deviceID,
//   [INFO] *********************                    then an empty line
//
//   [INFO] CANTransport items:                      (the heading of every transport kind)
//   <transport line>                                per transport, in ascending id,
//   [INFO] *********************                    then an empty line
//
//   [INFO] ==================== End of CCP XCP configuration ====================

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "ccpxcp/CcpXcpDevices.h"
#include "framework/ConfigFileBase.h"
#include "framework/ITraceStreamConfigFile.h"
#include "platform/ccpxcp/DeviceConfig.h"
#include "platform/ccpxcp/OwningMap.h"
#include "platform/ccpxcp/Transport.h"

class CCPXCPConfigFile : public ConfigFileBase, public ITraceStreamConfigFile {
public:
    static constexpr const char* TAG_CCPXCP_ROOT = "CCPXCPConfiguration";
    static constexpr const char* TAG_A2LINFO = "a2lInfo";
    static constexpr const char* TAG_OPTIONALCOMMAND = "optCmd";
    static constexpr const char* TAG_CCPDEVICE = "CCPDevice";
    static constexpr const char* TAG_XCPDEVICE = "XCPDevice";
    static constexpr const char* TAG_CCPTRANSPORT = "CCPTransport";
    static constexpr const char* TAG_CANTRANSPORT = "CANTransport";
    static constexpr const char* TAG_ETHERNETTRANSPORT = "EthernetTransport";
    static constexpr const char* TAG_CANFDTRANSPORT = "CANFDTransport";
    // The Ethernet transport's network interface.
    static constexpr const char* TAG_DEVICE = "device";

    static constexpr const char* STREAM_NAME = "ccpxcp";
    static constexpr uint16_t STREAM_ID = 11308;
    // Container id of every device's announcement.
    static constexpr uint32_t CONTAINER_ID = 210888;

    // Keyword parsers of the file (defined below the class).
    class EcuByteOrderParser;
    class ProtocolTypeParser;
    class AddressGranularityParser;
    // Transport kinds by their element names; no element of this file uses it.
    class TransportParser;

    // Reads the file and announces the devices; an invalid file leaves no device, transport
    // or announcement. The registry's factory passes a null info.
    explicit CCPXCPConfigFile(ConfigFileInfo* info);
    ~CCPXCPConfigFile() override;

    void startDocument() override;
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Resets the general settings, the scratch values and the work objects and deletes every
    // stored device and transport; the announcements stay.
    void setDefaults() override;

    // Devices and transports stay owned by this object; the pointers are valid until
    // setDefaults() or destruction.
    // The device at position pos (0 is the lowest deviceID), or null.
    const ccp_xcp::DeviceConfigBase* getDeviceConfigBaseByPos(unsigned int pos) const;
    const ccp_xcp::DeviceConfigBase* getDeviceConfigBaseById(unsigned char id) const;
    const ccp_xcp::TransportBase* getTransportBaseById(unsigned short id) const;

    // Settings of the device with the given deviceID; a deviceID that is not stored gives the
    // value in brackets.
    bool isDeviceActive(unsigned char id) const;                                  // false
    ccp_xcp::deviceProtocol_t getDeviceProtocol(unsigned char id) const;          // PROTOCOL_UNKNOWN
    ccp_xcp::protocolVersion_t getDeviceProtocolVersion(unsigned char id) const;  // VERSION_UNKNOWN
    std::string getDeviceName(unsigned char id) const;                            // ""
    uint16_t getDeviceCrmTimeOut(unsigned char id) const;                         // 0 (rxSlaveTimeout)
    uint16_t getDeviceTransportId(unsigned char id) const;                        // 0
    bool isDeviceCommonByteOrderLE(unsigned char id) const;                       // true
    bool isDeviceProtocolByteOrderLE(unsigned char id) const;                     // true
    bool isDeviceSeedAndKeyActive(unsigned char id) const;                        // false
    std::string getDeviceSeedAndKeyFileName(unsigned char id) const;              // ""
    std::string getDeviceSeedAndKeyFunctionName(unsigned char id) const;          // ""
    uint16_t getDeviceSeedAndKeyFunctionType(unsigned char id) const;             // 0

private:
    // result(device) for a stored device, else fallback.
    template <class T, class Get>
    T fromDevice(unsigned char id, T fallback, Get result) const;

    // Stores a copy of work (of its own class) with the work device's settings and resets both.
    template <class Device>
    void commitDevice(Device& work);
    // work's id := the transportID scratch, its version := the work transport's.
    void takeTransportId(ccp_xcp::TransportBase& work);
    // Stores a copy of work under its id.
    template <class Transport>
    void storeCopy(const Transport& work);
    void renameEthernetDevice();
    void announceTraceStreams();

    ccp_xcp::General general;
    uint16_t transportIdScratch = 0;
    uint8_t optCmdScratch = 0;
    ccp_xcp::DeviceConfigBase workDevice;
    ccp_xcp::CCPDeviceConfig workCcpDevice;
    ccp_xcp::XCPDeviceConfig workXcpDevice;
    CcpXcpDeviceMap devices;
    ccp_xcp::TransportBase workTransport;
    ccp_xcp::CCPTransport workCcpTransport;
    ccp_xcp::CANTransport workCanTransport;
    ccp_xcp::CANFDTransport workCanFdTransport;
    ccp_xcp::EthernetTransport workEthernetTransport;
    // Iterated in ascending id; storing an id again deletes the earlier transport.
    ccp_xcp::OwningMap<uint16_t, ccp_xcp::TransportBase> transports;
    // The platform code of the current read, once it has been needed.
    std::optional<int> platformCode;
};

// The rules of the file's keyword parsers: a text that is no keyword stores fallback and
// logs "[ERROR] CCPXCPConfigFile::parse() " + error + the text + suffix.
template <class T, std::size_t N>
constexpr KeywordRules<T> ccpxcpKeywordRules(const KeywordEntry<T> (&keywords)[N], T fallback, const char* error,
                                             const char* suffix) {
    return KeywordRules<T>(keywords)
        .fallback(fallback)
        .prefixed(error, nullptr)
        .errorSuffix(suffix)
        .logAs("CCPXCPConfigFile", "parse");
}

// "Intel" 0, "Motorola" 1, any case; any other text stores BO_INTEL.
class CCPXCPConfigFile::EcuByteOrderParser : public KeywordParser<ccp_xcp::byteOrder_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::byteOrder_t> KEYWORDS[] = {{"Intel", ccp_xcp::BO_INTEL},
                                                                      {"Motorola", ccp_xcp::BO_MOTOROLA}};
    static constexpr KeywordRules<ccp_xcp::byteOrder_t> RULES =
        ccpxcpKeywordRules(KEYWORDS, ccp_xcp::BO_INTEL, "Read unknown ecuByteOrder: ", " -> set BO_INTEL");
    explicit EcuByteOrderParser(ccp_xcp::byteOrder_t* target) : KeywordParser(target, RULES) {}
};

// "udp" 0, "tcp" 1, any case; any other text stores ETH_PROTOCOL_UNKNOWN.
class CCPXCPConfigFile::ProtocolTypeParser : public KeywordParser<ccp_xcp::ethernetProtocol_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::ethernetProtocol_t> KEYWORDS[] = {{"udp", ccp_xcp::ETH_PROTOCOL_UDP},
                                                                             {"tcp", ccp_xcp::ETH_PROTOCOL_TCP}};
    static constexpr KeywordRules<ccp_xcp::ethernetProtocol_t> RULES =
        ccpxcpKeywordRules(KEYWORDS, ccp_xcp::ETH_PROTOCOL_UNKNOWN, "Read unknown protocol type: ", " -> set UNKNOWN");
    explicit ProtocolTypeParser(ccp_xcp::ethernetProtocol_t* target) : KeywordParser(target, RULES) {}
};

// "BYTE" 1, "WORD" 2, "DWORD" 4, any case; any other text stores AG_BYTE.
class CCPXCPConfigFile::AddressGranularityParser : public KeywordParser<ccp_xcp::addressGranularity_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::addressGranularity_t> KEYWORDS[] = {
        {"BYTE", ccp_xcp::AG_BYTE}, {"WORD", ccp_xcp::AG_WORD}, {"DWORD", ccp_xcp::AG_DWORD}};
    static constexpr KeywordRules<ccp_xcp::addressGranularity_t> RULES =
        ccpxcpKeywordRules(KEYWORDS, ccp_xcp::AG_BYTE, "Read unknown address granularity: ", " -> set BYTE");
    explicit AddressGranularityParser(ccp_xcp::addressGranularity_t* target) : KeywordParser(target, RULES) {}
};

// "CCPTransport" 0, "CANTransport" 1, "EthernetTransport" 2, "CANFDTransport" 4, any case; any
// other text stores TRANSPORT_UNKNOWN.
class CCPXCPConfigFile::TransportParser : public KeywordParser<ccp_xcp::transportKind_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::transportKind_t> KEYWORDS[] = {
        {"CCPTransport", ccp_xcp::TRANSPORT_CCP},
        {"CANTransport", ccp_xcp::TRANSPORT_CAN},
        {"EthernetTransport", ccp_xcp::TRANSPORT_ETHERNET},
        {"CANFDTransport", ccp_xcp::TRANSPORT_CANFD}};
    static constexpr KeywordRules<ccp_xcp::transportKind_t> RULES =
        ccpxcpKeywordRules(KEYWORDS, ccp_xcp::TRANSPORT_UNKNOWN, "Read unknown transport: ", " -> set UNKNOWN");
    explicit TransportParser(ccp_xcp::transportKind_t* target) : KeywordParser(target, RULES) {}
};
