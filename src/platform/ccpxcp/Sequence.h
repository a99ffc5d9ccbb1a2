#pragma once
// Command sequences of the CCP/XCP data model: a CCP sequence holds CCP commands (CRO) and
// an XCP sequence XCP packets (CTO), each keyed by its number. Sequences are values; every
// class resets itself with setDefaults() (the whole object; a sequence's also empties its
// map).
//
// operator<< writes a sequence as lines that begin with "[INFO] ", each ended by a line end:
//   [INFO] CCP sequence: sequenceID=1, name="Session_Connect", deviceID=1,
//          startCondition={condition=3, complexTriggerID=0}, execution={mode=0, timePeriod=0}
//   [INFO]   cro: croNo=1, cmd=0x1, croData=[0x1 0x0]
// (the first line is one line; "XCP sequence" and "cto: ctoNo=..., header=[...], pid=0xff,
// ctoData=[...], tail=[...]" for XCP).

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ccpxcp/CcpXcpTypes.h"
#include "platform/ccpxcp/MeasurementRecords.h"
#include "platform/messages/CCP_CRO_Message.h"
#include "platform/messages/XCP_Message.h"

namespace ccp_xcp {

// A CCP command: its code and data bytes.
struct CRO {
    uint16_t croNo = 0;
    CCP_CRO_Message::cmdCode_t cmd = static_cast<CCP_CRO_Message::cmdCode_t>(0);
    std::vector<uint8_t> croData;

    void setDefaults() { *this = CRO(); }
};

// An XCP packet: its identifier with header, data and tail bytes.
struct CTO {
    uint16_t ctoNo = 0;
    XCP_Message::cmdCode_t pid = static_cast<XCP_Message::cmdCode_t>(0);
    std::vector<uint8_t> ctoData;
    std::vector<uint8_t> header;
    std::vector<uint8_t> tail;

    void setDefaults() { *this = CTO(); }
};

// Whether a sequence runs once or every timePeriod.
struct SequenceExecution {
    sequenceExecutionMode_t mode = SEQUENCE_UNKNOWN;
    uint16_t timePeriod = 0;

    void setDefaults() { *this = SequenceExecution(); }
};

struct SequenceBase {
    std::string name;
    uint16_t sequenceID = 0;
    uint8_t deviceID = 0;
    CCPXCPCondition startCondition;
    SequenceExecution execution;

    void setDefaults() { *this = SequenceBase(); }
    // The sequence part := that of other (name, ids, start condition, execution); the
    // commands or packets stay.
    void cpyData(const SequenceBase& other) { *this = other; }
};

struct CCPSequence : SequenceBase {
    std::map<uint16_t, CRO> cros;  // by croNo

    void setDefaults() { *this = CCPSequence(); }
};

struct XCPSequence : SequenceBase {
    std::map<uint16_t, CTO> ctos;  // by ctoNo

    void setDefaults() { *this = XCPSequence(); }
};

std::ostream& operator<<(std::ostream& out, const CCPSequence& sequence);
std::ostream& operator<<(std::ostream& out, const XCPSequence& sequence);

}  // namespace ccp_xcp
