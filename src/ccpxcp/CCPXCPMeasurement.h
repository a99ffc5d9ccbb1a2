#pragma once
// The CCP/XCP measurement file: per CCP or XCP device (by deviceID) its DAQ lists, event
// channels, DAQ transports, measure signals, start and stop conditions, conversion methods and
// conversion tables, and for XCP devices the properties of the DAQ processor, read into
// devices of the CCP/XCP data model. combineToNewXCPDevice() and combineToNewCCPDevice() merge
// a device of this file with the device of the same control unit from the device file.
//
// Values are attributed by the order of the elements, not by their nesting: element texts go
// into work objects and scratch values, and the end tag of a record copies or clones them
// into the work device's container of that kind (a record of a key already there replaces
// it); the end tag of a device copies the work device, with every record read since the
// previous device, into the device map. An end tag resets only what its record consumes, so
// a value written outside its record belongs to the next record that consumes it. Kept
// oddities of the format:
//   - the name, shortName and daqNo of a signal stay for the next signal, the work condition
//     after a stop condition, the direction after an XCP DAQ list or event channel, the row
//     values after a table row;
//   - once a "daq" element has started, every later "canDAQTransport" of the file (also of
//     later devices) is stored as a CCP DAQ transport; only setDefaults() ends that;
//   - "prescaler", "id" and "outValue" are read only inside the elements that bind them
//     (a DAQ list; a DAQ transport or a conversion; a conversion table), each with the
//     parser of that context.
// A conversion's id keys every method and table of the conversion; it is emptied at the
// conversion's end tag (and by setDefaults()).
//
// Warnings on XCP features the logger does not support and errors on numbers out of range
// are diagnostics: the record is stored and the file stays valid. Every log line of the class
// has an empty class name: "[WARNING] ::endElement() text", "[ERROR] ::parse() text".
//
// Dump:
//   [INFO] ==================== CCP XCP measurement ===================
//   [INFO] backup archive: <name>
//   [INFO] Device Items[<number of devices>]:
//   <device lines>                                  per device, in ascending deviceID,
//   [INFO] *********************                    then an empty line
//
//   [INFO] ==================== End of CCP XCP measurement ====================

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ccpxcp/CcpXcpDevices.h"
#include "framework/ConfigFileBase.h"
#include "platform/ccpxcp/Conversion.h"
#include "platform/ccpxcp/DeviceConfig.h"
#include "platform/ccpxcp/MeasurementRecords.h"

class CCPXCPMeasurement : public ConfigFileBase {
public:
    static constexpr const char* TAG_CCPXCP_MEASUREMENT_ROOT = "CCPXCPMeasurement";
    static constexpr const char* TAG_CCPDEVICE = "CCPDevice";
    static constexpr const char* TAG_XCPDEVICE = "XCPDevice";
    static constexpr const char* TAG_DAQ = "daq";
    static constexpr const char* TAG_CCP_DAQ = "ccpDaq";
    static constexpr const char* TAG_XCP_DAQ = "xcpDaq";
    static constexpr const char* TAG_PRESCALER = "prescaler";
    static constexpr const char* TAG_AVAILABLE_EVENT_CHANNEL_NUMBER = "availEventChNo";
    static constexpr const char* TAG_CCP_DAQ_TRANSPORT = "ccpDAQTransport";
    static constexpr const char* TAG_CAN_DAQ_TRANSPORT = "canDAQTransport";
    static constexpr const char* TAG_ID = "id";
    static constexpr const char* TAG_EVENT_CHANNEL = "eventChannel";
    static constexpr const char* TAG_CCP_EVENT_CHANNEL = "ccpEventChannel";
    static constexpr const char* TAG_XCP_EVENT_CHANNEL = "xcpEventChannel";
    static constexpr const char* TAG_START_CONDITION = "startCondition";
    static constexpr const char* TAG_STOP_CONDITION = "stopCondition";
    static constexpr const char* TAG_SIGNAL = "signal";
    static constexpr const char* TAG_SHIFT = "shift";
    static constexpr const char* TAG_CONVERSION = "conversion";
    static constexpr const char* TAG_IDENTICAL_COMPU_METHOD = "compuMethodIdentical";
    static constexpr const char* TAG_LINEAR_COMPU_METHOD = "compuMethodLinear";
    static constexpr const char* TAG_RAT_FUNC_COMPU_METHOD = "compuMethodRatFunc";
    static constexpr const char* TAG_FORM_COMPU_METHOD = "compuMethodForm";
    static constexpr const char* TAG_TAB_COMPU_METHOD = "compuMethodTab";
    static constexpr const char* TAG_VERBAL_COMPU_TAB = "compuTabVerbal";
    static constexpr const char* TAG_VERBAL_RANGE_COMPU_TAB = "compuTabVerbalRange";
    static constexpr const char* TAG_NUM_COMPU_TAB = "compuTabNum";
    static constexpr const char* TAG_COMPU_TAB_ROW = "compuTabRow";
    static constexpr const char* TAG_OUT_VALUE = "outValue";

