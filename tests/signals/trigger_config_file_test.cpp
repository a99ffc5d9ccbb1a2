// Reading the trigger file: the parser table, triggers with their actions and recipient
// lists, predefined events, monitor items, the refused inputs, the dump and its printers.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/XmlText.h"
#include "signals/SignalFileTest.h"
#include "signals/TriggerFileTest.h"

namespace {
const std::string kEmptyDump =
    "[INFO] ================== Trigger configuration ==================\n"
    "[INFO] backup archive: \n" +
    kNoDefinitionsDump +
    "[INFO] ==================== Trigger configuration ===================\n"
    "[INFO] SMS:\n"
    "[INFO] EMail:\n"
    "[INFO] event/action pairs:\n"
    "[INFO] predefined events:\n"
    "[INFO] ==================== RC monitor configuration ================\n"
    "[INFO] ==================== End of configuration ====================\n";
}  // namespace

TEST_F(TriggerFileTest, ItsElementsFollowTheDefinitionElements) {
    write("");
    auto file = read<TriggerFileProbe>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(log.empty());
    // 59 definition names, then the file's 25.
    EXPECT_EQ(file->parserMap.size(), 84u);
    EXPECT_EQ(file->configClass, CC_TRIGGER);
    EXPECT_TRUE(file->noSignalObjects);
    EXPECT_EQ(file->namePrefix, "");
    EXPECT_EQ(dump(*file), kEmptyDump);
    EXPECT_EQ(printed(*file), kEmptyDump);
}

TEST_F(TriggerFileTest, TriggersTakeTheirValuesAndDefaults) {
    write(trigger("<index>9</index><name>Marker</name><type>event</type><event>RC.F1</event>"
                  "<edgeTriggering>false</edgeTriggering><action>Marker</action><isActive>1</isActive>") +
          trigger("<name>Bare</name>"));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->triggers.size(), 2u);
    const TriggerConfigFile::trigger_t& full = file->triggers[0];
    EXPECT_EQ(full.index, 9);
    EXPECT_EQ(full.name, "Marker");
    EXPECT_EQ(full.event, "RC.F1");
    EXPECT_FALSE(full.edgeTriggering);
    EXPECT_EQ(full.action, "Marker");
    EXPECT_TRUE(full.isActive);
    EXPECT_TRUE(full.destinations.empty());
    EXPECT_EQ(full.extra, 0);
    // No index, edge triggering or active flag: 127, edge, inactive.
    const TriggerConfigFile::trigger_t& bare = file->triggers[1];
    EXPECT_EQ(bare.index, 127);
    EXPECT_EQ(bare.name, "Bare");
    EXPECT_EQ(bare.event, "");
    EXPECT_TRUE(bare.edgeTriggering);
    EXPECT_FALSE(bare.isActive);
    EXPECT_EQ(printed(full), "[ index=9 | name=Marker | active=true | event=RC.F1 (LEVEL) | action=Marker ]");
    EXPECT_EQ(printed(bare), "[ index=127 | name=Bare | active=false | event= (EDGE) | action= ]");
}

TEST_F(TriggerFileTest, ATriggerCopiesTheListAsFarAsItWasRead) {
    write(trigger("<index>5</index><name>early</name><action>SMS_2</action>") +
          sms(2, {"+4915100000001", "+4915100000002"}, "stop") +
          trigger("<index>5</index><name>late</name><action>SMS_2</action>"));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->triggers.size(), 2u);
    // The list number replaces the trigger's index.
    EXPECT_EQ(file->triggers[0].index, 2);
    EXPECT_TRUE(file->triggers[0].destinations.empty());
    EXPECT_EQ(file->triggers[0].text, "");
    EXPECT_EQ(file->triggers[1].index, 2);
    EXPECT_EQ(file->triggers[1].destinations, (std::vector<std::string>{"+4915100000001", "+4915100000002"}));
    EXPECT_EQ(file->triggers[1].text, "stop");
    ASSERT_EQ(file->smsRecipients.size(), 1u);
    EXPECT_EQ(file->smsRecipients.at(2).destinations.size(), 2u);
}

