#pragma once
// Fixture of the trigger file tests: the class registered with its shipped schema (which
// includes the shared signal definitions) and builders of the file's records.
//
//   TEST_F(TriggerFileTest, ...) {
//       write(sms(2, {"+491"}, "hi") + trigger("<index>5</index><action>SMS_2</action>"));
//       auto file = read<TriggerConfigFile>(true);
//   }

#include <string>
#include <vector>

#include "signals/TriggerConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

// The trigger file with its parser table in reach.
class TriggerFileProbe : public TriggerConfigFile {
public:
    using ConfigFileBase::parserMap;
    using TriggerConfigFile::TriggerConfigFile;
};

class TriggerFileTest : public ClassFileTest {
protected:
    void SetUp() override {
        config.copySample("SignalDefinitions.xsd");
        ASSERT_EQ(use(TRIGGER_CLASS), "");
    }

    static std::string element(const std::string& tag, const std::string& text) {
        return "<" + tag + ">" + text + "</" + tag + ">";
    }
    static std::string trigger(const std::string& body) { return element("Trigger", body); }
    // An "event" element holding the expression ('&' and '<' escaped).
    static std::string event(const std::string& expression) {
        std::string text;
        for (char c : expression) {
            text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
        }
        return element("event", text);
    }
    // An active trigger with the event expression.
    static std::string activeTrigger(const std::string& expression) {
        return trigger(event(expression) + "<isActive>true</isActive>");
    }
    static std::string predefined(const std::string& name, const std::string& expression) {
        return element("PredefinedEvent", element("name", name) + event(expression));
    }
    // The reference to a predefined event inside an event expression.
    static std::string ref(const std::string& name) { return "PredefinedEvent.(\"" + name + "\")"; }
    static std::string sms(unsigned index, const std::vector<std::string>& numbers, const std::string& text) {
        std::string list;
        for (const std::string& number : numbers) list += element("phoneNumber", number);
        return element("SMS", element("indexSMS", std::to_string(index)) + element("recipientsSMS", list) +
                                  element("textSMS", text));
    }
    static std::string mail(unsigned index, const std::vector<std::string>& addresses, const std::string& text) {
        std::string list;
        for (const std::string& address : addresses) list += element("emailAddress", address);
        return element("EMail", element("indexMail", std::to_string(index)) + element("recipientsMail", list) +
                                    element("textMail", text));
    }
    // An "item" with its attributes (written as given) and body.
    static std::string item(const std::string& attributes, const std::string& body = "") {
        return "<item " + attributes + ">" + body + "</item>";
    }
    static std::string monitor(const std::string& body) { return element("RCMonitor", body); }
    static std::string window(unsigned number) { return element("window", std::to_string(number)); }
    // A group element around its definitions, and one definition with its id attribute.
    static std::string group(const std::string& tag, const std::string& body) { return element(tag, body); }
    static std::string signal(unsigned id, const std::string& body) {
        return "<signal id=\"" + std::to_string(id) + "\">" + body + "</signal>";
    }

    static BaseSignal* registered(const std::string& name) { return BaseSignal::getInstance(name, nullptr); }
};
