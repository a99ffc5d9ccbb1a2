/*
 * Finds devices of the map by position or by deviceID and writes them all as text. The pointers
 * handed out stay the map's property, so they are good only until their entry is replaced or the
 * map ends.
 */
#include "ccpxcp/CcpXcpDevices.h"

#include <iterator>

using ccp_xcp::DeviceConfigBase;

const DeviceConfigBase* deviceAtPosition(const CcpXcpDeviceMap& devices, unsigned int pos) {
    if (pos >= devices.size()) return nullptr;
    // Steps there one entry at a time; the bound above keeps it off the end. With the IDs 3 and 7
    // stored, position 1 gives device 7.
    return std::next(devices.begin(), pos)->second;
}

const DeviceConfigBase* deviceWithId(const CcpXcpDeviceMap& devices, uint8_t id) {
    auto it = devices.find(id);
    return it == devices.end() ? nullptr : it->second;
}

void printDeviceItems(std::ostream& out, const CcpXcpDeviceMap& devices) {
    for (const auto& entry : devices) {
        const DeviceConfigBase* device = entry.second;
        // The protocol code names the class; a device of another class is not printed as one.
        const DeviceConfigBase* known = nullptr;
        // A null entry fails both tests and ends in the error line.
        if (device && device->protocol == ccp_xcp::PROTOCOL_CCP) {
            known = dynamic_cast<const ccp_xcp::CCPDeviceConfig*>(device);
        } else if (device && device->protocol == ccp_xcp::PROTOCOL_XCP) {
            known = dynamic_cast<const ccp_xcp::XCPDeviceConfig*>(device);
        }
        if (known) {
            out << *known << std::endl;
        } else {
            out << "[ERROR] Unknown device type" << std::endl;
        }
        printItemEnd(out);
    }
}

void printItemEnd(std::ostream& out) {
    out << "[INFO] *********************" << std::endl << std::endl;
}
