// The signals a complex filter file creates: its definitions, the function keys and inputs
// its active filters' events name, the channels per bus kind, the guard around the creation
// and the debug dump.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "signals/ComplexFilterConfigFile.h"
#include "signals/SignalFileTest.h"
#include "support/DebugLevel.h"
#include "support/SampleClasses.h"

namespace {
BaseSignal* registered(const std::string& name) {
    return BaseSignal::getInstance(name, nullptr);
}

std::string activeFilter(const std::string& event) {
    return "<Filter><filterIsActive>true</filterIsActive><event>" + event + "</event></Filter>";
}

std::string inactiveFilter(const std::string& event) {
    return "<Filter><filterIsActive>false</filterIsActive><event>" + event + "</event></Filter>";
}

// The definition a created event signal was built from.
template <class Signal>
const inputSignalDef_t* definitionOf(const std::string& name) {
    auto* signal = dynamic_cast<Signal*>(registered(name));
    return signal ? &signal->getDefinition() : nullptr;
}

// A storage pointer that is only handed on, never used.
int storageStandIn;
SignalStorage* const kStorage = reinterpret_cast<SignalStorage*>(&storageStandIn);
}  // namespace

class ComplexFilterSignalsTest : public SignalXmlTest {
protected:
    void SetUp() override { ASSERT_EQ(useSignalFile(COMPLEXFILTER_CLASS), ""); }
    // The file never deletes the signals of the events; the tests do.
    void TearDown() override {
        for (const std::string& name : eventSignals) delete registered(name);
    }

    std::unique_ptr<ComplexFilterConfigFile> create() {
        return read<ComplexFilterConfigFile>(false, nullptr, kStorage);
    }

    std::vector<std::string> infoLines() const { return linesStartingWith(log, "[INFO] ComplexFilterConfigFile::"); }

    std::vector<std::string> eventSignals;
};

TEST_F(ComplexFilterSignalsTest, FunctionKeysOfAnActiveFilterBecomeKeyboardSignals) {
    eventSignals = {"RC.F3", "RC.TRG"};
    write(activeFilter("RC.F3 || RC.TRG"));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    for (const std::string& name : eventSignals) {
        SCOPED_TRACE(name);
        const inputSignalDef_t* def = definitionOf<KeyboardSignal>(name);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->name, name);
        EXPECT_EQ(def->displayName, name);
        EXPECT_EQ(def->busId, BUSID_NONE);
        EXPECT_EQ(def->channel, 0);
        EXPECT_EQ(def->bits, 64);
        EXPECT_EQ(def->scale, 1.0);
        EXPECT_EQ(def->offset, 0.0);
        EXPECT_EQ(def->unit, "");
        EXPECT_FALSE(registered(name)->getFlag());
        EXPECT_EQ(registered(name)->getStorage(), kStorage);
    }
    EXPECT_EQ(infoLines(), (std::vector<std::string>{
                               "[INFO] ComplexFilterConfigFile::createKeyboardSignals() event: 'RC.F3 || RC.TRG` has "
                               "2 function keys",
                               "[INFO] ComplexFilterConfigFile::createSignalsInEvent() event: 'RC.F3 || RC.TRG` has "
                               "0 digital inputs",
                               "[INFO] ComplexFilterConfigFile::createSignalsInEvent() event: 'RC.F3 || RC.TRG` has "
                               "0 analog inputs",
                           }));
    EXPECT_TRUE(errors().empty());
}

TEST_F(ComplexFilterSignalsTest, AKeyNameOfAnotherCaseIsNotInTheMap) {
    eventSignals = {"rc.f3", "RC.F3"};
    write(activeFilter("rc.f3"));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "[ERROR] ComplexFilterConfigFile::createKeyboardSignals() key 'rc.f3' not found in "
                            "conversion map"});
    EXPECT_EQ(registered("rc.f3"), nullptr);
    EXPECT_EQ(registered("RC.F3"), nullptr);
}