    // Keyword parsers of the file (defined below the class); ConditionEventParser also reads
    // the start conditions of the sequence file.
    class SignalByteOrderParser;
    class TimestampFieldTypeParser;
    class OverloadIndicationTypeParser;
    class OdtEntrySizeGranularityParser;
    class IdentificationFieldTypeParser;
    class AddressExtensionTypeParser;
    class OptimisationTypeParser;
    class DaqConfigTypeParser;
    class EventChannelConsistencyParser;
    class DirectionTypeParser;
    class TimeUnitParser;
    class ExecutionModeParser;
    class MeasureSignalDataTypeParser;
    class ConditionEventParser;

    // Which table the next "compuTabRow" belongs to.
    enum tableKind_t : uint32_t { TABLE_VERBAL = 0, TABLE_VERBAL_RANGE = 1, TABLE_NUMERIC = 2, TABLE_NONE = 3 };

    // Reads the file; an invalid file leaves no device. The registry's factory passes a null
    // info.
    explicit CCPXCPMeasurement(ConfigFileInfo* info);
    // Deletes every stored device.
    ~CCPXCPMeasurement() override;

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Back to the state before reading: no device, every work object, scratch value and mark
    // at its reset value, the context-bound elements without parser.
    void setDefaults() override;
    // Resets the work area of the conversions (methods, tables, table kind, row values); the
    // conversion id stays.
    void setConversionDefaults();

    // Devices and their records stay owned by this object; the pointers are valid until
    // setDefaults() or destruction. A deviceID that is not stored gives null.
    // The device at position pos (0 is the lowest deviceID), or null.
    const ccp_xcp::DeviceConfigBase* getDeviceConfigBaseByPos(unsigned int pos) const;
    const ccp_xcp::DeviceConfigBase* getDeviceConfigBaseById(unsigned char deviceID) const;
    const std::map<uint16_t, ccp_xcp::DaqListBase*>* getDAQLists(unsigned char deviceID) const;
    const std::map<uint16_t, ccp_xcp::MeasureSignal>* getMeasureSignals(unsigned char deviceID) const;
    const ccp_xcp::CCPXCPCondition* getStartCondition(unsigned char deviceID) const;
    const ccp_xcp::CCPXCPCondition* getStopCondition(unsigned char deviceID) const;

