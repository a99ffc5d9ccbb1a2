#pragma once
// Complex recording filter file (class 8, root "ComplexFilterConfiguration"): an active flag,
// the ring-buffer size in percent, a version text, the recording filters ("Filter") with the
// bus signals each records ("item" elements with the attributes "bus" and "signal"), and
// signal definitions of every kind.
//
// After a valid read, unless built with noSignalObjects, the object creates the signals of
// its CAN, LIN, FlexRay and input definitions, a signal for every remote-control function
// key and every digital and analog input that an active filter's event names, and fills
// busChannels. The function-key and event-input signals stay registered in the signal
// library when the object is destroyed: it keeps no pointer to them and never deletes them.
// The registry's factory builds the class with noSignalObjects, without record and storage.

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "signals/SignalConfigBase.h"

class ComplexFilterConfigFile : public SignalConfigBase {
public:
    static constexpr const char* TAG_COMPLEXFILTER_ROOT = "ComplexFilterConfiguration";

    // Format of the files a filter records into.
    enum fileFormat_t : uint32_t { FORMAT_MDF = 0, FORMAT_CSV = 1, FORMAT_RAW = 2, FORMAT_QVT = 3 };

    // One recording filter. pre, post and sampleRate are kept as the file gives them.
    struct filter_t {
        uint32_t index = 0;
        bool isActive = false;
        std::string name;
        uint32_t sampleRate = 0;
        bool edgeTriggering = false;  // true edge, false level triggering
        std::string filenameInfix;
        fileFormat_t format = FORMAT_MDF;
        uint32_t pre = 0;
        uint32_t post = 0;
        std::string event;  // an event expression of the signal library's EventParser
        // Full names of the recorded signals: the bus kind's name prefix and the number.
        std::vector<std::string> signals;
    };

    class FileFormatTypeParser;

    // info is handed to the base and not read; storage stays the caller's and is handed to
    // the function-key and event-input signals.
    ComplexFilterConfigFile(bool noSignalObjects, ConfigFileInfo* info, SignalStorage* storage);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the definition maps and the filters; the active flag, the ring-buffer size,
    // the version, busChannels and parsedFilter keep their values.
    void setDefaults() override;

    // Every field of parsedFilter but event to its reset value (a commit leaves event empty).
    void resetParsedFilterValues();
    // For every active filter: a KeyboardSignal for each function key its event names that
    // the key map knows ("RC.F1" to "RC.F10", "RC.TRG"; exact case) and that is not
    // registered yet.
    void createKeyboardSignals();
    // For every active filter: a DigitalSignal and an AnalogSignal for each digital and
    // analog input its event names that is not registered yet (channel: the input's number,
    // low 8 bits).
    void createSignalsInEvent();
    // Adds the channel of every CAN, LIN, FlexRay, digital, analog, logger-status and GPS
    // definition to the set of its bus kind (Ethernet definitions are left out).
    void fillBusChannelMap();

    bool isActive = false;
    uint8_t ringBufferSize = 50;  // percent
    std::string version;
    std::vector<filter_t> filters;
    std::map<busid_t, std::set<uint8_t>> busChannels;
    SignalStorage* signalStorage;  // not owned
    filter_t parsedFilter;

private:
    void readItem(const xercesc::Attributes& attributes);
};

// "[ Filter | index=1 | name=N | active=true | sampleRate=10 | trigger=edge | fileInfix=I |
// format=MDF | pre=5 | post=10 | event=E | CAN.signal12,AI.0" (no line end).
std::ostream& operator<<(std::ostream& out, const ComplexFilterConfigFile::filter_t& filter);

// File formats, without regard to case: "CSV", "MDF" or "MDF_SORTED", "RAW", "QVT".
class ComplexFilterConfigFile::FileFormatTypeParser : public KeywordParser<fileFormat_t> {
public:
    static constexpr KeywordEntry<fileFormat_t> KEYWORDS[] = {
        {"CSV", FORMAT_CSV}, {"MDF", FORMAT_MDF}, {"MDF_SORTED", FORMAT_MDF}, {"RAW", FORMAT_RAW}, {"QVT", FORMAT_QVT}};
    static constexpr KeywordRules<fileFormat_t> RULES = KeywordRules<fileFormat_t>(KEYWORDS)
                                                            .prefixed("read unknown file format: ", "file format: ")
                                                            .logAs("ComplexFilterConfigFile", "parse");
    explicit FileFormatTypeParser(fileFormat_t* target) : KeywordParser(target, RULES) {}
};