TEST_F(ComplexFilterSignalsTest, InputsOfTheEventsAreCreatedOnceAndOnlyForActiveFilters) {
    eventSignals = {"RC.F1", "DI.260", "AI.1", "DI.7", "RC.F9", "AI.2"};
    write(activeFilter("RC.F1 &amp;&amp; DI.260 &gt; 0") + activeFilter("AI.1 &lt; 3 || RC.F1 || DI.260") +
          inactiveFilter("DI.7 || RC.F9 || AI.2"));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    EXPECT_NE(definitionOf<KeyboardSignal>("RC.F1"), nullptr);
    // The channel is the input's number, its low 8 bits.
    const inputSignalDef_t* digital = definitionOf<DigitalSignal>("DI.260");
    ASSERT_NE(digital, nullptr);
    EXPECT_EQ(digital->channel, 4);
    EXPECT_EQ(digital->bits, 64);
    EXPECT_EQ(registered("DI.260")->getStorage(), kStorage);
    const inputSignalDef_t* analog = definitionOf<AnalogSignal>("AI.1");
    ASSERT_NE(analog, nullptr);
    EXPECT_EQ(analog->channel, 1);
    EXPECT_FALSE(registered("AI.1")->getFlag());
    // The inactive filter creates and logs nothing.
    for (const char* name : {"DI.7", "RC.F9", "AI.2"}) EXPECT_EQ(registered(name), nullptr) << name;
    EXPECT_EQ(infoLines().size(), 6u);
    for (const std::string& line : infoLines()) EXPECT_EQ(line.find("DI.7"), std::string::npos) << line;
}

TEST_F(ComplexFilterSignalsTest, AnActiveFilterWithAnEmptyEventIsStillAnalysed) {
    write(activeFilter(""));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(infoLines(), (std::vector<std::string>{
                               "[INFO] ComplexFilterConfigFile::createKeyboardSignals() event: '` has 0 function keys",
                               "[INFO] ComplexFilterConfigFile::createSignalsInEvent() event: '` has 0 digital inputs",
                               "[INFO] ComplexFilterConfigFile::createSignalsInEvent() event: '` has 0 analog inputs",
                           }));
}

TEST_F(ComplexFilterSignalsTest, DefinitionsComeFirstAndAnEventDoesNotCreateThemAgain) {
    eventSignals = {"DI.2"};
    write(group("CANSignals", signal(3, "<name>c</name>")) +
          group("DigitalInputs", signal(2, "<name>Ignition</name>")) +
          group("EthernetSignals", signal(4, "<name>e</name><bits>8</bits>" + positions("<position/>"))) +
          group("GPSSignals", signal(5, "<name>GPS.Fix</name>")) + activeFilter("DI.2 == 1"));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    // Defined CAN, LIN, FlexRay and input signals, flag false and no storage.
    ASSERT_NE(registered("CAN.signal3"), nullptr);
    EXPECT_FALSE(registered("CAN.signal3")->getFlag());
    EXPECT_EQ(registered("CAN.signal3")->getStorage(), nullptr);
    const inputSignalDef_t* digital = definitionOf<DigitalSignal>("DI.2");
    ASSERT_NE(digital, nullptr);
    EXPECT_EQ(digital->displayName, "Ignition");
    EXPECT_EQ(registered("DI.2")->getStorage(), nullptr);
    // No Ethernet, logger-status or GPS signals, and no port filters.
    EXPECT_EQ(registered("MII.signal4"), nullptr);
    EXPECT_EQ(registered("GPS.Fix"), nullptr);
    EXPECT_TRUE(file->miiFilterPS.empty());
    EXPECT_TRUE(file->signalInstances.empty());
    // The destructor deletes the definitions' signals, the one the event named included.
    eventSignals.clear();
    file.reset();
    EXPECT_EQ(registered("CAN.signal3"), nullptr);
    EXPECT_EQ(registered("DI.2"), nullptr);
}

