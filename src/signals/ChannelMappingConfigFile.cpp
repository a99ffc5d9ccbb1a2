#include "signals/ChannelMappingConfigFile.h"

ChannelMappingConfigFile::ChannelMappingConfigFile()
    : ConfigFileBase(CC_CHANNEL_MAPPING, TAG_CHANNELMAPPING_ROOT, nullptr) {
    addParsers({
        {TAG_CHANNELMAPPING_ROOT, nullptr},
        {TAG_MAPPING, nullptr},
        {TAG_BUS_ID, new BusIdParser(&parsedMapping.busId)},
        {TAG_CHANNEL_ID, new IntParser<unsigned char>(&parsedMapping.channelID)},
        {TAG_MAP_CHANNEL_ID, new IntParser<unsigned char>(&parsedMapping.mapChannelID)},
    });
    readConfigFile();
}

void ChannelMappingConfigFile::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
    if (nameIs(localName, TAG_MAPPING)) mappings.push_back(parsedMapping);
}

void ChannelMappingConfigFile::setDefaults() {
    mappings.clear();
    parsedMapping = channelMapping_t();
}

void ChannelMappingConfigFile::print(std::ostream& out) const {
    printBanner(out, "==================== ChannelMapping configuration ====================");
    for (const channelMapping_t& mapping : mappings) {
        out << "[INFO] " << mapping.busId << " channel " << static_cast<unsigned>(mapping.channelID)
            << " mapped to channel " << static_cast<unsigned>(mapping.mapChannelID) << std::endl;
    }
    if (mappings.empty()) printBanner(out, "no channel mapping");
    printFooter(out);
}
