// The trigger file after reading: predefined events substituted into the event expressions
// (and the references refused), the signal objects of the creation path, monitor items bound
// to their signals, the input signals of the event expressions, the monitor windows handed
// out, and the dump with its event signals.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "signals/TriggerFileTest.h"

namespace {
// An active trigger with the event; its dump line.
std::string pairLine(const std::string& event) {
    return "[INFO]    [ index=127 | name= | active=true | event=" + event + " (EDGE) | action= ]";
}
}  // namespace

TEST_F(TriggerFileTest, PredefinedEventsAreInsertedAsTheyAre) {
    struct Case {
        std::string event;
        std::string expanded;
    };
    const Case cases[] = {
        // No parentheses or blanks around the inserted text.
        {ref("A") + "X", "aX"},
        {"(" + ref("A") + ") || " + ref("B"), "(a) || b-a"},
        // Nested references are expanded in turn; a reference used twice is no cycle.
        {ref("C"), "a && b-a"},
        {ref("A") + ref("A"), "aa"},
        {ref("D"), "a && b-a|a && b-a"},
        // Without a closing marker the name is the rest of the text.
        {"x " + std::string("PredefinedEvent.(\"A"), "x a"},
        // A reference that an inserted text opens and the text after it closes.
        {ref("Open") + "\") y", "x a y"},
        // Markers compare exactly: no blanks inside, case counts.
        {"PredefinedEvent.( \"A\")", "PredefinedEvent.( \"A\")"},
        {"predefinedEvent.(\"A\")", "predefinedEvent.(\"A\")"},
        {"DI.1 == 1", "DI.1 == 1"},
        {"", ""},
    };
    const std::string events =
        predefined("A", "a") + predefined("B", "b-" + ref("A")) + predefined("C", ref("A") + " && " + ref("B")) +
        predefined("D", ref("C") + "|" + ref("C")) + predefined("Open", "x PredefinedEvent.(\"A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        write(events + trigger(event(c.event)));
        auto file = read<TriggerConfigFile>(true);
        ASSERT_TRUE(file->isValid());
        EXPECT_TRUE(errors().empty());
        ASSERT_EQ(file->triggers.size(), 1u);
        EXPECT_EQ(file->triggers[0].event, c.expanded);
        // The predefined events keep their own texts.
        EXPECT_EQ(file->predefinedEvents.at("C").event, ref("A") + " && " + ref("B"));
    }
}

TEST_F(TriggerFileTest, AFileWithoutTriggersSubstitutesNothing) {
    write(predefined("A", ref("Missing")));
    auto file = read<TriggerConfigFile>(true);
    EXPECT_TRUE(file->isValid());
    EXPECT_TRUE(file->replacePredefinedEvents());
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerFileTest, RefusedReferencesKeepTheRecordsAndCreateNothing) {
    struct Case {
        std::string events;
        std::string reference;  // of the second trigger
        std::string refusal;    // the error text after the event's name
        std::string left;       // the second trigger's event afterwards
    };
    const std::string chain = predefined("Self", "x || " + ref("Self")) + predefined("Ping", "p " + ref("Pong")) +
                              predefined("Pong", "q " + ref("Ping"));
    const Case cases[] = {
        // A name differing only in case is not defined.
        {"", ref("a") + " || " + ref("A"), "\"a\" not found.", ref("a") + " || " + ref("A")},
        {"", ref("A") + " || " + ref("a"), "\"a\" not found.", "aa || " + ref("a")},
        // Self-reference, directly and through another event.
        {chain, ref("Self"), "\"Self\" refers to itself.", "x || " + ref("Self")},
        {chain, ref("Ping"), "\"Ping\" refers to itself.", "p q " + ref("Ping")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        write(predefined("A", "aa") + c.events + group("CANSignals", signal(1, "<name>Speed</name>")) +
              activeTrigger(ref("A") + " && RC.F1") + activeTrigger(c.reference + " && RC.F2") +
              activeTrigger(ref("A")));
        auto file = read<TriggerConfigFile>(false);
        EXPECT_FALSE(file->isValid());
        EXPECT_EQ(errors(), (std::vector<std::string>{
                                "[ERROR] TriggerConfigFile::replacePredefinedEvents() TriggerConfigFile: "
                                "predefined event " +
                                    c.refusal,
                                "[ERROR] TriggerConfigFile::TriggerConfigFile() failed to replace predefined events",
                            }));
        // Triggers before the refused reference keep their substitutions, the rest its text.
        ASSERT_EQ(file->triggers.size(), 3u);
        EXPECT_EQ(file->triggers[0].event, "aa && RC.F1");
        EXPECT_EQ(file->triggers[1].event, c.left + " && RC.F2");
        EXPECT_EQ(file->triggers[2].event, ref("A"));
        EXPECT_EQ(file->canSignals.size(), 1u);
        EXPECT_EQ(*file->fileLines, splitLines(config.readFile(TRIGGER_CLASS.instance)));
        // No signal at all.
        EXPECT_EQ(registered("CAN.signal1"), nullptr);
        EXPECT_EQ(registered("RC.F1"), nullptr);
        EXPECT_TRUE(file->eventSignals.empty());
    }
}

TEST_F(TriggerFileTest, SubstitutionCannotGrowWithoutBound) {
    // Each level doubles the text: 1000 characters at level 0 exceed 64 KiB at level 7.
    std::string events = predefined("L0", std::string(1000, 'x'));
    for (int level = 1; level <= 7; ++level) {
        const std::string lower = ref("L" + std::to_string(level - 1));
        events += predefined("L" + std::to_string(level), lower + lower);
    }
    write(events + activeTrigger(ref("L6")) + activeTrigger(ref("L7")));
    auto file = read<TriggerConfigFile>(true);
    EXPECT_FALSE(file->isValid());
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[0],
              "[ERROR] TriggerConfigFile::replacePredefinedEvents() TriggerConfigFile: predefined event \"L0\" not "
              "replaced: the event expression grows too long.");
    // Within the bound the expression is expanded whole.
    EXPECT_EQ(file->triggers[0].event, std::string(64000, 'x'));
    EXPECT_LE(file->triggers[1].event.size(), TriggerConfigFile::MAX_EVENT_LENGTH);
}