TEST_F(ComplexFilterSignalsTest, BusChannelsOfTheDefinitions) {
    write(group("CANSignals", signal(1, "<name>a</name><channel>1</channel>") +
                                  signal(2, "<name>b</name><channel>1</channel>") +
                                  signal(3, "<name>c</name><channel>3</channel>")) +
          group("GPSSignals", signal(4, "<name>GPS.Speed</name>")) +
          group("EthernetSignals",
                signal(5, "<name>e</name><channel>2</channel><bits>8</bits>" + positions("<position/>"))));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(file->busChannels, (std::map<busid_t, std::set<uint8_t>>{{BUSID_CAN, {1, 3}}, {BUSID_GPS, {0}}}));
    const std::string text = dump(*file);
    EXPECT_NE(text.find("[INFO] ==================== Busses and channels ===================\n"
                        "[INFO] CAN: 1 3 \n"
                        "[INFO] GPS: 0 \n"
                        "[INFO] ==================== End of configuration ====================\n"),
              std::string::npos)
        << text;
}

TEST_F(ComplexFilterSignalsTest, ALibraryExceptionMakesTheFileInvalid) {
    write(group("CANSignals", signal(1, "<name>a</name>")) + activeFilter("(RC.F4"));
    DebugLevel debug(1);
    auto file = create();
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "[ERROR] ComplexFilterConfigFile::ComplexFilterConfigFile() STL exception received: "
                            "unbalanced parentheses in event expression"});
    EXPECT_TRUE(linesStartingWith(log, "[DEBUG] ComplexFilterConfigFile::ComplexFilterConfigFile()").empty());
    EXPECT_TRUE(file->busChannels.empty());
    EXPECT_EQ(registered("RC.F4"), nullptr);
    // The signals made before stay registered until the destructor deletes them.
    EXPECT_NE(registered("CAN.signal1"), nullptr);
    file.reset();
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
}

TEST_F(ComplexFilterSignalsTest, NothingIsCreatedWhenSuppressedOrForAnInvalidFile) {
    for (bool suppressed : {true, false}) {
        SCOPED_TRACE(suppressed);
        write(group("CANSignals", signal(1, "<name>a</name>")) + activeFilter("RC.F5") +
              (suppressed ? "" : "<Filter><format>none</format></Filter>"));
        DebugLevel debug(1);
        auto file = read<ComplexFilterConfigFile>(suppressed, nullptr, kStorage);
        EXPECT_EQ(file->isValid(), suppressed);
        EXPECT_EQ(registered("CAN.signal1"), nullptr);
        EXPECT_EQ(registered("RC.F5"), nullptr);
        EXPECT_TRUE(file->busChannels.empty());
        EXPECT_TRUE(infoLines().empty());
        EXPECT_TRUE(linesStartingWith(log, "[DEBUG] ComplexFilterConfigFile::ComplexFilterConfigFile()").empty());
    }
}

TEST_F(ComplexFilterSignalsTest, TheDebugDumpIsOneEntryWrittenAfterTheSignals) {
    eventSignals = {"RC.F6"};
    write(group("LINSignals", signal(1, "<name>l</name><channel>4</channel>")) + activeFilter("RC.F6"));
    std::unique_ptr<ComplexFilterConfigFile> file;
    std::string text;
    {
        DebugLevel debug(1);
        CaptureStdout out;
        file.reset(new ComplexFilterConfigFile(false, nullptr, nullptr));
        text = out.text();
    }
    ASSERT_TRUE(file->isValid());
    const std::string entry = "[DEBUG] ComplexFilterConfigFile::ComplexFilterConfigFile() " + dump(*file) + "\n";
    ASSERT_GE(text.size(), entry.size());
    // The last entry of the construction, with the channels the creation found.
    EXPECT_EQ(text.substr(text.size() - entry.size()), entry);
    EXPECT_NE(entry.find("[INFO] LIN: 4 \n"), std::string::npos);
}

TEST_F(ComplexFilterSignalsTest, TheSignalsOfTheEventsOutliveTheFile) {
    // Left registered on purpose: the registry keeps them reachable, so the leak check of the
    // sanitizer build passes although nobody deletes them.
    write(activeFilter("RC.F7 || DI.9 || AI.8"));
    auto file = create();
    ASSERT_TRUE(file->isValid());
    file.reset();
    EXPECT_NE(definitionOf<KeyboardSignal>("RC.F7"), nullptr);
    EXPECT_NE(definitionOf<DigitalSignal>("DI.9"), nullptr);
    EXPECT_NE(definitionOf<AnalogSignal>("AI.8"), nullptr);
}
