// The trigger file's work after reading: predefined events substituted into the event
// expressions, monitor items bound to their signals, the input signals of the event
// expressions created, and the monitor windows handed out.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/signals/EventParser.h"
#include "platform/util/LogUtil.h"
#include "signals/SignalItems.h"
#include "signals/TriggerConfigFile.h"

namespace {
const char* const kClass = "TriggerConfigFile";

constexpr char kOpenMarker[] = "PredefinedEvent.(\"";
constexpr std::size_t kOpenLength = sizeof kOpenMarker - 1;
constexpr char kCloseMarker[] = "\")";
constexpr std::size_t kCloseLength = sizeof kCloseMarker - 1;

// A predefined event whose inserted text the search is in: its name and where its text ends.
struct Expansion {
    const std::string* name;
    std::size_t end;
};

// How the debug entries name the definitions of a monitor item's bus kind; null for a kind
// without definitions, which is named as the bus-interface library prints it.
const char* definitionWord(busid_t bus) {
    switch (bus) {
    case BUSID_CAN: return "(CAN)";
    case BUSID_LIN: return "(LIN)";
    case BUSID_FLEXRAY: return "(FlexRay)";
    case BUSID_MII: return "(Ethernet)";
    case BUSID_ANALOG: return "(Analog)";
    case BUSID_GPIO: return "(Digital)";
    case BUSID_LOGGERINTERN: return "(LoggerSignal)";
    case BUSID_GPS: return "(GPSSignal)";
    default: return nullptr;
    }
}

template <class Map>
const baseSignalDef_t* find(const Map& definitions, uint32_t id) {
    auto it = definitions.find(id);
    return it == definitions.end() ? nullptr : &it->second;
}

// Creates the signal of an event input unless one of that name is registered, and lists its
// definition. The signal registers itself; the file deletes it by name.
template <class Signal>
void createInput(const std::string& name, unsigned int channel, std::vector<inputSignalDef_t>& created) {
    if (BaseSignal::getInstance(name, nullptr)) return;
    const inputSignalDef_t def = eventSignalDefinition(name, channel);
    new Signal(def, true, nullptr);
    created.push_back(def);
}

template <class Signal>
void createInputs(const std::set<std::string>& names, std::vector<inputSignalDef_t>& created) {
    for (const std::string& name : names) createInput<Signal>(name, 0, created);
}

template <class Signal>
void createInputs(const std::map<unsigned int, std::string>& inputs, std::vector<inputSignalDef_t>& created) {
    for (const auto& input : inputs) createInput<Signal>(input.second, input.first, created);
}
}  // namespace

bool TriggerConfigFile::replacePredefinedEvents() {
    std::size_t substitutions = 0;
    for (trigger_t& trigger : triggers) {
        std::string& event = trigger.event;
        // Expansions around the search position, outermost first; an inner one never ends
        // after an outer one.
        std::vector<Expansion> open;
        std::size_t pos = 0;
        while ((pos = event.find(kOpenMarker, pos)) != std::string::npos) {
            while (!open.empty() && open.back().end <= pos) open.pop_back();
            const std::size_t nameStart = pos + kOpenLength;
            const std::size_t close = event.find(kCloseMarker, nameStart);
            const std::string name =
                close == std::string::npos ? event.substr(nameStart) : event.substr(nameStart, close - nameStart);
            const std::size_t end = close == std::string::npos ? event.size() : close + kCloseLength;

            auto found = predefinedEvents.find(name);
            const char* refusal = nullptr;
            if (found == predefinedEvents.end()) {
                refusal = " not found.";
            } else if (std::any_of(open.begin(), open.end(), [&name](const Expansion& e) { return *e.name == name; })) {
                refusal = " refers to itself.";
            } else if (++substitutions > MAX_EVENT_SUBSTITUTIONS) {
                refusal = " not replaced: too many predefined event references.";
            } else if (event.size() - (end - pos) + found->second.event.size() > MAX_EVENT_LENGTH) {
                refusal = " not replaced: the event expression grows too long.";
            }
            if (refusal) {
                LogLine(LogLevel::Error, kClass, "replacePredefinedEvents")
                    << "TriggerConfigFile: predefined event \"" << name << "\"" << refusal;
                return false;
            }

            const std::string& text = found->second.event;
            event.replace(pos, end - pos, text);
            // Where the inserted text ends; an expansion the replaced stretch reached out of
            // now ends with the inserted text.
            const std::size_t inserted = pos + text.size();
            for (Expansion& outer : open) {
                outer.end = outer.end >= end ? outer.end - (end - pos) + text.size() : inserted;
            }
            open.push_back({&found->first, inserted});
        }
    }
    return true;
}

