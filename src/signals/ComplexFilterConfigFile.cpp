#include "signals/ComplexFilterConfigFile.h"

#include <utility>

#include "platform/signals/EventParser.h"
#include "platform/util/LogUtil.h"
#include "signals/SignalItems.h"

namespace {
const char* const kClass = "ComplexFilterConfigFile";

// Prefix of the names of a bus kind's recorded signals; null for a kind without signals.
const char* signalPrefix(busid_t bus) {
    switch (bus) {
    case BUSID_CAN: return SignalConfigBase::CAN_SIGNAL_PREFIX;
    case BUSID_FLEXRAY: return SignalConfigBase::FLEXRAY_SIGNAL_PREFIX;
    case BUSID_LIN: return SignalConfigBase::LIN_SIGNAL_PREFIX;
    case BUSID_ANALOG: return SignalConfigBase::ANALOG_INPUT_PREFIX;
    case BUSID_GPIO: return SignalConfigBase::DIGITAL_INPUT_PREFIX;
    default: return nullptr;
    }
}

// Creates a Signal for every input of the map that is not registered yet.
template <class Signal>
void createInputs(const std::map<unsigned int, std::string>& inputs, SignalStorage* storage) {
    for (const auto& input : inputs) {
        if (BaseSignal::getInstance(input.second, nullptr)) continue;
        // The signal registers itself; the registry keeps the only pointer to it.
        new Signal(eventSignalDefinition(input.second, input.first), false, storage);
    }
}

template <class Map>
void addChannels(std::map<busid_t, std::set<uint8_t>>& busChannels, busid_t bus, const Map& definitions) {
    for (const auto& entry : definitions) busChannels[bus].insert(entry.second.channel);
}

const char* formatName(ComplexFilterConfigFile::fileFormat_t format) {
    switch (format) {
    case ComplexFilterConfigFile::FORMAT_MDF: return "MDF";
    case ComplexFilterConfigFile::FORMAT_CSV: return "CSV";
    case ComplexFilterConfigFile::FORMAT_RAW: return "RAW";
    case ComplexFilterConfigFile::FORMAT_QVT: return "QVT";
    }
    return "";
}
}  // namespace

ComplexFilterConfigFile::ComplexFilterConfigFile(bool noSignalObjects, ConfigFileInfo* info, SignalStorage* storage)
    : SignalConfigBase(CC_COMPLEXFILTER, TAG_COMPLEXFILTER_ROOT, noSignalObjects, info, ""), signalStorage(storage) {
    filter_t& filter = parsedFilter;
    addParsers({
        {TAG_COMPLEXFILTER_ROOT, nullptr},
        {"type", nullptr},
        {"item", nullptr},
        {"Filter", nullptr},
        {"index", new IntParser<unsigned int>(&filter.index)},
        {"sampleRate", new IntParser<unsigned int>(&filter.sampleRate)},
        {"edgeTriggering", new BoolParser(&filter.edgeTriggering)},
        {"filenameInfix", new StringParser(&filter.filenameInfix)},
        {"format", new FileFormatTypeParser(&filter.format)},
        {"pre", new IntParser<unsigned int>(&filter.pre)},
        {"post", new IntParser<unsigned int>(&filter.post)},
        {"event", new StringParser(&filter.event)},
        {"filterIsActive", new BoolParser(&filter.isActive)},
        {"version", new StringParser(&version)},
        {"isActive", new BoolParser(&isActive)},
        {"ringBufferSize", new IntParser<unsigned char>(&ringBufferSize)},
    });
    readGuarded(kClass);
    bool created = createGuarded(kClass, [this] {
        createCANSignals(false);
        createLINSignals(false);
        createFlexRaySignals(false);
        createInputSignals(false);
        createKeyboardSignals();
        createSignalsInEvent();
        fillBusChannelMap();
    });
    if (created) logDump(kClass);
}

// ---------------------------------------------------------------------------------------
// SAX handlers

void ComplexFilterConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName,
                                           const XMLCh* const qName, const xercesc::Attributes& attributes) {
    SignalConfigBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, "Filter")) {
        resetParsedFilterValues();
    } else if (nameIs(currentElement, "item")) {
        readItem(attributes);
    }
}

void ComplexFilterConfigFile::readItem(const xercesc::Attributes& attributes) {
    const itemReference_t item = readItemReference(*this, attributes, kClass, false);
    const busid_t bus = item.bus;
    const char* prefix = signalPrefix(bus);
    if (!prefix) {
        LogLine(LogLevel::Error, kClass, "startElement")
            << "unsupported bus id " << static_cast<unsigned>(bus) << " (" << bus << ")";
        return;
    }
    parsedFilter.signals.push_back(prefix + std::to_string(item.signal));
}

void ComplexFilterConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName,
                                         const XMLCh* const qName) {
    SignalConfigBase::endElement(uri, localName, qName);
    if (!nameIs(localName, "Filter")) return;
    // The filter is named by the last "name" element read.
    parsedFilter.name = currentName;
    filters.push_back(std::move(parsedFilter));
    parsedFilter.name.clear();
    parsedFilter.filenameInfix.clear();
    parsedFilter.event.clear();
    parsedFilter.signals.clear();
}

