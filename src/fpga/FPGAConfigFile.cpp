/*
 * Turns the XML description of a module into the records of its buses while the XML parser reports
 * tags. Text parsers registered in the constructor write into scratch members such as channels,
 * min and configOffset. A section's start tag clears scratch left by earlier sections, inner end
 * tags collect scratch into groups, and the section's end tag hands it to the bus's
 * configuration-file class and takes over the records read there. Sections share this scratch, so
 * the order of tags decides what a section sees. Some sections replace the module's records and
 * others add to them, so their order matters too.
 */
#include "fpga/FPGAConfigFile.h"

#include <string>
#include <strings.h>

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
#include "bus/WakeUpLineConfigFile.h"
#include "framework/XmlText.h"
#include "platform/util/LogUtil.h"

namespace {
constexpr const char* TAG_ANALOG = "Analog";
constexpr const char* TAG_DIGITAL_IN = "DigitalIn";
constexpr const char* TAG_DIGITAL_OUT = "DigitalOut";
constexpr const char* TAG_ECL = "ECL";
constexpr const char* TAG_ETHERNET_SOCKET = "EthernetSocket";
constexpr const char* TAG_ETHERNET_SPY = "EthernetSpy";
constexpr const char* TAG_FLEXRAY = "FlexRay";
constexpr const char* TAG_HIGH_SPEED_CAN = "HighSpeedCAN";
constexpr const char* TAG_LIN = "LIN";
constexpr const char* TAG_LOW_SPEED_CAN = "LowSpeedCAN";
constexpr const char* TAG_MOST150 = "MOST150";
constexpr const char* TAG_MOST25 = "MOST25";
constexpr const char* TAG_MULTI_TRANSCEIVER_CAN = "MultiTransceiverCAN";
constexpr const char* TAG_SERIAL = "Serial";
constexpr const char* TAG_WAKE_UP_LINE = "WakeUpLine";
constexpr const char* TAG_SAMPLING_INTERVAL_GROUP = "samplingIntervalGroup";
constexpr const char* TAG_CAN_BASE_CLOCK = "canBaseClock";
constexpr const char* TAG_CAN_FD_CHANNELS = "canFdChannels";
constexpr const char* TAG_SUPPORTED_PROTOCOLS = "supportedProtocols";
constexpr const char* TAG_SUPPORTED_POLARITIES = "supportedPolarities";
constexpr const char* TAG_THRESHOLD = "threshold";
constexpr const char* TAG_ENHANCED_WAKE_UP = "enhancedWakeUpConfiguration";
constexpr const char* TAG_BROADR_REACH = "BroadR-Reach";
constexpr const char* TAG_INSTANT_RECONF = "instantReconf";
constexpr const char* TAG_ALLOWED_SWITCH_SPEED = "allowedSwitchSpeed";
constexpr const char* TAG_SOCKET_RANGE = "socketRange";
constexpr const char* TAG_SOCKET = "socket";
constexpr const char* TAG_BRR_RJ45_SWITCHABLE = "brrRJ45Switchable";
constexpr const char* TAG_IEEE_COMPLIANT = "ieeeCompliant";
constexpr const char* TAG_IP_PORT_FILTER = "ipPortFilter";
constexpr const char* TAG_KEEP_AWAKE_GROUP = "keepAwakeGroup";
constexpr const char* TAG_WAKE_UP_GROUP = "wakeUpGroup";
constexpr const char* TAG_TTL_COMPATIBLE = "ttlCompatible";
constexpr const char* TAG_INTERNAL_CONFIG = "internalConfig";
constexpr const char* TAG_CHANNELS = "channels";
constexpr const char* TAG_MIN = "min";
constexpr const char* TAG_MAX = "max";
// Second name for "wakeUpGroup": both fill the same scratch set and end in the same branch of
// endElement.
constexpr const char* TAG_WAKE_GROUP = "wakeGroup";
constexpr const char* TAG_NML_CHANNELS = "nmlChannels";
constexpr const char* TAG_BAUD_RATES = "baudRates";
constexpr const char* TAG_CONFIG_OFFSET = "configOffset";
// Has no text parser of its own; its limits are whatever "min" and "max" hold when its end tag
// arrives.
constexpr const char* TAG_SAMPLING_INTERVAL = "samplingInterval";

template <class T>
void appendAll(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

// A class number outside the table gets entry 0, the entry of CC_NONE, with id 0 and an empty
// device name, so the returned reference is valid for any number.
const FPGAConfigFile::fpgaCharacteristics_t& FPGAConfigFile::characteristicsOf(unsigned cls) {
    return fpgaCharacteristicsForConfigClass[cls < CC_COUNT ? cls : 0];
}

// ---------------------------------------------------------------------------------------
// Parsers

bool FPGAConfigFile::ProtocolListParser::parse(const XMLCh* text) {
    // An unknown word rejects the text but does not stop the loop: "ECL foo digital_in" stores two
    // protocols, logs "foo" and returns false. Words are appended to the target; the start tag of
    // "DigitalIn" is what empties the list.
    bool accepted = true;
    forEachToken(xmlToUtf8(text), [&](const std::string& word) {
        if (strcasecmp(word.c_str(), "digital_in") == 0) {
            target->push_back(DigitalInChannel::PROTOCOL_DIGITAL_IN);
        } else if (strcasecmp(word.c_str(), "ECL") == 0) {
            target->push_back(DigitalInChannel::PROTOCOL_ECL);
        } else if (strcasecmp(word.c_str(), "wake_up_line") == 0) {
            target->push_back(DigitalInChannel::PROTOCOL_WAKE_UP_LINE);
        } else {
            LogLine::plain(LogLevel::Error) << "read unknown protocol: " << word;
            accepted = false;
        }
    });
    return accepted;
}

// Starts again from false for each text, so the last text parsed decides. Words other than
// "active_low" are passed over without rejecting the text.
bool FPGAConfigFile::PolarityListParser::parse(const XMLCh* text) {
    *target = false;
    forEachToken(xmlToUtf8(text), [this](const std::string& word) {
        if (strcasecmp(word.c_str(), "active_low") == 0) *target = true;
    });
    return true;
}

// ---------------------------------------------------------------------------------------
// Construction

FPGAConfigFile::FPGAConfigFile(configClass_t cls)
    : ConfigFileBase(cls, TAG_FPGA_ROOT, nullptr),
      ITraceStreamConfigFile(characteristicsOf(cls).deviceName, characteristicsOf(cls).id) {
    // The defaults must be in place before init(), because the section ends overwrite just some
    // members of these configurations.
    digitalInConfig.setDefaults();
    digitalOutConfig.setDefaults();
    wakeUpLineConfig.setDefaults();
    // Must precede init(): the parsers have to be in the table before the file is read.
    registerParsers();
    // Not through the virtual slot: the file is read while the object is a plain module.
    FPGAConfigFile::init();
}

void FPGAConfigFile::registerParsers() {
    // The parsers hold the addresses of this object's members and write straight into them. A null
    // entry is an element without stored text: a section or group that the tag handlers deal with,
    // or a name such as "instantReconf" that has no branch there. "min" and "max" have one parser
    // each, shared by sampling interval groups, the sampling interval and the threshold.
    addParsers({
        {TAG_FPGA_ROOT, nullptr},
        {TAG_ANALOG, nullptr},
        {TAG_DIGITAL_IN, nullptr},
        {TAG_DIGITAL_OUT, nullptr},
        {TAG_ECL, nullptr},
        {TAG_ETHERNET_SOCKET, nullptr},
        {TAG_ETHERNET_SPY, nullptr},
        {TAG_FLEXRAY, nullptr},
        {TAG_HIGH_SPEED_CAN, nullptr},
        {TAG_LIN, nullptr},
        {TAG_LOW_SPEED_CAN, nullptr},
        {TAG_MOST150, nullptr},
        {TAG_MOST25, nullptr},
        {TAG_MULTI_TRANSCEIVER_CAN, nullptr},
        {TAG_SERIAL, nullptr},
        {TAG_WAKE_UP_LINE, nullptr},
        {TAG_SAMPLING_INTERVAL_GROUP, nullptr},
        {TAG_CAN_BASE_CLOCK, new IntArrayParser<unsigned int>(&canBaseClock)},
        {TAG_CAN_FD_CHANNELS, new ChannelIDListParser(&canFdChannels)},
        {TAG_SUPPORTED_PROTOCOLS, new ProtocolListParser(&supportedProtocols)},
        {TAG_SUPPORTED_POLARITIES, new PolarityListParser(&activeLowSupported)},
        {TAG_THRESHOLD, nullptr},
        {TAG_ENHANCED_WAKE_UP, new BoolParser(&enhancedWakeUpConfiguration)},
        {TAG_BROADR_REACH, nullptr},
        {TAG_INSTANT_RECONF, nullptr},
        {TAG_ALLOWED_SWITCH_SPEED, nullptr},
        {TAG_SOCKET_RANGE, nullptr},
        {TAG_SOCKET, new SocketTypeParser(&socket)},
        {TAG_BRR_RJ45_SWITCHABLE, nullptr},
        {TAG_IEEE_COMPLIANT, new BoolParser(&ieeeCompliant)},
        {TAG_IP_PORT_FILTER, nullptr},
        {TAG_KEEP_AWAKE_GROUP, new ChannelIDListParser(&keepAwakeGroup)},
        {TAG_WAKE_UP_GROUP, new ChannelIDListParser(&wakeUpGroup)},
        {TAG_TTL_COMPATIBLE, new BoolParser(&ttlCompatible)},
        {TAG_INTERNAL_CONFIG, nullptr},
        {TAG_CHANNELS, new ChannelIDListParser(&channels)},
        {TAG_MIN, new IntParser<unsigned int>(&min)},
        {TAG_MAX, new IntParser<unsigned int>(&max)},
        {TAG_WAKE_GROUP, new ChannelIDListParser(&wakeUpGroup)},
        {TAG_NML_CHANNELS, new ChannelIDListParser(&nmlChannels)},
        {TAG_BAUD_RATES, new IntArrayParser<unsigned int>(&baudRates)},
        {TAG_CONFIG_OFFSET, new IntParser<unsigned char>(&configOffset)},
        {TAG_SAMPLING_INTERVAL, nullptr},
    });
}

// ---------------------------------------------------------------------------------------
// Start and end tags

void FPGAConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                  const xercesc::Attributes& attributes) {
    // The base class handles the tag first, since the code below works on the currentElement it
    // keeps.
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    const std::string& name = currentElement;
    // Without a name no scratch is touched.
    if (name.empty()) return;
    if (nameIs(name, TAG_CHANNELS)) {
        // The section's groups must follow its "channels"; keep-awake groups stay.
        wakeUpGroups.clear();
        nmlGroups.clear();
    } else if (nameIs(name, TAG_ANALOG) || nameIs(name, TAG_DIGITAL_OUT) || nameIs(name, TAG_ECL) ||
               nameIs(name, TAG_FLEXRAY) || nameIs(name, TAG_LIN) || nameIs(name, TAG_MOST150) ||
               nameIs(name, TAG_MOST25) || nameIs(name, TAG_WAKE_UP_LINE)) {
        // Without this, a section lacking "channels" would hand the channels of the section before
        // it to its bus file.
        channels.clear();
    } else if (nameIs(name, TAG_DIGITAL_IN)) {
        channels.clear();
        // Keep-awake groups are cleared at the section start and not at "channels", so they may
        // stand before or after that element.
        keepAwakeGroups.clear();
        activeLowSupported = false;
        supportedProtocols.clear();
    } else if (nameIs(name, TAG_ETHERNET_SOCKET)) {
        channels.clear();
        ethernetSockets.clear();
        configOffset = 0;
    } else if (nameIs(name, TAG_ETHERNET_SPY)) {
        // The mini-phy records are left as they are.
        ethernetSpyChannels.clear();
        // The sizes of the two BASE-T1 lists give the base number in endSocketRange, so clearing
        // them makes the numbering of a new "EthernetSpy" section start at 0 again.
        rj45Channels.clear();
        eth100BaseT1Channels.clear();
        eth1000BaseT1Channels.clear();
    } else if (nameIs(name, TAG_SOCKET_RANGE)) {
        // The socket type is not reset: a range without "socket" uses the one before it.
        channels.clear();
        // An offset belongs to one range; a range without "configOffset" uses 0.
        configOffset = 0;
    } else if (nameIs(name, TAG_HIGH_SPEED_CAN)) {
        channels.clear();
        canFdChannels.clear();
        baudRates.clear();
        canBaseClock.clear();
        configOffset = 0;
    } else if (nameIs(name, TAG_LOW_SPEED_CAN) || nameIs(name, TAG_MULTI_TRANSCEIVER_CAN)) {
        channels.clear();
        canBaseClock.clear();
        configOffset = 0;
    } else if (nameIs(name, TAG_SERIAL)) {
        channels.clear();
        baudRates.clear();
        keepAwakeGroups.clear();
    } else if (nameIs(name, TAG_SAMPLING_INTERVAL_GROUP)) {
        // The analog channel set is taken once; later sections reuse it.
        if (analogChannels.empty()) analogChannels = channels;
        // From here on channels collects the group's own set. With section channels 0 to 3 and a
        // first group of 0 and 1, analogChannels keeps 0 to 3 and the group gets 0 and 1.
        channels.clear();
    }
}

// End tags of inner elements arrive before that of their section, so the groups and limits are
// complete when endSection uses them.
void FPGAConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    const std::string name = xmlToUtf8(localName);
    if (nameIs(name, TAG_WAKE_GROUP) || nameIs(name, TAG_WAKE_UP_GROUP)) {
        WakeUpGroup group(false);
        // The swap moves the collected channels out of the scratch set, so the next group does not
        // inherit them.
        group.channels.swap(wakeUpGroup);
        wakeUpGroups.groups.push_back(std::move(group));
    } else if (nameIs(name, TAG_KEEP_AWAKE_GROUP)) {
        WakeUpGroup group(false);
        group.channels.swap(keepAwakeGroup);
        keepAwakeGroups.groups.push_back(std::move(group));
    } else if (nameIs(name, TAG_NML_CHANNELS)) {
        // Every channel becomes an NML group of its own: channels 1 and 3 give two groups, not one
        // group of two.
        for (unsigned char channel : nmlChannels) nmlGroups.groups.emplace_back(false, channel);
        nmlChannels.clear();
    } else if (nameIs(name, TAG_SAMPLING_INTERVAL_GROUP)) {
        // The limits are copied at the end tag, once "min" and "max" inside the group have been
        // read. Neither is reset between elements, so a missing limit keeps the value read last.
        AnalogConfigFile::analogInSamplingIntGroup_t group{min, max, {}};
        // Takes the group's channels out of the scratch set. This is why the end of "Analog" uses
        // analogChannels: by then channels no longer holds the section's set.
        group.channels.swap(channels);
        samplingIntervalGroups.push_back(std::move(group));
    } else if (nameIs(name, TAG_SAMPLING_INTERVAL)) {
        // Copied at once because a following "threshold" writes to the same min and max.
        samplingIntervalMin = min;
        samplingIntervalMax = max;
    } else if (nameIs(name, TAG_THRESHOLD)) {
        // Millivolt limits are 16-bit: the low 16 bits are kept.
        thresholdMin = static_cast<uint16_t>(min & 0xFFFF);
        // A limit of 70000, for example, is stored as 4464.
        thresholdMax = static_cast<uint16_t>(max & 0xFFFF);
    } else if (nameIs(name, TAG_SOCKET_RANGE)) {
        endSocketRange();
    } else {
        // Also reached by the end tags of plain values such as "min" or "channels"; endSection
        // matches none of them and does nothing.
        endSection(name);
    }
}

