#pragma once
// Trigger file (class 68, root "TriggerConfiguration"): triggers that pair an event
// expression with an action, predefined events that event expressions refer to by name,
// numbered SMS and e-mail recipient lists, remote-control monitor windows and signal
// definitions of every kind.
//
// Construction reads the file, then substitutes the predefined events into the triggers'
// event expressions (whatever the read gave and whatever noSignalObjects says). After a valid
// read, unless built with noSignalObjects, it creates the defined signals, binds the monitor
// items to their signals, creates the input signals that only the active triggers' event
// expressions name, and derives the Ethernet port filters. An exception of the signal
// library on that path is logged like one of the read and makes the file invalid; the
// signals created up to then are deleted with the file.
//
// A reference to a predefined event is "PredefinedEvent.(" + '"' + name + '"' + ")", compared
// exactly. The event's text is inserted as it is and searched again for references. A
// reference to an undefined name, an event that refers to itself (directly or through
// others), an expression growing beyond MAX_EVENT_LENGTH characters and more than
// MAX_EVENT_SUBSTITUTIONS substitutions in the file each end the substitution with an error
// line and make the file invalid; the records read stay, with the substitutions made so far.
//
// The baseSignal pointers of the monitor items belong to the signal library's registry and
// dangle once the signals are deleted, also by another file object of the same definitions
// (see SignalConfigBase).

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "signals/SignalConfigBase.h"

class TriggerConfigFile : public SignalConfigBase {
public:
    static constexpr const char* TAG_TRIGGER_ROOT = "TriggerConfiguration";
    static constexpr const char* TAG_PREDEFINED_EVENT = "PredefinedEvent";
    static constexpr const char* TAG_ITEM = "item";
    static constexpr const char* TAG_TRIGGER = "Trigger";
    static constexpr const char* TAG_RC_MONITOR = "RCMonitor";
    static constexpr const char* TAG_PHONE_NUMBER = "phoneNumber";
    static constexpr const char* TAG_TEXT_SMS = "textSMS";
    static constexpr const char* TAG_EMAIL_ADDRESS = "emailAddress";
    static constexpr const char* TAG_TEXT_MAIL = "textMail";

    // Index of a trigger without "index".
    static constexpr uint8_t DEFAULT_TRIGGER_INDEX = 127;
    // Longest event expression that substitution may produce. Event expressions are a few
    // hundred characters; the bound stops a fan-out of predefined events from growing one
    // expression without limit.
    static constexpr std::size_t MAX_EVENT_LENGTH = 64 * 1024;
    // Most predefined-event references substituted in one file, so that references to empty
    // events cannot multiply the work without limit either.
    static constexpr std::size_t MAX_EVENT_SUBSTITUTIONS = 16 * 1024;

    // Display format of a monitor item.
    enum dispFormat : uint32_t { DISP_BIN = 0, DISP_HEX = 1, DISP_DEC = 2, DISP_SYM = 3 };

    struct trigger_t {
        trigger_t(uint8_t index, const std::string& name, const std::string& event, bool edgeTriggering,
                  const std::string& action, bool isActive, const std::vector<std::string>& destinations,
                  const std::string& text, uint8_t extra);

        // The trigger's "index", or for an action naming a recipient list the list number.
        uint8_t index;
        std::string name;
        // Event expression, with the predefined events substituted after reading.
        std::string event;
        bool edgeTriggering;  // true edge, false level
        std::string action;
        bool isActive;
        // Copies of the named recipient list as far as it was read when the trigger ended.
        std::vector<std::string> destinations;
        std::string text;
        uint8_t extra;  // always 0
    };

    struct predefinedEvent_t {
        std::string name;
        std::string event;
    };

    // One SMS or e-mail recipient list.
    struct smsEmail_t {
        std::vector<std::string> destinations;  // phone numbers or e-mail addresses
        std::string text;
        void clear();
    };

    // One monitor item.
    struct windowItem_t {
        uint8_t window = 0;
        busid_t bus = BUSID_NONE;
        uint32_t signal = 0;  // id of the signal's definition
        // The text as read, kept when the signal's text is added to text.
        std::string plainText;
        std::string text;
        dispFormat format = DISP_BIN;
        int precision = 0;
        // Bound after reading; not owned.
        BaseSignal* baseSignal = nullptr;
        void clear();
    };

