#pragma once
// Transports of the CCP/XCP data model: how a device is reached. CANTransport derives from
// CCPTransport and CANFDTransport from CANTransport; EthernetTransport stands on its own.
//
// The transport kind belongs to the object's class (CCP 0, CAN 1, Ethernet 2, CAN FD 4, a
// plain TransportBase 5): copies of an object of the same class carry it, while
// setBaseSettings() and setDefaults() keep it (a qualified call of a base class's
// setDefaults() resets that class's part only). Transports are deleted through
// TransportBase and told apart by dynamic_cast or by the kind.
//
// operator<< writes a transport (through TransportBase&, by its dynamic type) as one line
// without line end, e.g.
//   [INFO] CAN transport: id=7, version=5, channel=1, idMaster=0x7e0, idMasterType=standard, ...

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/bus/BusTypes.h"
#include "platform/ccpxcp/CcpXcpTypes.h"

namespace ccp_xcp {

class TransportBase {
public:
    TransportBase() = default;
    virtual ~TransportBase() = default;
    TransportBase(const TransportBase&) = default;
    TransportBase& operator=(const TransportBase&) = default;

    virtual void setDefaults() { assignKeepingKind<TransportBase>(*this, TransportBase()); }
    virtual void print(std::ostream& out) const;

    uint16_t id = 0;
    protocolVersion_t version = VERSION_UNKNOWN;
    transportKind_t kind = TRANSPORT_UNKNOWN;

protected:
    explicit TransportBase(transportKind_t kind) : kind(kind) {}

    // The Part sub-object of self := from, keeping self's kind.
    template <class Part>
    static void assignKeepingKind(Part& self, const Part& from) {
        const transportKind_t own = self.kind;
        self = from;
        self.kind = own;
    }
};

// CAN identifiers and channel of a CCP device; the base of the CAN transports.
class CCPTransport : public TransportBase {
public:
    CCPTransport() : TransportBase(TRANSPORT_CCP) {}

    void setDefaults() override { assignKeepingKind<CCPTransport>(*this, CCPTransport()); }
    void print(std::ostream& out) const override;

    uint8_t channel = 0;
    uint32_t idMaster = 0;
    cantype_t idMasterType = CT_STANDARD;
    uint32_t idSlave = 0;
    cantype_t idSlaveType = CT_STANDARD;

protected:
    explicit CCPTransport(transportKind_t kind) : TransportBase(kind) {}
};

class CANTransport : public CCPTransport {
public:
    CANTransport() : CCPTransport(TRANSPORT_CAN) {}

    void setDefaults() override { assignKeepingKind<CANTransport>(*this, CANTransport()); }
    void print(std::ostream& out) const override;
    // The CCPTransport part of this object (id and version included) := that of base.
    void setBaseSettings(const CCPTransport& base) { assignKeepingKind<CCPTransport>(*this, base); }

    uint32_t idBroadcast = 0;
    cantype_t idBroadcastType = CT_STANDARD;
    bool idMasterIncremental = false;
    bool maxDLC = false;

protected:
    explicit CANTransport(transportKind_t kind) : CCPTransport(kind) {}
};

class CANFDTransport : public CANTransport {
public:
    CANFDTransport() : CANTransport(TRANSPORT_CANFD) {}

    void setDefaults() override { assignKeepingKind<CANFDTransport>(*this, CANFDTransport()); }
    void print(std::ostream& out) const override;
    // The CANTransport part of this object := that of base.
    void setBaseSettings(const CANTransport& base) { assignKeepingKind<CANTransport>(*this, base); }

    uint8_t maxDLCValue = 0;
    bool maxDLCRequired = false;
};

class EthernetTransport : public TransportBase {
public:
    EthernetTransport() : TransportBase(TRANSPORT_ETHERNET) {}

    void setDefaults() override { assignKeepingKind<EthernetTransport>(*this, EthernetTransport()); }
    void print(std::ostream& out) const override;

    ethernetProtocol_t protocol = ETH_PROTOCOL_UNKNOWN;
    std::string device;  // network interface, e.g. "eth0"
    std::string targetIp;
    uint16_t targetPort = 0;
    std::string hostIp;
    std::string hostMask;
};

std::ostream& operator<<(std::ostream& out, const TransportBase& transport);

}  // namespace ccp_xcp
