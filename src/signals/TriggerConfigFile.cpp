#include "signals/TriggerConfigFile.h"

#include <stdexcept>
#include <utility>

#include "platform/util/LogUtil.h"
#include "signals/SignalItems.h"

namespace {
const char* const kClass = "TriggerConfigFile";

// The recipient lists of one kind in the dump.
void printRecipients(std::ostream& out, const char* heading, const char* prefix,
                     const std::map<uint8_t, TriggerConfigFile::smsEmail_t>& lists) {
    out << "[INFO] " << heading << std::endl;
    for (const auto& entry : lists) {
        out << "[INFO]    " << prefix << static_cast<unsigned>(entry.first) << ": " << entry.second << std::endl;
    }
}
}  // namespace

TriggerConfigFile::trigger_t::trigger_t(uint8_t index, const std::string& name, const std::string& event,
                                        bool edgeTriggering, const std::string& action, bool isActive,
                                        const std::vector<std::string>& destinations, const std::string& text,
                                        uint8_t extra)
    : index(index),
      name(name),
      event(event),
      edgeTriggering(edgeTriggering),
      action(action),
      isActive(isActive),
      destinations(destinations),
      text(text),
      extra(extra) {}

void TriggerConfigFile::smsEmail_t::clear() {
    destinations.clear();
    text.clear();
}

void TriggerConfigFile::windowItem_t::clear() {
    *this = windowItem_t();
}

TriggerConfigFile::TriggerConfigFile(bool noSignalObjects)
    : SignalConfigBase(CC_TRIGGER, TAG_TRIGGER_ROOT, noSignalObjects, nullptr, "") {
    addParsers({
        {TAG_TRIGGER_ROOT, nullptr},
        {TAG_PREDEFINED_EVENT, nullptr},
        {"event", new StringParser(&currentEvent)},
        {TAG_RC_MONITOR, nullptr},
        {"window", new IntParser<unsigned char>(&currentWindow)},
        {TAG_ITEM, nullptr},
        {"text", new StringParser(&currentItem.text)},
        {"format", new RCMonitorDispFormatParser(&currentItem.format)},
        {"precision", new IntParser<int>(&currentItem.precision)},
        {"SMS", nullptr},
        {"indexSMS", new IntParser<unsigned char>(&currentSMSIndex)},
        {"recipientsSMS", nullptr},
        {TAG_PHONE_NUMBER, new StringParser(&currentPhoneNumber)},
        {TAG_TEXT_SMS, new StringParser(&currentSMSText)},
        {"EMail", nullptr},
        {"indexMail", new IntParser<unsigned char>(&currentMailIndex)},
        {"recipientsMail", nullptr},
        {TAG_EMAIL_ADDRESS, new StringParser(&currentEmailAddress)},
        {TAG_TEXT_MAIL, new StringParser(&currentMailText)},
        {TAG_TRIGGER, nullptr},
        {"index", new IntParser<unsigned char>(&currentIndex)},
        {"action", new StringParser(&currentAction)},
        {"isActive", new BoolParser(&currentIsActive)},
        {"edgeTriggering", new BoolParser(&currentEdgeTriggering)},
        {"type", nullptr},
    });
    readGuarded(kClass);
    if (!replacePredefinedEvents()) {
        LogLine(LogLevel::Error, kClass, kClass) << "failed to replace predefined events";
        valid = false;
        return;
    }
    const bool created = createGuarded(kClass, [this] {
        createLoggerSignals(true);
        createGPSSignals(true);
        createCANSignals(true);
        createLINSignals(true);
        createFlexRaySignals(true);
        createEthernetSignals(true);
        createInputSignals(true);
        createRCMonitorSignals();
        createSignalsInEvent();
        createMIIFilterPS();
    });
    if (created && debug != 0) logDump(kClass);
}

// ---------------------------------------------------------------------------------------
// SAX handlers

void TriggerConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                     const xercesc::Attributes& attributes) {
    SignalConfigBase::startElement(uri, localName, qName, attributes);
    if (nameIs(currentElement, TAG_PREDEFINED_EVENT)) {
        resetParsedPredefinedEventValues();
    } else if (nameIs(currentElement, TAG_ITEM)) {
        currentItem.clear();
        const itemReference_t item = readItemReference(*this, attributes, kClass, true);
        currentItem.bus = item.bus;
        currentItem.signal = static_cast<uint32_t>(item.signal);
    } else if (nameIs(currentElement, TAG_TRIGGER)) {
        resetParsedTriggerValues();
    }
}

void TriggerConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    SignalConfigBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_ITEM)) {
        currentItem.window = currentWindow;
        rcMonitors[currentWindow].items.push_back(std::move(currentItem));
        currentItem.plainText.clear();
        currentItem.text.clear();
    } else if (nameIs(localName, TAG_PHONE_NUMBER)) {
        smsRecipients[currentSMSIndex].destinations.push_back(std::move(currentPhoneNumber));
        currentPhoneNumber.clear();
    } else if (nameIs(localName, TAG_TEXT_SMS)) {
        smsRecipients[currentSMSIndex].text = std::move(currentSMSText);
        currentSMSText.clear();
        if (debug != 0) {
            LogLine(LogLevel::Debug, kClass, "endElement") << "textSMS: " << smsRecipients[currentSMSIndex].text;
        }
    } else if (nameIs(localName, TAG_EMAIL_ADDRESS)) {
        emailRecipients[currentMailIndex].destinations.push_back(std::move(currentEmailAddress));
        currentEmailAddress.clear();
    } else if (nameIs(localName, TAG_TEXT_MAIL)) {
        emailRecipients[currentMailIndex].text = std::move(currentMailText);
        currentMailText.clear();
    } else if (nameIs(localName, TAG_TRIGGER)) {
        storeTrigger();
    } else if (nameIs(localName, TAG_PREDEFINED_EVENT)) {
        predefinedEvents.emplace(currentName, predefinedEvent_t{currentName, currentEvent});
    }
}

