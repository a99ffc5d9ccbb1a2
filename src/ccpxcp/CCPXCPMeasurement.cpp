#include "ccpxcp/CCPXCPMeasurement.h"

#include <memory>

#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

using namespace ccp_xcp;

namespace {
// Highest DAQ list and event channel number of a CCP device.
constexpr uint16_t CCP_MAX_NUMBER = 255;

const std::basic_string<XMLCh>& directionAttribute() {
    static const std::basic_string<XMLCh> name = utf8ToXml("direction");
    return name;
}

void logWarning(const char* text) {
    LogLine::emptyClass(LogLevel::Warning, "endElement") << text;
}

void logError(const char* text) {
    LogLine::emptyClass(LogLevel::Error, "endElement") << text;
}

// The warnings on the features of an XCP device that the logger does not support.
void warnOnUnsupportedFeatures(const XCPDeviceConfig& device) {
    const DaqProcessorProperties& daq = device.daqProcessor;
    if (device.addressGranularity != AG_BYTE)
        logWarning("XCP: AG != BYTE was never tested and will cause major problems!");
    if (daq.timestampFixed) logWarning("XCP: Fixed timestamp is currently not supported!");
    if (daq.timestampFieldType != TIMESTAMP_NO) logWarning("XCP: timestamp is currently not supported!");
    if (daq.overloadIndication != OVERLOAD_NO) logWarning("XCP: Overload indication is currently not supported!");
    if (daq.odtEntrySizeGranularity != ODT_ENTRY_SIZE_BYTE) {
        logWarning("XCP: ODT_ENTRY_SIZE_GRANULARITY != BYTE was never tested and will cause major problems!");
    }
    if (daq.odtOptimisationType != ODT_OPTIMISATION_DEFAULT)
        logWarning("XCP: ODT optimisation is currently not supported!");
}

// The measurement device with the configuration device's settings, as a new Device; null,
// with an error line of method, when either is not a Device (or is null).
template <class Device>
std::unique_ptr<Device> combine(const DeviceConfigBase* measurementDevice, const DeviceConfigBase* configurationDevice,
                                const char* method) {
    auto castError = [method](const char* which, const DeviceConfigBase* device) {
        LogLine line = LogLine::emptyClass(LogLevel::Error, method);
        line << which << " device cast error, deviceId=";
        if (device) {
            line << static_cast<unsigned>(device->deviceID);
        } else {
            line << "none";
        }
        line << ".";
    };
    const auto* measurement = dynamic_cast<const Device*>(measurementDevice);
    if (!measurement) {
        castError("Measure", measurementDevice);
        return nullptr;
    }
    const auto* configuration = dynamic_cast<const Device*>(configurationDevice);
    if (!configuration) {
        castError("Config", configurationDevice);
        return nullptr;
    }
    auto result = std::make_unique<Device>();
    *result = *configuration;
    result->startCondition = measurement->startCondition;
    result->stopCondition = measurement->stopCondition;
    result->measureSignals = measurement->measureSignals;
    result->daqLists.mergeClones(measurement->daqLists);
    result->eventChannels.mergeClones(measurement->eventChannels);
    result->daqTransports.mergeClones(measurement->daqTransports);
    result->compuMethods.mergeClones(measurement->compuMethods);
    result->compuTabs.mergeClones(measurement->compuTabs);
    return result;
}
}  // namespace