    // One monitor window.
    struct rcMonitor_t {
        std::vector<windowItem_t> items;
    };

    class RCMonitorDispFormatParser;

    // The flag goes to SignalConfigBase: true creates and deletes no signal objects.
    explicit TriggerConfigFile(bool noSignalObjects);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // The definitions (SignalConfigBase), then the triggers, predefined events, monitor windows
    // and recipient lists; the work fields keep their values.
    void setDefaults() override;

    // Work fields of a trigger: index 127, no name, event and action, edge triggering, inactive.
    void resetParsedTriggerValues();
    // Work fields of a predefined event: no name and event.
    void resetParsedPredefinedEventValues();

    // Substitutes the predefined events into every trigger's event expression; false at the
    // first reference it refuses (see above), after an error line.
    bool replacePredefinedEvents();
    // Binds every monitor item to the registered signal of the definition its bus kind and id
    // name, and adds the signal's text in brackets to the item's text. Run once.
    void createRCMonitorSignals();
    // Creates the function-key, digital and analog input, logger-status and GPS signals that
    // the active triggers' event expressions name and that are not registered, and lists
    // their definitions in eventSignals.
    void createSignalsInEvent();
    // The window's record, or null (with an error line) when no item names the window.
    const rcMonitor_t* getRCMonitorSignals(unsigned char window) const;

    std::vector<trigger_t> triggers;
    std::map<std::string, predefinedEvent_t> predefinedEvents;
    std::map<uint8_t, rcMonitor_t> rcMonitors;
    std::map<uint8_t, smsEmail_t> smsRecipients;
    std::map<uint8_t, smsEmail_t> emailRecipients;

    uint8_t currentIndex = 0;
    std::string currentEvent;
    bool currentEdgeTriggering = false;
    std::string currentAction;
    bool currentIsActive = false;
    uint8_t currentWindow = 0;
    windowItem_t currentItem;
    uint8_t currentSMSIndex = 0;
    std::string currentPhoneNumber;
    std::string currentSMSText;
    uint8_t currentMailIndex = 0;
    std::string currentEmailAddress;
    std::string currentMailText;

private:
    // The trigger that just ended, with the copies of the recipient list its action names.
    void storeTrigger();
    // The definition of a monitor item's bus kind and id, or null.
    const baseSignalDef_t* definitionOf(const windowItem_t& item) const;
};

// "bin", "hex", "dec" and "sym", without regard to case; any other text leaves the target,
// logs "[ERROR] TriggerConfigFile::parse() read unknown display format: " and the text, and
// is rejected.
class TriggerConfigFile::RCMonitorDispFormatParser : public KeywordParser<TriggerConfigFile::dispFormat> {
public:
    static constexpr KeywordEntry<dispFormat> KEYWORDS[] = {
        {"bin", DISP_BIN}, {"hex", DISP_HEX}, {"dec", DISP_DEC}, {"sym", DISP_SYM}};
    static constexpr KeywordRules<dispFormat> RULES = KeywordRules<dispFormat>(KEYWORDS)
                                                          .prefixed("read unknown display format: ", nullptr)
                                                          .logAs("TriggerConfigFile", "parse");
    explicit RCMonitorDispFormatParser(dispFormat* target) : KeywordParser(target, RULES) {}
};

// The dump.
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile& file);
// One line each, no line end:
//   trigger_t          "[ index=5 | name=N | active=true | event=E (EDGE) | action=A ]"
//   predefinedEvent_t  "[ name=N | event=E ]"
//   smsEmail_t         "destinations=[ a b ] text="T""
//   windowItem_t       "item[ window=3 | bus=CAN, signal=17 | text=T | format=HEX | prec=2 ]"
//   dispFormat         "BIN", "HEX", "DEC", "SYM"; any other value nothing
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::trigger_t& trigger);
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::predefinedEvent_t& event);
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::smsEmail_t& list);
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::windowItem_t& item);
std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::dispFormat& format);
