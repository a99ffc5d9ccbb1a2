#pragma once
// Devices of the CCP/XCP data model: the settings of one control unit from the device file
// and the measurement records of the measurement file, plus the global settings (General).
//
// A device owns its DAQ lists, event channels, DAQ transports, conversion methods and
// conversion tables (OwningMap); copies, assignment and setBaseSettings() copy them deeply,
// and setDefaults() deletes them. The protocol code belongs to the object's class (0 for
// CCPDeviceConfig, 1 for XCPDeviceConfig, 2 for a plain DeviceConfigBase): setBaseSettings()
// and the reset of the base part keep it. Devices are deleted through DeviceConfigBase and
// told apart by dynamic_cast or by the protocol code.
//
// operator<< writes a device (through DeviceConfigBase&, by its dynamic type) as lines that
// begin with "[INFO] ", separated by line ends, the last without one:
//   [INFO] CCP device: deviceID=1, name="ECU", active=true, ...   (or "XCP device", "device")
//   [INFO]   seedAndKey=..., a2lInfo={...}
//   [INFO]   optCmd=[0x12 0x34], autoConnectAfterTxNackError=..., ...
//   [INFO]   ecuAddress=...                                     (CCP)
//   [INFO]   t1=..., ..., maxBs=..., minSt=...                  (XCP)
//   [INFO]   DAQ processor: daqConfigType=..., ...              (XCP)
//   [INFO]   startCondition={...}, stopCondition={...}
// then one line per record: signals, DAQ lists, event channels, DAQ transports, conversion
// methods and tables, each container in key order, written by the record's print().
// General prints as the one line "[INFO] allActive=true|false", also without line end.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ccpxcp/CcpXcpTypes.h"
#include "platform/ccpxcp/Conversion.h"
#include "platform/ccpxcp/MeasurementRecords.h"
#include "platform/ccpxcp/OwningMap.h"

namespace ccp_xcp {

// Settings of all devices.
struct General {
    bool allActive = false;

    void setDefaults() { *this = General(); }
};

// Where the device's A2L description lies and which project it describes.
struct A2LInfoType {
    std::string localPath;
    std::string checksum;
    std::string projectName;
    std::string moduleName;

    void setDefaults() { *this = A2LInfoType(); }
};

class DeviceConfigBase {
public:
    DeviceConfigBase() = default;
    virtual ~DeviceConfigBase() = default;
    DeviceConfigBase(const DeviceConfigBase&) = default;
    DeviceConfigBase& operator=(const DeviceConfigBase&) = default;
    DeviceConfigBase(DeviceConfigBase&&) = default;
    DeviceConfigBase& operator=(DeviceConfigBase&&) = default;

    // Resets every field of this class, keeping the protocol code.
    virtual void setDefaults() { setBaseSettings(DeviceConfigBase()); }
    virtual void print(std::ostream& out) const;
    // The DeviceConfigBase part of this object := that of base, containers as copies; the
    // protocol code stays this object's.
    void setBaseSettings(const DeviceConfigBase& base);

    // Device file
    uint8_t deviceID = 0;
    uint16_t transportID = 0;
    bool active = false;
    std::string name;
    protocolVersion_t protocolVersion = VERSION_UNKNOWN;
    uint8_t busloadMax = 0;
    uint16_t rxSlaveTimeout = 0;
    byteOrder_t commonByteOrder = BO_INTEL;
    byteOrder_t protocolByteOrder = BO_INTEL;
    bool seedAndKey = false;
    std::string seedAndKeyFileName;
    std::string seedAndKeyFunctionName;
    uint16_t seedAndKeyFunctionType = 0;
    A2LInfoType a2lInfo;
    std::vector<uint8_t> optionalCommands;  // in document order
    bool autoConnectAfterTxNackError = false;
    uint32_t autoConnectRetries = 0;
    uint32_t daqResponseTimeout = 0;
    deviceProtocol_t protocol = PROTOCOL_UNKNOWN;

    // Measurement file
    CCPXCPCondition startCondition;
    CCPXCPCondition stopCondition;
    std::map<uint16_t, MeasureSignal> measureSignals;      // by signalNo
    OwningMap<uint16_t, DaqListBase> daqLists;             // by daqNo
    OwningMap<uint16_t, EventChannelBase> eventChannels;   // by eventChNo
    OwningMap<uint16_t, DAQTransportBase> daqTransports;   // by transportID
    OwningMap<std::string, CompuMethodBase> compuMethods;  // by conversion id
    OwningMap<std::string, CompuTabBase> compuTabs;        // by conversion id

protected:
    explicit DeviceConfigBase(deviceProtocol_t protocol) : protocol(protocol) {}
};

class CCPDeviceConfig : public DeviceConfigBase {
public:
    CCPDeviceConfig() : DeviceConfigBase(PROTOCOL_CCP) {}

    void setDefaults() override { *this = CCPDeviceConfig(); }
    void print(std::ostream& out) const override;

    uint16_t ecuAddress = 0;
};

// What an XCP device's DAQ processor offers.
struct DaqProcessorProperties {
    daqConfigType_t daqConfigType = DAQ_CONFIG_STATIC;
    uint16_t maxDaq = 0;
    uint16_t maxEventChannel = 0;
    uint8_t minDaq = 0;
    odtOptimisationType_t odtOptimisationType = ODT_OPTIMISATION_DEFAULT;
    addressExtensionType_t daqAddressExtensionType = ADDRESS_EXTENSION_FREE;
    identificationFieldType_t identificationFieldType = ID_FIELD_ABSOLUTE_ODT_NUMBER;
    odtEntrySizeGranularity_t odtEntrySizeGranularity = ODT_ENTRY_SIZE_BYTE;
    uint8_t maxOdtEntrySizeDaq = 0;
    overloadIndication_t overloadIndication = OVERLOAD_NO;
    bool daqAlternatingSupported = false;
    bool prescalerSupported = false;
    bool resumeSupported = false;
    bool storeDaqSupported = false;
    bool timestampSupported = false;
    uint16_t timestampTicks = 0;
    timestampFieldType_t timestampFieldType = TIMESTAMP_NO;
    timeUnit_t timestampUnit = TIME_UNIT_1NS;
    bool timestampFixed = false;
    bool pidOffSupported = false;
};

class XCPDeviceConfig : public DeviceConfigBase {
public:
    XCPDeviceConfig() : DeviceConfigBase(PROTOCOL_XCP) {}

    void setDefaults() override { *this = XCPDeviceConfig(); }
    void print(std::ostream& out) const override;

    uint16_t t1 = 0;
    uint16_t t2 = 0;
    uint16_t t3 = 0;
    uint16_t t4 = 0;
    uint16_t t5 = 0;
    uint16_t t6 = 0;
    uint16_t t7 = 0;
    uint8_t maxCTO = 0;
    uint16_t maxDTO = 0;
    addressGranularity_t addressGranularity = AG_BYTE;
    bool slaveBlock = false;
    bool masterBlock = false;
    uint8_t maxBs = 0;
    uint8_t minSt = 0;
    DaqProcessorProperties daqProcessor;
};

std::ostream& operator<<(std::ostream& out, const General& general);
std::ostream& operator<<(std::ostream& out, const DeviceConfigBase& device);

}  // namespace ccp_xcp