CCPXCPMeasurement::CCPXCPMeasurement(ConfigFileInfo* info)
    : ConfigFileBase(CC_CCPXCPMEASUREMENT, TAG_CCPXCP_MEASUREMENT_ROOT, info) {
    setDefaults();
    DaqProcessorProperties& daq = workXcpDevice.daqProcessor;
    addParsers({
        {TAG_CCPXCP_MEASUREMENT_ROOT, nullptr},
        {"deviceID", new IntParser<unsigned char>(&workDevice.deviceID)},
        {"daqConfigType", new DaqConfigTypeParser(&daq.daqConfigType)},
        {"maxDaq", new IntParser<unsigned short>(&daq.maxDaq)},
        {"maxEventChannel", new IntParser<unsigned short>(&daq.maxEventChannel)},
        {"minDaq", new IntParser<unsigned char>(&daq.minDaq)},
        {"odtOptimisationType", new OptimisationTypeParser(&daq.odtOptimisationType)},
        {"daqAddressExtensionType", new AddressExtensionTypeParser(&daq.daqAddressExtensionType)},
        {"identificationFieldType", new IdentificationFieldTypeParser(&daq.identificationFieldType)},
        {"odtEntrySizeGranularity", new OdtEntrySizeGranularityParser(&daq.odtEntrySizeGranularity)},
        {"maxOdtEntrySizeDaq", new IntParser<unsigned char>(&daq.maxOdtEntrySizeDaq)},
        {"overloadIndication", new OverloadIndicationTypeParser(&daq.overloadIndication)},
        {"daqAlternatingSupported", new BoolParser(&daq.daqAlternatingSupported)},
        {"prescalerSupported", new BoolParser(&daq.prescalerSupported)},
        {"resumeSupported", new BoolParser(&daq.resumeSupported)},
        {"storeDaqSupported", new BoolParser(&daq.storeDaqSupported)},
        {"timestampSupported", new BoolParser(&daq.timestampSupported)},
        {"timestampTicks", new IntParser<unsigned short>(&daq.timestampTicks)},
        {"timestampFieldType", new TimestampFieldTypeParser(&daq.timestampFieldType)},
        {"timestampUnit", new TimeUnitParser(&daq.timestampUnit)},
        {"timestampFixed", new BoolParser(&daq.timestampFixed)},
        {"pidOffSupported", new BoolParser(&daq.pidOffSupported)},
        {TAG_DAQ, nullptr},
        {TAG_CCP_DAQ, nullptr},
        {TAG_XCP_DAQ, nullptr},
        {"daqNo", new IntParser<unsigned short>(&daqNoScratch)},
        {"name", new StringParser(&nameScratch)},
        {"transportID", new IntParser<unsigned short>(&transportIdScratch)},
        {"daqLength", new IntParser<unsigned char>(&workDaqList.daqLength)},
        {"eventChNo", new IntParser<unsigned short>(&eventChNoScratch)},
        {"firstPID", new HexParser<unsigned char>(&workDaqList.firstPID)},
        {"eventMutable", new BoolParser(&workCcpDaqList.eventMutable)},
        {TAG_PRESCALER, nullptr},
        {"direction", new DirectionTypeParser(&directionScratch)},
        {"maxOdt", new IntParser<unsigned char>(&workXcpDaqList.maxOdt)},
        {"maxOdtEntry", new IntParser<unsigned char>(&workXcpDaqList.maxOdtEntry)},
        {"eventFixed", new BoolParser(&workXcpDaqList.eventFixed)},
        {"defEventChNo", new IntParser<unsigned short>(&defEventChNoScratch)},
        {TAG_AVAILABLE_EVENT_CHANNEL_NUMBER, new IntParser<unsigned short>(&availEventChNoScratch)},
        {"predefined", new BoolParser(&workXcpDaqList.predefined)},
        {"priority", new IntParser<unsigned char>(&priorityScratch)},
        {"enableTimestamp", new BoolParser(&workXcpDaqList.enableTimestamp)},
        {"switchPidOff", new BoolParser(&workXcpDaqList.switchPidOff)},
        {"enableAlternatingMode", new BoolParser(&workXcpDaqList.enableAlternatingMode)},
        {"startSynchronously", new BoolParser(&workXcpDaqList.startSynchronously)},
        {TAG_CCP_DAQ_TRANSPORT, nullptr},
        {TAG_ID, nullptr},
        {"idType", new CantypeParser(&workCcpDaqTransport.idType)},
        {TAG_CAN_DAQ_TRANSPORT, nullptr},
        {"idFixed", new BoolParser(&workCanDaqTransport.idFixed)},
        {TAG_EVENT_CHANNEL, nullptr},
        {TAG_CCP_EVENT_CHANNEL, nullptr},
        {"timeFactor", new IntParser<unsigned short>(&timeFactorScratch)},
        {"scaleUnit", new IntParser<unsigned short>(&scaleUnitScratch)},
        {TAG_XCP_EVENT_CHANNEL, nullptr},
        {"shortName", new StringParser(&shortNameScratch)},
        {"timeCycle", new IntParser<unsigned char>(&workXcpEventChannel.timeCycle)},
        {"timeUnit", new TimeUnitParser(&workXcpEventChannel.timeUnit)},
        {"maxDaqNo", new IntParser<unsigned char>(&workXcpEventChannel.maxDaqNo)},
        {"consistency", new EventChannelConsistencyParser(&workXcpEventChannel.consistency)},
        {TAG_START_CONDITION, nullptr},
        {TAG_STOP_CONDITION, nullptr},
        {"condition", new ConditionEventParser(&workCondition.condition)},
        {"complexTriggerID", new IntParser<unsigned short>(&workCondition.complexTriggerID)},
        {"measurement", nullptr},
        {TAG_SIGNAL, nullptr},
        {"signalNo", new IntParser<unsigned short>(&workSignal.signalNo)},
        {"dataType", new MeasureSignalDataTypeParser(&workSignal.dataType)},
        {"execution", nullptr},
        {"mode", new ExecutionModeParser(&workSignal.execution.mode)},
        {"interval", new IntParser<unsigned short>(&workSignal.execution.interval)},
        {"address", nullptr},
        {"addressU32", new HexParser<unsigned int>(&workSignal.address)},
        {"extension", new HexParser<unsigned char>(&workSignal.addressExtension)},
        {"minValue", new DoubleParser(&workSignal.minValue)},
        {"maxValue", new DoubleParser(&workSignal.maxValue)},
        {"physUnit", new StringParser(&workSignal.physUnit)},
        {"comment", new StringParser(&workSignal.comment)},
        {"odtNo", new IntParser<unsigned char>(&workSignal.odtNo)},
        {"odtElementNo", new IntParser<unsigned short>(&workSignal.odtElementNo)},
        {"bitMask", nullptr},
        {"mask", new HexParser<unsigned long long>(&workSignal.bitMask.mask)},
        {"signExtend", new BoolParser(&workSignal.bitMask.signExtend)},
        {TAG_SHIFT, new IntParser<signed char>(&workSignal.bitMask.shift)},
        {"compuMethodRef", new StringParser(&workSignal.compuMethodRef)},
        {"bitOffset", new IntParser<unsigned char>(&workSignal.bitOffset)},
        {"byteOrder", new SignalByteOrderParser(&workSignal.byteOrder)},
        {TAG_CONVERSION, nullptr},
        {"compuMethods", nullptr},
        {TAG_IDENTICAL_COMPU_METHOD, nullptr},
        {"format", new StringParser(&workMethodBase.format)},
        {"unit", new StringParser(&workMethodBase.unit)},
        {TAG_LINEAR_COMPU_METHOD, nullptr},
        {"factor", new DoubleParser(&workLinearMethod.factor)},
        {"offset", new DoubleParser(&workLinearMethod.offset)},
        {TAG_RAT_FUNC_COMPU_METHOD, nullptr},
        {"coeffA", new DoubleParser(&workRatFuncMethod.coeffA)},
        {"coeffB", new DoubleParser(&workRatFuncMethod.coeffB)},
        {"coeffC", new DoubleParser(&workRatFuncMethod.coeffC)},
        {"coeffD", new DoubleParser(&workRatFuncMethod.coeffD)},
        {"coeffE", new DoubleParser(&workRatFuncMethod.coeffE)},
        {"coeffF", new DoubleParser(&workRatFuncMethod.coeffF)},
        {TAG_FORM_COMPU_METHOD, nullptr},
        {"formula", new StringParser(&workFormMethod.formula)},
        {TAG_TAB_COMPU_METHOD, nullptr},
        {"compuTabRef", new StringParser(&workTabMethod.compuTabRef)},
        {"compuTabs", nullptr},
        {TAG_VERBAL_COMPU_TAB, nullptr},
        {TAG_VERBAL_RANGE_COMPU_TAB, nullptr},
        {"defaultValue", new StringParser(&workTabBase.defaultValue)},
        {TAG_COMPU_TAB_ROW, nullptr},
        {"inValue", new DoubleParser(&inValue)},
        {TAG_OUT_VALUE, nullptr},
        {"inValueMin", new DoubleParser(&inValueMin)},
        {"inValueMax", new DoubleParser(&inValueMax)},
        {TAG_NUM_COMPU_TAB, nullptr},
        {"interpolation", new BoolParser(&workNumTab.interpolation)},
        {"defaultValueNumeric", new DoubleParser(&workNumTab.defaultValueNumeric)},
        {TAG_CCPDEVICE, nullptr},
        {TAG_XCPDEVICE, nullptr},
    });
    readConfigFile();
}

