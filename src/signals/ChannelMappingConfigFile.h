#pragma once
// Channel-mapping file (class 6, root "ChannelMapping"): "Mapping" records, each mapping a
// channel of a bus kind to another channel number. Client programs build the class
// themselves; the registry's factory builds none.
//
// The record being read is not reset between records: a "Mapping" that leaves a value out
// takes the value of the mapping before it (0 for the first). Channel numbers keep the low
// byte of the number the file gives (300 is read as 44).

#include <cstdint>
#include <ostream>
#include <vector>

#include "framework/ConfigFileBase.h"
#include "platform/bus/BusTypes.h"

class ChannelMappingConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_CHANNELMAPPING_ROOT = "ChannelMapping";
    static constexpr const char* TAG_MAPPING = "Mapping";
    static constexpr const char* TAG_BUS_ID = "busId";
    static constexpr const char* TAG_CHANNEL_ID = "channelID";
    static constexpr const char* TAG_MAP_CHANNEL_ID = "mapChannelID";

    struct channelMapping_t {
        busid_t busId = BUSID_NONE;
        uint8_t channelID = 0;
        uint8_t mapChannelID = 0;
    };

    ChannelMappingConfigFile();

    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
    void print(std::ostream& out) const override;
    // Empties the list and resets the record being read.
    void setDefaults() override;

    // The records in file order, duplicates included.
    std::vector<channelMapping_t> mappings;
    channelMapping_t parsedMapping;
};