void TriggerConfigFile::storeTrigger() {
    if (debug != 0) {
        LogLine(LogLevel::Debug, kClass, "endElement") << "TAG_TRIGGER: currentAction=\"" << currentAction << "\"";
    }
    // The action names a recipient list by the number after its first '_' (the whole action
    // without one): "SMS" anywhere in it before "EMail", both compared with case.
    std::map<uint8_t, smsEmail_t>* lists = nullptr;
    if (currentAction.find("SMS") != std::string::npos) {
        lists = &smsRecipients;
    } else if (currentAction.find("EMail") != std::string::npos) {
        lists = &emailRecipients;
    }
    if (!lists) {
        triggers.emplace_back(currentIndex, currentName, currentEvent, currentEdgeTriggering, currentAction,
                              currentIsActive, std::vector<std::string>(), std::string(), 0);
        return;
    }
    const std::string::size_type underscore = currentAction.find('_');
    const std::string number = underscore == std::string::npos ? currentAction : currentAction.substr(underscore + 1);
    int listNumber = 0;
    try {
        listNumber = std::stoi(number);
    } catch (const std::logic_error&) {
        throwParseException("no recipient list number in the action of a trigger");
    }
    const uint8_t list = static_cast<uint8_t>(listNumber & 0xFF);
    const smsEmail_t& recipients = (*lists)[list];
    triggers.emplace_back(list, currentName, currentEvent, currentEdgeTriggering, currentAction, currentIsActive,
                          recipients.destinations, recipients.text, 0);
}

// ---------------------------------------------------------------------------------------
// Work records

void TriggerConfigFile::setDefaults() {
    SignalConfigBase::setDefaults();
    triggers.clear();
    predefinedEvents.clear();
    rcMonitors.clear();
    smsRecipients.clear();
    emailRecipients.clear();
}

void TriggerConfigFile::resetParsedTriggerValues() {
    currentIndex = DEFAULT_TRIGGER_INDEX;
    currentName.clear();
    currentEvent.clear();
    currentAction.clear();
    currentEdgeTriggering = true;
    currentIsActive = false;
}

void TriggerConfigFile::resetParsedPredefinedEventValues() {
    currentName.clear();
    currentEvent.clear();
}

// ---------------------------------------------------------------------------------------
// Dump

void TriggerConfigFile::print(std::ostream& out) const {
    printHeader(out, "================== Trigger configuration ==================");
    printDefinitions(out);
    if (!noSignalObjects) {
        out << "[INFO] ================ event signals configuration =================" << std::endl;
        for (const inputSignalDef_t& def : eventSignals) out << "[INFO] " << def << std::endl;
        if (eventSignals.empty()) out << "[INFO] no event signals configured" << std::endl;
    }
    out << "[INFO] ==================== Trigger configuration ===================" << std::endl;
    printRecipients(out, "SMS:", "SMS_", smsRecipients);
    printRecipients(out, "EMail:", "EMail_", emailRecipients);
    out << "[INFO] event/action pairs:" << std::endl;
    for (const trigger_t& trigger : triggers) out << "[INFO]    " << trigger << std::endl;
    out << "[INFO] predefined events:" << std::endl;
    for (const auto& entry : predefinedEvents) out << "[INFO]    " << entry.second << std::endl;
    out << "[INFO] ==================== RC monitor configuration ================" << std::endl;
    for (const auto& window : rcMonitors) {
        out << "[INFO] RC window " << static_cast<unsigned>(window.first) << ":" << std::endl;
        for (const windowItem_t& item : window.second.items) out << "[INFO]    " << item << std::endl;
    }
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile& file) {
    file.print(out);
    return out;
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::trigger_t& trigger) {
    return out << "[ index=" << static_cast<unsigned>(trigger.index) << " | name=" << trigger.name
               << " | active=" << (trigger.isActive ? "true" : "false") << " | event=" << trigger.event << " ("
               << (trigger.edgeTriggering ? "EDGE)" : "LEVEL)") << " | action=" << trigger.action << " ]";
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::predefinedEvent_t& event) {
    return out << "[ name=" << event.name << " | event=" << event.event << " ]";
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::smsEmail_t& list) {
    out << "destinations=[";
    for (const std::string& destination : list.destinations) out << " " << destination;
    return out << " ] text=\"" << list.text << "\"";
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::dispFormat& format) {
    switch (format) {
    case TriggerConfigFile::DISP_BIN: out << "BIN"; break;
    case TriggerConfigFile::DISP_HEX: out << "HEX"; break;
    case TriggerConfigFile::DISP_DEC: out << "DEC"; break;
    case TriggerConfigFile::DISP_SYM: out << "SYM"; break;
    default: break;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const TriggerConfigFile::windowItem_t& item) {
    return out << "item[ window=" << static_cast<unsigned>(item.window) << " | bus=" << item.bus
               << ", signal=" << item.signal << " | text=" << item.text << " | format=" << item.format
               << " | prec=" << item.precision << " ]";
}
