/*
 * Sets up digital input channels and converts their three enumerations to and from words. The
 * stream operators each own a table and share two helpers, printWord() for output and readWord()
 * for input, which decide what happens to values and words outside the table. The channel printer
 * builds on the base text and on these operators, except for the protocol, which it prints with
 * separate display texts.
 */
#include "bus/DigitalInChannel.h"

#include <map>
#include <string>

namespace {
// Looks the value up instead of indexing by it, so a number outside the enumeration, such as a
// protocol of 7, prints "unknown".
template <class T>
std::ostream& printWord(std::ostream& out, const std::map<T, const char*>& words, T value) {
    auto it = words.find(value);
    return out << (it != words.end() ? it->second : "unknown");
}

// Matching is case-sensitive: "Edge" is not in the sample mode table, so it stores the fallback,
// timing. The stream stays good in that case, and the caller cannot tell a fallback from a real
// match by its state.
template <class T>
std::istream& readWord(std::istream& in, const std::map<std::string, T>& values, T fallback, T& target) {
    std::string word;
    // When no word can be extracted, as at the end of input, target keeps its old value and the
    // stream is left failed.
    if (in >> word) {
        auto it = values.find(word);
        target = it != values.end() ? it->second : fallback;
    }
    return in;
}

using Channel = DigitalInChannel;
}  // namespace

// Here name comes before active, the reverse of the AnalogChannel constructor, so argument lists
// cannot be carried over from one to the other.
DigitalInChannel::DigitalInChannel(unsigned char channelID, const std::string& name, bool active,
                                   digitalInSampleMode_t sampleMode, unsigned int samplingInterval,
                                   digitalInEdgeType_t edgeType, unsigned short threshold, unsigned int containerID,
                                   unsigned int baseCANID, cantype_t cantype, unsigned int pseudoChannelContainerID,
                                   const std::string& pseudoChannelName, digital_in_protocol_t protocol, bool polarity,
                                   unsigned short minimumWakeUpDuration, unsigned char wakeUpLineOutputChannel,
                                   bool forwardPulse, unsigned char forwardDelay)
    : sampleMode(sampleMode),
      samplingInterval(samplingInterval),
      edgeType(edgeType),
      threshold(threshold),
      protocol(protocol),
      polarity(polarity),
      minimumWakeUpDuration(minimumWakeUpDuration),
      wakeUpLineOutputChannel(wakeUpLineOutputChannel),
      forwardPulse(forwardPulse),
      forwardDelay(forwardDelay) {
    // These fields belong to the base classes, whose default constructors have already run; the
    // assignments replace the values set there.
    this->channelID = channelID;
    this->name = name;
    this->active = active;
    this->containerID = containerID;
    this->baseCANID = baseCANID;
    this->cantype = cantype;
    this->pseudoChannelContainerID = pseudoChannelContainerID;
    this->pseudoChannelName = pseudoChannelName;
}

// The default constructor calls this after the member initializers in the class have run, so the
// values here are the ones that take effect. A changed default belongs in both places.
void DigitalInChannel::setDefaults() {
    // Comes first because the name assigned next must outlast whatever the base sets.
    PseudoCanChannelConfig::setDefaults();
    name = DEF_DIGITAL_IN_CHANNEL_NAME;
    sampleMode = DIGIN_SAMPLE_TIMING;
    samplingInterval = 100000;
    edgeType = DIGIN_EDGE_BOTH;
    threshold = 7000;
    protocol = PROTOCOL_DIGITAL_IN;
    polarity = true;
    minimumWakeUpDuration = 0;
    wakeUpLineOutputChannel = 0;
    forwardPulse = false;
    forwardDelay = 10;
}

std::ostream& operator<<(std::ostream& out, DigitalInChannel::digitalInSampleMode_t mode) {
    // Built on the first call and reused afterwards. A new enumerator needs an entry here and in
    // the matching operator>> table, or it prints "unknown" and reads back as the fallback.
    static const std::map<Channel::digitalInSampleMode_t, const char*> words{{DIGIN_SAMPLE_TIMING, "timing"},
                                                                             {DIGIN_SAMPLE_EDGE, "edge"}};
    return printWord(out, words, mode);
}

