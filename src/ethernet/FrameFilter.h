#pragma once
// Frame filters of the Ethernet socket and spy records, the parsers of their entry lists
// and the rule by which one filter element of a file becomes a record's filter. The library
// stores and prints filters; it never applies them to frames.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/ConfigFileBase.h"

// A filter over entries of type T (64-bit for MAC and IP addresses, 16-bit for VLAN ids and
// ports). Bit i of `active` stands for entry i of `data`; a 0 bit in an entry's mask is a
// wildcard bit of its value.
template <class T>
struct filter_t {
    struct data_t {
        T value;
        T mask;
    };

    uint16_t active = 0;
    // true: only what the entries match passes; false: what they match is rejected.
    bool whitelist = false;
    std::vector<data_t> data;

    void setDefaults() {
        active = 0;
        whitelist = false;
        data.clear();
    }
};

using macIpEntries_t = std::vector<filter_t<unsigned long long>::data_t>;
using vlanPortEntries_t = std::vector<filter_t<unsigned short>::data_t>;

// Filter switch of a filter element: "true" (any case) stores 0x000F, "false" stores 0,
// anything else is read as a decimal 16-bit number, which may reject the text. Only 0 and
// not 0 matter to the filter that takes it over.
class FilterActiveParser : public AbstractParser {
public:
    explicit FilterActiveParser(unsigned short* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    unsigned short* target;
};

// The list parsers split a text run at XML white space; each item appends exactly one entry
// to the target (nothing is ever rejected: what cannot be read gives 0 or the digits read so
// far). The start tag leaves the target alone, so several elements append to one list.

// Colons are removed; each '*' stands for one hexadecimal digit (nibble i of the twelve
// counted from the left becomes a wildcard); the value is read in hexadecimal.
class MACListParser : public AbstractParser {
public:
    explicit MACListParser(macIpEntries_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    macIpEntries_t* target;
};

// Dotted segments, each a decimal octet (low 8 bits kept); a segment holding '*' is a
// wildcard octet.
class IPListParser : public AbstractParser {
public:
    explicit IPListParser(macIpEntries_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    macIpEntries_t* target;
};

// A number in C notation (decimal, 0x hexadecimal, leading 0 octal), low 16 bits kept; no
// wildcards.
class VLANIdListParser : public AbstractParser {
public:
    explicit VLANIdListParser(vlanPortEntries_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    vlanPortEntries_t* target;
};

// As VLANIdListParser, for port numbers.
class PortListParser : public AbstractParser {
public:
    explicit PortListParser(vlanPortEntries_t* target) : target(target) {}
    bool parse(const XMLCh* text) override;

protected:
    vlanPortEntries_t* target;
};

// ---------------------------------------------------------------------------------------
// Printers. An entry prints in one of three forms, chosen from the stream's flags:
//   plain   (no showpoint)          value/mask as numbers in the stream's base
//   colon   (showpoint and hex)     bytes as two hex digits joined by ':', then '/', the mask
//   dotted  (showpoint, not hex)    bytes as numbers joined by '.', then '/', the mask
// Entries are separated by ','.

// "(" entries ")"; changes no flag: the caller's flags choose the form.
std::ostream& operator<<(std::ostream& out, const macIpEntries_t& entries);
// "active=0x" mask (hex, width 4), ", whitelist=" flag, ", data=(" entries ")"; the entry
// form comes from the caller's flags, plain and dotted numbers are decimal; the flags are
// restored afterwards.
std::ostream& operator<<(std::ostream& out, const filter_t<unsigned long long>& filter);
std::ostream& operator<<(std::ostream& out, const filter_t<unsigned short>& filter);

namespace eth_filter {
enum class EntryForm { Plain, Colon, Dotted };

EntryForm formOf(std::ios_base::fmtflags flags);
// The entries in the given form, separated by ',' (no parentheses). Plain and dotted numbers
// are written in the stream's current base.
void printEntries(std::ostream& out, const macIpEntries_t& entries, EntryForm form);
void printEntries(std::ostream& out, const vlanPortEntries_t& entries, EntryForm form);

// ---------------------------------------------------------------------------------------
// Reading one filter element (shared by the socket and spy files).

constexpr const char* TAG_ACTIVE = "active";
constexpr const char* TAG_FILTER_MODE = "filterMode";
constexpr const char* TAG_MAC_FILTER_SOURCE = "MACFilterSource";
constexpr const char* TAG_MAC_FILTER_DEST = "MACFilterDest";
constexpr const char* TAG_IP_FILTER_SOURCE = "IPFilterSource";
constexpr const char* TAG_IP_FILTER_DEST = "IPFilterDest";
constexpr const char* TAG_VLAN_FILTER = "VLANFilter";
constexpr const char* TAG_PORT_FILTER_SOURCE = "PortFilterSource";
constexpr const char* TAG_PORT_FILTER_DEST = "PortFilterDest";
constexpr const char* TAG_MAC_ADDRESS = "MACADDRESS";
constexpr const char* TAG_IP_ADDRESS = "IPADDRESS";
constexpr const char* TAG_VLAN_NETWORK = "VLANNETWORK";
constexpr const char* TAG_PORT = "PORT";

enum class FilterElement { None, MacSrc, MacDst, IpSrc, IpDst, Vlan, PortSrc, PortDst };

// The filter element a name stands for (compared without regard to case); the port filters
// only when withPorts.
FilterElement filterElementOf(const std::string& name, bool withPorts);

// The parser of "filterMode": "blacklist" false, "whitelist" true, anything else stores
// false and rejects the text.
AbstractParser* newFilterModeParser(bool* target);

// Mask a filter takes over: 0 when the element's switch was 0 or it has no entries, else
// one bit per entry (all 16 bits for 16 entries or more).
uint16_t committedMask(uint16_t scratchMask, std::size_t entries);

// Puts parser into the table entry of name in place of its parser (which is released).
void switchParser(ConfigFileBase::ParserMap& table, const char* name, AbstractParser* parser);

// Start of a filter element: scratch mask 0, scratch whitelist flag true, and the entry
// "active" of table switched to a FilterActiveParser on the scratch mask.
void startFilterElement(ConfigFileBase::ParserMap& table, uint16_t& scratchMask, bool& scratchWhitelist);

// End of a filter element: the filter takes over the scratch list whole (which is left
// empty), the scratch whitelist flag and the committed mask.
template <class T>
void commitFilter(filter_t<T>& filter, std::vector<typename filter_t<T>::data_t>& scratch, uint16_t scratchMask,
                  bool scratchWhitelist) {
    filter.data = std::move(scratch);
    scratch.clear();
    filter.whitelist = scratchWhitelist;
    filter.active = committedMask(scratchMask, filter.data.size());
}

// End of a MAC, IP or VLAN filter element, for a record with the filters macSrc, macDst,
// ipSrc, ipDst and vlanId: its filter of that element takes over the scratch list of its
// kind (commitFilter). Any other element: nothing, and false.
template <class Record>
bool commitAddressFilter(FilterElement element, Record& record, macIpEntries_t& macList, macIpEntries_t& ipList,
                         vlanPortEntries_t& vlanList, uint16_t scratchMask, bool scratchWhitelist) {
    switch (element) {
    case FilterElement::MacSrc: commitFilter(record.macSrc, macList, scratchMask, scratchWhitelist); return true;
    case FilterElement::MacDst: commitFilter(record.macDst, macList, scratchMask, scratchWhitelist); return true;
    case FilterElement::IpSrc: commitFilter(record.ipSrc, ipList, scratchMask, scratchWhitelist); return true;
    case FilterElement::IpDst: commitFilter(record.ipDst, ipList, scratchMask, scratchWhitelist); return true;
    case FilterElement::Vlan: commitFilter(record.vlanId, vlanList, scratchMask, scratchWhitelist); return true;
    default: return false;
    }
}
}  // namespace eth_filter
