// The signal objects of the definitions: created once per name in the library's registry,
// collected, deleted by name with the file object, and the guard around their creation.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "signals/SignalFileTest.h"

namespace {
BaseSignal* registered(const std::string& name) {
    return BaseSignal::getInstance(name, nullptr);
}

const std::vector<std::string> kAllNames = {"CAN.signal1", "LIN.signal2", "FLEXRAY.signal3", "MII.signal4",
                                            "DI.5",        "AI.6",        "Logger.Up",       "GPS.Speed"};
}  // namespace

class SignalObjectsTest : public SignalFileTest {
protected:
    // One definition of every kind.
    void writeAllKinds() {
        write(group("CANSignals", signal(1, "<name>c</name><unit>rpm</unit>")) +
              group("LINSignals", signal(2, "<name>l</name>")) +
              group("FlexRaySignals", signal(3, "<name>f</name><bits>8</bits>" + positions("<position/>"))) +
              group("EthernetSignals", signal(4, "<name>e</name><bits>8</bits>" + positions("<position/>"))) +
              group("DigitalInputs", signal(5, "<name>d</name>")) + group("AnalogInputs", signal(6, "<name>a</name>")) +
              group("LoggerSignals", signal(7, "<name>Logger.Up</name>")) +
              group("GPSSignals", signal(8, "<name>GPS.Speed</name>")));
    }
};

TEST_F(SignalObjectsTest, EveryDefinitionGetsOneSignalOfItsKind) {
    writeAllKinds();
    auto file = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(file->created);
    EXPECT_NE(dynamic_cast<CANSignal*>(registered("CAN.signal1")), nullptr);
    EXPECT_NE(dynamic_cast<LINSignal*>(registered("LIN.signal2")), nullptr);
    EXPECT_NE(dynamic_cast<FlexRaySignal*>(registered("FLEXRAY.signal3")), nullptr);
    EXPECT_NE(dynamic_cast<EthernetSignal*>(registered("MII.signal4")), nullptr);
    EXPECT_NE(dynamic_cast<DigitalSignal*>(registered("DI.5")), nullptr);
    EXPECT_NE(dynamic_cast<AnalogSignal*>(registered("AI.6")), nullptr);
    EXPECT_NE(dynamic_cast<LoggerStatusSignal*>(registered("Logger.Up")), nullptr);
    EXPECT_NE(dynamic_cast<GPSSignal*>(registered("GPS.Speed")), nullptr);
    for (const std::string& name : kAllNames) {
        ASSERT_NE(registered(name), nullptr) << name;
        EXPECT_TRUE(registered(name)->getFlag()) << name;
        EXPECT_EQ(registered(name)->getStorage(), nullptr) << name;
    }
    EXPECT_EQ(registered("CAN.signal1")->getUnit(), "rpm");
    // Collected in the order CAN, LIN, FlexRay, digital, analog, logger status, GPS; no Ethernet.
    std::vector<BaseSignal*> expected;
    for (const char* name :
         {"CAN.signal1", "LIN.signal2", "FLEXRAY.signal3", "DI.5", "AI.6", "Logger.Up", "GPS.Speed"}) {
        expected.push_back(registered(name));
    }
    EXPECT_EQ(file->signalInstances, expected);

    file.reset();
    for (const std::string& name : kAllNames) EXPECT_EQ(registered(name), nullptr) << name;
}

TEST_F(SignalObjectsTest, ARegisteredNameIsPassedOver) {
    writeAllKinds();
    inputSignalDef_t def;
    def.name = "DI.5";
    std::unique_ptr<BaseSignal> client(new AnalogSignal(def, false, nullptr));
    auto file = read<TestSignalFile>(false);
    BaseSignal* can = nullptr;
    for (int round = 0; round < 2; ++round) {
        file->createCANSignals(false);
        file->createInputSignals(false);
        if (round == 0) can = registered("CAN.signal1");
    }
    EXPECT_EQ(registered("CAN.signal1"), can);
    EXPECT_FALSE(can->getFlag());
    EXPECT_EQ(registered("DI.5"), client.get());
    EXPECT_NE(registered("AI.6"), nullptr);
    EXPECT_EQ(registered("LIN.signal2"), nullptr);
    // The destructor deletes the registered signal of each definition, whoever created it.
    client.release();
    file.reset();
    EXPECT_EQ(registered("DI.5"), nullptr);
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
}

TEST_F(SignalObjectsTest, TwoFilesWithTheSameDefinitions) {
    writeAllKinds();
    auto first = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    BaseSignal* can = registered("CAN.signal1");
    auto second = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    EXPECT_EQ(registered("CAN.signal1"), can);
    EXPECT_EQ(second->signalInstances, first->signalInstances);
    // Destroying the first deletes the signals both refer to: the second's pointers dangle
    // and are not read again; the signals are looked up by name instead.
    first.reset();
    for (const std::string& name : kAllNames) EXPECT_EQ(registered(name), nullptr) << name;
    // The second finds nothing left to delete.
    second.reset();
}

