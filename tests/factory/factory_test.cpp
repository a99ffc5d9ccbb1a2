// The registry's factory: the object built for every configuration class, who owns it, and
// the list of trace-stream objects the registered configuration implies. Each test runs in a
// process of its own (the registry is built once per process).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "bus/AnalogConfigFile.h"
#include "bus/DigitalInConfigFile.h"
#include "bus/DigitalOutConfigFile.h"
#include "bus/EclConfigFile.h"
#include "bus/FlexRayConfigFile.h"
#include "bus/HighSpeedCanConfigFile.h"
#include "bus/LinConfigFile.h"
#include "bus/LowSpeedCanConfigFile.h"
#include "bus/MOST150ConfigFile.h"
#include "bus/MOST25ConfigFile.h"
#include "bus/MultiTransceiverCanConfigFile.h"
#include "bus/SerialConfigFile.h"
#include "bus/TTYConfigFile.h"
#include "bus/WakeUpLineConfigFile.h"
#include "ccpxcp/CCPXCPConfigFile.h"
#include "ccpxcp/CCPXCPMeasurement.h"
#include "ccpxcp/CCPXCPSequenceFile.h"
#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"
#include "ethernet/EthernetSocketConfigFile.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "factory/FactoryTest.h"
#include "fpga/FPGAConfigFile.h"
#include "fpga/FPGAKConfigFile.h"
#include "fpga/FPGALConfigFile.h"
#include "fpga/FPGANConfigFile.h"
#include "fpga/FPGAX12CanFdMiscConfigFile.h"
#include "fpga/FPGAX1ConfigFile.h"
#include "fpga/FPGAX20LINConfigFile.h"
#include "fpga/FPGAX2ConfigFile.h"
#include "fpga/FPGAX3ConfigFile.h"
#include "fpga/FPGAX4CanFdMiscConfigFile.h"
#include "fpga/FPGAX4ConfigFile.h"
#include "fpga/FPGAXCanFdConfigFile.h"
#include "fpga/FPGAXFRConfigFile.h"
#include "fpga/FPGAXM150ConfigFile.h"
#include "fpga/FPGAXRCTouchConfigFile.h"
#include "fpga/FPGAXVantoRemoteConfigFile.h"
#include "fpga/FPGAXVantoTouchConfigFile.h"
#include "fpga/FPGAYAEth100ConfigFile.h"
#include "fpga/FPGAYAEth100PlusConfigFile.h"
#include "fpga/FPGAYTraceCollectorConfigFile.h"
#include "fpga/OEM0ConfigFile.h"
#include "fpga/OEM1ConfigFile.h"
#include "framework/ConfigFileAdmin.h"
#include "settings/CameraConfigFile.h"
#include "settings/ExtMemDevConfigFile.h"
#include "settings/GPSConfigFile.h"
#include "settings/GeneralConfigFile.h"
#include "settings/NasConfigFile.h"
#include "settings/NotificationConfigFile.h"
#include "settings/OnlineStreamingConfigFile.h"
#include "settings/PBConfigFile.h"
#include "settings/QFXConfigFile.h"
#include "settings/QMDConfigFile.h"
#include "settings/QRNConfigFile.h"
#include "settings/RemoteConfigFile.h"
#include "settings/WLANConfigFile.h"
#include "signals/ComplexFilterConfigFile.h"
#include "signals/PowerBackupSignalsConfigFile.h"
#include "signals/SignalConfigBase.h"
#include "signals/TriggerConfigFile.h"
#include "signals/WebAppConfigFile.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

using namespace factorytest;

