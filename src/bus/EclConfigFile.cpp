#include "bus/EclConfigFile.h"

namespace {
constexpr const char* TAG_CHANNEL = "Channel";
// The ECL line is channel 0 of its groups.
constexpr unsigned char ECL_CHANNEL = 0;
}  // namespace

EclConfigFile::EclConfigFile() : BusConfigFile(CC_ECL, TAG_ECL_ROOT) {
    eclConfig.setDefaults();
    init();
}

EclConfigFile::EclConfigFile(const std::set<unsigned char>& channels, const WakeUpConfig& wake)
    : BusConfigFile(CC_ECL, TAG_ECL_ROOT, channels, wake) {
    eclConfig.setDefaults();
    init();
}

void EclConfigFile::init() {
    addParsers({
        {TAG_ECL_ROOT, nullptr},
        {TAG_CHANNEL, nullptr},
        {"active", new BoolParser(&eclConfig.active)},
        {"eclNodeClass", new IntParser<unsigned short>(&eclConfig.eclNodeClass)},
        {"containerID", new IntParser<unsigned int>(&eclConfig.containerID)},
    });
    readConfigFile();
    eclConfig.keepAwake = keepAwakeConfig;
    eclConfig.wakeUp = wakeUpConfig;
}

void EclConfigFile::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
    // Values are not reset: a later "Channel" element overwrites only what it names.
    ConfigFileBase::startElement(uri, localName, qName, attributes);
    if (nameIs(localName, TAG_CHANNEL)) resetRecordFlags();
}

void EclConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (nameIs(localName, TAG_CHANNEL)) handleWakeForChannel(ECL_CHANNEL, nullptr, nullptr, nullptr);
}

void EclConfigFile::setDefaults() {
    eclConfig.setDefaults();
}

void EclConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== ECL configuration ==================");
    out << "[INFO] " << eclConfig << '\n';
    out << "[INFO] keep awake: " << keepAwakeConfig << '\n';
    out << "[INFO] wake up: " << wakeUpConfig << '\n';
    printFooter(out);
}
