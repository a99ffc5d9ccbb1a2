#include "bus/FlexRayConfigFile.h"

// ---------------------------------------------------------------------------------------
// Records

FlexRayChannel::FlexRayChannel(unsigned char id, const std::string& channelName, bool isActive, unsigned int container,
                               bool nullFrames, bool syncFrames, bool startupFrames, bool staticFrames,
                               bool dynamicFrames, bool symbols, bool whiteList)
    : recordNullFrames(nullFrames),
      recordSyncFrames(syncFrames),
      recordStartupFrames(startupFrames),
      recordStaticFrames(staticFrames),
      recordDynamicFrames(dynamicFrames),
      recordSymbols(symbols),
      whiteListFiltering(whiteList) {
    channelID = id;
    name = channelName;
    active = isActive;
    containerID = container;
}

void FlexRayChannel::setDefaults() {
    CommonChannelConfig::setDefaults();
    name = DEF_FLEXRAY_CHANNEL_NAME;
    recordNullFrames = true;
    recordSyncFrames = true;
    recordStartupFrames = true;
    recordStaticFrames = true;
    recordDynamicFrames = true;
    recordSymbols = true;
    whiteListFiltering = false;
}

std::ostream& operator<<(std::ostream& out, const FlexRayChannel& channel) {
    out << static_cast<const CommonChannelConfig&>(channel);
    const struct {
        bool flag;
        const char* phrase;
    } flags[] = {
        {channel.recordNullFrames, "recording null frames"},
        {channel.recordSyncFrames, "recording sync frames"},
        {channel.recordStartupFrames, "recording startup frames"},
        {channel.recordStaticFrames, "recording static frames"},
        {channel.recordDynamicFrames, "recording dynamic frames"},
        {channel.recordSymbols, "recording symbols"},
        {channel.whiteListFiltering, "using white list filtering"},
    };
    for (const auto& item : flags) {
        out << std::endl << "[INFO] " << (item.flag ? "" : "not ") << item.phrase;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const FlexRayFilter::cycleFilter_t& cycleFilter) {
    std::ios::fmtflags saved = out.flags();
    out << std::dec << "start cycle: " << static_cast<unsigned>(cycleFilter.startCycle) << ", "
        << "cycle period: " << static_cast<unsigned>(cycleFilter.cyclePeriod);
    out.flags(saved);
    return out;
}

std::ostream& operator<<(std::ostream& out, const FlexRayFilter& filter) {
    std::ios::fmtflags saved = out.flags();
    out << std::dec << "frame filter: " << filter.frameFilter << ", cycle filter: " << filter.cycleFilter
        << ", channel filter A is " << (filter.channelA ? "set" : "not set") << ", channel filter B is "
        << (filter.channelB ? "set" : "not set");
    out.flags(saved);
    return out;
}

void FlexRayController::setDefaults() {
    controllerID = 0;
    baudRate = DEF_BAUD_RATE;
    filters.clear();
    channels.clear();
}

void FlexRayController::clear() {
    controllerID = 0;
    baudRate = 0;
    filters.clear();
    channels.clear();
}

std::ostream& operator<<(std::ostream& out, const FlexRayController& controller) {
    std::ios::fmtflags saved = out.flags();
    out << std::dec << "[INFO] controller ID: " << static_cast<unsigned>(controller.controllerID) << std::endl;
    out << "[INFO] baud rate [kbits/s]: " << controller.baudRate << std::endl;
    for (size_t i = 0; i < controller.filters.size(); ++i) {
        out << "[INFO] FlexRayFilter #" << i << ": " << controller.filters[i] << std::endl;
    }
    for (size_t i = 0; i < controller.channels.size(); ++i) {
        out << "[INFO] FlexRayChannel #" << i << ": " << controller.channels[i] << std::endl;
    }
    out.flags(saved);
    return out;
}

void FlexRayConfig::setDefaults() {
    wakeUp.clear();
    keepAwake.clear();
    controllers.clear();
}

unsigned int FlexRayConfig::getChannelCount() const {
    unsigned int count = 0;
    for (const FlexRayController& controller : controllers) count += controller.channels.size();
    return count;
}

void FlexRayConfig::getChannels(std::vector<FlexRayChannel>& out) const {
    for (const FlexRayController& controller : controllers) {
        out.insert(out.end(), controller.channels.begin(), controller.channels.end());
    }
}

std::ostream& operator<<(std::ostream& out, const FlexRayConfig& config) {
    for (const WakeUpGroup& group : config.wakeUp.groups) out << "[INFO] Wake-Up: " << group << std::endl;
    for (const WakeUpGroup& group : config.keepAwake.groups) out << "[INFO] Keep-Awake: " << group << std::endl;
    for (const WakeUpGroup& group : config.nml.groups) out << "[INFO] NML: " << group << std::endl;
    std::ios::fmtflags saved = out.flags();
    for (size_t i = 0; i < config.controllers.size(); ++i) {
        out << std::dec << "[INFO] FlexRayController #" << i << ": " << std::endl << config.controllers[i];
    }
    out.flags(saved);
    return out;
}

// ---------------------------------------------------------------------------------------
// File

FlexRayConfigFile::FlexRayConfigFile() : BusConfigFile(CC_FLEXRAY, TAG_FLEXRAY_ROOT) {
    init();
}

FlexRayConfigFile::FlexRayConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake)
    : BusConfigFile(CC_FLEXRAY, TAG_FLEXRAY_ROOT, channels, wake, wake, wake) {
    init();
}

