#pragma once
// Codes of the CCP/XCP data model, each a 32-bit enumeration. Where a code set has a value
// for "unknown", it is the value a keyword outside the set stands for.

#include <cstdint>

namespace ccp_xcp {

// Protocol of a device, fixed by its class.
enum deviceProtocol_t : uint32_t { PROTOCOL_CCP = 0, PROTOCOL_XCP = 1, PROTOCOL_UNKNOWN = 2 };

// Kind of a transport, fixed by its class; 3 is not used.
enum transportKind_t : uint32_t {
    TRANSPORT_CCP = 0,
    TRANSPORT_CAN = 1,
    TRANSPORT_ETHERNET = 2,
    TRANSPORT_CANFD = 4,
    TRANSPORT_UNKNOWN = 5
};

// Version of a device's protocol or of a transport layer.
enum protocolVersion_t : uint32_t {
    VERSION_1_0 = 0,
    VERSION_1_1 = 1,
    VERSION_1_2 = 2,
    VERSION_1_3 = 3,
    VERSION_1_4 = 4,
    VERSION_2_1 = 5,
    VERSION_UNKNOWN = 6
};

// Byte order of a device and of a measure signal: Intel is little endian.
enum byteOrder_t : uint32_t { BO_INTEL = 0, BO_MOTOROLA = 1 };

enum ethernetProtocol_t : uint32_t { ETH_PROTOCOL_UDP = 0, ETH_PROTOCOL_TCP = 1, ETH_PROTOCOL_UNKNOWN = 2 };

// Smallest addressable unit of an XCP device.
enum addressGranularity_t : uint32_t { AG_BYTE = 1, AG_WORD = 2, AG_DWORD = 4 };

// DAQ processor properties of an XCP device.
enum daqConfigType_t : uint32_t { DAQ_CONFIG_STATIC = 0, DAQ_CONFIG_DYNAMIC = 1 };

enum odtOptimisationType_t : uint32_t {
    ODT_OPTIMISATION_DEFAULT = 0,
    ODT_OPTIMISATION_TYPE_16 = 1,
    ODT_OPTIMISATION_TYPE_32 = 2,
    ODT_OPTIMISATION_TYPE_64 = 3,
    ODT_OPTIMISATION_TYPE_ALIGNMENT = 4,
    ODT_OPTIMISATION_MAX_ENTRY_SIZE = 5
};

enum addressExtensionType_t : uint32_t {
    ADDRESS_EXTENSION_FREE = 0,
    ADDRESS_EXTENSION_ODT = 1,
    ADDRESS_EXTENSION_DAQ = 3
};

// 4 is not used.
enum identificationFieldType_t : uint32_t {
    ID_FIELD_ABSOLUTE_ODT_NUMBER = 0,
    ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_BYTE = 1,
    ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_WORD = 2,
    ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_ALIGNED = 3,
    ID_FIELD_CTO_PACKET_CODE = 5
};

enum odtEntrySizeGranularity_t : uint32_t {
    ODT_ENTRY_SIZE_BYTE = 1,
    ODT_ENTRY_SIZE_WORD = 2,
    ODT_ENTRY_SIZE_DWORD = 4,
    ODT_ENTRY_SIZE_DLONG = 8
};

enum overloadIndication_t : uint32_t { OVERLOAD_NO = 0, OVERLOAD_PID = 1, OVERLOAD_EVENT = 2 };

enum timestampFieldType_t : uint32_t { TIMESTAMP_NO = 0, TIMESTAMP_BYTE = 1, TIMESTAMP_WORD = 2, TIMESTAMP_DWORD = 4 };

// Unit of a timestamp or of an event channel's cycle.
enum timeUnit_t : uint32_t {
    TIME_UNIT_1NS = 0,
    TIME_UNIT_10NS = 1,
    TIME_UNIT_100NS = 2,
    TIME_UNIT_1US = 3,
    TIME_UNIT_10US = 4,
    TIME_UNIT_100US = 5,
    TIME_UNIT_1MS = 6,
    TIME_UNIT_10MS = 7,
    TIME_UNIT_100MS = 8,
    TIME_UNIT_1S = 9,
    TIME_UNIT_1PS = 10,
    TIME_UNIT_10PS = 11,
    TIME_UNIT_100PS = 12
};

enum eventChannelConsistency_t : uint32_t { CONSISTENCY_ODT = 0, CONSISTENCY_DAQ = 1, CONSISTENCY_EVENT = 2 };

// Direction of an XCP DAQ list or event channel.
enum daqDirection_t : uint32_t { DIRECTION_DAQ = 1, DIRECTION_STIM = 2, DIRECTION_BOTH = 3 };

// How a measure signal is read.
enum executionMode_t : uint32_t {
    EXECUTION_SINGLE = 0,
    EXECUTION_POLLING = 1,
    EXECUTION_CYCLIC = 2,
    EXECUTION_UNKNOWN = 3
};

enum measureSignalDataType_t : uint32_t {
    DATA_TYPE_UBYTE = 0,
    DATA_TYPE_SBYTE = 1,
    DATA_TYPE_UWORD = 2,
    DATA_TYPE_SWORD = 3,
    DATA_TYPE_ULONG = 4,
    DATA_TYPE_SLONG = 5,
    DATA_TYPE_FLOAT32_IEEE = 6,
    DATA_TYPE_A_UINT64 = 7,
    DATA_TYPE_A_INT64 = 8,
    DATA_TYPE_FLOAT64_IEEE = 9,
    DATA_TYPE_UNKNOWN = 10
};

// Event that starts or stops a measurement or a sequence.
enum conditionEvent_t : uint32_t {
    CONDITION_OFF = 0,
    CONDITION_LOGGER_STARTUP = 1,
    CONDITION_COMPLEX_TRIGGER = 2,
    CONDITION_DEVICE_CONNECTED = 3,
    CONDITION_LOGGER_SHUTDOWN = 4,
    CONDITION_UNKNOWN = 5
};

// Whether a sequence runs once or periodically.
enum sequenceExecutionMode_t : uint32_t { SEQUENCE_ONE_TIME = 0, SEQUENCE_PERIODIC = 1, SEQUENCE_UNKNOWN = 2 };

// Shift direction of a measure signal's bit mask (8-bit field).
enum shiftDirection_t : uint8_t { SHIFT_LEFT = 0, SHIFT_RIGHT = 1 };

}  // namespace ccp_xcp
