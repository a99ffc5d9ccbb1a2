// Records, enumerations, constants and reset operations of the bus-interface layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/bus/BusTypes.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"
#include "support/BusRecordChecks.h"

namespace {

// Widths the records keep on the device's 32-bit ABI as well.
static_assert(sizeof(busid_t) == 4 && sizeof(cantype_t) == 4 && sizeof(linVersion_t) == 4, "32-bit enumerations");
// Checked at compile time, so a build for either ABI stops as soon as one of these widths changes.
static_assert(sizeof(serialtrx_t) == 4 && sizeof(parity_t) == 4 && sizeof(serialproto_t) == 4 &&
                  sizeof(serialstopbit_t) == 4,
              "4-byte serial enumerations");
// Compares the exact types, which is stricter than a size check: a signed field of the same width
// would fail too.
static_assert(std::is_same_v<decltype(canInterface_t::channel), uint8_t> &&
                  std::is_same_v<decltype(canInterface_t::channelID), uint8_t> &&
                  std::is_same_v<decltype(canInterface_t::maxErrorFrames), uint8_t> &&
                  std::is_same_v<decltype(canInterface_t::baudRate), uint32_t> &&
                  std::is_same_v<decltype(canInterface_t::containerID), uint32_t>,
              "CAN field widths");
static_assert(std::is_same_v<decltype(linInterface_t::samplePosition), uint8_t> &&
                  std::is_same_v<decltype(linInterface_t::containerID), uint32_t>,
              "LIN field widths");
// uint8_t is a character type for streams, so a printer has to convert such a field to get a
// number.
static_assert(std::is_same_v<decltype(serialInterface_t::dataBits), uint8_t> &&
                  std::is_same_v<decltype(CanFilter::channel), uint8_t> &&
                  std::is_same_v<decltype(CanFilter::id), uint32_t>,
              "serial and filter field widths");

TEST(BusTypes, EnumerationValues) {
    // The numbers are written out so that an enumerator inserted in the middle, which would shift
    // those after it, fails here. The list has a gap at 9.
    const std::pair<busid_t, uint32_t> buses[] = {
        {BUSID_CAN, 1},           {BUSID_SERIAL, 2},         {BUSID_MOST25, 3},      {BUSID_FLEXRAY, 4},
        {BUSID_LIN, 5},           {BUSID_ETHERNET, 6},       {BUSID_CAMERA, 7},      {BUSID_MOST150, 8},
        {BUSID_ANALOG, 10},       {BUSID_CCP_XCP, 11},       {BUSID_GPIO, 12},       {BUSID_GPS, 13},
        {BUSID_ECL, 14},          {BUSID_COMPLEXFILTER, 15}, {BUSID_TTY, 16},        {BUSID_QMD, 17},
        {BUSID_LOGGERINTERN, 18}, {BUSID_MII, 19},           {BUSID_WAKEUPLINE, 20}, {BUSID_NONE, 0}};
    for (const auto& [bus, value] : buses) EXPECT_EQ(static_cast<uint32_t>(bus), value);
    // After 0 the subtypes start at 6, so they cannot serve as an index without an offset.
    EXPECT_EQ(BUSSUBTYPE_NONE, 0u);
    EXPECT_EQ(BUSSUBTYPE_HS_CAN, 6u);
    EXPECT_EQ(BUSSUBTYPE_LS_CAN, 7u);
    EXPECT_EQ(BUSSUBTYPE_DIGITAL_IN, 8u);
    EXPECT_EQ(BUSSUBTYPE_DIGITAL_OUT, 9u);
    EXPECT_EQ(CT_STANDARD, 0u);
    EXPECT_EQ(CT_EXTENDED, 1u);
    EXPECT_EQ(LIN_VERSION_DONTCARE, 0u);
    EXPECT_EQ(LIN_VERSION_1_3, 1u);
    EXPECT_EQ(LIN_VERSION_2_0, 2u);
    EXPECT_EQ(LIN_VERSION_2_1, 3u);
    EXPECT_EQ(SERIAL_TRX_RS232, 0u);
    // "None" is 2 here, while it is 0 for the parity; a zeroed transceiver field therefore means
    // RS232.
    EXPECT_EQ(SERIAL_TRX_NONE, 2u);
    EXPECT_EQ(PARITY_NONE, 0u);
    EXPECT_EQ(PARITY_SPACE, 4u);
    EXPECT_EQ(SERIAL_PROTO_DLT_VESTRA, 3u);
    // The values are codes, not counts of stop bits: 0 is unknown and 3 stands for one and a half.
    EXPECT_EQ(STOPBIT_UNKNOWN, 0u);
    EXPECT_EQ(STOPBIT_1, 1u);
    EXPECT_EQ(STOPBIT_2, 2u);
    EXPECT_EQ(STOPBIT_1_5, 3u);
}

TEST(BusTypes, DefaultBitRates) {
    const auto& can = canInterface_t::HS_CAN_DEFAULT_BAUDRATES;
    const auto& serial = serialInterface_t::SERIAL_DEFAULT_BAUDRATES;
    EXPECT_EQ(can.size(), 8u);
    EXPECT_EQ(serial.size(), 8u);
    // The fallback rates of the CAN and serial files are allowed rates themselves.
    EXPECT_NE(std::find(can.begin(), can.end(), 500000u), can.end());
    // 115200 is also the rate of a default serialInterface_t, as the test of the default record
    // shows.
    EXPECT_NE(std::find(serial.begin(), serial.end(), 115200u), serial.end());
    EXPECT_NE(serialInterface_t::SERIAL_DEFAULT_NAME, nullptr);
    EXPECT_NE(serialInterface_t::SERIAL_DEFAULT_ECUID, nullptr);
}

TEST(CanInterface, ConstructorTakesTheFieldsInOrder) {
    // Seventeen arguments in a row, many of them numbers or flags that convert into each other, so
    // a swapped pair would compile. The numbers all differ, which makes an exchange of two numeric
    // fields show below.
    canInterface_t c(3, false, "HSCAN04", 250000, true, 13, true, true, 0x11, 0x22, true, 2000000, true, true, 7,
                     80000000, 42);
    EXPECT_EQ(c.channel, 3);
    EXPECT_FALSE(c.active);
    EXPECT_EQ(c.name, "HSCAN04");
    EXPECT_EQ(c.baudRate, 250000u);
    EXPECT_TRUE(c.highSpeed);
    EXPECT_EQ(c.channelID, 13);
    EXPECT_TRUE(c.acknowledge);
    EXPECT_TRUE(c.btrMode);
    EXPECT_EQ(c.BTR0, 0x11u);
    EXPECT_EQ(c.BTR1, 0x22u);
    EXPECT_TRUE(c.canfdActive);
    EXPECT_EQ(c.canfdDataBaudrate, 2000000u);
    EXPECT_TRUE(c.canfdVersion);
    EXPECT_TRUE(c.qmdActive);
    EXPECT_EQ(c.maxErrorFrames, 7);
    EXPECT_EQ(c.baseClock, 80000000u);
    EXPECT_EQ(c.containerID, 42u);
}

// Every field of a record that held other values comes back to the defaults.
TEST(CanInterface, ResetOperationsResetEveryField) {
    // A const template for the loop: each reset works on a fresh copy of it, so no operation
    // profits from the one before.
    const canInterface_t used(9, false, "x", 1, false, 9, true, true, 1, 1, true, 1, true, true, 1, 1, 1);
    struct Case {
        // A pointer to a member function lets one loop body call all three reset operations. Only
        // the rate and the high-speed flag are given per case; the other expectations are shared.
        void (canInterface_t::*reset)();
        uint32_t rate;
        bool highSpeed;
    };
    // HS and MT expect the same result, 500000 with the flag set; LS is the one that differs, with
    // 100000 and the flag cleared.
    for (const Case& k :
         {Case{&canInterface_t::setDefaultsHS, 500000, true}, Case{&canInterface_t::setDefaultsLS, 100000, false},
          Case{&canInterface_t::setDefaultsMT, 500000, true}}) {
        SCOPED_TRACE(k.rate);
        canInterface_t c = used;
        (c.*k.reset)();
        expectDefaultCan(c, 0, 0, "", k.rate, k.highSpeed);
    }
}

TEST(CanFilter, BuiltFromChannelAndId) {
    // 0x1FFFFFFF is the largest 29-bit CAN identifier, so all bits of an extended identifier have
    // to survive.
    CanFilter f(2, 0x1FFFFFFF);
    EXPECT_EQ(f.channel, 2);
    EXPECT_EQ(f.id, 0x1FFFFFFFu);
}

TEST(LinInterface, ConstructorAndReset) {
    linInterface_t l(4, "LIN-5", 6, false, 9600, LIN_VERSION_2_1);
    expectLin(l, 4, "LIN-5", 6, false, 9600, LIN_VERSION_2_1);

    // These two fields are not constructor arguments; they are set by hand so that setDefaults()
    // has something to undo.
    l.containerID = 5;
    l.samplePosition = 3;
    l.setDefaults();
    // The reset also switches the interface on: active goes from false to true, the rate from 9600
    // to 19200, and the version back to the "don't care" value.
    expectLin(l, 0, "", 0, true, 19200, LIN_VERSION_DONTCARE);
}

TEST(SerialInterface, ConstructorSetsTheRest) {
    serialInterface_t s(2, "Serial-3", 57600, 7, STOPBIT_2, PARITY_EVEN, SERIAL_PROTO_KDLOGGER);
    expectSerial(s, 2, "Serial-3", 57600, 7, STOPBIT_2, PARITY_EVEN, SERIAL_PROTO_KDLOGGER);
}

TEST(SerialInterface, DefaultIsTheSerialDefaultRecord) {
    serialInterface_t s;
    // The record needs no further setup to be usable as 115200 baud with 8 data bits, no parity
    // and 1 stop bit.
    expectSerial(s, 0, serialInterface_t::SERIAL_DEFAULT_NAME, 115200, 8, STOPBIT_1, PARITY_NONE, SERIAL_PROTO_NONE);
}

// The printed forms are this layer's own; the callers rely on one line without line end,
// numbers in decimal, and a stream whose flags stay as the caller set them.
template <class T>
std::string printedInHex(const T& value, std::ios_base::fmtflags* after) {
    std::ostringstream s;
    // Both flags differ from a stream's defaults, so a printer that relied on them would show:
    // 500000 would come out as 7a120. They also make a printer that resets the flags on its way
    // out noticeable.
    s << std::hex << std::boolalpha;
    s << value;
    *after = s.flags();
    return s.str();
}

TEST(BusPrinters, OneLineInDecimalAndStreamFlagsKept) {
    std::ios_base::fmtflags expected;
    {
        std::ostringstream s;
        s << std::hex << std::boolalpha;
        // Taken from a stream prepared in the same way as in printedInHex(), so the two have to be
        // changed together.
        expected = s.flags();
    }
    std::vector<std::string> texts;
    std::ios_base::fmtflags after;
    canInterface_t c(0, true, "HSCAN01", 500000, true, 12, false, false, 0, 0, false, 500000, false, false, 10, 0,
                     0xFFFFFFFF);
    // The order of these calls matters: the checks at the end pick the CAN, LIN and serial texts
    // by index 0, 1 and 2.
    texts.push_back(printedInHex(c, &after));
    EXPECT_EQ(after, expected);
    texts.push_back(printedInHex(linInterface_t(0, "LIN-1", 0, true, 19200, LIN_VERSION_2_0), &after));
    EXPECT_EQ(after, expected);
    texts.push_back(printedInHex(serialInterface_t(), &after));
    EXPECT_EQ(after, expected);
    texts.push_back(printedInHex(CanFilter(1, 0x123), &after));
    EXPECT_EQ(after, expected);
    // The second entry has no filters, so an empty list is covered by the same rules: some text,
    // one line, flags kept.
    CanFilterLists lists{{true, {CanFilter(0, 1), CanFilter(0, 2)}}, {false, {}}};
    texts.push_back(printedInHex(lists, &after));
    EXPECT_EQ(after, expected);
    for (const std::string& t : texts) {
        EXPECT_FALSE(t.empty());
        // The caller ends the line; a line feed inside the text would split one log entry in two.
        EXPECT_EQ(t.find('\n'), std::string::npos) << t;
    }
    // 500000 and channel 12 come out in decimal although the stream is in hex.
    EXPECT_NE(texts[0].find("500000"), std::string::npos) << texts[0];
    // The channel identifier is a uint8_t, so writing it unconverted would put the control
    // character 12 into the text instead of the digits.
    EXPECT_NE(texts[0].find("12"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("HSCAN01"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("19200"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("115200"), std::string::npos) << texts[2];
}

TEST(BusPrinters, EnumerationsPrintSomethingForEveryValue) {
    // The range takes in the unused 9 and, with 21, a value above the highest bus kind. The
    // subtypes and CAN types have far fewer names, so their printers need a text for unknown
    // values, too.
    for (uint32_t v = 0; v <= 21; ++v) {
        std::ostringstream bus, sub, type;
        bus << static_cast<busid_t>(v);
        sub << static_cast<bussubtype_t>(v);
        type << static_cast<cantype_t>(v);
        EXPECT_FALSE(bus.str().empty()) << v;
        EXPECT_FALSE(sub.str().empty()) << v;
        EXPECT_FALSE(type.str().empty()) << v;
        EXPECT_EQ(bus.str().find('\n'), std::string::npos);
    }
    // Distinct bus kinds print distinct texts.
    std::ostringstream can, lin;
    // Guards against a printer that passes the loop above by writing the same text for every
    // value.
    can << BUSID_CAN;
    lin << BUSID_LIN;
    EXPECT_NE(can.str(), lin.str());
}

}  // namespace