TEST_F(SignalObjectsTest, SuppressedFilesCreateAndDeleteNothing) {
    writeAllKinds();
    auto file = read<TestSignalFile>(true, "", TestSignalFile::createAll);
    EXPECT_TRUE(file->isValid());
    EXPECT_FALSE(file->created);
    for (const std::string& name : kAllNames) EXPECT_EQ(registered(name), nullptr) << name;
    // A client may still create them; the suppressing flag keeps them at destruction.
    file->createCANSignals(true);
    BaseSignal* can = registered("CAN.signal1");
    ASSERT_NE(can, nullptr);
    file.reset();
    EXPECT_EQ(registered("CAN.signal1"), can);
    delete can;
}

TEST_F(SignalObjectsTest, AnInvalidFileCreatesNothing) {
    write(group("CANSignals", signal(1, "")) + group("LINSignals", signal(2, "<valueType>quad</valueType>")));
    auto file = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    EXPECT_FALSE(file->isValid());
    EXPECT_FALSE(file->created);
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
    EXPECT_TRUE(file->signalInstances.empty());
}

TEST_F(SignalObjectsTest, CollectingAfterTheCanSignalsAlone) {
    writeAllKinds();
    auto file = read<TestSignalFile>(false, "", [](TestSignalFile& f) {
        f.createCANSignals(true);
        f.collectSignalInstances();
    });
    ASSERT_EQ(file->signalInstances.size(), 7u);
    EXPECT_EQ(file->signalInstances[0], registered("CAN.signal1"));
    EXPECT_NE(file->signalInstances[0], nullptr);
    for (size_t i = 1; i < file->signalInstances.size(); ++i) EXPECT_EQ(file->signalInstances[i], nullptr) << i;
}

TEST_F(SignalObjectsTest, EventSignalsAreDeletedWithTheFile) {
    write("");
    auto file = read<TestSignalFile>(false);
    inputSignalDef_t key;
    key.name = "RC.F3";
    key.bits = 64;
    new KeyboardSignal(key, true, nullptr);
    file->eventSignals.push_back(key);
    ASSERT_NE(registered("RC.F3"), nullptr);
    file.reset();
    EXPECT_EQ(registered("RC.F3"), nullptr);
}

TEST_F(SignalObjectsTest, DebugLinesOfTheCreation) {
    writeAllKinds();
    DebugLevel debug(1);
    auto file = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] SignalConfigBase::create"),
              (std::vector<std::string>{"[DEBUG] SignalConfigBase::createCANSignals() creating CAN signals",
                                        "[DEBUG] SignalConfigBase::createLINSignals() creating LIN signals",
                                        "[DEBUG] SignalConfigBase::createFlexRaySignals() creating FlexRay signals",
                                        "[DEBUG] SignalConfigBase::createEthernetSignals() creating Ethernet signals",
                                        "[DEBUG] SignalConfigBase::createInputSignals() creating digital signals",
                                        "[DEBUG] SignalConfigBase::createInputSignals() creating analog signals",
                                        "[DEBUG] SignalConfigBase::createLoggerSignals() creating Logger signals",
                                        "[DEBUG] SignalConfigBase::createGPSSignals() creating GPS signals"}));
}

// A library exception while the signals are created is caught and logged as the read's are,
// and the file becomes invalid; the signals made before it are deleted with the file.
TEST_F(SignalObjectsTest, ALibraryExceptionMakesTheFileInvalid) {
    write(group("CANSignals", signal(1, "")) + group("LoggerSignals", signal(2, "")) +
          group("GPSSignals", signal(3, "<name>GPS.Speed</name>")));
    auto file = read<TestSignalFile>(false, "", TestSignalFile::createAll);
    EXPECT_FALSE(file->isValid());
    EXPECT_FALSE(file->created);
    EXPECT_EQ(errors(),
              std::vector<std::string>{
                  "[ERROR] TestSignalFile::TestSignalFile() STL exception received: signal definition without a name"});
    EXPECT_NE(registered("CAN.signal1"), nullptr);
    EXPECT_EQ(registered("GPS.Speed"), nullptr);
    EXPECT_TRUE(file->signalInstances.empty());
    // The records stay as read.
    EXPECT_EQ(file->loggerSignals.size(), 1u);
    file.reset();
    EXPECT_EQ(registered("CAN.signal1"), nullptr);
}

TEST(SignalGuard, EveryExceptionIsLogged) {
    CaptureStdout out;
    bool stl = TestSignalFile::runGuarded("File", [] { throw std::runtime_error("boom"); });
    bool other = TestSignalFile::runGuarded("File", [] { throw 7; });
    bool none = TestSignalFile::runGuarded("File", [] {});
    std::vector<std::string> lines = out.lines();
    EXPECT_FALSE(stl);
    EXPECT_FALSE(other);
    EXPECT_TRUE(none);
    EXPECT_EQ(lines, (std::vector<std::string>{"[ERROR] File::File() STL exception received: boom",
                                               "[ERROR] File::File() unknown exception received"}));
}
