#pragma once
// The linked-logger file (class 70, root "QRNConfiguration"): whether this logger is linked
// into a chain of loggers, its own id and name, per bus kind the offset at which its channel
// numbers start in the chain's common numbering, monitoring, and the chain's members.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/ConfigFileBase.h"

class QRNConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_QRN_ROOT = "QRNConfiguration";
    static constexpr const char* TAG_QRN_MONITORING = "Monitoring";
    static constexpr const char* TAG_QRN_LOGGER = "Logger";
    static constexpr const char* TAG_QRN_STAMP = "QRNStamp";
    static constexpr const char* TAG_QRN_ACTIVE = "QRNActive";
    static constexpr const char* TAG_QRN_DISABLE_FIRST_IFACE = "disableFirstIface";
    static constexpr const char* TAG_QRN_KEEP_OTHERS_AWAKE = "keepOthersAwake";
    static constexpr const char* TAG_QRN_NAME = "QRNName";
    static constexpr const char* TAG_QRN_ID = "QRNId";
    static constexpr const char* TAG_QRN_CAN_CHANNEL_START = "CANChannelStart";
    static constexpr const char* TAG_QRN_LIN_CHANNEL_START = "LINChannelStart";
    static constexpr const char* TAG_QRN_SERIAL_CHANNEL_START = "serialChannelStart";
    static constexpr const char* TAG_QRN_ETHERNET_CHANNEL_START = "ethernetChannelStart";
    static constexpr const char* TAG_QRN_ANALOG_CHANNEL_START = "analogChannelStart";
    static constexpr const char* TAG_QRN_DIGITAL_IN_CHANNEL_START = "digitalInChannelStart";
    static constexpr const char* TAG_QRN_DIGITAL_OUT_CHANNEL_START = "digitalOutChannelStart";
    static constexpr const char* TAG_QRN_FPGAW_CHANNEL_START = "fpgaWChannelStart";
    static constexpr const char* TAG_QRN_CAMERA_CHANNEL_START = "cameraChannelStart";
    static constexpr const char* TAG_QRN_FLEXRAY_CHANNEL_START = "FlexRayChannelStart";
    static constexpr const char* TAG_QRN_CCPXCP_CHANNEL_START = "CcpXcpChannelStart";
    static constexpr const char* TAG_QRN_MII_CHANNEL_START = "MIIChannelStart";
    static constexpr const char* TAG_QRN_MONITORING_ACTIVE = "active";
    static constexpr const char* TAG_QRN_MEMBER_NAME = "name";
    static constexpr const char* TAG_QRN_MB_DEVICE_CODE = "MBDeviceCode";
    static constexpr const char* TAG_QRN_EXT_DEVICE_CODE = "ExtDeviceCode";

    // One member of the chain ("Logger").
    struct QrnChainMember {
        // A device code whose element was absent.
        static constexpr uint8_t NO_DEVICE_CODE = 0xFF;

        uint8_t qrnId = 0;
        std::string name;
        uint8_t MBDeviceCode = NO_DEVICE_CODE;
        uint8_t ExtDeviceCode = NO_DEVICE_CODE;
    };

    struct QRNConfiguration {
        // Back to the values before reading; the member list is kept.
        void clear();

        bool qrnActive = false;
        bool disableFirstIface = false;
        // This logger keeps the other members awake.
        bool keepOthersAwake = true;
        std::string qrnName;
        uint8_t qrnId = 0;
        // First channel number of this logger's channels of each bus kind.
        uint8_t CANChannelStart = 0;
        uint8_t LINChannelStart = 0;
        uint8_t serialChannelStart = 0;
        uint8_t ethernetChannelStart = 0;
        uint8_t analogChannelStart = 0;
        uint8_t digitalInChannelStart = 0;
        uint8_t digitalOutChannelStart = 0;
        uint8_t fpgaWChannelStart = 0;
        uint8_t cameraChannelStart = 0;
        uint8_t flexrayChannelStart = 0;
        uint8_t CcpXcpChannelStart = 0;
        uint8_t MIIChannelStart = 0;
        bool monitoring = false;
        // In file order.
        std::vector<QrnChainMember> members;
    };

    QRNConfigFile();

    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    // From the first "Logger" start on, "QRNId" fills the member being read, also outside a
    // "Logger" element; it is never bound back to the logger's own id.
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void print(std::ostream& out) const override;
    // qrnConfig.clear(): the members read so far stay.
    void setDefaults() override;

    QRNConfiguration qrnConfig;

private:
    // The "Logger" element being read.
    QrnChainMember currentMember;
};

// One line without its line end: the switches, name and id, the twelve channel starts, the
// monitoring state and every member. Booleans print as "true" or "false", the stream's
// boolean format is numeric afterwards.
std::ostream& operator<<(std::ostream& out, const QRNConfigFile::QRNConfiguration& config);
// "[Logger qrnId=2, name=rear, mbDevCode=0x1a, extDevCode=0xff]"; the stream is left in decimal.
std::ostream& operator<<(std::ostream& out, const QRNConfigFile::QrnChainMember& member);
