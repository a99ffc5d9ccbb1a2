#include "platform/ccpxcp/Transport.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::writeFormatted;

namespace {
// "[INFO] <label>: id=..., version=..." and then own(Fields&).
template <class Own>
void printTransport(std::ostream& out, const char* label, const TransportBase& transport, Own own) {
    writeFormatted(out, [&](std::ostream& text) {
        Fields f(text, label);
        f("id", transport.id)("version", transport.version);
        own(f);
    });
}

void ccpFields(Fields& f, const CCPTransport& t) {
    f("channel", t.channel).hex("idMaster", t.idMaster)("idMasterType", t.idMasterType);
    f.hex("idSlave", t.idSlave)("idSlaveType", t.idSlaveType);
}

void canFields(Fields& f, const CANTransport& t) {
    ccpFields(f, t);
    f.hex("idBroadcast", t.idBroadcast)("idBroadcastType", t.idBroadcastType);
    f("idMasterIncremental", t.idMasterIncremental)("maxDLC", t.maxDLC);
}
}  // namespace

void TransportBase::print(std::ostream& out) const {
    printTransport(out, "[INFO] transport", *this, [this](Fields& f) { f("kind", kind); });
}

void CCPTransport::print(std::ostream& out) const {
    printTransport(out, "[INFO] CCP transport", *this, [this](Fields& f) { ccpFields(f, *this); });
}

void CANTransport::print(std::ostream& out) const {
    printTransport(out, "[INFO] CAN transport", *this, [this](Fields& f) { canFields(f, *this); });
}

void CANFDTransport::print(std::ostream& out) const {
    printTransport(out, "[INFO] CAN FD transport", *this, [this](Fields& f) {
        canFields(f, *this);
        f("maxDLCValue", maxDLCValue)("maxDLCRequired", maxDLCRequired);
    });
}

void EthernetTransport::print(std::ostream& out) const {
    printTransport(out, "[INFO] Ethernet transport", *this, [this](Fields& f) {
        f("protocol", protocol)("device", device)("targetIp", targetIp)("targetPort", targetPort);
        f("hostIp", hostIp)("hostMask", hostMask);
    });
}

std::ostream& operator<<(std::ostream& out, const TransportBase& transport) {
    transport.print(out);
    return out;
}

}  // namespace ccp_xcp
