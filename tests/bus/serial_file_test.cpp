// Serial file, read standalone and for one FPGA module, against the schema shipped in etc/.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/CanLinSerialFileTest.h"
#include "bus/SerialConfigFile.h"

namespace {
using Channels = std::set<unsigned char>;
using Rates = std::vector<unsigned int>;
using SerialFileTest = CanLinSerialTest;

const Rates SERIAL_RATES(serialInterface_t::SERIAL_DEFAULT_BAUDRATES.begin(),
                         serialInterface_t::SERIAL_DEFAULT_BAUDRATES.end());

std::vector<unsigned> channelIDs(const std::vector<serialInterface_t>& records) {
    std::vector<unsigned> ids;
    for (const serialInterface_t& r : records) ids.push_back(r.channelID);
    return ids;
}

// The serial default record for a channel, printed.
std::string defaultRecord(unsigned channel) {
    return "name=\"Serial\", channelID=" + std::to_string(channel) +
           ", active, baudRate=115200, dataBits=8, stopBits=1, parity=none, protocol=none, transceiver=RS232, "
           "containerID=4294967295, ECUID=ECU1";
}
}  // namespace

TEST_F(SerialFileTest, RecordFieldsStartFromTheSerialDefaults) {
    write(SERIAL_CLASS, channel("<channelID>2</channelID><name>Line</name><active>false</active>"
                                "<dataBits>7</dataBits><stopBits>1.5</stopBits><parity>MARK</parity>"
                                "<protocol>kdlogger</protocol><ECUID>E9</ECUID><containerID>8</containerID>") +
                            channel("<channelID>3</channelID>"));
    auto file = read<SerialConfigFile>();
    ASSERT_TRUE(file->valid);
    ASSERT_EQ(file->serialInterfaces.size(), 2u);
    const serialInterface_t& line = file->serialInterfaces[0];
    EXPECT_EQ(line.name, "Line");
    EXPECT_FALSE(line.active);
    EXPECT_EQ(line.dataBits, 7);
    EXPECT_EQ(line.stopBits, STOPBIT_1_5);
    EXPECT_EQ(line.parity, PARITY_MARK);
    EXPECT_EQ(line.protocol, SERIAL_PROTO_KDLOGGER);
    EXPECT_EQ(line.ECUID, "E9");
    EXPECT_EQ(line.containerID, 8u);
    EXPECT_FALSE(line.reserved);
    EXPECT_EQ(printed(file->serialInterfaces[1]), defaultRecord(3));
}

TEST_F(SerialFileTest, BitRatesOutsideTheAllowedListBecome115200) {
    struct Case {
        const char* what;
        bool module;
        Rates allowed;
        const char* rate;
        unsigned int expected;
    } cases[] = {
        {"standalone, no rate", false, {}, nullptr, 115200},
        {"standalone, allowed", false, {}, "9600", 9600},
        {"standalone, not allowed", false, {}, "250000", 115200},
        {"module, in its list", true, {921600}, "921600", 921600},
        {"module, not in its list", true, {921600}, "9600", 115200},
        {"module, fallback not in its list", true, {921600}, "115200", 115200},
        {"module, empty list", true, {}, "9600", 115200},
    };
    for (const Case& c : cases) {
        write(SERIAL_CLASS, channel(std::string("<channelID>0</channelID>") +
                                    (c.rate ? std::string("<baudRate>") + c.rate + "</baudRate>" : std::string())));
        auto file = c.module ? read<SerialConfigFile>(Channels{0}, WakeUpConfig(), WakeUpConfig(), WakeUpConfig(), true,
                                                      c.allowed)
                             : read<SerialConfigFile>();
        ASSERT_EQ(file->serialInterfaces.size(), 1u) << c.what;
        EXPECT_EQ(file->serialInterfaces[0].baudRate, c.expected) << c.what;
    }
}