namespace {
// One expected result of the factory. The class is a plain number so that the table can also hold
// 75, 76, 200 and 255, for which no object is expected. type is a pointer because std::type_info
// cannot be copied; the objects that typeid refers to live until the program ends. Rows that leave
// out signalFile get false.
struct FactoryRow {
    unsigned cls;
    const std::type_info* type;  // null: no object
    bool signalFile = false;     // a signal file, built without signal objects
};

// The class each configuration class gives; classes without a configuration-file class give
// no object.
const FactoryRow kFactoryTable[] = {
    {0, nullptr},
    {1, &typeid(AnalogConfigFile)},
    {2, &typeid(CameraConfigFile)},
    {3, &typeid(CCPXCPConfigFile)},
    {4, &typeid(CCPXCPMeasurement)},
    {5, &typeid(CCPXCPSequenceFile)},
    {6, nullptr},
    {7, nullptr},
    {8, &typeid(ComplexFilterConfigFile), true},
    {9, nullptr},
    {10, nullptr},
    {11, nullptr},
    {12, &typeid(DigitalInConfigFile)},
    {13, &typeid(DigitalOutConfigFile)},
    {14, &typeid(EclConfigFile)},
    {15, &typeid(EthernetConfigFile)},
    {16, &typeid(EthernetMiniPhyConfigFile)},
    {17, &typeid(EthernetSocketConfigFile)},
    {18, &typeid(ExtMemDevConfigFile)},
    {19, &typeid(FlexRayConfigFile)},
    {20, &typeid(FPGAKConfigFile)},
    {21, &typeid(FPGALConfigFile)},
    {22, &typeid(FPGANConfigFile)},
    {23, &typeid(FPGAConfigFile)},
    {24, &typeid(FPGAX1ConfigFile)},
    {25, &typeid(FPGAX12CanFdMiscConfigFile)},
    {26, &typeid(FPGAX2ConfigFile)},
    {27, &typeid(FPGAX20LINConfigFile)},
    {28, &typeid(FPGAX3ConfigFile)},
    {29, &typeid(FPGAX4ConfigFile)},
    {30, &typeid(FPGAX4CanFdMiscConfigFile)},
    {31, &typeid(FPGAXCanFdConfigFile)},
    {32, &typeid(FPGAXFRConfigFile)},
    {33, &typeid(FPGAXM150ConfigFile)},
    {34, &typeid(FPGAXVantoRemoteConfigFile)},
    {35, &typeid(FPGAXVantoTouchConfigFile)},
    {36, &typeid(FPGAXRCTouchConfigFile)},
    {37, &typeid(FPGAYAEth100ConfigFile)},
    {38, &typeid(FPGAYAEth100PlusConfigFile)},
    {39, &typeid(FPGAConfigFile)},
    {40, &typeid(FPGAYTraceCollectorConfigFile)},
    {41, &typeid(FPGAConfigFile)},
    {42, &typeid(FPGAConfigFile)},
    {43, &typeid(FPGAConfigFile)},
    {44, nullptr},
    {45, &typeid(GeneralConfigFile)},
    {46, &typeid(GPSConfigFile)},
    {47, &typeid(HighSpeedCanConfigFile)},
    {48, &typeid(LinConfigFile)},
    {49, &typeid(LowSpeedCanConfigFile)},
    {50, &typeid(MOST150ConfigFile)},
    {51, &typeid(MOST25ConfigFile)},
    {52, &typeid(MultiTransceiverCanConfigFile)},
    {53, &typeid(NasConfigFile)},
    {54, &typeid(NotificationConfigFile)},
    {55, &typeid(OEM0ConfigFile)},
    {56, &typeid(OEM1ConfigFile)},
    {57, &typeid(OnlineStreamingConfigFile)},
    {58, &typeid(Eth100BASET1ConfigFile)},
    {59, &typeid(Eth1000BASET1ConfigFile)},
    {60, &typeid(EthRJ45ConfigFile)},
    {61, &typeid(EthernetSpyConfigFile)},
    {62, &typeid(PowerBackupSignalsConfigFile), true},
    {63, &typeid(PBConfigFile)},
    {64, &typeid(RemoteConfigFile)},
    {65, &typeid(SerialConfigFile)},
    {66, &typeid(QFXConfigFile)},
    {67, nullptr},
    {68, &typeid(TriggerConfigFile), true},
    {69, &typeid(QMDConfigFile)},
    {70, &typeid(QRNConfigFile)},
    {71, &typeid(TTYConfigFile)},
    {72, &typeid(WakeUpLineConfigFile)},
    {73, &typeid(WebAppConfigFile), true},
    {74, &typeid(WLANConfigFile)},
    {75, nullptr},
    {76, nullptr},
    {200, nullptr},
    {255, nullptr},
};

// An empty module description, valid against the sample's module schema.
const std::string kEmptyModule = TempConfig::instance("FPGA", "");

// A sample configuration in a directory of its own, both overrides pointing at it.
class FactoryTest : public ::testing::Test {
protected:
    // The files must be copied and the overrides set before the registry is built, since it is
    // built once per process and would not pick up a directory named later.
    void SetUp() override {
        copyWholeSample(config);
        config.setOverrides();
        quietRegistry();
    }
    // A member of the fixture, so it exists before SetUp and lasts through the test body, where
    // objects still read from its directory. The TraceStreamList tests use no fixture and make
    // their own configuration, because each needs different index records.
    TempConfig config{false};
};
}  // namespace

