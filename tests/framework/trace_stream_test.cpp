// Ownership of the trace-stream announcements and the online-streaming configuration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/ITraceStreamConfigFile.h"

namespace {

// Checks who owns the announcements of a trace-stream source and what the source writes into an
// online-streaming message. Streams hands announcements over through appendTesttoolsMessage; the
// tests read them back as pointers from getTesttoolsConfig or as channel entries from
// getOnlineStreamingConfig. CountedMessage reports its destruction through a counter that belongs
// to the test, so the counter has to outlive the source.
static_assert(!std::is_copy_constructible_v<ITraceStreamConfigFile>, "announcements are owned: no copies");
static_assert(!std::is_copy_assignable_v<ITraceStreamConfigFile>, "announcements are owned: no copies");
static_assert(std::has_virtual_destructor_v<ITraceStreamConfigFile>, "deleted through the base");

// An announcement that counts how often it is destroyed.
struct CountedMessage : TesttoolsConfigMessage {
    explicit CountedMessage(int* destroyed) : destroyed(destroyed) {}
    // Increments without a null check, so the pointer must be valid; add() builds this type only
    // when it was given a counter.
    ~CountedMessage() override { ++*destroyed; }
    int* destroyed;
};

// A stream source as the announcing classes build it: name and id set while constructed,
// one announcement per stream appended afterwards.
class Streams : public ITraceStreamConfigFile {
public:
    Streams(const char* name, uint16_t id) : ITraceStreamConfigFile(name, id) {}

    void add(uint32_t bus, uint8_t channel, uint8_t active, int* destroyed = nullptr) {
        // The declared type is the base pointer because the two branches differ; the
        // CountedMessage pointer converts to it, and the virtual destructor still counts.
        std::unique_ptr<TesttoolsConfigMessage> m =
            destroyed ? std::make_unique<CountedMessage>(destroyed) : std::make_unique<TesttoolsConfigMessage>();
        m->busId = bus;
        m->channel = channel;
        m->active = active;
        // to_string takes the channel as an integer, so channel 3 gives "stream3".
        m->name = "stream" + std::to_string(channel);
        m->streamId = streamId;
        // Ownership passes to the source here, and m is empty afterwards.
        appendTesttoolsMessage(std::move(m));
    }
    void addNull() { appendTesttoolsMessage(nullptr); }
};

using Entry = OnlineStreamingConfigMessage::StreamingChannelConfig;

void expectEntry(const Entry& e, uint32_t bus, uint8_t channel, uint8_t active) {
    EXPECT_EQ(e.busId, bus);
    EXPECT_EQ(e.channel, channel);
    EXPECT_EQ(e.active, active);
}

TEST(TraceStream, EmptySourceStillSetsNameAndId) {
    Streams source("ethernet", 11306);
    OnlineStreamingConfigMessage message;
    // Filled beforehand to show that name and id are overwritten even when the source has no
    // announcements to add.
    message.streamName = "before";
    message.streamId = 7;
    source.getOnlineStreamingConfig(message);
    EXPECT_TRUE(message.channels.empty());
    EXPECT_EQ(message.streamName, "ethernet");
    EXPECT_EQ(message.streamId, 11306);
    EXPECT_TRUE(source.getTesttoolsConfig().empty());
}

TEST(TraceStream, NullNameLeavesTheMessageName) {
    Streams source(nullptr, 4660);
    source.add(1, 3, 1);
    OnlineStreamingConfigMessage message;
    message.streamName = "kept";
    source.getOnlineStreamingConfig(message);
    EXPECT_EQ(message.streamName, "kept");
    // A null name protects only the name: the id is still written and the channel still appended.
    EXPECT_EQ(message.streamId, 4660);
    ASSERT_EQ(message.channels.size(), 1u);
    expectEntry(message.channels[0], 1, 3, 1);
}

TEST(TraceStream, CallsConcatenateAndTheLastNameAndIdWin) {
    Streams first("ccpxcp", 11308);
    first.add(11, 1, 1);
    first.add(11, 2, 0);
    Streams second("ethernet", 11306);
    second.add(6, 0, 1);
    second.add(6, 1, 1);
    second.add(19, 4, 0);

    OnlineStreamingConfigMessage message;
    Entry old;
    old.busId = 5;
    old.channel = 9;
    old.active = 1;
    // An entry already in the message must survive at index 0, since the calls append and don't
    // clear.
    message.channels.push_back(old);

    first.getOnlineStreamingConfig(message);
    second.getOnlineStreamingConfig(message);
    // One old entry plus two plus three gives six. Inactive channels count too, and ASSERT guards
    // the indexing below.
    ASSERT_EQ(message.channels.size(), 6u);
    expectEntry(message.channels[0], 5, 9, 1);
    expectEntry(message.channels[1], 11, 1, 1);
    expectEntry(message.channels[2], 11, 2, 0);
    expectEntry(message.channels[3], 6, 0, 1);
    expectEntry(message.channels[4], 6, 1, 1);
    expectEntry(message.channels[5], 19, 4, 0);
    EXPECT_EQ(message.streamName, "ethernet");
    EXPECT_EQ(message.streamId, 11306);

    // Nothing is de-duplicated: the same source twice gives its entries twice.
    second.getOnlineStreamingConfig(message);
    EXPECT_EQ(message.channels.size(), 9u);
}

TEST(TraceStream, ListIsOwnedAndHandedOutInOrder) {
    Streams source("x", 1);
    source.add(1, 0, 1);
    source.addNull();
    source.add(1, 1, 1);
    const std::vector<TesttoolsConfigMessage*>& list = source.getTesttoolsConfig();
    // Three appends leave two entries: the null one is dropped without leaving a gap.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->channel, 0);
    EXPECT_EQ(list[1]->channel, 1);
    // Equal addresses show that the source hands out the same vector both times, not a fresh copy.
    EXPECT_EQ(&list, &source.getTesttoolsConfig());
}

TEST(TraceStream, DestructionDeletesEachAnnouncementOnce) {
    int destroyed = 0;
    {
        Streams source("x", 1);
        for (uint8_t c = 0; c < 4; ++c) source.add(1, c, 1, &destroyed);
        // Still zero after four appends, so no announcement was destroyed on its way into the
        // list.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 4);

    destroyed = 0;
    ITraceStreamConfigFile* base = nullptr;
    {
        auto* source = new Streams("x", 1);
        source->add(2, 0, 1, &destroyed);
        source->add(2, 1, 1, &destroyed);
        base = source;
    }
    // Deletes a Streams object through its base, which is defined behaviour only with the virtual
    // destructor asserted at the top.
    delete base;
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
