// The signal objects of the definitions in the signal library's registry.

#include "platform/util/LogUtil.h"
#include "signals/SignalConfigBase.h"

namespace {
const char* const kClass = "SignalConfigBase";

BaseSignal* registered(const baseSignalDef_t& def) {
    return BaseSignal::getInstance(def.name, nullptr);
}

// The signal registers itself; the registry keeps the only pointer to it.
template <class Signal, class Map>
void createAll(const Map& definitions, bool flag, const char* method, const char* text) {
    if (ConfigFileBase::debug != 0) LogLine(LogLevel::Debug, kClass, method) << text;
    for (const auto& entry : definitions) {
        if (!registered(entry.second)) new Signal(entry.second, flag, nullptr);
    }
}

template <class Map>
void collect(const Map& definitions, std::vector<BaseSignal*>& signals) {
    for (const auto& entry : definitions) signals.push_back(registered(entry.second));
}

template <class Map>
void deleteAll(const Map& definitions) {
    for (const auto& entry : definitions) delete registered(entry.second);
}
}  // namespace

void SignalConfigBase::createCANSignals(bool flag) {
    createAll<CANSignal>(canSignals, flag, "createCANSignals", "creating CAN signals");
}

void SignalConfigBase::createLINSignals(bool flag) {
    createAll<LINSignal>(linSignals, flag, "createLINSignals", "creating LIN signals");
}

void SignalConfigBase::createFlexRaySignals(bool flag) {
    createAll<FlexRaySignal>(flexRaySignals, flag, "createFlexRaySignals", "creating FlexRay signals");
}

void SignalConfigBase::createEthernetSignals(bool flag) {
    createAll<EthernetSignal>(ethernetSignals, flag, "createEthernetSignals", "creating Ethernet signals");
}

void SignalConfigBase::createInputSignals(bool flag) {
    createAll<DigitalSignal>(digitalInputs, flag, "createInputSignals", "creating digital signals");
    createAll<AnalogSignal>(analogInputs, flag, "createInputSignals", "creating analog signals");
}

void SignalConfigBase::createLoggerSignals(bool flag) {
    createAll<LoggerStatusSignal>(loggerSignals, flag, "createLoggerSignals", "creating Logger signals");
}

void SignalConfigBase::createGPSSignals(bool flag) {
    createAll<GPSSignal>(gpsSignals, flag, "createGPSSignals", "creating GPS signals");
}

void SignalConfigBase::collectSignalInstances() {
    collect(canSignals, signalInstances);
    collect(linSignals, signalInstances);
    collect(flexRaySignals, signalInstances);
    collect(digitalInputs, signalInstances);
    collect(analogInputs, signalInstances);
    collect(loggerSignals, signalInstances);
    collect(gpsSignals, signalInstances);
}

SignalConfigBase::~SignalConfigBase() {
    if (noSignalObjects) return;
    deleteAll(canSignals);
    deleteAll(linSignals);
    deleteAll(flexRaySignals);
    deleteAll(ethernetSignals);
    deleteAll(digitalInputs);
    deleteAll(analogInputs);
    deleteAll(loggerSignals);
    deleteAll(gpsSignals);
    for (const inputSignalDef_t& def : eventSignals) delete registered(def);
}