TEST_F(TriggerFileTest, SubstitutionsAreCountedOverTheFile) {
    // Four references per level to an empty event: 4 + 16 + ... + 4^7 substitutions.
    std::string events = predefined("E0", "");
    for (int level = 1; level <= 7; ++level) {
        const std::string lower = ref("E" + std::to_string(level - 1));
        events += predefined("E" + std::to_string(level), lower + lower + lower + lower);
    }
    write(events + activeTrigger(ref("E6") + "RC.F1") + activeTrigger(ref("E6") + "RC.F2") + activeTrigger(ref("E7")));
    auto file = read<TriggerConfigFile>(true);
    EXPECT_FALSE(file->isValid());
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("not replaced: too many predefined event references."), std::string::npos)
        << errors()[0];
    // 2 x 5461 substitutions fit, the third trigger's 21845 more do not.
    EXPECT_EQ(file->triggers[0].event, "RC.F1");
    EXPECT_EQ(file->triggers[1].event, "RC.F2");
}

TEST_F(TriggerFileTest, TheCreationPathBindsMonitorItems) {
    write(group("CANSignals", signal(1, "<name>Speed</name><unit>km/h</unit>")) +
          group("LINSignals", signal(7, "<name>Wiper</name>")) +
          group("GPSSignals", signal(3, "<name>GPS.Speed</name>")) +
          monitor(window(1) + item("bus=\"CAN\" signal=\"1\"", "<text>Speed </text>") +
                  item("bus=\"LIN\" signal=\"7\"", "<text>Wiper</text>") +
                  item("bus=\"LIN\" signal=\"8\"", "<text>None</text>") +
                  item("bus=\"Serial\" signal=\"1\"", "<text>No kind</text>") +
                  item("bus=\"GPS\" signal=\"3\"", "<text>GPS</text>")));
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    // Nothing logged at debug level 0 for the items without a definition.
    EXPECT_TRUE(linesStartingWith(log, "[ERROR]").empty());
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG]").empty());
    const std::vector<TriggerConfigFile::windowItem_t>& items = file->rcMonitors.at(1).items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].baseSignal, registered("CAN.signal1"));
    ASSERT_NE(items[0].baseSignal, nullptr);
    EXPECT_EQ(items[0].plainText, "Speed ");
    EXPECT_EQ(items[0].text, "Speed [km/h]");
    // A signal with an empty text leaves the item's text alone.
    EXPECT_EQ(items[1].baseSignal, registered("LIN.signal7"));
    ASSERT_NE(items[1].baseSignal, nullptr);
    EXPECT_EQ(items[1].plainText, "Wiper");
    EXPECT_EQ(items[1].text, "Wiper");
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(items[i].baseSignal, nullptr) << i;
        EXPECT_EQ(items[i].plainText, "") << i;
    }
    // GPS signals take their unit from the library's table.
    EXPECT_EQ(items[4].baseSignal, registered("GPS.Speed"));
    EXPECT_EQ(items[4].text, "GPS[km/h]");

    const TriggerConfigFile::rcMonitor_t* window1 = nullptr;
    {
        CaptureStdout out;
        window1 = file->getRCMonitorSignals(1);
        EXPECT_TRUE(out.lines().empty());
    }
    EXPECT_EQ(window1, &file->rcMonitors.at(1));
    const TriggerConfigFile::rcMonitor_t* window4 = &file->rcMonitors.at(1);
    std::vector<std::string> lines;
    {
        CaptureStdout out;
        window4 = file->getRCMonitorSignals(4);
        lines = out.lines();
    }
    EXPECT_EQ(window4, nullptr);
    EXPECT_EQ(lines,
              std::vector<std::string>{"[ERROR] TriggerConfigFile::getRCMonitorSignals() window number 4 not found"});

    file.reset();
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
    EXPECT_EQ(registered("GPS.Speed"), nullptr);
}

