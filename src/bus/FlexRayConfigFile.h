#pragma once
// The FlexRay file: per controller its id, bit rate, frame filters and the FlexRay channels
// it logs. Read standalone (every record kept) or for one FPGA module (only the module's
// channels, each once; offered channels the file leaves out get default controllers).

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bus/BusConfigFile.h"
#include "bus/CommonChannelConfig.h"
#include "bus/WakeUpConfig.h"

// One FlexRay channel: which frames and symbols are recorded.
class FlexRayChannel : public CommonChannelConfig {
public:
    static constexpr const char* DEF_FLEXRAY_CHANNEL_NAME = "FlexRay";

    // Channel 0 with the defaults of setDefaults().
    FlexRayChannel() { FlexRayChannel::setDefaults(); }
    FlexRayChannel(unsigned char channelID, const std::string& name, bool active, unsigned int containerID,
                   bool recordNullFrames, bool recordSyncFrames, bool recordStartupFrames, bool recordStaticFrames,
                   bool recordDynamicFrames, bool recordSymbols, bool whiteListFiltering);

    // The common defaults, name "FlexRay", every kind recorded, no white-list filtering.
    void setDefaults() override;

    bool recordNullFrames = true;
    bool recordSyncFrames = true;
    bool recordStartupFrames = true;
    bool recordStaticFrames = true;
    bool recordDynamicFrames = true;
    bool recordSymbols = true;
    bool whiteListFiltering = false;
};

// The common text, then per flag a line end, "[INFO] " and "[not ]recording ..." (or
// "[not ]using white list filtering"); no line end after the last.
std::ostream& operator<<(std::ostream& out, const FlexRayChannel& channel);

// A frame filter of a controller.
class FlexRayFilter {
public:
    struct cycleFilter_t {
        uint8_t startCycle = 0;
        uint8_t cyclePeriod = 0;
    };

    FlexRayFilter() = default;
    FlexRayFilter(unsigned short frameFilter, const cycleFilter_t& cycleFilter, bool channelA, bool channelB)
        : frameFilter(frameFilter), cycleFilter(cycleFilter), channelA(channelA), channelB(channelB) {}

    // Every field zero.
    void setDefaults() { *this = FlexRayFilter(); }

    uint16_t frameFilter = 0;
    cycleFilter_t cycleFilter;
    bool channelA = false;
    bool channelB = false;
};

// "start cycle: N, cycle period: N"; no line end.
std::ostream& operator<<(std::ostream& out, const FlexRayFilter::cycleFilter_t& cycleFilter);
// "frame filter: N, cycle filter: ..., channel filter A is [not ]set, channel filter B is
// [not ]set"; no line end.
std::ostream& operator<<(std::ostream& out, const FlexRayFilter& filter);

// One FlexRay controller with its filters and channels.
class FlexRayController {
public:
    static constexpr uint16_t DEF_BAUD_RATE = 10000;

    FlexRayController() = default;

    // Controller 0 at 10000 kbit/s, no filters, no channels.
    void setDefaults();
    // Controller 0, bit rate 0, no filters, no channels.
    void clear();

    uint8_t controllerID = 0;
    // kbit/s: 2500, 5000 or 10000.
    uint16_t baudRate = DEF_BAUD_RATE;
    std::vector<FlexRayFilter> filters;
    std::vector<FlexRayChannel> channels;
};

// The controller's lines ("[INFO] controller ID: ...", "[INFO] baud rate [kbits/s]: ...",
// one line per filter and per channel), each with a line end.
std::ostream& operator<<(std::ostream& out, const FlexRayController& controller);

// The FlexRay settings of a file or a module.
class FlexRayConfig {
public:
    // Empties wakeUp, keepAwake and the controllers; nml keeps its groups and channels.
    void setDefaults();
    // Number of channels of all controllers together.
    unsigned int getChannelCount() const;
    // Appends the channels of every controller, in order, to out (not cleared first).
    void getChannels(std::vector<FlexRayChannel>& out) const;

    WakeUpConfig wakeUp;
    WakeUpConfig keepAwake;
    WakeUpConfig nml;
    // Committed controllers in file order, then the default controllers.
    std::vector<FlexRayController> controllers;
};

// Per group "[INFO] Wake-Up: ", "[INFO] Keep-Awake: ", "[INFO] NML: " lines, then per
// controller "[INFO] FlexRayController #i: " and its lines.
std::ostream& operator<<(std::ostream& out, const FlexRayConfig& config);

class FlexRayConfigFile : public BusConfigFile {
public:
    static constexpr const char* TAG_FLEXRAY_ROOT = "FlexRayConfiguration";
    static constexpr const char* TAG_CONTROLLER = "Controller";
    static constexpr const char* TAG_CONTROLLER_ID = "controllerID";
    static constexpr const char* TAG_BAUD_RATE = "baudRate";
    static constexpr const char* TAG_FILTER = "Filter";
    static constexpr const char* TAG_FRAME_FILTER = "frameFilter";
    static constexpr const char* TAG_CYCLE_FILTER = "cycleFilter";
    static constexpr const char* TAG_START_CYCLE = "startCycle";
    static constexpr const char* TAG_CYCLE_PERIOD = "cyclePeriod";
    static constexpr const char* TAG_CHANNEL_FILTER = "channelFilter";
    static constexpr const char* TAG_CHANNEL_A = "channelA";
    static constexpr const char* TAG_CHANNEL_B = "channelB";
    static constexpr const char* TAG_CHANNEL = "Channel";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_ACTIVE = "active";
    static constexpr const char* TAG_NAME = "name";
    static constexpr const char* TAG_CONTAINER_ID = "containerID";
    static constexpr const char* TAG_RECORD_NULL_FRAMES = "recordNullFrames";
    static constexpr const char* TAG_RECORD_SYNC_FRAMES = "recordSyncFrames";
    static constexpr const char* TAG_RECORD_STARTUP_FRAMES = "recordStartupFrames";
    static constexpr const char* TAG_RECORD_STATIC_FRAMES = "recordStaticFrames";
    static constexpr const char* TAG_RECORD_DYNAMIC_FRAMES = "recordDynamicFrames";
    static constexpr const char* TAG_RECORD_SYMBOLS = "recordSymbols";
    static constexpr const char* TAG_WHITE_LIST_FILTERING = "whiteListFiltering";

    // Standalone form: every controller, filter and channel as written, no wake-up groups.
    FlexRayConfigFile();
    // Module form: only the offered channels, each once; wake serves as keep-awake, wake-up
    // and nml groups alike. After the read, the offered channels no record took (every
    // offered channel when the file is invalid) are gathered two at a time into default
    // controllers. Channel numbers are kept as read.
    FlexRayConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake);

    // Registers the table, reads the file, adds the default controllers and copies the
    // three wake-up configurations into flexRayConfig. Called by the constructors.
    void init();

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    void setDefaults() override;

    FlexRayConfig flexRayConfig;
    FlexRayController currentController;
    FlexRayFilter currentFilter;
    FlexRayChannel currentChannel;

private:
    void addDefaultControllers();
};
