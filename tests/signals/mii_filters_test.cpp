// The Ethernet port filters derived from the TCP and UDP placements of the Ethernet
// definitions, and the removal of filters that a wildcard port of a neighbour masks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signals/SignalFileTest.h"

class MiiFiltersTest : public SignalFileTest {
protected:
    // An Ethernet definition on a channel with its placements.
    static std::string eth(unsigned id, const std::string& name, unsigned channel, const std::string& placements) {
        return signal(id, "<name>" + name + "</name><channel>" + std::to_string(channel) + "</channel><bits>8</bits>" +
                              positions(placements));
    }
    static std::string udp(unsigned source, unsigned destination, const std::string& extra = "") {
        return placement("UDP", source, destination, extra);
    }
    static std::string placement(const std::string& protocol, unsigned source, unsigned destination,
                                 const std::string& extra = "") {
        return "<position><ipProtocol>" + protocol + "</ipProtocol><sourcePort>" + std::to_string(source) +
               "</sourcePort><destinationPort>" + std::to_string(destination) + "</destinationPort>" + extra +
               "</position>";
    }

    // Reads the file, creates the Ethernet signals and derives the filters; keeps the info
    // lines of this class in lines.
    std::unique_ptr<TestSignalFile> derive(const std::string& definitions) {
        write(group("EthernetSignals", definitions));
        auto file = read<TestSignalFile>(false, "", [](TestSignalFile& f) {
            f.createEthernetSignals(true);
            f.createMIIFilterPS();
        });
        lines = linesStartingWith(log, "[INFO] SignalConfigBase::");
        return file;
    }

    static std::string created(const std::string& text) {
        return "[INFO] SignalConfigBase::createMIIFilterPS() " + text;
    }
    static std::string optimized(const std::string& text) {
        return "[INFO] SignalConfigBase::optimizeMIIFilters() " + text;
    }
    // A filter as printed, with empty addresses.
    static std::string filter(const std::string& name, unsigned channel, unsigned source, unsigned destination) {
        return "[" + name + "," + std::to_string(channel) + ",00:00:00:00:00:00,00:00:00:00:00:00,0.0.0.0,0.0.0.0," +
               std::to_string(source) + "," + std::to_string(destination) + ",0,0]";
    }

    std::vector<std::string> lines;
};

TEST_F(MiiFiltersTest, OneFilterPerChannelAndPortPair) {
    auto file =
        derive(eth(1, "first", 1,
                   udp(5000, 6000,
                       "<sourceMac>00:11:22:33:44:55</sourceMac><destinationMac>66:77:88:99:aa:bb</destinationMac>"
                       "<sourceIp>10.0.0.1</sourceIp><destinationIp>10.0.0.2</destinationIp>"
                       "<hasVlanID>true</hasVlanID><vlanID>7</vlanID>") +
                       placement("NO", 1, 2)) +
               eth(2, "second", 1, udp(5000, 6000, "<sourceIp>10.0.0.9</sourceIp>")));
    ASSERT_TRUE(file->isValid());
    const std::string kept = "[first,1,00:11:22:33:44:55,66:77:88:99:aa:bb,10.0.0.1,10.0.0.2,5000,6000,1,7]";
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  created("inserted  : " + kept),
                  created("duplicate : [second,1,00:00:00:00:00:00,00:00:00:00:00:00,10.0.0.9,0.0.0.0,5000,6000,0,0]"),
                  created("total signals = 2, miiFilterPS = 1"),
                  created(kept),
                  optimized("removing masked filters"),
                  optimized("total miiFilterPS = 1"),
                  optimized(kept),
              }));
    ASSERT_EQ(file->miiFilterPS.size(), 1u);
    EXPECT_EQ(file->miiFilterPS.begin()->name, "first");
    EXPECT_EQ(printed(*file->miiFilterPS.begin()), kept);
}

TEST_F(MiiFiltersTest, WithoutTcpOrUdpPlacementsTheSetStaysEmpty) {
    auto file = derive(eth(1, "none", 1, placement("NO", 1, 2) + "<position/>"));
    ASSERT_TRUE(file->isValid());
    EXPECT_TRUE(file->miiFilterPS.empty());
    EXPECT_EQ(lines, std::vector<std::string>{created("total signals = 0, miiFilterPS = 0")});
}