// The device map deletes the stored devices.
CCPXCPMeasurement::~CCPXCPMeasurement() = default;

// ---------------------------------------------------------------------------------------
// Start tags: the marks, the shift direction and the context-bound parsers

void CCPXCPMeasurement::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                     const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    const std::string& name = currentElement;
    if (nameIs(name, TAG_SIGNAL)) {
        inSignal = true;
    } else if (nameIs(name, TAG_SHIFT)) {
        readShiftDirection(attributes);
    } else if (nameIs(name, TAG_VERBAL_COMPU_TAB)) {
        tableKind = TABLE_VERBAL;
        bind(TAG_OUT_VALUE, new StringParser(&outValueText));
    } else if (nameIs(name, TAG_VERBAL_RANGE_COMPU_TAB)) {
        tableKind = TABLE_VERBAL_RANGE;
        bind(TAG_OUT_VALUE, new StringParser(&outValueText));
    } else if (nameIs(name, TAG_NUM_COMPU_TAB)) {
        tableKind = TABLE_NUMERIC;
        bind(TAG_OUT_VALUE, new DoubleParser(&outValueNumber));
    } else if (nameIs(name, TAG_CCP_DAQ_TRANSPORT) || nameIs(name, TAG_CAN_DAQ_TRANSPORT)) {
        bind(TAG_ID, new IntParser<unsigned int>(&workCcpDaqTransport.id));
    } else if (nameIs(name, TAG_CONVERSION)) {
        bind(TAG_ID, new StringParser(&conversionId));
    } else if (nameIs(name, TAG_DAQ)) {
        bind(TAG_PRESCALER, new IntParser<unsigned short>(&workCcpDaqList.prescaler));
        daqMark = true;
    } else if (nameIs(name, TAG_CCP_DAQ)) {
        bind(TAG_PRESCALER, new IntParser<unsigned short>(&workCcpDaqList.prescaler));
    } else if (nameIs(name, TAG_XCP_DAQ)) {
        bind(TAG_PRESCALER, new IntParser<unsigned char>(&workXcpDaqList.prescaler));
    }
}