// Walks the table and compares the exact class of each object. A missing object ends the whole
// test, while a wrong class or flag is reported and the walk goes on with the next row.
TEST_F(FactoryTest, EveryClassGivesItsOwnConfigurationFileClass) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    for (const FactoryRow& row : kFactoryTable) {
        SCOPED_TRACE("class " + std::to_string(row.cls));
        std::unique_ptr<ConfigFileBase> file;
        {
            CaptureStdout out;
            file = admin.getConfigFile(static_cast<configClass_t>(row.cls));
        }
        // The typeid and the member accesses below need an object, so a row that expects none is
        // finished once null has been checked.
        if (!row.type) {
            EXPECT_EQ(file, nullptr);
            continue;
        }
        ASSERT_NE(file, nullptr);
        // typeid gives the dynamic type, which is stricter than a dynamic_cast. Row 23 expects
        // FPGAConfigFile itself: an FPGAX1ConfigFile built there would pass a cast to
        // FPGAConfigFile but fails this comparison.
        EXPECT_EQ(typeid(*file), *row.type) << typeid(*file).name();
        EXPECT_EQ(file->configClass, row.cls);
        auto* signals = dynamic_cast<SignalConfigBase*>(file.get());
        // Checked in both directions: rows 8, 62, 68 and 73 must give a SignalConfigBase, and no
        // other row may.
        EXPECT_EQ(signals != nullptr, row.signalFile);
        if (signals) {
            // The factory has to build signal files in the mode without signal objects, and this
            // flag on the object records that mode.
            EXPECT_TRUE(signals->noSignalObjects);
        }
    }
}

TEST_F(FactoryTest, ObjectsHaveReadTheirFiles) {
    // Classes the sample registers: each object read its sample file and found it valid.
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    for (configClass_t cls :
         {CC_ANALOG, CC_CCPXCP, CC_HS_CAN, CC_ETHERNET, CC_ETHERNET_SPY, CC_TTY, CC_FPGAX1, CC_OEM0, CC_GENERAL}) {
        SCOPED_TRACE(configClassDisplayName(cls));
        // getFileInfo(cls) is dereferenced further down, so the test stops here if the sample does
        // not register the class.
        ASSERT_TRUE(admin.isAvailable(cls));
        CaptureStdout out;
        std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(cls);
        std::vector<std::string> lines = out.lines();
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->isValid());
        // The path is the temporary directory joined with the instance name from the index record.
        // This shows that the object read the copy, not the sample directory the copy was made
        // from.
        EXPECT_EQ(file->xmlFilePath, config.path(admin.getFileInfo(cls)->instance));
        // This alone would not prove a good read: an invalid file also leaves one line, the notice
        // that defaults are used. It counts only together with isValid() above.
        EXPECT_FALSE(file->fileLines->empty());
        EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();
    }
}

// Builds the same class twice, alters and destroys the first object, and then reads the second. A
// cached object handed out twice, or data shared between the two, would show up as a changed or
// broken second object.
TEST_F(FactoryTest, TheCallerIsTheSoleOwnerOfEachObject) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    CaptureStdout out;
    std::unique_ptr<ConfigFileBase> first = admin.getConfigFile(CC_ANALOG);
    std::unique_ptr<ConfigFileBase> second = admin.getConfigFile(CC_ANALOG);
    out.text();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The objects share nothing: changing and destroying one leaves the other as read.
    auto* analog = dynamic_cast<AnalogConfigFile*>(first.get());
    ASSERT_NE(analog, nullptr);
    analog->setDefaults();
    // Destroyed before the second object is looked at, so that anything the second had merely
    // borrowed from the first would be gone by the time it is printed.
    first.reset();
    auto* kept = dynamic_cast<AnalogConfigFile*>(second.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->analogConfig.channels.empty());
    std::ostringstream dump;
    kept->print(dump);
    // The text comes from the sample's analog file, so finding it shows that the second object
    // still holds what it read.
    EXPECT_NE(dump.str().find("Battery voltage"), std::string::npos);
}

TEST_F(FactoryTest, AModuleObjectIsAlsoATraceStreamFile) {
    // Destroyed whole through either base.
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    CaptureStdout out;
    std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(CC_FPGAX1);
    out.text();
    // Both pointers refer to one object through different bases, so their addresses may differ.
    // streams owns nothing yet; file is still the owner.
    auto* streams = dynamic_cast<ITraceStreamConfigFile*>(file.get());
    ASSERT_NE(streams, nullptr);
    EXPECT_FALSE(streams->getTesttoolsConfig().empty());
    // Ownership moves from file to asStreams in two steps, and between them both pointers own the
    // object. Nothing that can throw or return may come between these lines, or the object would
    // be deleted twice. The result of release() is not needed because streams already points to
    // the object.
    std::unique_ptr<ITraceStreamConfigFile> asStreams(streams);
    file.release();
    // Deletes the object through the interface, which needs a virtual destructor there to destroy
    // the whole module. The other tests here delete objects from getConfigFile through
    // ConfigFileBase, so both ways are covered.
    asStreams.reset();
}