TEST_F(MiiFiltersTest, WildcardPortsRemoveTheirMaskedNeighbours) {
    // Channel 1: a wildcard source port masks the two filters after it, one after the other;
    // channel 2: the third filter is no neighbour of the wildcard; channel 3: a wildcard
    // destination port; channel 4: a wildcard on another channel masks nothing.
    auto file = derive(eth(1, "w1", 1, udp(65535, 80)) + eth(2, "a1", 1, udp(1000, 80)) +
                       eth(3, "b1", 1, placement("TCP", 2000, 80)) + eth(4, "w2", 2, udp(0, 80) + udp(0, 443)) +
                       eth(5, "a2", 2, udp(1000, 80)) + eth(6, "w3", 3, udp(5000, 65535)) +
                       eth(7, "a3", 3, udp(5000, 80)) + eth(8, "a4", 4, udp(1000, 80)));
    ASSERT_TRUE(file->isValid());
    const std::vector<std::string> all = {
        filter("w1", 1, 0, 80),   filter("a1", 1, 1000, 80), filter("b1", 1, 2000, 80),
        filter("w2", 2, 0, 80),   filter("w2", 2, 0, 443),   filter("a2", 2, 1000, 80),
        filter("w3", 3, 5000, 0), filter("a3", 3, 5000, 80), filter("a4", 4, 1000, 80)};
    std::vector<std::string> expected;
    for (const std::string& text : all) expected.push_back(created("inserted  : " + text));
    expected.push_back(created("total signals = 9, miiFilterPS = 9"));
    for (const std::string& text : all) expected.push_back(created(text));
    expected.push_back(optimized("removing masked filters"));
    expected.push_back(optimized("removed " + all[1]));
    expected.push_back(optimized("removed " + all[2]));
    expected.push_back(optimized("removed " + all[7]));
    expected.push_back(optimized("total miiFilterPS = 6"));
    for (size_t i : {0, 3, 4, 5, 6, 8}) expected.push_back(optimized(all[i]));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(file->miiFilterPS.size(), 6u);
}

TEST_F(MiiFiltersTest, NeighboursAreComparedAtADebugLevel) {
    DebugLevel debug(1);
    auto file = derive(eth(1, "w", 1, udp(0, 80)) + eth(2, "a", 1, udp(1000, 80)) + eth(3, "b", 2, udp(1000, 80)));
    ASSERT_TRUE(file->isValid());
    EXPECT_EQ(linesStartingWith(log, "[DEBUG] SignalConfigBase::optimizeMIIFilters() "),
              std::vector<std::string>{"[DEBUG] SignalConfigBase::optimizeMIIFilters() comparing " +
                                       filter("w", 1, 0, 80) + " - " + filter("a", 1, 1000, 80)});
}

TEST_F(MiiFiltersTest, EachCallRebuildsTheSet) {
    auto file = derive(eth(1, "w", 1, udp(0, 80)) + eth(2, "a", 2, udp(1000, 80)));
    ASSERT_EQ(file->miiFilterPS.size(), 2u);
    file->ethernetSignals.erase(2);
    CaptureStdout out;
    file->createMIIFilterPS();
    out.text();
    ASSERT_EQ(file->miiFilterPS.size(), 1u);
    EXPECT_EQ(file->miiFilterPS.begin()->name, "w");
    // setDefaults() leaves the filters.
    file->setDefaults();
    EXPECT_EQ(file->miiFilterPS.size(), 1u);
}

TEST(MiiFilterOrder, ChannelThenSourceThenDestinationPort) {
    SignalConfigBase::miiFilterPS_t a;
    a.channel = 1;
    a.sourcePort = 2;
    a.destinationPort = 3;
    SignalConfigBase::miiFilterPS_t b = a;
    b.name = "other";
    b.vlanID = 9;
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    b.destinationPort = 4;
    EXPECT_TRUE(a < b);
    b.sourcePort = 1;
    EXPECT_TRUE(b < a);
    b.channel = 2;
    EXPECT_TRUE(a < b);
    // Compared as unsigned numbers.
    b = a;
    b.sourcePort = 65000;
    EXPECT_TRUE(a < b);
}