void CCPXCPMeasurement::readShiftDirection(const xercesc::Attributes& attributes) {
    const XMLCh* value = attributes.getValue(directionAttribute().c_str());
    const std::string direction = value ? xmlToUtf8(value) : std::string();
    if (value && nameIs(direction, "left")) {
        workSignal.bitMask.shiftDirection = SHIFT_LEFT;
    } else if (value && nameIs(direction, "right")) {
        workSignal.bitMask.shiftDirection = SHIFT_RIGHT;
    } else {
        throwParseException("missing required attribute 'direction'");
    }
}

void CCPXCPMeasurement::bind(const char* element, AbstractParser* parser) {
    parserMap[element] = parser;
}

void CCPXCPMeasurement::unbind(const char* element) {
    auto entry = parserMap.find(element);
    if (entry != parserMap.end()) entry->second.reset();
}

// ---------------------------------------------------------------------------------------
// End tags: the records

void CCPXCPMeasurement::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = toString(localName);
    if (nameIs(name, TAG_CCPDEVICE)) {
        storeDeviceCopy(devices, workCcpDevice, workDevice);
        workDevice.setDefaults();
        workCcpDevice.setDefaults();
    } else if (nameIs(name, TAG_XCPDEVICE)) {
        storeDeviceCopy(devices, workXcpDevice, workDevice);
        warnOnUnsupportedFeatures(workXcpDevice);
        workDevice.setDefaults();
        workXcpDevice.setDefaults();
    } else if (nameIs(name, TAG_SIGNAL)) {
        commitSignal();
    } else if (nameIs(name, TAG_STOP_CONDITION)) {
        // The work condition stays: a later condition takes what it leaves out from it.
        workDevice.stopCondition = workCondition;
    } else if (nameIs(name, TAG_START_CONDITION)) {
        (inSignal ? workSignal.startCondition : workDevice.startCondition) = workCondition;
        workCondition.setDefaults();
    } else if (nameIs(name, TAG_CCP_DAQ) || nameIs(name, TAG_DAQ)) {
        commitCcpDaqList();
    } else if (nameIs(name, TAG_XCP_DAQ)) {
        commitXcpDaqList();
    } else if (nameIs(name, TAG_CCP_DAQ_TRANSPORT) || (nameIs(name, TAG_CAN_DAQ_TRANSPORT) && daqMark)) {
        commitDaqTransport(true);
    } else if (nameIs(name, TAG_CAN_DAQ_TRANSPORT)) {
        commitDaqTransport(false);
    } else if (nameIs(name, TAG_CONVERSION)) {
        unbind(TAG_ID);
        conversionId.clear();
    } else if (nameIs(name, TAG_CCP_EVENT_CHANNEL) || nameIs(name, TAG_EVENT_CHANNEL)) {
        commitCcpEventChannel();
    } else if (nameIs(name, TAG_XCP_EVENT_CHANNEL)) {
        commitXcpEventChannel();
    } else if (nameIs(name, TAG_COMPU_TAB_ROW)) {
        appendTableRow();
    } else if (nameIs(name, TAG_AVAILABLE_EVENT_CHANNEL_NUMBER)) {
        availableList.push_back(availEventChNoScratch);
        availEventChNoScratch = 0;
    } else if (!commitConversionMethod(name)) {
        commitConversionTable(name);
    }
}

