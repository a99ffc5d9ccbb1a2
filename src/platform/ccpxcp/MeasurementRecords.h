#pragma once
// Measurement records of the CCP/XCP data model: conditions, measure signals, DAQ lists,
// event channels and DAQ transports. Fields are public data with their defaults below.
//
// Every class resets itself with setDefaults() (the whole object, to the state after
// construction) and copies as a value. The polymorphic records (DAQ lists, event channels,
// DAQ transports) are deleted through their base, hand out a copy of their dynamic type with
// clone() (owned by the caller), and take over the part of their base class from another
// object with setBaseSettings(). print() writes the record as one line without line end,
// e.g. "CCP DAQ list: daqNo=1, name=\"fast\", ..." (see RecordText.h for the value forms).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bus/BusTypes.h"
#include "platform/ccpxcp/CcpXcpTypes.h"

namespace ccp_xcp {

// Start or stop condition of a measurement, a measure signal or a sequence.
struct CCPXCPCondition {
    conditionEvent_t condition = CONDITION_OFF;
    uint16_t complexTriggerID = 0;

    void setDefaults() { *this = CCPXCPCondition(); }
};

// How a measure signal is read; interval in the unit of the measurement.
struct Execution {
    executionMode_t mode = EXECUTION_UNKNOWN;
    uint16_t interval = 0;

    void setDefaults() { *this = Execution(); }
};

struct BitMask {
    unsigned long long mask = 0;  // the type of the 64-bit hexadecimal parser's target on every ABI
    shiftDirection_t shiftDirection = SHIFT_LEFT;
    int8_t shift = 0;
    bool signExtend = false;

    void setDefaults() { *this = BitMask(); }
};

// No event channel: the default of defEventChNo.
constexpr uint16_t NO_EVENT_CHANNEL = 0xFFFF;
// Bit offset of a signal that uses none: the default of bitOffset.
constexpr uint8_t NO_BIT_OFFSET = 255;

// One value read from a device (kept by value).
struct MeasureSignal {
    uint16_t signalNo = 0;
    std::string shortName;
    std::string name;
    measureSignalDataType_t dataType = DATA_TYPE_UNKNOWN;
    CCPXCPCondition startCondition;
    Execution execution;
    uint32_t address = 0;
    uint8_t addressExtension = 0;
    double minValue = 0.0;
    double maxValue = 0.0;
    std::string physUnit;
    std::string comment;
    uint16_t daqNo = 0;
    uint8_t odtNo = 0;
    uint16_t odtElementNo = 0;
    BitMask bitMask;
    std::string compuMethodRef;
    uint8_t bitOffset = NO_BIT_OFFSET;
    uint16_t defEventChNo = NO_EVENT_CHANNEL;
    std::vector<uint16_t> availEventChNos;
    byteOrder_t byteOrder = BO_INTEL;

    void setDefaults() { *this = MeasureSignal(); }
    // "signal: signalNo=..., ..." (one line, no line end).
    void print(std::ostream& out) const;
};

class DaqListBase {
public:
    virtual ~DaqListBase() = default;
    virtual DaqListBase* clone() const { return new DaqListBase(*this); }
    virtual void setDefaults() { *this = DaqListBase(); }
    virtual void print(std::ostream& out) const;
    // The DaqListBase part of this object := that of base.
    void setBaseSettings(const DaqListBase& base) { DaqListBase::operator=(base); }

    uint16_t daqNo = 0;
    std::string name;
    uint16_t transportID = 0;
    uint16_t eventChNo = 0;
    uint8_t daqLength = 0;
    uint8_t firstPID = 0;
};

class CcpDaqList : public DaqListBase {
public:
    CcpDaqList* clone() const override { return new CcpDaqList(*this); }
    void setDefaults() override { *this = CcpDaqList(); }
    void print(std::ostream& out) const override;

    bool eventMutable = false;
    uint16_t prescaler = 0;
    uint16_t timeFactor = 0;
    uint16_t scaleUnit = 0;
};

class XcpDaqList : public DaqListBase {
public:
    XcpDaqList* clone() const override { return new XcpDaqList(*this); }
    void setDefaults() override { *this = XcpDaqList(); }
    void print(std::ostream& out) const override;

    uint8_t maxOdt = 0;
    uint8_t maxOdtEntry = 0;
    bool eventFixed = false;
    bool predefined = false;
    uint8_t prescaler = 0;
    bool enableTimestamp = false;
    bool switchPidOff = false;
    bool enableAlternatingMode = false;
    bool startSynchronously = false;
    daqDirection_t direction = DIRECTION_DAQ;
    uint8_t priority = 0;
    uint16_t defEventChNo = NO_EVENT_CHANNEL;
    std::vector<uint16_t> availEventChNos;
};

class EventChannelBase {
public:
    virtual ~EventChannelBase() = default;
    virtual EventChannelBase* clone() const { return new EventChannelBase(*this); }
    virtual void setDefaults() { *this = EventChannelBase(); }
    virtual void print(std::ostream& out) const;

    uint16_t eventChNo = 0;
    std::string name;
};

class CcpEventChannel : public EventChannelBase {
public:
    CcpEventChannel* clone() const override { return new CcpEventChannel(*this); }
    void setDefaults() override { *this = CcpEventChannel(); }
    void print(std::ostream& out) const override;

    uint16_t timeFactor = 0;
    uint16_t scaleUnit = 0;
};

class XcpEventChannel : public EventChannelBase {
public:
    XcpEventChannel* clone() const override { return new XcpEventChannel(*this); }
    void setDefaults() override { *this = XcpEventChannel(); }
    void print(std::ostream& out) const override;

    std::string shortName;
    uint8_t timeCycle = 0;
    timeUnit_t timeUnit = TIME_UNIT_1NS;
    uint8_t maxDaqNo = 0;
    eventChannelConsistency_t consistency = CONSISTENCY_ODT;
    daqDirection_t direction = DIRECTION_DAQ;
    uint8_t priority = 0;
};

class DAQTransportBase {
public:
    virtual ~DAQTransportBase() = default;
    virtual DAQTransportBase* clone() const { return new DAQTransportBase(*this); }
    virtual void setDefaults() { *this = DAQTransportBase(); }
    virtual void print(std::ostream& out) const;

    uint16_t transportID = 0;
};

// DAQ transport on CAN with its identifier; the CAN DAQ transport adds whether it is fixed.
class CCPDAQTransport : public DAQTransportBase {
public:
    CCPDAQTransport* clone() const override { return new CCPDAQTransport(*this); }
    void setDefaults() override { *this = CCPDAQTransport(); }
    void print(std::ostream& out) const override;
    // The CCPDAQTransport part of this object (transportID included) := that of base.
    void setBaseSettings(const CCPDAQTransport& base) { CCPDAQTransport::operator=(base); }

    uint32_t id = 0;
    cantype_t idType = CT_STANDARD;
};

class CANDAQTransport : public CCPDAQTransport {
public:
    CANDAQTransport* clone() const override { return new CANDAQTransport(*this); }
    void setDefaults() override { *this = CANDAQTransport(); }
    void print(std::ostream& out) const override;

    bool idFixed = false;
};

}  // namespace ccp_xcp