    // A new device owned by the caller: the configuration device's settings with the
    // measurement device's conditions and signals (replacing the configuration device's) and
    // clones of its DAQ lists, event channels, DAQ transports, conversion methods and tables
    // (replacing those of the same key); the XCP form also takes the DAQ processor
    // properties. Null, with an error line, when a device is null or of the other protocol's
    // class (the measurement device is checked first). Neither argument changes.
    static ccp_xcp::XCPDeviceConfig* combineToNewXCPDevice(const ccp_xcp::DeviceConfigBase* measurementDevice,
                                                           const ccp_xcp::DeviceConfigBase* configurationDevice);
    static ccp_xcp::CCPDeviceConfig* combineToNewCCPDevice(const ccp_xcp::DeviceConfigBase* measurementDevice,
                                                           const ccp_xcp::DeviceConfigBase* configurationDevice);

private:
    void commitSignal();
    // The work DAQ list's fields from the scratch values.
    void fillWorkDaqList();
    void commitCcpDaqList();
    void commitXcpDaqList();
    void commitDaqTransport(bool asCcp);
    void commitCcpEventChannel();
    void commitXcpEventChannel();
    // Stores a clone of work (its base part := base, id := the conversion id) in map.
    template <class Record, class Base, class Map>
    void commitConversion(Record& work, Base& base, Map& map);
    void appendTableRow();
    bool commitConversionMethod(const std::string& name);
    bool commitConversionTable(const std::string& name);
    void readShiftDirection(const xercesc::Attributes& attributes);
    // Binds a new parser to the context-bound element, releasing the one bound before.
    void bind(const char* element, AbstractParser* parser);
    void unbind(const char* element);

    bool daqMark = false;
    bool inSignal = false;
    std::string nameScratch;
    std::string shortNameScratch;
    ccp_xcp::CCPXCPCondition workCondition;
    uint16_t timeFactorScratch = 0;
    uint16_t scaleUnitScratch = 0;
    uint16_t daqNoScratch = 0;
    uint16_t transportIdScratch = 0;
    uint16_t eventChNoScratch = 0;
    uint16_t defEventChNoScratch = ccp_xcp::NO_EVENT_CHANNEL;
    uint16_t availEventChNoScratch = 0;
    std::vector<uint16_t> availableList;
    ccp_xcp::daqDirection_t directionScratch = ccp_xcp::DIRECTION_DAQ;
    uint8_t priorityScratch = 0;
    ccp_xcp::MeasureSignal workSignal;
    ccp_xcp::CcpEventChannel workCcpEventChannel;
    ccp_xcp::XcpEventChannel workXcpEventChannel;
    ccp_xcp::DaqListBase workDaqList;
    ccp_xcp::CcpDaqList workCcpDaqList;
    ccp_xcp::XcpDaqList workXcpDaqList;
    ccp_xcp::CCPDAQTransport workCcpDaqTransport;
    ccp_xcp::CANDAQTransport workCanDaqTransport;
    ccp_xcp::DeviceConfigBase workDevice;
    ccp_xcp::CCPDeviceConfig workCcpDevice;
    ccp_xcp::XCPDeviceConfig workXcpDevice;
    std::string conversionId;
    ccp_xcp::CompuMethodBase workMethodBase;
    ccp_xcp::FormCompuMethod workFormMethod;
    ccp_xcp::IdenticalCompuMethod workIdenticalMethod;
    ccp_xcp::LinearCompuMethod workLinearMethod;
    ccp_xcp::RatFuncCompuMethod workRatFuncMethod;
    ccp_xcp::TabCompuMethod workTabMethod;
    ccp_xcp::CompuTabBase workTabBase;
    tableKind_t tableKind = TABLE_NONE;
    double inValue = 0.0;
    double inValueMin = 0.0;
    double inValueMax = 0.0;
    double outValueNumber = 0.0;
    std::string outValueText;
    ccp_xcp::VerbalCompuTab workVerbalTab;
    ccp_xcp::VerbalRangeCompuTab workVerbalRangeTab;
    ccp_xcp::NumCompuTab workNumTab;
    CcpXcpDeviceMap devices;
};

