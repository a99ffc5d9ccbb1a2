#include "platform/ccpxcp/MeasurementRecords.h"

#include "platform/ccpxcp/RecordText.h"

namespace ccp_xcp {

using detail::Fields;
using detail::printFields;

void detail::conditionFields(Fields& fields, const CCPXCPCondition& condition) {
    fields("condition", condition.condition)("complexTriggerID", condition.complexTriggerID);
}

namespace {
void daqListFields(Fields& f, const DaqListBase& list) {
    f("daqNo", list.daqNo)("name", list.name)("transportID", list.transportID)("eventChNo", list.eventChNo);
    f("daqLength", list.daqLength).hex("firstPID", list.firstPID);
}

void eventChannelFields(Fields& f, const EventChannelBase& channel) {
    f("eventChNo", channel.eventChNo)("name", channel.name);
}

void ccpDaqTransportFields(Fields& f, const CCPDAQTransport& transport) {
    f("transportID", transport.transportID).hex("id", transport.id)("idType", transport.idType);
}
}  // namespace

void MeasureSignal::print(std::ostream& out) const {
    printFields(out, "signal", [this](Fields& f) {
        f("signalNo", signalNo)("shortName", shortName)("name", name)("dataType", dataType);
        f.nested("startCondition", [this](Fields& c) { detail::conditionFields(c, startCondition); });
        f.nested("execution", [this](Fields& e) { e("mode", execution.mode)("interval", execution.interval); });
        f.hex("address", address).hex("addressExtension", addressExtension);
        f("minValue", minValue)("maxValue", maxValue)("physUnit", physUnit)("comment", comment);
        f("daqNo", daqNo)("odtNo", odtNo)("odtElementNo", odtElementNo);
        f.nested("bitMask", [this](Fields& b) {
            b.hex("mask", bitMask.mask)("shiftDirection", bitMask.shiftDirection)("shift", bitMask.shift);
            b("signExtend", bitMask.signExtend);
        });
        f("compuMethodRef", compuMethodRef)("bitOffset", bitOffset)("defEventChNo", defEventChNo);
        f("availEventChNos", availEventChNos)("byteOrder", byteOrder);
    });
}

void DaqListBase::print(std::ostream& out) const {
    printFields(out, "DAQ list", [this](Fields& f) { daqListFields(f, *this); });
}

void CcpDaqList::print(std::ostream& out) const {
    printFields(out, "CCP DAQ list", [this](Fields& f) {
        daqListFields(f, *this);
        f("eventMutable", eventMutable)("prescaler", prescaler)("timeFactor", timeFactor)("scaleUnit", scaleUnit);
    });
}

void XcpDaqList::print(std::ostream& out) const {
    printFields(out, "XCP DAQ list", [this](Fields& f) {
        daqListFields(f, *this);
        f("maxOdt", maxOdt)("maxOdtEntry", maxOdtEntry)("eventFixed", eventFixed)("predefined", predefined);
        f("prescaler", prescaler)("enableTimestamp", enableTimestamp)("switchPidOff", switchPidOff);
        f("enableAlternatingMode", enableAlternatingMode)("startSynchronously", startSynchronously);
        f("direction", direction)("priority", priority)("defEventChNo", defEventChNo);
        f("availEventChNos", availEventChNos);
    });
}

void EventChannelBase::print(std::ostream& out) const {
    printFields(out, "event channel", [this](Fields& f) { eventChannelFields(f, *this); });
}

void CcpEventChannel::print(std::ostream& out) const {
    printFields(out, "CCP event channel", [this](Fields& f) {
        eventChannelFields(f, *this);
        f("timeFactor", timeFactor)("scaleUnit", scaleUnit);
    });
}

void XcpEventChannel::print(std::ostream& out) const {
    printFields(out, "XCP event channel", [this](Fields& f) {
        eventChannelFields(f, *this);
        f("shortName", shortName)("timeCycle", timeCycle)("timeUnit", timeUnit)("maxDaqNo", maxDaqNo);
        f("consistency", consistency)("direction", direction)("priority", priority);
    });
}

void DAQTransportBase::print(std::ostream& out) const {
    printFields(out, "DAQ transport", [this](Fields& f) { f("transportID", transportID); });
}

void CCPDAQTransport::print(std::ostream& out) const {
    printFields(out, "CCP DAQ transport", [this](Fields& f) { ccpDaqTransportFields(f, *this); });
}

void CANDAQTransport::print(std::ostream& out) const {
    printFields(out, "CAN DAQ transport", [this](Fields& f) {
        ccpDaqTransportFields(f, *this);
        f("idFixed", idFixed);
    });
}

}  // namespace ccp_xcp