TEST_F(TriggerFileTest, TheActionNamesTheRecipientList) {
    struct Case {
        const char* action;
        uint8_t index;
        std::vector<std::string> destinations;
    };
    const Case cases[] = {
        {"SMS_1", 1, {"+491"}},
        {"EMail_1", 1, {"fleet@example.com"}},
        // Other case: neither word, the trigger keeps its index and gets no recipients.
        {"sms_1", 5, {}},
        {"email_1", 5, {}},
        // Both words: SMS; the number runs up to the first character that is no digit.
        {"SMS_1_EMail", 1, {"+491"}},
        {"EMail_1_SMS", 1, {"+491"}},
        // The low 8 bits of the number, leading blanks and a sign as the conversion takes them.
        {"SMS_257", 1, {"+491"}},
        {"SMS_ 1", 1, {"+491"}},
        {"SMS_-255", 1, {"+491"}},
        // A list the file does not define: empty copies.
        {"EMail_7", 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        write(sms(1, {"+491"}, "s") + mail(1, {"fleet@example.com"}, "m") +
              trigger(std::string("<index>5</index><action>") + c.action + "</action>"));
        auto file = read<TriggerConfigFile>(true);
        ASSERT_TRUE(file->isValid());
        ASSERT_EQ(file->triggers.size(), 1u);
        EXPECT_EQ(file->triggers[0].index, c.index);
        EXPECT_EQ(file->triggers[0].action, c.action);
        EXPECT_EQ(file->triggers[0].destinations, c.destinations);
    }
}

TEST_F(TriggerFileTest, AnUnnamedListLeavesAnEmptyEntry) {
    write(trigger("<action>SMS_300</action>"));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->triggers.size(), 1u);
    EXPECT_EQ(file->triggers[0].index, 44);
    ASSERT_EQ(file->smsRecipients.count(44), 1u);
    EXPECT_TRUE(file->smsRecipients.at(44).destinations.empty());
    EXPECT_NE(dump(*file).find("[INFO] SMS:\n[INFO]    SMS_44: destinations=[ ] text=\"\"\n"), std::string::npos);
}

TEST_F(TriggerFileTest, ListsOfOneNumberAreJoined) {
    write(sms(3, {"+491", "+492"}, "first") + sms(3, {"+493"}, "second") + sms(4, {}, "other") +
          mail(300, {"a@example.com"}, "x"));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->smsRecipients.size(), 2u);
    EXPECT_EQ(file->smsRecipients.at(3).destinations, (std::vector<std::string>{"+491", "+492", "+493"}));
    EXPECT_EQ(file->smsRecipients.at(3).text, "second");
    EXPECT_EQ(file->smsRecipients.at(4).text, "other");
    ASSERT_EQ(file->emailRecipients.count(44), 1u);
    EXPECT_EQ(printed(file->smsRecipients.at(3)), "destinations=[ +491 +492 +493 ] text=\"second\"");
    TriggerConfigFile::smsEmail_t list = file->smsRecipients.at(3);
    list.clear();
    EXPECT_TRUE(list.destinations.empty());
    EXPECT_EQ(list.text, "");
}

TEST_F(TriggerFileTest, TheFirstPredefinedEventOfANameIsKept) {
    write(predefined("Fast", "CAN.signal1 > 100") + predefined("Fast", "CAN.signal1 > 200") +
          predefined("Door", "DI.2 == 1"));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->predefinedEvents.size(), 2u);
    EXPECT_EQ(file->predefinedEvents.at("Fast").name, "Fast");
    EXPECT_EQ(file->predefinedEvents.at("Fast").event, "CAN.signal1 > 100");
    EXPECT_EQ(printed(file->predefinedEvents.at("Door")), "[ name=Door | event=DI.2 == 1 ]");
}

