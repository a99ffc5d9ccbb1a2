#pragma once
// Checks of every field of a CAN, LIN, serial or analog record: the fields a test expects to vary
// are given, the others must hold their defaults. Put a SCOPED_TRACE around calls in loops.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bus/AnalogChannel.h"
#include "platform/bus/CanInterface.h"
#include "platform/bus/LinInterface.h"
#include "platform/bus/SerialInterface.h"

// An active CAN record with the given numbers, name, rate (nominal and data) and kind; every
// other field at its default.
inline void expectDefaultCan(const canInterface_t& c, unsigned channel, unsigned channelID, const std::string& name,
                             uint32_t rate, bool highSpeed) {
    EXPECT_EQ(c.channel, channel);
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.name, name);
    EXPECT_EQ(c.baudRate, rate);
    EXPECT_EQ(c.highSpeed, highSpeed);
    EXPECT_EQ(c.channelID, channelID);
    EXPECT_FALSE(c.acknowledge);
    EXPECT_FALSE(c.btrMode);
    EXPECT_EQ(c.BTR0, 0u);
    EXPECT_EQ(c.BTR1, 0u);
    EXPECT_FALSE(c.canfdActive);
    EXPECT_EQ(c.canfdDataBaudrate, rate);
    EXPECT_FALSE(c.canfdVersion);
    EXPECT_FALSE(c.qmdActive);
    EXPECT_EQ(c.maxErrorFrames, canInterface_t::CAN_DEFAULT_MAX_ERROR_FRAMES);
    EXPECT_EQ(c.baseClock, 0u);
    EXPECT_EQ(c.containerID, 0xFFFFFFFFu);
}

// A LIN record with the given fields; container and sample position at their defaults.
inline void expectLin(const linInterface_t& l, unsigned channel, const std::string& name, unsigned channelID,
                      bool active, uint32_t baudRate, linVersion_t version) {
    EXPECT_EQ(l.channel, channel);
    EXPECT_EQ(l.name, name);
    EXPECT_EQ(l.channelID, channelID);
    EXPECT_EQ(l.active, active);
    EXPECT_EQ(l.baudRate, baudRate);
    EXPECT_EQ(l.version, version);
    EXPECT_EQ(l.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(l.samplePosition, 8);
}

// A serial record with the given fields; transceiver, container, ECU and flags at their
// defaults (active, not reserved).
inline void expectSerial(const serialInterface_t& s, unsigned channelID, const std::string& name, uint32_t baudRate,
                         unsigned dataBits, serialstopbit_t stopBits, parity_t parity, serialproto_t protocol) {
    EXPECT_EQ(s.channelID, channelID);
    EXPECT_EQ(s.name, name);
    EXPECT_EQ(s.baudRate, baudRate);
    EXPECT_EQ(s.dataBits, dataBits);
    EXPECT_EQ(s.stopBits, stopBits);
    EXPECT_EQ(s.parity, parity);
    EXPECT_EQ(s.protocol, protocol);
    EXPECT_EQ(s.transceiver, SERIAL_TRX_RS232);
    EXPECT_EQ(s.containerID, 0xFFFFFFFFu);
    EXPECT_EQ(s.ECUID, serialInterface_t::SERIAL_DEFAULT_ECUID);
    EXPECT_TRUE(s.active);
    EXPECT_FALSE(s.reserved);
}

// An analog record with the given fields, in the order of the field-wise constructor.
inline void expectAnalog(const AnalogChannel& a, unsigned channelID, bool active, const std::string& name,
                         MessageBase::portDirection_t direction, uint32_t samplingInterval, uint32_t baseCANID,
                         cantype_t cantype, uint32_t pseudoChannelContainerID, const std::string& pseudoChannelName,
                         uint32_t containerID) {
    EXPECT_EQ(a.channelID, channelID);
    EXPECT_EQ(a.active, active);
    EXPECT_EQ(a.name, name);
    EXPECT_EQ(a.direction, direction);
    EXPECT_EQ(a.samplingInterval, samplingInterval);
    EXPECT_EQ(a.baseCANID, baseCANID);
    EXPECT_EQ(a.cantype, cantype);
    EXPECT_EQ(a.pseudoChannelContainerID, pseudoChannelContainerID);
    EXPECT_EQ(a.pseudoChannelName, pseudoChannelName);
    EXPECT_EQ(a.containerID, containerID);
}
