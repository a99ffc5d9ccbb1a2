#pragma once
// The devices of a CCP/XCP file, keyed by deviceID and owned by the file object, with the
// lookups and the dump lines that the CCP/XCP files share.

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/ccpxcp/DeviceConfig.h"
#include "platform/ccpxcp/OwningMap.h"

// Iterated in ascending deviceID; storing a deviceID again deletes the earlier device.
using CcpXcpDeviceMap = ccp_xcp::OwningMap<uint8_t, ccp_xcp::DeviceConfigBase>;

// Stores a copy of work (of its own class) under its deviceID, after its base part := base;
// a device of that deviceID already stored is deleted.
template <class Device>
void storeDeviceCopy(CcpXcpDeviceMap& devices, Device& work, const ccp_xcp::DeviceConfigBase& base) {
    work.setBaseSettings(base);
    auto device = std::make_unique<Device>();
    *device = work;
    const uint8_t id = device->deviceID;
    devices.store(id, device.release());
}

// The device at position pos (0 is the lowest deviceID); null when pos is not below the
// number of devices.
const ccp_xcp::DeviceConfigBase* deviceAtPosition(const CcpXcpDeviceMap& devices, unsigned int pos);
// The device stored under id, or null.
const ccp_xcp::DeviceConfigBase* deviceWithId(const CcpXcpDeviceMap& devices, uint8_t id);

// Each device in ascending deviceID, written by its class's stream operator (protocol code 0
// CCP, 1 XCP) and a line end, or "[ERROR] Unknown device type" for any other code; after each
// device printItemEnd().
void printDeviceItems(std::ostream& out, const CcpXcpDeviceMap& devices);
// "[INFO] *********************" and an empty line, each flushed.
void printItemEnd(std::ostream& out);