TEST_F(SerialFileTest, TransceiverIsClearedWhereTheModuleCannotRunTtl) {
    struct Case {
        const char* what;
        bool module;
        bool ttl;
        serialtrx_t expected;
    } cases[] = {
        {"standalone", false, true, SERIAL_TRX_NONE},
        {"module, TTL-compatible", true, true, SERIAL_TRX_NONE},
        {"module, not TTL-compatible", true, false, SERIAL_TRX_RS232},
    };
    for (const Case& c : cases) {
        write(SERIAL_CLASS, channel("<channelID>0</channelID><transceiver>none</transceiver>"));
        auto file = c.module ? read<SerialConfigFile>(Channels{0}, WakeUpConfig(), WakeUpConfig(), WakeUpConfig(),
                                                      c.ttl, SERIAL_RATES)
                             : read<SerialConfigFile>();
        EXPECT_EQ(file->ttlCompatible, c.ttl) << c.what;
        ASSERT_EQ(file->serialInterfaces.size(), 1u) << c.what;
        EXPECT_EQ(file->serialInterfaces[0].transceiver, c.expected) << c.what;
    }
}

TEST_F(SerialFileTest, ModuleFormAppendsDefaultRecordsAfterTheFilesRecords) {
    write(SERIAL_CLASS, channel("<channelID>4</channelID><wakeUp>true</wakeUp>") +
                            channel("<channelID>1</channelID><name>file</name><keepAwake>true</keepAwake>") +
                            channel("<channelID>1</channelID><name>again</name>"));
    auto file = read<SerialConfigFile>(Channels{0, 1}, groupsOf({{0, 2}}), groupsOf({{1, 2}}), WakeUpConfig(), true,
                                       SERIAL_RATES);
    ASSERT_TRUE(file->valid);
    EXPECT_EQ(channelIDs(file->serialInterfaces), (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(file->serialInterfaces[0].name, "file");
    EXPECT_EQ(file->keepAwakeConfig.channels, (Channels{0, 1}));
    EXPECT_TRUE(file->wakeUpConfig.channels.empty());  // the dropped record's request goes with it
    EXPECT_EQ(dump(*file),
              "[INFO] ==================== Serial configuration ==================\n"
              "[INFO] backup archive: \n"
              "[INFO] name=\"file\", channelID=1, active, baudRate=115200, dataBits=8, stopBits=1, parity=none, "
              "protocol=none, transceiver=RS232, containerID=4294967295, ECUID=ECU1\n"
              "[INFO] " +
                  defaultRecord(0) +
                  "\n"
                  "[INFO] keep awake: active, channels: 0 1\n"
                  "active channels: 0 1 \n"
                  "[INFO] wake up: inactive, channels: 1\n"
                  "active channels: \n"
                  "[INFO] nml: active channels: \n"
                  "[INFO] ==================== End of configuration ====================\n");
}

TEST_F(SerialFileTest, RejectedKeywordsMakeTheFileInvalid) {
    struct Case {
        const char* element;
        const char* value;
        const char* error;
    } cases[] = {
        {"protocol", "XCP", "[ERROR] read unknown serial protocol: XCP"},
        {"parity", "high", "[ERROR] read unknown serial parity type: high"},
        {"stopBits", "3", "[ERROR] read unknown serial stop bit value: 3"},
        {"transceiver", "TTL", "[ERROR] read unknown serial transceiver type: TTL"},
    };
    for (const Case& c : cases) {
        write(SERIAL_CLASS, channel("<channelID>0</channelID><name>stored</name>") +
                                channel(std::string("<channelID>1</channelID><") + c.element + ">" + c.value + "</" +
                                        c.element + ">"));
        CaptureStderr err;
        auto standalone = read<SerialConfigFile>();
        auto module = read<SerialConfigFile>(Channels{0, 1, 2}, WakeUpConfig(), WakeUpConfig(), WakeUpConfig(), true,
                                             SERIAL_RATES);
        std::vector<std::string> errLines = err.lines();
        EXPECT_EQ(errLines, (std::vector<std::string>{c.error, c.error})) << c.element;
        EXPECT_FALSE(standalone->valid) << c.element;
        EXPECT_TRUE(standalone->serialInterfaces.empty()) << c.element;
        EXPECT_FALSE(module->valid) << c.element;
        // Every offered channel gets its default record, those claimed before the error too.
        ASSERT_EQ(channelIDs(module->serialInterfaces), (std::vector<unsigned>{0, 1, 2})) << c.element;
        EXPECT_EQ(printed(module->serialInterfaces[0]), defaultRecord(0)) << c.element;
    }
}