TEST_F(TriggerFileTest, ItemsGoToTheWindowReadLast) {
    write(monitor(window(3) + item("bus=\"CAN\" signal=\"17\"", "<text>Speed</text><format>HEX</format>") +
                  item("bus=\"lin\" signal=\"7\"", "<precision>-2</precision>") + window(260) +
                  item("bus=\"GPIO\" signal=\"2\"", "<text>Door</text><format>sym</format>")));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->rcMonitors.size(), 2u);
    const std::vector<TriggerConfigFile::windowItem_t>& three = file->rcMonitors.at(3).items;
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].window, 3);
    EXPECT_EQ(three[0].bus, BUSID_CAN);
    EXPECT_EQ(three[0].signal, 17u);
    EXPECT_EQ(three[0].text, "Speed");
    EXPECT_EQ(three[0].plainText, "");
    EXPECT_EQ(three[0].format, TriggerConfigFile::DISP_HEX);
    EXPECT_EQ(three[0].baseSignal, nullptr);
    // Each item starts cleared: no text or format of the one before.
    EXPECT_EQ(three[1].bus, BUSID_LIN);
    EXPECT_EQ(three[1].signal, 7u);
    EXPECT_EQ(three[1].text, "");
    EXPECT_EQ(three[1].format, TriggerConfigFile::DISP_BIN);
    EXPECT_EQ(three[1].precision, -2);
    // The later window (260, its low byte 4) takes only the item after it.
    ASSERT_EQ(file->rcMonitors.count(4), 1u);
    ASSERT_EQ(file->rcMonitors.at(4).items.size(), 1u);
    EXPECT_EQ(file->rcMonitors.at(4).items[0].window, 4);
    EXPECT_EQ(file->rcMonitors.at(4).items[0].format, TriggerConfigFile::DISP_SYM);
    EXPECT_EQ(printed(three[0]), "item[ window=3 | bus=CAN, signal=17 | text=Speed | format=HEX | prec=0 ]");
    EXPECT_EQ(printed(three[1]), "item[ window=3 | bus=LIN, signal=7 | text= | format=BIN | prec=-2 ]");
}

TEST_F(TriggerFileTest, RefusedInputsMakeTheFileInvalid) {
    struct Case {
        std::string body;
        const char* message;  // in the parse error line; null: the reader's own error
    };
    const Case cases[] = {
        {monitor(item("signal=\"1\"")), "missing required attribute 'bus'"},
        {monitor(item("bus=\"CAN\"")), "missing required attribute 'signal'"},
        {monitor(item("bus=\"CANbus\" signal=\"1\"")), "invalid attribute value for attribute 'bus'"},
        {monitor(item("bus=\"\" signal=\"1\"")), "invalid attribute value for attribute 'bus'"},
        {monitor(item("bus=\"CAN\" signal=\"12a\"")), nullptr},
        {monitor(item("bus=\"CAN\" signal=\"4294967296\"")), nullptr},
        {trigger("<action>SMS</action>"), "no recipient list number in the action of a trigger"},
        {trigger("<action>EMail_x</action>"), "no recipient list number in the action of a trigger"},
        {trigger("<action>SMS_99999999999</action>"), "no recipient list number in the action of a trigger"},
        // The schema: an unknown child, a flag that is no flag.
        {trigger("<priority>1</priority>"), nullptr},
        {trigger("<isActive>yes</isActive>"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        write(sms(1, {"+491"}, "s") + predefined("A", "x") + trigger("<name>kept?</name>") + c.body);
        auto file = read<TriggerConfigFile>(true);
        EXPECT_FALSE(file->isValid());
        // The read ended invalid: every record is gone.
        EXPECT_TRUE(file->triggers.empty());
        EXPECT_TRUE(file->predefinedEvents.empty());
        EXPECT_TRUE(file->smsRecipients.empty());
        EXPECT_TRUE(file->rcMonitors.empty());
        EXPECT_EQ(*file->fileLines, invalidNotice());
        std::vector<std::string> lines = errors();
        ASSERT_EQ(lines.size(), 2u);
        if (c.message) {
            EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        }
        EXPECT_EQ(lines[1], invalidLine());
    }
}

TEST_F(TriggerFileTest, TheItemParsersJudgeTheirTexts) {
    write(monitor(window(1) + item("bus=\"CAN\" signal=\"1\"", "<format>octal</format>")));
    auto file = read<TriggerConfigFile>(true);
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[ERROR] TriggerConfigFile::parse() read unknown display format: octal", invalidLine()}));

    write(monitor(window(1) + item("bus=\"CAN\" signal=\"1\"", "<precision>two</precision>")));
    file = read<TriggerConfigFile>(true);
    EXPECT_FALSE(file->isValid());

    TriggerConfigFile::dispFormat format = TriggerConfigFile::DISP_DEC;
    TriggerConfigFile::RCMonitorDispFormatParser parser(&format);
    std::basic_string<XMLCh> text = utf8ToXml("Sym");
    EXPECT_TRUE(parser.parse(text.c_str()));
    EXPECT_EQ(format, TriggerConfigFile::DISP_SYM);
    text = utf8ToXml("sym ");
    {
        CaptureStdout out;
        EXPECT_FALSE(parser.parse(text.c_str()));
    }
    EXPECT_EQ(format, TriggerConfigFile::DISP_SYM);
    EXPECT_TRUE(parser.clearTarget());
    EXPECT_EQ(format, TriggerConfigFile::DISP_SYM);
}

TEST_F(TriggerFileTest, DisplayFormatsPrintTheirNames) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "BIN"}, {1, "HEX"}, {2, "DEC"}, {3, "SYM"}, {4, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(printed(static_cast<TriggerConfigFile::dispFormat>(c.first)), c.second) << c.first;
    }
}

