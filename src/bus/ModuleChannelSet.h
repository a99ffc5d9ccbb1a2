#pragma once
// Which records of a channel or socket file are kept. Standalone every record is kept. For an
// FPGA module only a record whose number the module offers, the first one of each number;
// after reading, each offered number without a record gets a default record. The per-bus
// files, the wake-up line file and the Ethernet socket, spy and PHY files all keep their
// records by this rule.

#include <set>

class ModuleChannelSet {
public:
    // Standalone form: every record is kept, no default record is added.
    ModuleChannelSet() = default;
    // Module form with the numbers the module offers.
    explicit ModuleChannelSet(const std::set<unsigned char>& offered)
        : moduleChannels(offered),
          acceptAllChannels(false),
          offeredChannels(offered),
          smallestChannel(offered.empty() ? 0 : *offered.begin()) {}

    bool acceptsAll() const { return acceptAllChannels; }
    // Smallest offered number; 0 standalone and for an empty set.
    unsigned char smallest() const { return smallestChannel; }

    // Whether a record with this number is kept: always standalone; in the module form only
    // for an offered number not taken yet, which it then takes.
    bool claim(unsigned char number) {
        if (acceptAllChannels) return true;
        return moduleChannels.erase(number) != 0;
    }

    // The numbers that get a default record after the read, ascending: none standalone; the
    // offered numbers no record took after a valid read; every offered number after an
    // invalid one, whose records were all discarded.
    const std::set<unsigned char>& withoutRecord(bool readValid) const {
        static const std::set<unsigned char> none;
        if (acceptAllChannels) return none;
        return readValid ? moduleChannels : offeredChannels;
    }

    // Module form: offered numbers that no record has taken yet; empty standalone.
    std::set<unsigned char> moduleChannels;
    // Standalone form.
    bool acceptAllChannels = true;

private:
    std::set<unsigned char> offeredChannels;
    unsigned char smallestChannel = 0;
};