std::ostream& operator<<(std::ostream& out, DigitalInChannel::digitalInEdgeType_t type) {
    static const std::map<Channel::digitalInEdgeType_t, const char*> words{
        {DIGIN_EDGE_RISING, "rising"}, {DIGIN_EDGE_FALLING, "falling"}, {DIGIN_EDGE_BOTH, "both"}};
    return printWord(out, words, type);
}

std::ostream& operator<<(std::ostream& out, DigitalInChannel::digital_in_protocol_t protocol) {
    static const std::map<Channel::digital_in_protocol_t, const char*> words{
        {Channel::PROTOCOL_DIGITAL_IN, "digitalIn"},
        {Channel::PROTOCOL_ECL, "ecl"},
        {Channel::PROTOCOL_WAKE_UP_LINE, "wakeUpLine"}};
    return printWord(out, words, protocol);
}

std::istream& operator>>(std::istream& in, DigitalInChannel::digitalInSampleMode_t& mode) {
    static const std::map<std::string, Channel::digitalInSampleMode_t> values{{"timing", DIGIN_SAMPLE_TIMING},
                                                                              {"edge", DIGIN_SAMPLE_EDGE}};
    return readWord(in, values, DIGIN_SAMPLE_TIMING, mode);
}

std::istream& operator>>(std::istream& in, DigitalInChannel::digitalInEdgeType_t& type) {
    static const std::map<std::string, Channel::digitalInEdgeType_t> values{
        {"rising", DIGIN_EDGE_RISING}, {"falling", DIGIN_EDGE_FALLING}, {"both", DIGIN_EDGE_BOTH}};
    return readWord(in, values, DIGIN_EDGE_BOTH, type);
}

// Reads the file words such as "wakeUpLine", not the display texts of the channel printer: "ECL"
// in capitals is no match and yields PROTOCOL_DIGITAL_IN.
std::istream& operator>>(std::istream& in, DigitalInChannel::digital_in_protocol_t& protocol) {
    static const std::map<std::string, Channel::digital_in_protocol_t> values{
        {"digitalIn", Channel::PROTOCOL_DIGITAL_IN},
        {"ecl", Channel::PROTOCOL_ECL},
        {"wakeUpLine", Channel::PROTOCOL_WAKE_UP_LINE}};
    return readWord(in, values, Channel::PROTOCOL_DIGITAL_IN, protocol);
}

std::ostream& operator<<(std::ostream& out, const DigitalInChannel& channel) {
    // Display texts of the uses; any other value prints "unknown".
    static const std::map<Channel::digital_in_protocol_t, const char*> protocolTexts{
        {Channel::PROTOCOL_DIGITAL_IN, "Digital In"},
        {Channel::PROTOCOL_ECL, "ECL"},
        {Channel::PROTOCOL_WAKE_UP_LINE, "Wake Up Line"}};
    // Saved before the base text is written and restored at the end, so the switch to decimal does
    // not reach the caller.
    std::ios::fmtflags flags = out.flags();
    out << static_cast<const PseudoCanChannelConfig&>(channel) << std::dec << ", sample mode=" << channel.sampleMode;
    // Only the setting that the mode uses is printed. A mode that is neither of the two prints no
    // interval and no edge type.
    if (channel.sampleMode == DIGIN_SAMPLE_TIMING) {
        out << ", sample interval=" << channel.samplingInterval << " [ms]";
    } else if (channel.sampleMode == DIGIN_SAMPLE_EDGE) {
        out << ", edge type=" << channel.edgeType;
    }
    out << ", threshold=" << channel.threshold << " [mV]"
        << ", protocol=";
    // Called directly with the display table, since operator<< for the protocol would print the
    // file word. The default channel gives "threshold=7000 [mV], protocol=Digital In,
    // polarity=active high".
    printWord(out, protocolTexts, channel.protocol);
    // The two uint8_t fields in this chain are cast to unsigned, because a stream prints them as
    // characters: the default forward delay of 10 would come out as a line feed.
    out << ", polarity=active " << (channel.polarity ? "high" : "low")
        << ", minimum wake duration=" << channel.minimumWakeUpDuration << "ms"
        << ", wake up line out channel=" << static_cast<unsigned>(channel.wakeUpLineOutputChannel) << ", "
        << (channel.forwardPulse ? "" : "don't ") << "forward pulse"
        << ", forward delay=" << static_cast<unsigned>(channel.forwardDelay) << "ms";
    out.flags(flags);
    return out;
}