// ---------------------------------------------------------------------------------------
// Section ends: each builds the bus's file in module form, which reads the bus's own file;
// the module keeps the records whatever the bus file's validity.

void FPGAConfigFile::endSection(const std::string& name) {
    if (nameIs(name, TAG_ANALOG)) {
        // Takes the set saved at the first sampling interval group, together with the groups
        // collected so far.
        AnalogConfigFile file(analogChannels, samplingIntervalGroups);
        analogConfig.channels = file.analogConfig.channels;
    } else if (nameIs(name, TAG_DIGITAL_IN)) {
        DigitalInConfigFile file(channels, keepAwakeGroups, wakeUpGroups, activeLowSupported, supportedProtocols,
                                 samplingIntervalMin, samplingIntervalMax, thresholdMin, thresholdMax);
        // Member by member, so anything else in digitalInConfig keeps the defaults set in the
        // constructor.
        digitalInConfig.keepAwake = file.digitalInConfig.keepAwake;
        digitalInConfig.wakeUp = file.digitalInConfig.wakeUp;
        digitalInConfig.channels = file.digitalInConfig.channels;
    } else if (nameIs(name, TAG_DIGITAL_OUT)) {
        DigitalOutConfigFile file(channels);
        digitalOutConfig.channels = file.digitalOutConfig.channels;
    } else if (nameIs(name, TAG_ECL)) {
        // Records that the section exists, independent of what the bus file then delivers.
        eclPresent = true;
        EclConfigFile file(channels, wakeUpGroups);
        eclConfig = file.eclConfig;
    } else if (nameIs(name, TAG_ETHERNET_SOCKET)) {
        EthernetSocketConfigFile file(channels, configOffset);
        ethernetSockets = file.sockets;
    } else if (nameIs(name, TAG_FLEXRAY)) {
        FlexRayConfigFile file(channels, wakeUpGroups);
        flexRayConfig = file.flexRayConfig;
    } else if (nameIs(name, TAG_HIGH_SPEED_CAN)) {
        std::set<unsigned char> fdChannels;
        // Empties the member and leaves a local set that can be moved into the file.
        fdChannels.swap(canFdChannels);
        HighSpeedCanConfigFile file(channels, wakeUpGroups, nmlGroups, canBaseClock, configOffset,
                                    std::move(fdChannels), baudRates);
        // Appended, not assigned: a multi-transceiver section in high-speed mode adds to the same
        // group.
        append(HS_CAN_GROUP, file);
    } else if (nameIs(name, TAG_LIN)) {
        LinConfigFile file(channels, wakeUpGroups, nmlGroups);
        linInterfaces = file.linInterfaces;
        linWakeUp = file.wakeUpConfig;
        linKeepAwake = file.keepAwakeConfig;
        // Unlike the interfaces and the other groups, the NML groups of several LIN
        // sections add up.
        linNml.addWakeUpConfig(file.nmlConfig);
    } else if (nameIs(name, TAG_LOW_SPEED_CAN)) {
        // The count of high-speed interfaces held at this moment, cut to 8 bits: 6 interfaces give
        // base 6, 256 give 0. A high-speed section that follows later is not counted, so the order
        // of the CAN sections affects this value.
        const auto channelBase = static_cast<unsigned char>(hsCanInterfaces.size() & 0xFF);
        LowSpeedCanConfigFile file(channels, wakeUpGroups, nmlGroups, canBaseClock, configOffset, channelBase);
        append(LS_CAN_GROUP, file);
        // The remote-control state is replaced, not merged: the last low-speed section decides,
        // unless a multi-transceiver section follows and sets the two flags again.
        rcActivated = file.rcActivated;
        rcSelected = file.rcSelected;
        rcChannel = file.rcChannel;
    } else if (nameIs(name, TAG_MOST150)) {
        most150Present = true;
        MOST150ConfigFile file(channels, wakeUpGroups);
        most150Config = file.most150Config;
    } else if (nameIs(name, TAG_MOST25)) {
        most25Present = true;
        MOST25ConfigFile file(channels, wakeUpGroups);
        most25Config = file.mostConfig;
    } else if (nameIs(name, TAG_MULTI_TRANSCEIVER_CAN)) {
        MultiTransceiverCanConfigFile file(channels, wakeUpGroups, canBaseClock, configOffset);
        // The file holds no NML groups: appending its empty NML configuration adds none.
        if (file.transceiverMode == MultiTransceiverCanConfigFile::MODE_HIGH_SPEED) {
            // The transceiver mode in the bus's own file picks the group. In any other mode no
            // interfaces are appended, yet the remote-control flags below are still taken over.
            append(HS_CAN_GROUP, file);
        } else if (file.transceiverMode == MultiTransceiverCanConfigFile::MODE_LOW_SPEED) {
            append(LS_CAN_GROUP, file);
        }
        // The file's remote-control flags replace the module's, also a selection made by a
        // low-speed section; rcChannel stays, since this file numbers its channels in
        // another way than the low-speed file.
        rcActivated = file.rcActivated;
        rcSelected = file.rcSelected;
    } else if (nameIs(name, TAG_SERIAL)) {
        SerialConfigFile file(channels, keepAwakeGroups, wakeUpGroups, nmlGroups, ttlCompatible, baudRates);
        // Assigned as a whole, so a later "Serial" section replaces the interfaces and all three
        // group configurations of an earlier one.
        serialInterfaces = file.serialInterfaces;
        serialKeepAwake = file.keepAwakeConfig;
        serialWakeUp = file.wakeUpConfig;
        serialNml = file.nmlConfig;
    } else if (nameIs(name, TAG_WAKE_UP_LINE)) {
        WakeUpLineConfigFile file(channels);
        wakeUpLineConfig.channels = file.wakeUpLineConfig.channels;
    }
}