TEST_F(TriggerFileTest, DebugEntriesOfTheRead) {
    write(sms(1, {"+491"}, "Stop now") + mail(1, {"a@example.com"}, "Mail text") +
          monitor(item("bus=\"FlexRay\" signal=\"12\"") + item("bus=\"gps\" signal=\"-1\"")) +
          trigger("<action>Marker \"M\"</action>"));
    DebugLevel debug(2);
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] TriggerConfigFile::"),
              (std::vector<std::string>{
                  "[DEBUG] TriggerConfigFile::endElement() textSMS: Stop now",
                  "[DEBUG] TriggerConfigFile::startElement() current item's signal bus reference: FlexRay",
                  "[DEBUG] TriggerConfigFile::startElement() current item's signal reference: 12",
                  // The id as an unsigned number.
                  "[DEBUG] TriggerConfigFile::startElement() current item's signal bus reference: GPS",
                  "[DEBUG] TriggerConfigFile::startElement() current item's signal reference: 4294967295",
                  "[DEBUG] TriggerConfigFile::endElement() TAG_TRIGGER: currentAction=\"Marker \"M\"\"",
              }));
}

TEST_F(TriggerFileTest, AtDebugLevelOneTheItemIsNotLogged) {
    write(monitor(item("bus=\"FlexRay\" signal=\"12\"")));
    DebugLevel debug(1);
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] TriggerConfigFile::").empty());
}

TEST_F(TriggerFileTest, SetDefaultsEmptiesTheRecordsAndKeepsTheWorkFields) {
    writeSample();
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    ASSERT_FALSE(file->triggers.empty());
    ASSERT_FALSE(file->canSignals.empty());
    file->setDefaults();
    EXPECT_TRUE(file->triggers.empty());
    EXPECT_TRUE(file->predefinedEvents.empty());
    EXPECT_TRUE(file->rcMonitors.empty());
    EXPECT_TRUE(file->smsRecipients.empty());
    EXPECT_TRUE(file->emailRecipients.empty());
    EXPECT_TRUE(file->canSignals.empty());
    EXPECT_TRUE(file->digitalInputs.empty());
    EXPECT_EQ(file->currentAction, "EMail_2");
    EXPECT_EQ(file->currentWindow, 2);
    EXPECT_EQ(file->currentSMSIndex, 1);

    file->resetParsedTriggerValues();
    EXPECT_EQ(file->currentIndex, 127);
    EXPECT_TRUE(file->currentEdgeTriggering);
    EXPECT_FALSE(file->currentIsActive);
    EXPECT_EQ(file->currentAction, "");
    file->currentName = "n";
    file->currentEvent = "e";
    file->resetParsedPredefinedEventValues();
    EXPECT_EQ(file->currentName, "");
    EXPECT_EQ(file->currentEvent, "");
}

TEST_F(TriggerFileTest, TheSampleFileReadsAsWritten) {
    writeSample();
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(file->backupArchive, "backup-2026-03-14.tar.gz");
    ASSERT_EQ(file->triggers.size(), 3u);
    EXPECT_EQ(file->triggers[1].event, "(CAN.signal1 > 130) && (CAN.signal2 > 6000)");
    EXPECT_EQ(file->triggers[1].destinations.size(), 2u);
    EXPECT_EQ(file->triggers[2].destinations, std::vector<std::string>{"fleet@example.com"});
    EXPECT_EQ(file->rcMonitors.size(), 2u);
    // No signal objects: nothing registered, nothing bound.
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
    EXPECT_EQ(file->rcMonitors.at(1).items[0].baseSignal, nullptr);
}