// The rules of the file's keyword parsers: a text that is no keyword stores fallback and
// logs "[ERROR] ::parse() " + error + the text + suffix.
template <class T, std::size_t N>
constexpr KeywordRules<T> measurementKeywordRules(const KeywordEntry<T> (&keywords)[N], T fallback, const char* error,
                                                  const char* suffix) {
    return KeywordRules<T>(keywords)
        .fallback(fallback)
        .prefixed(error, nullptr)
        .errorSuffix(suffix)
        .logAsEmptyClass("parse");
}

// "Intel" 0, "Motorola" 1.
class CCPXCPMeasurement::SignalByteOrderParser : public KeywordParser<ccp_xcp::byteOrder_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::byteOrder_t> KEYWORDS[] = {{"Intel", ccp_xcp::BO_INTEL},
                                                                      {"Motorola", ccp_xcp::BO_MOTOROLA}};
    static constexpr KeywordRules<ccp_xcp::byteOrder_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::BO_INTEL, "Read unknown signal ByteOrder: ", " -> set Little Endian");
    explicit SignalByteOrderParser(ccp_xcp::byteOrder_t* target) : KeywordParser(target, RULES) {}
};

// "NO" 0, "BYTE" 1, "WORD" 2, "DWORD" 4.
class CCPXCPMeasurement::TimestampFieldTypeParser : public KeywordParser<ccp_xcp::timestampFieldType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::timestampFieldType_t> KEYWORDS[] = {{"NO", ccp_xcp::TIMESTAMP_NO},
                                                                               {"BYTE", ccp_xcp::TIMESTAMP_BYTE},
                                                                               {"WORD", ccp_xcp::TIMESTAMP_WORD},
                                                                               {"DWORD", ccp_xcp::TIMESTAMP_DWORD}};
    static constexpr KeywordRules<ccp_xcp::timestampFieldType_t> RULES =
        measurementKeywordRules(KEYWORDS, ccp_xcp::TIMESTAMP_NO, "Read unknown timestamp field type: ", " -> set NO");
    explicit TimestampFieldTypeParser(ccp_xcp::timestampFieldType_t* target) : KeywordParser(target, RULES) {}
};

// "NO" 0, "PID" 1, "EVENT" 2.
class CCPXCPMeasurement::OverloadIndicationTypeParser : public KeywordParser<ccp_xcp::overloadIndication_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::overloadIndication_t> KEYWORDS[] = {
        {"NO", ccp_xcp::OVERLOAD_NO}, {"PID", ccp_xcp::OVERLOAD_PID}, {"EVENT", ccp_xcp::OVERLOAD_EVENT}};
    static constexpr KeywordRules<ccp_xcp::overloadIndication_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::OVERLOAD_NO, "Read unknown overload indication type: ", " -> set NO");
    explicit OverloadIndicationTypeParser(ccp_xcp::overloadIndication_t* target) : KeywordParser(target, RULES) {}
};

// "BYTE" 1, "WORD" 2, "DWORD" 4, "DLONG" 8.
class CCPXCPMeasurement::OdtEntrySizeGranularityParser : public KeywordParser<ccp_xcp::odtEntrySizeGranularity_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::odtEntrySizeGranularity_t> KEYWORDS[] = {
        {"BYTE", ccp_xcp::ODT_ENTRY_SIZE_BYTE},
        {"WORD", ccp_xcp::ODT_ENTRY_SIZE_WORD},
        {"DWORD", ccp_xcp::ODT_ENTRY_SIZE_DWORD},
        {"DLONG", ccp_xcp::ODT_ENTRY_SIZE_DLONG}};
    static constexpr KeywordRules<ccp_xcp::odtEntrySizeGranularity_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::ODT_ENTRY_SIZE_BYTE, "Read unknown ODT entry size granularity type: ", " -> set BYTE");
    explicit OdtEntrySizeGranularityParser(ccp_xcp::odtEntrySizeGranularity_t* target) : KeywordParser(target, RULES) {}
};

