/*
 * Prints each transport as one record of named fields. The field helpers are chained: each first
 * calls the one for its base class, so a derived transport's line begins with its base's fields in
 * the same order. Every print() hands printFields a title and a lambda that adds the fields, and
 * operator<< picks the print() of the dynamic type through the virtual call.
 */
#include "platform/ccpxcp/Transport.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::printFields;

namespace {
void baseFields(Fields& f, const TransportBase& t) {
    f("id", t.id)("version", t.version);
}

void ccpFields(Fields& f, const CCPTransport& t) {
    baseFields(f, t);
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
    printFields(out, "[INFO] transport", [this](Fields& f) {
        baseFields(f, *this);
        // The kind is written only for a plain TransportBase, since the titles of the derived
        // classes already tell it.
        f("kind", kind);
    });
}

void CCPTransport::print(std::ostream& out) const {
    printFields(out, "[INFO] CCP transport", [this](Fields& f) { ccpFields(f, *this); });
}

void CANTransport::print(std::ostream& out) const {
    printFields(out, "[INFO] CAN transport", [this](Fields& f) { canFields(f, *this); });
}

void CANFDTransport::print(std::ostream& out) const {
    printFields(out, "[INFO] CAN FD transport", [this](Fields& f) {
        // Calls the helper rather than CANTransport::print, which would write a whole record with
        // a title of its own.
        canFields(f, *this);
        f("maxDLCValue", maxDLCValue)("maxDLCRequired", maxDLCRequired);
    });
}

void EthernetTransport::print(std::ostream& out) const {
    printFields(out, "[INFO] Ethernet transport", [this](Fields& f) {
        baseFields(f, *this);
        f("protocol", protocol)("device", device)("targetIp", targetIp)("targetPort", targetPort);
        f("hostIp", hostIp)("hostMask", hostMask);
    });
}

std::ostream& operator<<(std::ostream& out, const TransportBase& transport) {
    transport.print(out);
    return out;
}

}  // namespace ccp_xcp