const baseSignalDef_t* TriggerConfigFile::definitionOf(const windowItem_t& item) const {
    switch (item.bus) {
    case BUSID_CAN: return find(canSignals, item.signal);
    case BUSID_LIN: return find(linSignals, item.signal);
    case BUSID_FLEXRAY: return find(flexRaySignals, item.signal);
    case BUSID_MII: return find(ethernetSignals, item.signal);
    case BUSID_ANALOG: return find(analogInputs, item.signal);
    case BUSID_GPIO: return find(digitalInputs, item.signal);
    case BUSID_LOGGERINTERN: return find(loggerSignals, item.signal);
    case BUSID_GPS: return find(gpsSignals, item.signal);
    default: return nullptr;
    }
}

void TriggerConfigFile::createRCMonitorSignals() {
    if (debug != 0) LogLine(LogLevel::Debug, kClass, "createRCMonitorSignals") << "creating signals for RC monitoring";
    for (auto& window : rcMonitors) {
        for (windowItem_t& item : window.second.items) {
            const baseSignalDef_t* def = definitionOf(item);
            if (!def) {
                if (debug != 0) {
                    LogLine line(LogLevel::Debug, kClass, "createRCMonitorSignals");
                    if (const char* word = definitionWord(item.bus)) {
                        line << word;
                    } else {
                        line << "(" << item.bus << ")";
                    }
                    line << " signal ID " << item.signal << " not found";
                }
                continue;
            }
            BaseSignal* signal = BaseSignal::getInstance(def->name, nullptr);
            if (!signal) {
                LogLine(LogLevel::Error, kClass, "createRCMonitorSignals") << "signal " << def->name << " not found";
                continue;
            }
            item.baseSignal = signal;
            item.plainText = item.text;
            const std::string& signalText = signal->getUnit();
            if (!signalText.empty()) item.text += "[" + signalText + "]";
        }
    }
}

void TriggerConfigFile::createSignalsInEvent() {
    if (debug != 0) {
        LogLine(LogLevel::Debug, kClass, "createSignalsInEvent")
            << "creating remaining input signals exclusive in event string";
    }
    for (const trigger_t& trigger : triggers) {
        if (!trigger.isActive) continue;
        const EventParser parser(trigger.event);
        createInputs<KeyboardSignal>(parser.functionKeys, eventSignals);
        createInputs<DigitalSignal>(parser.digitalInputs, eventSignals);
        createInputs<AnalogSignal>(parser.analogInputs, eventSignals);
        createInputs<LoggerStatusSignal>(parser.loggerSignals, eventSignals);
        createInputs<GPSSignal>(parser.gpsSignals, eventSignals);
    }
}

const TriggerConfigFile::rcMonitor_t* TriggerConfigFile::getRCMonitorSignals(unsigned char window) const {
    auto it = rcMonitors.find(window);
    if (it == rcMonitors.end()) {
        LogLine(LogLevel::Error, kClass, "getRCMonitorSignals")
            << "window number " << static_cast<unsigned>(window) << " not found";
        return nullptr;
    }
    if (debug != 0) {
        LogLine(LogLevel::Debug, kClass, "getRCMonitorSignals")
            << "window #" << static_cast<unsigned>(window) << ": size = " << it->second.items.size();
    }
    return &it->second;
}