// "ABSOLUTE_ODT_NUMBER" 0, "RELATIVE_ODT_ABSOLUTE_DAQ_BYTE" 1, "..._WORD" 2, "..._ALIGNED" 3,
// "CTO_PACKET_CODE" 5.
class CCPXCPMeasurement::IdentificationFieldTypeParser : public KeywordParser<ccp_xcp::identificationFieldType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::identificationFieldType_t> KEYWORDS[] = {
        {"ABSOLUTE_ODT_NUMBER", ccp_xcp::ID_FIELD_ABSOLUTE_ODT_NUMBER},
        {"RELATIVE_ODT_ABSOLUTE_DAQ_BYTE", ccp_xcp::ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_BYTE},
        {"RELATIVE_ODT_ABSOLUTE_DAQ_WORD", ccp_xcp::ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_WORD},
        {"RELATIVE_ODT_ABSOLUTE_DAQ_ALIGNED", ccp_xcp::ID_FIELD_RELATIVE_ODT_ABSOLUTE_DAQ_ALIGNED},
        {"CTO_PACKET_CODE", ccp_xcp::ID_FIELD_CTO_PACKET_CODE}};
    static constexpr KeywordRules<ccp_xcp::identificationFieldType_t> RULES =
        measurementKeywordRules(KEYWORDS, ccp_xcp::ID_FIELD_ABSOLUTE_ODT_NUMBER,
                                "Read unknown identification field type: ", " -> set ABSOLUTE_ODT_NUMBER");
    explicit IdentificationFieldTypeParser(ccp_xcp::identificationFieldType_t* target) : KeywordParser(target, RULES) {}
};

// "FREE" 0, "ODT" 1, "DAQ" 3.
class CCPXCPMeasurement::AddressExtensionTypeParser : public KeywordParser<ccp_xcp::addressExtensionType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::addressExtensionType_t> KEYWORDS[] = {
        {"FREE", ccp_xcp::ADDRESS_EXTENSION_FREE},
        {"ODT", ccp_xcp::ADDRESS_EXTENSION_ODT},
        {"DAQ", ccp_xcp::ADDRESS_EXTENSION_DAQ}};
    static constexpr KeywordRules<ccp_xcp::addressExtensionType_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::ADDRESS_EXTENSION_FREE, "Read unknown address extension type: ", " -> set FREE");
    explicit AddressExtensionTypeParser(ccp_xcp::addressExtensionType_t* target) : KeywordParser(target, RULES) {}
};

// "DEFAULT" 0, "ODT_TYPE_16" 1, "ODT_TYPE_32" 2, "ODT_TYPE_64" 3, "ODT_TYPE_ALIGNMENT" 4,
// "MAX_ENTRY_SIZE" 5.
class CCPXCPMeasurement::OptimisationTypeParser : public KeywordParser<ccp_xcp::odtOptimisationType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::odtOptimisationType_t> KEYWORDS[] = {
        {"DEFAULT", ccp_xcp::ODT_OPTIMISATION_DEFAULT},
        {"ODT_TYPE_16", ccp_xcp::ODT_OPTIMISATION_TYPE_16},
        {"ODT_TYPE_32", ccp_xcp::ODT_OPTIMISATION_TYPE_32},
        {"ODT_TYPE_64", ccp_xcp::ODT_OPTIMISATION_TYPE_64},
        {"ODT_TYPE_ALIGNMENT", ccp_xcp::ODT_OPTIMISATION_TYPE_ALIGNMENT},
        {"MAX_ENTRY_SIZE", ccp_xcp::ODT_OPTIMISATION_MAX_ENTRY_SIZE}};
    static constexpr KeywordRules<ccp_xcp::odtOptimisationType_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::ODT_OPTIMISATION_DEFAULT, "Read unknown optimisation type: ", " -> set DEFAULT");
    explicit OptimisationTypeParser(ccp_xcp::odtOptimisationType_t* target) : KeywordParser(target, RULES) {}
};