TEST_F(TriggerFileTest, DebugEntriesOfTheCreationPath) {
    write(group("LINSignals", signal(7, "<name>Wiper</name>")) +
          monitor(window(2) + item("bus=\"LIN\" signal=\"8\"") + item("bus=\"Serial\" signal=\"1\"") +
                  item("bus=\"MII\" signal=\"1\"")));
    DebugLevel debug(1);
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] TriggerConfigFile::create"),
              (std::vector<std::string>{
                  "[DEBUG] TriggerConfigFile::createRCMonitorSignals() creating signals for RC monitoring",
                  "[DEBUG] TriggerConfigFile::createRCMonitorSignals() (LIN) signal ID 8 not found",
                  "[DEBUG] TriggerConfigFile::createRCMonitorSignals() (Serial) signal ID 1 not found",
                  "[DEBUG] TriggerConfigFile::createRCMonitorSignals() (Ethernet) signal ID 1 not found",
                  "[DEBUG] TriggerConfigFile::createSignalsInEvent() creating remaining input signals exclusive in "
                  "event string",
              }));
    // The whole dump as one entry of the constructor, its lines as print() writes them.
    const std::string entry = "[DEBUG] TriggerConfigFile::TriggerConfigFile() " + dump(*file);
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    EXPECT_NE(text.find(entry + "\n"), std::string::npos) << text;

    std::vector<std::string> lines;
    {
        CaptureStdout out;
        file->getRCMonitorSignals(2);
        lines = out.lines();
    }
    EXPECT_EQ(lines, std::vector<std::string>{"[DEBUG] TriggerConfigFile::getRCMonitorSignals() window #2: size = 3"});
}

TEST_F(TriggerFileTest, AnUnregisteredSignalLeavesTheItemUnbound) {
    write(group("CANSignals", signal(1, "<name>Speed</name>")) +
          monitor(window(1) + item("bus=\"CAN\" signal=\"1\"", "<text>Speed</text>")));
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    // A client deletes the signal; binding again finds no signal of the definition's name.
    delete registered("CAN.signal1");
    file->rcMonitors.at(1).items[0].baseSignal = nullptr;
    std::vector<std::string> lines;
    {
        CaptureStdout out;
        file->createRCMonitorSignals();
        lines = out.lines();
    }
    EXPECT_EQ(lines, std::vector<std::string>{"[ERROR] TriggerConfigFile::createRCMonitorSignals() signal CAN.signal1 "
                                              "not found"});
    EXPECT_EQ(file->rcMonitors.at(1).items[0].baseSignal, nullptr);
}