void CCPXCPMeasurement::commitSignal() {
    inSignal = false;
    workSignal.name = nameScratch;
    workSignal.shortName = shortNameScratch;
    workSignal.daqNo = daqNoScratch;
    workSignal.defEventChNo = defEventChNoScratch;
    workSignal.availEventChNos = availableList;
    workDevice.measureSignals[workSignal.signalNo] = workSignal;
    if (workSignal.bitOffset != NO_BIT_OFFSET) logWarning("XCP: bit offset is currently not supported!");
    workSignal.setDefaults();
    defEventChNoScratch = NO_EVENT_CHANNEL;
    availableList.clear();
}

void CCPXCPMeasurement::fillWorkDaqList() {
    workDaqList.daqNo = daqNoScratch;
    workDaqList.name = nameScratch;
    workDaqList.transportID = transportIdScratch;
    workDaqList.eventChNo = eventChNoScratch;
}

void CCPXCPMeasurement::commitCcpDaqList() {
    fillWorkDaqList();
    workCcpDaqList.setBaseSettings(workDaqList);
    workCcpDaqList.timeFactor = timeFactorScratch;
    workCcpDaqList.scaleUnit = scaleUnitScratch;
    workDevice.daqLists.store(workCcpDaqList.daqNo, workCcpDaqList.clone());
    if (workCcpDaqList.daqNo > CCP_MAX_NUMBER) logError("CCP: daqNo > 255 is not allowed!");
    if (workCcpDaqList.eventChNo > CCP_MAX_NUMBER) logError("CCP: eventChNo > 255 is not allowed!");
    workDaqList.setDefaults();
    workCcpDaqList.setDefaults();
    daqNoScratch = 0;
    transportIdScratch = 0;
    eventChNoScratch = 0;
    timeFactorScratch = 0;
    scaleUnitScratch = 0;
    nameScratch.clear();
    unbind(TAG_PRESCALER);
}