// ---------------------------------------------------------------------------------------
// Records

void ComplexFilterConfigFile::setDefaults() {
    SignalConfigBase::setDefaults();
    filters.clear();
}

void ComplexFilterConfigFile::resetParsedFilterValues() {
    std::string event = std::move(parsedFilter.event);
    parsedFilter = filter_t();
    parsedFilter.event = std::move(event);
}

// ---------------------------------------------------------------------------------------
// Signals of the filters' events

void ComplexFilterConfigFile::createKeyboardSignals() {
    // Remote-control function keys and their codes; only a name's presence is used here.
    static const std::map<std::string, keyCode_t> keys = {
        {"RC.F1", 1}, {"RC.F2", 2}, {"RC.F3", 3}, {"RC.F4", 4},   {"RC.F5", 5},   {"RC.F6", 6},
        {"RC.F7", 7}, {"RC.F8", 8}, {"RC.F9", 9}, {"RC.F10", 10}, {"RC.TRG", 16},
    };
    for (const filter_t& filter : filters) {
        if (!filter.isActive) continue;
        EventParser parser(filter.event);
        LogLine(LogLevel::Info, kClass, "createKeyboardSignals")
            << "event: '" << filter.event << "` has " << parser.functionKeys.size() << " function keys";
        for (const std::string& key : parser.functionKeys) {
            if (keys.count(key) == 0) {
                LogLine(LogLevel::Error, kClass, "createKeyboardSignals")
                    << "key '" << key << "' not found in conversion map";
                continue;
            }
            if (BaseSignal::getInstance(key, nullptr)) continue;
            // The signal registers itself; the registry keeps the only pointer to it.
            new KeyboardSignal(eventSignalDefinition(key, 0), false, signalStorage);
        }
    }
}

void ComplexFilterConfigFile::createSignalsInEvent() {
    for (const filter_t& filter : filters) {
        if (!filter.isActive) continue;
        EventParser parser(filter.event);
        LogLine(LogLevel::Info, kClass, "createSignalsInEvent")
            << "event: '" << filter.event << "` has " << parser.digitalInputs.size() << " digital inputs";
        createInputs<DigitalSignal>(parser.digitalInputs, signalStorage);
        LogLine(LogLevel::Info, kClass, "createSignalsInEvent")
            << "event: '" << filter.event << "` has " << parser.analogInputs.size() << " analog inputs";
        createInputs<AnalogSignal>(parser.analogInputs, signalStorage);
    }
}

void ComplexFilterConfigFile::fillBusChannelMap() {
    addChannels(busChannels, BUSID_CAN, canSignals);
    addChannels(busChannels, BUSID_LIN, linSignals);
    addChannels(busChannels, BUSID_FLEXRAY, flexRaySignals);
    addChannels(busChannels, BUSID_GPIO, digitalInputs);
    addChannels(busChannels, BUSID_ANALOG, analogInputs);
    addChannels(busChannels, BUSID_LOGGERINTERN, loggerSignals);
    addChannels(busChannels, BUSID_GPS, gpsSignals);
}

// ---------------------------------------------------------------------------------------
// Dump

std::ostream& operator<<(std::ostream& out, const ComplexFilterConfigFile::filter_t& filter) {
    out << "[ Filter | index=" << filter.index << " | name=" << filter.name
        << " | active=" << (filter.isActive ? "true" : "false") << " | sampleRate=" << filter.sampleRate
        << " | trigger=" << (filter.edgeTriggering ? "edge" : "level") << " | fileInfix=" << filter.filenameInfix
        << " | format=" << formatName(filter.format) << " | pre=" << filter.pre << " | post=" << filter.post
        << " | event=" << filter.event << " | ";
    for (size_t i = 0; i < filter.signals.size(); ++i) out << (i == 0 ? "" : ",") << filter.signals[i];
    return out;
}

void ComplexFilterConfigFile::print(std::ostream& out) const {
    printHeader(out, "================== Complex Filter configuration ==================");
    out << "[INFO] Active: " << (isActive ? "true" : "false") << std::endl;
    out << "[INFO] ringBuffer size = " << static_cast<unsigned>(ringBufferSize) << "%" << std::endl;
    out << "[INFO] Version: '" << version << "'" << std::endl;
    printDefinitions(out, {DefinitionKind::CAN, DefinitionKind::LIN, DefinitionKind::FlexRay,
                           DefinitionKind::DigitalInputs, DefinitionKind::AnalogInputs});
    printBanner(out, "==================== Filter configuration ===================");
    for (const filter_t& filter : filters) out << "[INFO] " << filter << std::endl;
    if (filters.empty()) printBanner(out, "no filters configured");
    printBanner(out, "==================== Busses and channels ===================");
    for (const auto& entry : busChannels) {
        out << "[INFO] " << entry.first << ": ";
        for (uint8_t channel : entry.second) out << static_cast<unsigned>(channel) << " ";
        if (entry.second.empty()) out << "empty";
        out << std::endl;
    }
    if (busChannels.empty()) printBanner(out, "busChannels is empty");
    printFooter(out);
}