void FlexRayConfigFile::init() {
    addParsers({
        {TAG_FLEXRAY_ROOT, nullptr},
        {TAG_CONTROLLER, nullptr},
        {TAG_CONTROLLER_ID, new IntParser<unsigned char>(&currentController.controllerID)},
        {TAG_BAUD_RATE, new FlexRayBaudRateParser(&currentController.baudRate)},
        {TAG_FILTER, nullptr},
        {TAG_FRAME_FILTER, new IntParser<unsigned short>(&currentFilter.frameFilter)},
        {TAG_CYCLE_FILTER, nullptr},
        {TAG_START_CYCLE, new IntParser<unsigned char>(&currentFilter.cycleFilter.startCycle)},
        {TAG_CYCLE_PERIOD, new IntParser<unsigned char>(&currentFilter.cycleFilter.cyclePeriod)},
        {TAG_CHANNEL_FILTER, nullptr},
        {TAG_CHANNEL_A, new BoolParser(&currentFilter.channelA)},
        {TAG_CHANNEL_B, new BoolParser(&currentFilter.channelB)},
        {TAG_CHANNEL, nullptr},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&currentChannel.channelID)},
        {TAG_ACTIVE, new BoolParser(&currentChannel.active)},
        {TAG_NAME, new StringParser(&currentChannel.name)},
        {TAG_CONTAINER_ID, new IntParser<unsigned int>(&currentChannel.containerID)},
        {TAG_RECORD_NULL_FRAMES, new BoolParser(&currentChannel.recordNullFrames)},
        {TAG_RECORD_SYNC_FRAMES, new BoolParser(&currentChannel.recordSyncFrames)},
        {TAG_RECORD_STARTUP_FRAMES, new BoolParser(&currentChannel.recordStartupFrames)},
        {TAG_RECORD_STATIC_FRAMES, new BoolParser(&currentChannel.recordStaticFrames)},
        {TAG_RECORD_DYNAMIC_FRAMES, new BoolParser(&currentChannel.recordDynamicFrames)},
        {TAG_RECORD_SYMBOLS, new BoolParser(&currentChannel.recordSymbols)},
        {TAG_WHITE_LIST_FILTERING, new BoolParser(&currentChannel.whiteListFiltering)},
    });
    readConfigFile();
    addDefaultControllers();
    flexRayConfig.keepAwake = keepAwakeConfig;
    flexRayConfig.wakeUp = wakeUpConfig;
    flexRayConfig.nml = nmlConfig;
}

void FlexRayConfigFile::addDefaultControllers() {
    std::vector<unsigned char> open;
    addDefaultRecords([&open](unsigned char channel) { open.push_back(channel); });
    if (open.empty()) return;
    // One more than the highest id read, in 8 bits; an id of 255 gives 0.
    unsigned int next = 0;
    for (const FlexRayController& controller : flexRayConfig.controllers) {
        if (controller.controllerID >= (next & 0xFF)) next = controller.controllerID + 1u;
    }
    uint8_t id = static_cast<uint8_t>(next & 0xFF);
    for (size_t i = 0; i < open.size(); i += 2) {
        FlexRayController controller;
        controller.setDefaults();
        controller.controllerID = id++;
        for (size_t j = i; j < open.size() && j < i + 2; ++j) {
            controller.channels.emplace_back(open[j], FlexRayChannel::DEF_FLEXRAY_CHANNEL_NAME, true,
                                             CommonChannelConfig::DEF_CONTAINER_ID, true, true, true, true, true, true,
                                             false);
        }
        flexRayConfig.controllers.push_back(std::move(controller));
    }
}

void FlexRayConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                     const xercesc::Attributes& attributes) {
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (currentElement.empty()) return;
    if (nameIs(currentElement, TAG_CONTROLLER)) {
        currentController.setDefaults();
    } else if (nameIs(currentElement, TAG_FILTER)) {
        currentFilter.setDefaults();
    } else if (nameIs(currentElement, TAG_CHANNEL)) {
        currentChannel.setDefaults();
        resetRecordFlags();
    }
}

void FlexRayConfigFile::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
    ConfigFileBase::endElement(uri, localName, qName);
    if (nameIs(localName, TAG_FILTER)) {
        currentController.filters.push_back(currentFilter);
    } else if (nameIs(localName, TAG_CHANNEL)) {
        if (!claimChannel(currentChannel.channelID)) return;
        currentController.channels.push_back(currentChannel);
        handleWakeForChannel(currentChannel.channelID, nullptr, nullptr, nullptr);
    } else if (nameIs(localName, TAG_CONTROLLER)) {
        flexRayConfig.controllers.push_back(currentController);
    }
}

void FlexRayConfigFile::setDefaults() {
    flexRayConfig.setDefaults();
}

void FlexRayConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== FlexRay configuration ==================");
    out << "[INFO] " << flexRayConfig;
    printWakeUpConfigs(out);
    printFooter(out);
}