// "STATIC" 0, "DYNAMIC" 1.
class CCPXCPMeasurement::DaqConfigTypeParser : public KeywordParser<ccp_xcp::daqConfigType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::daqConfigType_t> KEYWORDS[] = {{"STATIC", ccp_xcp::DAQ_CONFIG_STATIC},
                                                                          {"DYNAMIC", ccp_xcp::DAQ_CONFIG_DYNAMIC}};
    static constexpr KeywordRules<ccp_xcp::daqConfigType_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::DAQ_CONFIG_STATIC, "Read unknown DAQ config type: ", " -> set STATIC");
    explicit DaqConfigTypeParser(ccp_xcp::daqConfigType_t* target) : KeywordParser(target, RULES) {}
};

// "ODT" 0, "DAQ" 1, "EVENT" 2.
class CCPXCPMeasurement::EventChannelConsistencyParser : public KeywordParser<ccp_xcp::eventChannelConsistency_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::eventChannelConsistency_t> KEYWORDS[] = {
        {"ODT", ccp_xcp::CONSISTENCY_ODT}, {"DAQ", ccp_xcp::CONSISTENCY_DAQ}, {"EVENT", ccp_xcp::CONSISTENCY_EVENT}};
    static constexpr KeywordRules<ccp_xcp::eventChannelConsistency_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::CONSISTENCY_ODT, "Read unknown event channel consistency: ", " -> set ODT");
    explicit EventChannelConsistencyParser(ccp_xcp::eventChannelConsistency_t* target) : KeywordParser(target, RULES) {}
};

// "DAQ" 1, "STIM" 2, "BOTH" 3.
class CCPXCPMeasurement::DirectionTypeParser : public KeywordParser<ccp_xcp::daqDirection_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::daqDirection_t> KEYWORDS[] = {
        {"DAQ", ccp_xcp::DIRECTION_DAQ}, {"STIM", ccp_xcp::DIRECTION_STIM}, {"BOTH", ccp_xcp::DIRECTION_BOTH}};
    static constexpr KeywordRules<ccp_xcp::daqDirection_t> RULES =
        measurementKeywordRules(KEYWORDS, ccp_xcp::DIRECTION_DAQ, "Read unknown direction type: ", " -> set DAQ");
    explicit DirectionTypeParser(ccp_xcp::daqDirection_t* target) : KeywordParser(target, RULES) {}
};

// "1NS" 0, "10NS" 1, "100NS" 2, "1US" 3, "10US" 4, "100US" 5, "1MS" 6, "10MS" 7, "100MS" 8,
// "1S" 9, "1PS" 10, "10PS" 11, "100PS" 12.
class CCPXCPMeasurement::TimeUnitParser : public KeywordParser<ccp_xcp::timeUnit_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::timeUnit_t> KEYWORDS[] = {
        {"1NS", ccp_xcp::TIME_UNIT_1NS},    {"10NS", ccp_xcp::TIME_UNIT_10NS}, {"100NS", ccp_xcp::TIME_UNIT_100NS},
        {"1US", ccp_xcp::TIME_UNIT_1US},    {"10US", ccp_xcp::TIME_UNIT_10US}, {"100US", ccp_xcp::TIME_UNIT_100US},
        {"1MS", ccp_xcp::TIME_UNIT_1MS},    {"10MS", ccp_xcp::TIME_UNIT_10MS}, {"100MS", ccp_xcp::TIME_UNIT_100MS},
        {"1S", ccp_xcp::TIME_UNIT_1S},      {"1PS", ccp_xcp::TIME_UNIT_1PS},   {"10PS", ccp_xcp::TIME_UNIT_10PS},
        {"100PS", ccp_xcp::TIME_UNIT_100PS}};
    static constexpr KeywordRules<ccp_xcp::timeUnit_t> RULES =
        measurementKeywordRules(KEYWORDS, ccp_xcp::TIME_UNIT_1NS, "Read unknown time unit: ", " -> set 1NS");
    explicit TimeUnitParser(ccp_xcp::timeUnit_t* target) : KeywordParser(target, RULES) {}
};