void CCPXCPMeasurement::commitXcpDaqList() {
    fillWorkDaqList();
    workXcpDaqList.setBaseSettings(workDaqList);
    workXcpDaqList.direction = directionScratch;
    workXcpDaqList.priority = priorityScratch;
    workXcpDaqList.defEventChNo = defEventChNoScratch;
    workXcpDaqList.availEventChNos = availableList;
    workDevice.daqLists.store(workXcpDaqList.daqNo, workXcpDaqList.clone());
    if (workXcpDaqList.enableTimestamp) logWarning("XCP: Enabled timestamp is currently not supported!");
    if (workXcpDaqList.switchPidOff) logWarning("XCP: Switch PID off is currently not supported!");
    if (workXcpDaqList.enableAlternatingMode) logWarning("XCP: Enabled alternating mode is currently not supported!");
    if (workXcpDaqList.startSynchronously) logWarning("XCP: Start synchronously is currently not supported!");
    workDaqList.setDefaults();
    workXcpDaqList.setDefaults();
    // The direction stays for the next list or event channel.
    daqNoScratch = 0;
    transportIdScratch = 0;
    eventChNoScratch = 0;
    priorityScratch = 0;
    nameScratch.clear();
    availableList.clear();
    defEventChNoScratch = NO_EVENT_CHANNEL;
    unbind(TAG_PRESCALER);
}

// asCcp: a CCP DAQ transport, also for a "canDAQTransport" once the daq mark is set (its
// idFixed is then not used, and the CAN DAQ transport's work object is not reset).
void CCPXCPMeasurement::commitDaqTransport(bool asCcp) {
    workCcpDaqTransport.transportID = transportIdScratch;
    if (asCcp) {
        workDevice.daqTransports.store(transportIdScratch, workCcpDaqTransport.clone());
    } else {
        workCanDaqTransport.setBaseSettings(workCcpDaqTransport);
        workDevice.daqTransports.store(transportIdScratch, workCanDaqTransport.clone());
        if (!workCanDaqTransport.idFixed) logWarning("XCP: Variable DAQ CAN ID is not supported at the moment!");
        workCanDaqTransport.setDefaults();
    }
    transportIdScratch = 0;
    unbind(TAG_ID);
    workCcpDaqTransport.setDefaults();
}

void CCPXCPMeasurement::commitCcpEventChannel() {
    workCcpEventChannel.name = nameScratch;
    workCcpEventChannel.timeFactor = timeFactorScratch;
    workCcpEventChannel.scaleUnit = scaleUnitScratch;
    workCcpEventChannel.eventChNo = eventChNoScratch;
    workDevice.eventChannels.store(eventChNoScratch, workCcpEventChannel.clone());
    workCcpEventChannel.setDefaults();
    if (eventChNoScratch > CCP_MAX_NUMBER) logError("CCP: eventChNo > 255 is not allowed!");
    eventChNoScratch = 0;
    timeFactorScratch = 0;
    scaleUnitScratch = 0;
    nameScratch.clear();
}

