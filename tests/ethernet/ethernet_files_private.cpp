// Missing and empty instance files of the socket, spy and PHY classes: the default copy
// from /opt/quorvel/etc/ is used when there is one, otherwise the file is invalid and the
// object holds its defaults (the default records of the module form only). These tests run
// where /opt and /var/opt are private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ethernet/Eth1000BASET1ConfigFile.h"
#include "ethernet/Eth100BASET1ConfigFile.h"
#include "ethernet/EthFileFixture.h"
#include "ethernet/EthRJ45ConfigFile.h"
#include "ethernet/EthernetMiniPhyConfigFile.h"
#include "ethernet/EthernetSocketConfigFile.h"
#include "ethernet/EthernetSpyConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"

namespace {

// Per class: the number of records and the valid flag of the standalone form, and the
// channel numbers of the module form for the offered set {1, 2}.
struct Outcome {
    std::size_t records = 0;
    bool valid = false;
    std::vector<unsigned> moduleNumbers;
    // What the standalone read wrote to the standard output and error.
    std::vector<std::string> log;
};

template <class File, class... ModuleArgs>
Outcome outcomeOf(ModuleArgs... moduleArgs) {
    Outcome outcome;
    std::vector<std::string> log;
    auto standalone = ethReadCaptured<File>(outcome.log);
    outcome.valid = standalone->valid;
    outcome.records = standalone->channels.size();
    auto module = ethReadCaptured<File>(log, std::set<unsigned char>{1, 2}, moduleArgs...);
    for (const auto& c : module->channels) outcome.moduleNumbers.push_back(c.channelID);
    return outcome;
}

Outcome socketOutcome() {
    Outcome outcome;
    std::vector<std::string> log;
    auto standalone = ethReadCaptured<EthernetSocketConfigFile>(outcome.log);
    outcome.valid = standalone->valid;
    outcome.records = standalone->sockets.size();
    auto module = ethReadCaptured<EthernetSocketConfigFile>(log, std::set<unsigned char>{1, 2}, 0);
    for (const auto& s : module->sockets) outcome.moduleNumbers.push_back(s.socketID);
    return outcome;
}

struct ClassCase {
    const char* name;
    std::function<Outcome()> read;
};

std::vector<ClassCase> classCases() {
    return {
        {"Ethernet100BaseT1", [] { return outcomeOf<Eth100BASET1ConfigFile>(); }},
        {"Ethernet1000BaseT1", [] { return outcomeOf<Eth1000BASET1ConfigFile>(); }},
        {"EthernetRJ45", [] { return outcomeOf<EthRJ45ConfigFile>(static_cast<unsigned char>(0)); }},
        {"EthernetMiniPhy", [] { return outcomeOf<EthernetMiniPhyConfigFile>(); }},
        {"EthernetSocket", socketOutcome},
        {"EthernetSpy",
         [] { return outcomeOf<EthernetSpyConfigFile>(static_cast<unsigned char>(0), static_cast<unsigned char>(0)); }},
    };
}

class EthDefaultCopyTest : public EthFilesTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        EthFilesTest::SetUp();
    }
};
}  // namespace

TEST_F(EthDefaultCopyTest, MissingFileWithoutDefaultCopyGivesTheDefaults) {
    for (const ClassCase& c : classCases()) {
        SCOPED_TRACE(c.name);
        const std::string instance = config.path(std::string(c.name) + ".xml");
        Outcome outcome = c.read();
        EXPECT_FALSE(outcome.valid);
        EXPECT_EQ(outcome.records, 0u);
        // The module form: renumbered from 0 except the socket file, which keeps its numbers.
        std::vector<unsigned> expected =
            std::string(c.name) == "EthernetSocket" ? std::vector<unsigned>{1, 2} : std::vector<unsigned>{0, 1};
        EXPECT_EQ(outcome.moduleNumbers, expected);
        const std::vector<std::string>& log = outcome.log;
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], "[ERROR] ConfigFileBase::assureFileExistenceAndContent() " + instance +
                              " does not exist or has no size");
        EXPECT_EQ(log[1],
                  "[ERROR] ConfigFileBase::assureFileExistenceAndContent() failed to copy default "
                  "configuration " +
                      FIXED_SCHEMA_DIR + c.name + ".xml to " + instance);
    }
}

TEST_F(EthDefaultCopyTest, EmptyFileWithoutDefaultCopyGivesTheDefaults) {
    for (const ClassCase& c : classCases()) {
        SCOPED_TRACE(c.name);
        config.writeFile(std::string(c.name) + ".xml", "");
        Outcome outcome = c.read();
        EXPECT_FALSE(outcome.valid);
        EXPECT_EQ(outcome.records, 0u);
        EXPECT_EQ(outcome.moduleNumbers.size(), 2u);
    }
}

TEST_F(EthDefaultCopyTest, EmptyFileIsReplacedByTheDefaultCopy) {
    for (const ClassCase& c : classCases()) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".xml";
        const std::string sample = placeDefaultCopy(name);
        config.writeFile(name, "");
        Outcome outcome = c.read();
        EXPECT_TRUE(outcome.valid);
        // Every sample file holds two records.
        EXPECT_EQ(outcome.records, 2u);
        EXPECT_EQ(config.readFile(name), sample);
    }
    // The spy file then reads the sample's values.
    std::vector<std::string> log;
    auto spy = ethReadCaptured<EthernetSpyConfigFile>(log);
    EXPECT_TRUE(spy->filterFramesToCpu);
    ASSERT_EQ(spy->channels.size(), 2u);
    EXPECT_EQ(spy->channels[0].name, "Spy ADAS");
}