TEST_F(TriggerFileTest, ActiveTriggersCreateTheInputsOfTheirEvents) {
    write(group("DigitalInputs", signal(2, "<name>Door</name>")) +
          trigger(event("RC.F3 && DI.7") + "<isActive>false</isActive>") +
          activeTrigger("RC.F4 && DI.2 && DI.260 && AI.1 > 3") + activeTrigger("DI.260 || Logger.Temperature > 80") +
          activeTrigger("GPS.Speed > 10 && RC.F4"));
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(errors().empty());
    // The inactive trigger's inputs are not created.
    EXPECT_EQ(registered("RC.F3"), nullptr);
    EXPECT_EQ(registered("DI.7"), nullptr);
    // DI.2 is a definition of the file: created once, not listed again.
    EXPECT_NE(dynamic_cast<DigitalSignal*>(registered("DI.2")), nullptr);
    std::vector<std::string> names;
    for (const inputSignalDef_t& def : file->eventSignals) names.push_back(def.name);
    EXPECT_EQ(names, (std::vector<std::string>{"RC.F4", "DI.260", "AI.1", "Logger.Temperature", "GPS.Speed"}));

    auto* key = dynamic_cast<KeyboardSignal*>(registered("RC.F4"));
    ASSERT_NE(key, nullptr);
    const inputSignalDef_t& def = key->getDefinition();
    EXPECT_EQ(def.displayName, "RC.F4");
    EXPECT_EQ(def.busId, BUSID_NONE);
    EXPECT_EQ(def.channel, 0);
    EXPECT_EQ(def.bits, 64);
    EXPECT_EQ(def.scale, 1.0);
    EXPECT_EQ(def.offset, 0.0);
    EXPECT_EQ(def.unit, "");
    EXPECT_TRUE(key->getFlag());
    EXPECT_EQ(key->getStorage(), nullptr);
    // The input's channel is the low 8 bits of its number.
    auto* door = dynamic_cast<DigitalSignal*>(registered("DI.260"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getDefinition().channel, 4);
    EXPECT_NE(dynamic_cast<AnalogSignal*>(registered("AI.1")), nullptr);
    EXPECT_EQ(dynamic_cast<AnalogSignal*>(registered("AI.1"))->getDefinition().channel, 1);
    EXPECT_NE(dynamic_cast<LoggerStatusSignal*>(registered("Logger.Temperature")), nullptr);
    EXPECT_NE(dynamic_cast<GPSSignal*>(registered("GPS.Speed")), nullptr);

    file.reset();
    for (const std::string& name : names) EXPECT_EQ(registered(name), nullptr) << name;
    EXPECT_EQ(registered("DI.2"), nullptr);
}

TEST_F(TriggerFileTest, ASignalOfAnotherOwnerIsNotCreatedAgain) {
    inputSignalDef_t def;
    def.name = "RC.F3";
    std::unique_ptr<BaseSignal> client(new AnalogSignal(def, false, nullptr));
    write(activeTrigger("RC.F3"));
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(registered("RC.F3"), client.get());
    EXPECT_TRUE(file->eventSignals.empty());
}

TEST_F(TriggerFileTest, WithoutSignalObjectsOnlyTheSubstitutionRuns) {
    write(predefined("Key", "RC.F3") + group("CANSignals", signal(1, "<name>Speed</name>")) +
          activeTrigger(ref("Key")) + monitor(item("bus=\"CAN\" signal=\"1\"")));
    auto file = read<TriggerConfigFile>(true);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->triggers[0].event, "RC.F3");
    EXPECT_EQ(registered("RC.F3"), nullptr);
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
    EXPECT_EQ(file->rcMonitors.at(0).items[0].baseSignal, nullptr);
    EXPECT_EQ(dump(*file).find("event signals"), std::string::npos);
}

TEST_F(TriggerFileTest, ASignalLibraryExceptionMakesTheFileInvalid) {
    write(group("CANSignals", signal(1, "<name>Speed</name>")) + activeTrigger("RC.F1") +
          activeTrigger("(RC.F2 && DI.1") + activeTrigger("RC.F3"));
    auto file = read<TriggerConfigFile>(false);
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), std::vector<std::string>{"[ERROR] TriggerConfigFile::TriggerConfigFile() STL exception "
                                                 "received: unbalanced parentheses in event expression"});
    // What was created before stays registered until the file is destroyed; the records stay.
    EXPECT_NE(registered("CAN.signal1"), nullptr);
    EXPECT_NE(registered("RC.F1"), nullptr);
    EXPECT_EQ(registered("RC.F3"), nullptr);
    EXPECT_EQ(file->triggers.size(), 3u);
    EXPECT_TRUE(file->miiFilterPS.empty());
    file.reset();
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
    EXPECT_EQ(registered("RC.F1"), nullptr);
}