void CCPXCPMeasurement::commitXcpEventChannel() {
    workXcpEventChannel.name = nameScratch;
    workXcpEventChannel.shortName = shortNameScratch;
    workXcpEventChannel.eventChNo = eventChNoScratch;
    workXcpEventChannel.direction = directionScratch;
    workXcpEventChannel.priority = priorityScratch;
    workDevice.eventChannels.store(eventChNoScratch, workXcpEventChannel.clone());
    if (workXcpEventChannel.eventChNo == NO_EVENT_CHANNEL) logError("XCP: eventChNo > 0xfffe is not allowed!");
    workXcpEventChannel.setDefaults();
    // The direction stays for the next list or event channel.
    eventChNoScratch = 0;
    priorityScratch = 0;
    nameScratch.clear();
    shortNameScratch.clear();
}

template <class Record, class Base, class Map>
void CCPXCPMeasurement::commitConversion(Record& work, Base& base, Map& map) {
    base.id = conversionId;
    work.setBaseSettings(base);
    map.store(conversionId, work.clone());
}

bool CCPXCPMeasurement::commitConversionMethod(const std::string& name) {
    OwningMap<std::string, CompuMethodBase>& methods = workDevice.compuMethods;
    if (nameIs(name, TAG_IDENTICAL_COMPU_METHOD)) {
        commitConversion(workIdenticalMethod, workMethodBase, methods);
    } else if (nameIs(name, TAG_LINEAR_COMPU_METHOD)) {
        commitConversion(workLinearMethod, workMethodBase, methods);
    } else if (nameIs(name, TAG_RAT_FUNC_COMPU_METHOD)) {
        commitConversion(workRatFuncMethod, workMethodBase, methods);
    } else if (nameIs(name, TAG_FORM_COMPU_METHOD)) {
        commitConversion(workFormMethod, workMethodBase, methods);
    } else if (nameIs(name, TAG_TAB_COMPU_METHOD)) {
        commitConversion(workTabMethod, workMethodBase, methods);
    } else {
        return false;
    }
    setConversionDefaults();
    return true;
}

bool CCPXCPMeasurement::commitConversionTable(const std::string& name) {
    OwningMap<std::string, CompuTabBase>& tables = workDevice.compuTabs;
    if (nameIs(name, TAG_VERBAL_COMPU_TAB)) {
        commitConversion(workVerbalTab, workTabBase, tables);
    } else if (nameIs(name, TAG_VERBAL_RANGE_COMPU_TAB)) {
        commitConversion(workVerbalRangeTab, workTabBase, tables);
    } else if (nameIs(name, TAG_NUM_COMPU_TAB)) {
        commitConversion(workNumTab, workTabBase, tables);
    } else {
        return false;
    }
    unbind(TAG_OUT_VALUE);
    setConversionDefaults();
    return true;
}

// The row values stay for the next row.
void CCPXCPMeasurement::appendTableRow() {
    switch (tableKind) {
    case TABLE_VERBAL: workVerbalTab.rows.push_back({inValue, outValueText}); break;
    case TABLE_VERBAL_RANGE: workVerbalRangeTab.rows.push_back({inValueMin, inValueMax, outValueText}); break;
    case TABLE_NUMERIC: workNumTab.rows.push_back({inValue, outValueNumber}); break;
    case TABLE_NONE: break;
    }
}

// ---------------------------------------------------------------------------------------
// Dump and reset

void CCPXCPMeasurement::print(std::ostream& out) const {
    printHeader(out, "==================== CCP XCP measurement ===================");
    out << "[INFO] Device Items[" << devices.size() << "]:" << std::endl;
    printDeviceItems(out, devices);
    printBanner(out, "==================== End of CCP XCP measurement ====================");
}