// "single" 0, "polling" 1, "cyclic" 2; the error line begins with a lower-case "read".
class CCPXCPMeasurement::ExecutionModeParser : public KeywordParser<ccp_xcp::executionMode_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::executionMode_t> KEYWORDS[] = {{"single", ccp_xcp::EXECUTION_SINGLE},
                                                                          {"polling", ccp_xcp::EXECUTION_POLLING},
                                                                          {"cyclic", ccp_xcp::EXECUTION_CYCLIC}};
    static constexpr KeywordRules<ccp_xcp::executionMode_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::EXECUTION_UNKNOWN, "read unknown ExecutionMode: ", " -> set UNKNOWN");
    explicit ExecutionModeParser(ccp_xcp::executionMode_t* target) : KeywordParser(target, RULES) {}
};

// "UBYTE" 0, "SBYTE" 1, "UWORD" 2, "SWORD" 3, "ULONG" 4, "SLONG" 5, "FLOAT32_IEEE" 6,
// "A_UINT64" 7, "A_INT64" 8, "FLOAT64_IEEE" 9.
class CCPXCPMeasurement::MeasureSignalDataTypeParser : public KeywordParser<ccp_xcp::measureSignalDataType_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::measureSignalDataType_t> KEYWORDS[] = {
        {"UBYTE", ccp_xcp::DATA_TYPE_UBYTE},
        {"SBYTE", ccp_xcp::DATA_TYPE_SBYTE},
        {"UWORD", ccp_xcp::DATA_TYPE_UWORD},
        {"SWORD", ccp_xcp::DATA_TYPE_SWORD},
        {"ULONG", ccp_xcp::DATA_TYPE_ULONG},
        {"SLONG", ccp_xcp::DATA_TYPE_SLONG},
        {"FLOAT32_IEEE", ccp_xcp::DATA_TYPE_FLOAT32_IEEE},
        {"A_UINT64", ccp_xcp::DATA_TYPE_A_UINT64},
        {"A_INT64", ccp_xcp::DATA_TYPE_A_INT64},
        {"FLOAT64_IEEE", ccp_xcp::DATA_TYPE_FLOAT64_IEEE}};
    static constexpr KeywordRules<ccp_xcp::measureSignalDataType_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::DATA_TYPE_UNKNOWN, "Read unknown MeasureSignalDataType: ", " -> set UNKNOWN");
    explicit MeasureSignalDataTypeParser(ccp_xcp::measureSignalDataType_t* target) : KeywordParser(target, RULES) {}
};

// "off" 0, "loggerStartup" 1, "complexTrigger" 2, "deviceConnected" 3, "loggerShutdown" 4.
class CCPXCPMeasurement::ConditionEventParser : public KeywordParser<ccp_xcp::conditionEvent_t> {
public:
    static constexpr KeywordEntry<ccp_xcp::conditionEvent_t> KEYWORDS[] = {
        {"off", ccp_xcp::CONDITION_OFF},
        {"loggerStartup", ccp_xcp::CONDITION_LOGGER_STARTUP},
        {"complexTrigger", ccp_xcp::CONDITION_COMPLEX_TRIGGER},
        {"deviceConnected", ccp_xcp::CONDITION_DEVICE_CONNECTED},
        {"loggerShutdown", ccp_xcp::CONDITION_LOGGER_SHUTDOWN}};
    static constexpr KeywordRules<ccp_xcp::conditionEvent_t> RULES = measurementKeywordRules(
        KEYWORDS, ccp_xcp::CONDITION_UNKNOWN, "Read unknown ConditionEvent: ", " -> set UNKNOWN");
    explicit ConditionEventParser(ccp_xcp::conditionEvent_t* target) : KeywordParser(target, RULES) {}
};