TEST_F(TriggerFileTest, TheEthernetPortFiltersAreDerived) {
    write(group("EthernetSignals",
                signal(4, "<name>Cam</name><channel>1</channel><bits>8</bits>" +
                              element("positions", element("position",
                                                           "<ipProtocol>UDP</ipProtocol>"
                                                           "<sourcePort>3000</sourcePort>"
                                                           "<destinationPort>4000</destinationPort>")))));
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    ASSERT_EQ(file->miiFilterPS.size(), 1u);
    EXPECT_EQ(file->miiFilterPS.begin()->sourcePort, 3000);
    EXPECT_NE(registered("MII.signal4"), nullptr);
}

TEST_F(TriggerFileTest, TheDumpOfTheCreationPath) {
    write(sms(1, {"+491", "+492"}, "Alarm") + mail(2, {"a@example.com"}, "Door") +
              group("DigitalInputs", signal(2, "<name>Door</name>")) + predefined("Key", "RC.F3") +
              trigger("<index>4</index><name>Alarm</name><event>" + ref("Key") +
                      " &amp;&amp; DI.2</event><action>SMS_1</action><isActive>true</isActive>") +
              trigger("<index>5</index><name>Mail</name><event>DI.2</event><edgeTriggering>false</edgeTriggering>"
                      "<action>EMail_2</action>") +
              monitor(window(1) + item("bus=\"GPIO\" signal=\"2\"", "<text>Door</text><format>bin</format>")),
          "qvzl:backupArchive=\"a.tgz\"");
    auto file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(dump(*file),
              "[INFO] ================== Trigger configuration ==================\n"
              "[INFO] backup archive: a.tgz\n"
              "[INFO] ==================== CAN signal configuration ============\n"
              "[INFO] no CAN signals configured\n"
              "[INFO] ==================== LIN signal configuration ============\n"
              "[INFO] no LIN signals configured\n"
              "[INFO] ==================== FlexRay signal configuration ============\n"
              "[INFO] no FlexRay signals configured\n"
              "[INFO] ==================== Ethernet signal configuration ============\n"
              "[INFO] no Ethernet signals configured\n"
              "[INFO] ==================== Digital input configuration ============\n"
              "[INFO] " +
                  printed(file->digitalInputs.at(2)) +
                  "\n"
                  "[INFO] ==================== Analog input configuration ============\n"
                  "[INFO] no analog inputs configured\n"
                  "[INFO] ==================== Logger signals configuration ============\n"
                  "[INFO] no logger signals configured\n"
                  "[INFO] ==================== GPS signals configuration ============\n"
                  "[INFO] no gps signals configured\n"
                  "[INFO] ================ event signals configuration =================\n"
                  "[INFO] [ name=RC.F3, display=RC.F3, full=, user=, bus=unknown value 0, channel=0, unit=, "
                  "type=unsigned, startBit=0, bits=64, scale=1, offset=0, byteOrder=little, multiplexer=0, "
                  "multiplexed=0, mux=0, values={}, qrn=0 ]\n"
                  "[INFO] ==================== Trigger configuration ===================\n"
                  "[INFO] SMS:\n"
                  "[INFO]    SMS_1: destinations=[ +491 +492 ] text=\"Alarm\"\n"
                  "[INFO] EMail:\n"
                  "[INFO]    EMail_2: destinations=[ a@example.com ] text=\"Door\"\n"
                  "[INFO] event/action pairs:\n"
                  "[INFO]    [ index=1 | name=Alarm | active=true | event=RC.F3 && DI.2 (EDGE) | action=SMS_1 ]\n"
                  "[INFO]    [ index=2 | name=Mail | active=false | event=DI.2 (LEVEL) | action=EMail_2 ]\n"
                  "[INFO] predefined events:\n"
                  "[INFO]    [ name=Key | event=RC.F3 ]\n"
                  "[INFO] ==================== RC monitor configuration ================\n"
                  "[INFO] RC window 1:\n"
                  "[INFO]    item[ window=1 | bus=GPIO, signal=2 | text=Door | format=BIN | prec=0 ]\n"
                  "[INFO] ==================== End of configuration ====================\n");

    // Without event signals the section says so.
    write(activeTrigger("CAN.signal1 > 3"));
    file = read<TriggerConfigFile>(false);
    ASSERT_TRUE(file->isValid());
    const std::string text = dump(*file);
    EXPECT_NE(text.find("[INFO] ================ event signals configuration =================\n"
                        "[INFO] no event signals configured\n"),
              std::string::npos);
    EXPECT_NE(text.find(pairLine("CAN.signal1 > 3")), std::string::npos);
}