void CCPXCPMeasurement::setDefaults() {
    inSignal = false;
    nameScratch.clear();
    shortNameScratch.clear();
    workCondition.setDefaults();
    daqNoScratch = 0;
    transportIdScratch = 0;
    workCcpDaqTransport.setDefaults();
    workCanDaqTransport.setDefaults();
    workSignal.setDefaults();
    workDaqList.setDefaults();
    workCcpDaqList.setDefaults();
    workXcpDaqList.setDefaults();
    workDevice.setDefaults();
    workCcpDevice.setDefaults();
    workXcpDevice.setDefaults();
    workCcpEventChannel.setDefaults();
    workXcpEventChannel.setDefaults();
    eventChNoScratch = 0;
    defEventChNoScratch = NO_EVENT_CHANNEL;
    timeFactorScratch = 0;
    scaleUnitScratch = 0;
    availEventChNoScratch = 0;
    availableList.clear();
    directionScratch = DIRECTION_DAQ;
    priorityScratch = 0;
    conversionId.clear();
    setConversionDefaults();
    devices.clear();
    daqMark = false;
    // A read that ended inside a binding element leaves no parser bound.
    unbind(TAG_PRESCALER);
    unbind(TAG_ID);
    unbind(TAG_OUT_VALUE);
}

void CCPXCPMeasurement::setConversionDefaults() {
    workMethodBase.setDefaults();
    workFormMethod.setDefaults();
    workIdenticalMethod.setDefaults();
    workLinearMethod.setDefaults();
    workRatFuncMethod.setDefaults();
    workTabMethod.setDefaults();
    tableKind = TABLE_NONE;
    inValue = 0.0;
    outValueNumber = 0.0;
    inValueMin = 0.0;
    inValueMax = 0.0;
    outValueText.clear();
    workTabBase.setDefaults();
    workVerbalTab.setDefaults();
    workVerbalRangeTab.setDefaults();
    workNumTab.setDefaults();
}

// ---------------------------------------------------------------------------------------
// Queries and combination

const DeviceConfigBase* CCPXCPMeasurement::getDeviceConfigBaseByPos(unsigned int pos) const {
    return deviceAtPosition(devices, pos);
}

const DeviceConfigBase* CCPXCPMeasurement::getDeviceConfigBaseById(unsigned char deviceID) const {
    return deviceWithId(devices, deviceID);
}

const std::map<uint16_t, DaqListBase*>* CCPXCPMeasurement::getDAQLists(unsigned char deviceID) const {
    const DeviceConfigBase* device = deviceWithId(devices, deviceID);
    return device ? &device->daqLists : nullptr;
}

const std::map<uint16_t, MeasureSignal>* CCPXCPMeasurement::getMeasureSignals(unsigned char deviceID) const {
    const DeviceConfigBase* device = deviceWithId(devices, deviceID);
    return device ? &device->measureSignals : nullptr;
}

const CCPXCPCondition* CCPXCPMeasurement::getStartCondition(unsigned char deviceID) const {
    const DeviceConfigBase* device = deviceWithId(devices, deviceID);
    return device ? &device->startCondition : nullptr;
}

const CCPXCPCondition* CCPXCPMeasurement::getStopCondition(unsigned char deviceID) const {
    const DeviceConfigBase* device = deviceWithId(devices, deviceID);
    return device ? &device->stopCondition : nullptr;
}

XCPDeviceConfig* CCPXCPMeasurement::combineToNewXCPDevice(const DeviceConfigBase* measurementDevice,
                                                          const DeviceConfigBase* configurationDevice) {
    std::unique_ptr<XCPDeviceConfig> result =
        combine<XCPDeviceConfig>(measurementDevice, configurationDevice, "combineToNewXCPDevice");
    if (result) result->daqProcessor = static_cast<const XCPDeviceConfig*>(measurementDevice)->daqProcessor;
    return result.release();
}

CCPDeviceConfig* CCPXCPMeasurement::combineToNewCCPDevice(const DeviceConfigBase* measurementDevice,
                                                          const DeviceConfigBase* configurationDevice) {
    return combine<CCPDeviceConfig>(measurementDevice, configurationDevice, "combineToNewCCPDevice").release();
}