// The trace-stream list: device-index modules by class number, then the firmware index's
// CCP/XCP device file and Ethernet file. Classes 36 and 44 and the other device classes give
// no entry; neither do modules registered only in the firmware index nor CCP/XCP and Ethernet
// files registered only in the device index.
TEST(TraceStreamList, DeviceModulesInClassOrderThenTheCcpXcpAndEthernetFiles) {
    TempConfig config;
    config.copySample("FPGA.xsd");
    config.copySample("CCPXCP.xsd");
    config.copySample("CCPXCP.xml");
    config.copySample("Ethernet.xsd");
    config.copySample("Ethernet.xml");
    config.copySample("Analog.xsd");
    config.copySample("Analog.xml");
    // The classes expected in the first part of the list. The loop fills it in ascending order, so
    // its positions can be compared directly with those in the result.
    std::vector<unsigned> modules;
    // Covers classes 20 to 56 without 45 to 54, which leaves 27. Class 26 goes only into the
    // firmware index, so 26 are registered as device modules. Classes 36 and 44 give no entry, so
    // modules ends up with 24.
    for (unsigned cls = CC_FPGAK; cls <= CC_OEM1; ++cls) {
        if (cls >= CC_GENERAL && cls <= CC_NOTIFICATION) continue;
        std::string name = configClassIndexName(cls);
        // Written before class 26 is skipped, because the firmware record added after the loop
        // names FPGAX2.xml as well.
        config.writeFile(name + ".xml", kEmptyModule);
        if (cls == CC_FPGAX2) continue;  // firmware index only, below
        config.addRecord(TempConfig::Device, TempConfig::Record(name, "FPGA.xsd", name + ".xml"));
        if (cls != CC_FPGAXRCTOUCH && cls != CC_FPGAYN_A_ETH100_PLUS) modules.push_back(cls);
    }
    config.addRecord(TempConfig::Device, TempConfig::Record("ANALOG", "Analog.xsd", "Analog.xml"));
    // Registered in both indexes on purpose. The device record must not add a second Ethernet
    // entry, which the size check below would notice.
    config.addRecord(TempConfig::Device, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
    // Ethernet is registered before CCP/XCP here, yet the list must give CCP/XCP first. Its order
    // is therefore fixed and does not follow the order of the records.
    config.addRecord(TempConfig::Firmware, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
    config.addRecord(TempConfig::Firmware, TempConfig::Record("FPGAX2", "FPGA.xsd", "FPGAX2.xml"));
    config.addRecord(TempConfig::Firmware, TempConfig::Record("CCPXCP", "CCPXCP.xsd", "CCPXCP.xml"));
    config.setOverrides();
    ConfigFileAdmin& admin = quietRegistry();
    ASSERT_TRUE(admin.valid);

    CaptureStdout out;
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> files = admin.getTraceStreamConfigFiles();
    std::vector<std::string> lines = out.lines();
    EXPECT_TRUE(linesStartingWith(lines, "[ERROR]").empty()) << lines.front();

    // Stops the test on a wrong size, because the code below indexes the vector. With 24 modules
    // the list has 26 entries: 0 to 23 are modules, 24 is the CCP/XCP file and 25 the Ethernet
    // file.
    ASSERT_EQ(files.size(), modules.size() + 2);
    for (size_t i = 0; i < modules.size(); ++i) {
        SCOPED_TRACE(configClassDisplayName(modules[i]));
        auto* module = dynamic_cast<FPGAConfigFile*>(files[i].get());
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->configClass, modules[i]);
        EXPECT_TRUE(module->isValid());
    }
    std::unique_ptr<ConfigFileBase> byFactory = admin.getConfigFile(CC_FPGAK);
    // modules starts with class 20, so the first entry must have the same dynamic type as the
    // object the factory builds for that class. The line after it names the type, so that both
    // cannot be wrong in the same way.
    EXPECT_EQ(typeid(*files[0]), typeid(*byFactory));
    EXPECT_EQ(typeid(*files[0]), typeid(FPGAKConfigFile));
    auto* ccpxcp = dynamic_cast<CCPXCPConfigFile*>(files[modules.size()].get());
    ASSERT_NE(ccpxcp, nullptr);
    EXPECT_TRUE(ccpxcp->isValid());
    // The count depends on the sample's CCPXCP.xml: a change of the trace streams described there
    // can require a new number here.
    EXPECT_EQ(ccpxcp->getTesttoolsConfig().size(), 3u);
    auto* ethernet = dynamic_cast<EthernetConfigFile*>(files.back().get());
    ASSERT_NE(ethernet, nullptr);
    EXPECT_TRUE(ethernet->isValid());
    EXPECT_FALSE(ethernet->getTesttoolsConfig().empty());
}

// A small mixed registration: five records give three entries. Class 36 gives none although it is
// a registered module, and class 45 gives none because it is no module.
TEST(TraceStreamList, TheSpecifiedScenario) {
    // Device index 36, 20, 45; firmware index 15 and 3.
    TempConfig config;
    config.copySample("FPGA.xsd");
    config.copySample("CCPXCP.xsd");
    config.copySample("CCPXCP.xml");
    config.copySample("Ethernet.xsd");
    config.copySample("Ethernet.xml");
    config.writeFile("FPGAXRCTOUCH.xml", kEmptyModule);
    config.writeFile("FPGAK.xml", kEmptyModule);
    config.addRecord(TempConfig::Device, TempConfig::Record("FPGAXRCTOUCH", "FPGA.xsd", "FPGAXRCTOUCH.xml"));
    config.addRecord(TempConfig::Device, TempConfig::Record("FPGAK", "FPGA.xsd", "FPGAK.xml"));
    // General.xsd and General.xml are not copied into the directory. The record only has to be
    // passed over when the list is built, and this test makes no check of admin.valid.
    config.addRecord(TempConfig::Device, TempConfig::Record("GENERAL", "General.xsd", "General.xml"));
    config.addRecord(TempConfig::Firmware, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
    config.addRecord(TempConfig::Firmware, TempConfig::Record("CCPXCP", "CCPXCP.xsd", "CCPXCP.xml"));
    config.setOverrides();
    ConfigFileAdmin& admin = quietRegistry();

    CaptureStdout out;
    std::vector<std::unique_ptr<ITraceStreamConfigFile>> files = admin.getTraceStreamConfigFiles();
    out.text();
    ASSERT_EQ(files.size(), 3u);
    // Class 36 was registered ahead of class 20 but leaves no gap or empty entry, so the list
    // starts with class 20.
    EXPECT_EQ(typeid(*files[0]), typeid(FPGAKConfigFile));
    EXPECT_EQ(typeid(*files[1]), typeid(CCPXCPConfigFile));
    EXPECT_EQ(typeid(*files[2]), typeid(EthernetConfigFile));
}

TEST(TraceStreamList, NothingRegisteredGivesAnEmptyList) {
    TempConfig config;
    // No record is added in this test, so the empty index files are written by an explicit call
    // before the overrides point to them.
    config.writeIndexFiles();
    config.setOverrides();
    ConfigFileAdmin& admin = quietRegistry();
    EXPECT_TRUE(admin.getTraceStreamConfigFiles().empty());
}

// Each of the three records would give an entry if it stood in the other index. Schemas and
// instance files are all present, so the index is the only reason for the empty list.
TEST(TraceStreamList, ClassesOfTheOtherIndexGiveNoEntry) {
    TempConfig config;
    config.copySample("FPGA.xsd");
    config.copySample("Ethernet.xsd");
    config.copySample("Ethernet.xml");
    config.copySample("CCPXCP.xsd");
    config.copySample("CCPXCP.xml");
    config.writeFile("FPGAK.xml", kEmptyModule);
    config.addRecord(TempConfig::Device, TempConfig::Record("ETHERNET", "Ethernet.xsd", "Ethernet.xml"));
    config.addRecord(TempConfig::Device, TempConfig::Record("CCPXCP", "CCPXCP.xsd", "CCPXCP.xml"));
    config.addRecord(TempConfig::Firmware, TempConfig::Record("FPGAK", "FPGA.xsd", "FPGAK.xml"));
    config.setOverrides();
    ConfigFileAdmin& admin = quietRegistry();
    // Without this check an unusable registry could also give an empty list, and the test would
    // pass for the wrong reason.
    ASSERT_TRUE(admin.valid);
    CaptureStdout out;
    EXPECT_TRUE(admin.getTraceStreamConfigFiles().empty());
}