void FPGAConfigFile::endSocketRange() {
    // Computed before the switch, so it counts the BASE-T1 channels of earlier ranges and not
    // those of this one. After a 100BASE-T1 range that gave 2 channels, an RJ45 range gets base 2.
    // RJ45 and mini-phy channels do not count.
    const auto base = static_cast<unsigned char>((eth100BaseT1Channels.size() + eth1000BaseT1Channels.size()) & 0xFF);
    {
        EthernetSpyConfigFile spy(channels, configOffset, base);
        // Spy channels of successive ranges add up, while the switch below assigns the records of
        // the socket type, so a second range of one type replaces that type's records.
        appendAll(ethernetSpyChannels, spy.channels);
        // The last range read decides this flag for the whole module.
        filterFramesToCpu = spy.filterFramesToCpu;
    }
    // May be the type of an earlier range, as the start tag does not reset it.
    switch (socket) {
    case SOCKET_RJ45: {
        // Of the four socket classes, this one alone takes the base number.
        EthRJ45ConfigFile file(channels, base);
        rj45Channels = file.channels;
        break;
    }
    case SOCKET_100BASE_T1: {
        Eth100BASET1ConfigFile file(channels);
        eth100BaseT1Channels = file.channels;
        break;
    }
    case SOCKET_1000BASE_T1: {
        Eth1000BASET1ConfigFile file(channels);
        eth1000BaseT1Channels = file.channels;
        break;
    }
    case SOCKET_MINI_PHY: {
        EthernetMiniPhyConfigFile file(channels);
        miniPhyChannels = file.channels;
        break;
    }
    // The type is logged as a number. The spy channels of the range have already been appended and
    // stay.
    default: LogLine(LogLevel::Error, "FPGAConfigFile", "endElement") << "Unexpected socket type: " << socket; break;
    }
}
