#include "platform/ccpxcp/DeviceConfig.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::writeFormatted;

void DeviceConfigBase::setBaseSettings(const DeviceConfigBase& base) {
    const deviceProtocol_t own = protocol;
    DeviceConfigBase::operator=(base);
    protocol = own;
}

namespace {
constexpr const char* NEXT_LINE = "\n[INFO]   ";

// A further line of a device.
Fields line(std::ostream& text) {
    text << NEXT_LINE;
    return Fields(text);
}

template <class Map>
void recordLines(std::ostream& text, const Map& records) {
    for (const auto& entry : records) {
        if (!entry.second) continue;
        text << NEXT_LINE;
        entry.second->print(text);
    }
}

// The device's lines: its settings, then own(std::ostream&) for the lines of its class,
// then the measurement part.
template <class Own>
void printDevice(std::ostream& out, const DeviceConfigBase& d, const char* label, Own own) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields(text, label)("deviceID", d.deviceID)("name", d.name)("active", d.active)("transportID", d.transportID)(
            "protocolVersion", d.protocolVersion)("busloadMax", d.busloadMax)("rxSlaveTimeout", d.rxSlaveTimeout)(
            "commonByteOrder", d.commonByteOrder)("protocolByteOrder", d.protocolByteOrder);
        line(text)("seedAndKey", d.seedAndKey)("seedAndKeyFileName", d.seedAndKeyFileName)(
            "seedAndKeyFunctionName", d.seedAndKeyFunctionName)("seedAndKeyFunctionType", d.seedAndKeyFunctionType)
            .nested("a2lInfo", [&d](Fields& a) {
                a("localPath", d.a2lInfo.localPath)("checksum", d.a2lInfo.checksum);
                a("projectName", d.a2lInfo.projectName)("moduleName", d.a2lInfo.moduleName);
            });
        line(text).hex("optCmd", d.optionalCommands)("autoConnectAfterTxNackError", d.autoConnectAfterTxNackError)(
            "autoConnectRetries", d.autoConnectRetries)("daqResponseTimeout", d.daqResponseTimeout);
        own(text);
        line(text)
            .nested("startCondition", [&d](Fields& c) { detail::conditionFields(c, d.startCondition); })
            .nested("stopCondition", [&d](Fields& c) { detail::conditionFields(c, d.stopCondition); });
        for (const auto& entry : d.measureSignals) {
            text << NEXT_LINE;
            entry.second.print(text);
        }
        recordLines(text, d.daqLists);
        recordLines(text, d.eventChannels);
        recordLines(text, d.daqTransports);
        recordLines(text, d.compuMethods);
        recordLines(text, d.compuTabs);
    });
}
}  // namespace

void DeviceConfigBase::print(std::ostream& out) const {
    printDevice(out, *this, "[INFO] device", [](std::ostream&) {});
}

void CCPDeviceConfig::print(std::ostream& out) const {
    printDevice(out, *this, "[INFO] CCP device",
                [this](std::ostream& text) { line(text).hex("ecuAddress", ecuAddress); });
}

void XCPDeviceConfig::print(std::ostream& out) const {
    printDevice(out, *this, "[INFO] XCP device", [this](std::ostream& text) {
        line(text)("t1", t1)("t2", t2)("t3", t3)("t4", t4)("t5", t5)("t6", t6)("t7", t7)("maxCTO", maxCTO)(
            "maxDTO", maxDTO)("addressGranularity", addressGranularity)("slaveBlock", slaveBlock)(
            "masterBlock", masterBlock)("maxBs", maxBs)("minSt", minSt);
        const DaqProcessorProperties& p = daqProcessor;
        text << NEXT_LINE;
        Fields(text, "DAQ processor")("daqConfigType", p.daqConfigType)("maxDaq", p.maxDaq)(
            "maxEventChannel", p.maxEventChannel)("minDaq", p.minDaq)("odtOptimisationType", p.odtOptimisationType)(
            "daqAddressExtensionType", p.daqAddressExtensionType)("identificationFieldType", p.identificationFieldType)(
            "odtEntrySizeGranularity", p.odtEntrySizeGranularity)("maxOdtEntrySizeDaq", p.maxOdtEntrySizeDaq)(
            "overloadIndication", p.overloadIndication)("daqAlternatingSupported", p.daqAlternatingSupported)(
            "prescalerSupported", p.prescalerSupported)("resumeSupported", p.resumeSupported)(
            "storeDaqSupported", p.storeDaqSupported)("timestampSupported", p.timestampSupported)(
            "timestampTicks", p.timestampTicks)("timestampFieldType", p.timestampFieldType)(
            "timestampUnit", p.timestampUnit)("timestampFixed", p.timestampFixed)("pidOffSupported", p.pidOffSupported);
    });
}

std::ostream& operator<<(std::ostream& out, const General& general) {
    writeFormatted(out, [&general](std::ostream& text) {
        text << "[INFO] ";
        Fields{text}("allActive", general.allActive);
    });
    return out;
}

std::ostream& operator<<(std::ostream& out, const DeviceConfigBase& device) {
    device.print(out);
    return out;
}

}  // namespace ccp_xcp
