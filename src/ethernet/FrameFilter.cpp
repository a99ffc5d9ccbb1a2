#include "ethernet/FrameFilter.h"

#include <cstdlib>
#include <iomanip>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLStringTokenizer.hpp>

#include "platform/util/LogUtil.h"

namespace {
const char* kLogClass = "EthFilter";
const char* kLogMethod = "parse";

// Calls f with each item of a text run, split at XML white space, as a UTF-8 string.
template <class F>
void forEachItem(const XMLCh* text, F&& f) {
    if (!text) return;
    xercesc::XMLStringTokenizer tokens(text, xercesc::XMLPlatformUtils::fgMemoryManager);
    while (tokens.hasMoreTokens()) {
        f(xmlToUtf8(tokens.nextToken()));
    }
}

void debugItem(const char* parser, const std::string& item) {
    LogLine(LogLevel::Debug, kLogClass, kLogMethod) << "virtual bool " << parser << "::parse(const XMLCh*): " << item;
}

filter_t<unsigned long long>::data_t macEntry(const std::string& item) {
    std::string digits;
    for (char c : item) {
        if (c != ':') digits += c;
    }
    unsigned long long mask = 0x0000FFFFFFFFFFFFULL;
    for (std::string::size_type i = 0; i < digits.size(); ++i) {
        if (digits[i] != '*') continue;
        digits[i] = '0';
        // Nibble i of twelve; a '*' beyond the twelfth digit clears nothing.
        if (i < 12) mask &= ~(0xFULL << (44 - 4 * i));
    }
    return {std::strtoull(digits.c_str(), nullptr, 16), mask};
}

filter_t<unsigned long long>::data_t ipEntry(const std::string& item) {
    unsigned long long wildcards = 0;
    unsigned long long value = 0;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type dot = item.find('.', start);
        std::string segment = item.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        bool wild = false;
        for (char& c : segment) {
            if (c == '*') {
                wild = true;
                c = '0';
            }
        }
        wildcards = (wildcards << 8) | (wild ? 0xFFULL : 0x00ULL);
        value = (value << 8) | (std::strtoul(segment.c_str(), nullptr, 10) & 0xFFUL);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return {value, ~wildcards};
}

filter_t<unsigned short>::data_t numberEntry(const std::string& item) {
    return {static_cast<unsigned short>(std::strtoul(item.c_str(), nullptr, 0) & 0xFFFFUL), 0xFFFF};
}

// Bytes of v from the most significant to the least significant.
template <class T>
void printBytes(std::ostream& out, T v, const char* separator, bool hexBytes) {
    for (std::size_t i = sizeof(T); i-- > 0;) {
        unsigned byte = static_cast<unsigned>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xFFu);
        if (hexBytes) {
            out << std::setw(2) << std::setfill('0') << byte;
        } else {
            out << byte;
        }
        if (i != 0) out << separator;
    }
}

template <class T>
void printEntry(std::ostream& out, const typename filter_t<T>::data_t& entry, eth_filter::EntryForm form) {
    const std::ios_base::fmtflags flags = out.flags();
    const char fill = out.fill();
    out.fill(' ');
    switch (form) {
    case eth_filter::EntryForm::Plain:
        out << static_cast<unsigned long long>(entry.value) << "/" << static_cast<unsigned long long>(entry.mask);
        break;
    case eth_filter::EntryForm::Colon:
        out.flags((flags & ~(std::ios_base::basefield | std::ios_base::showbase)) | std::ios_base::hex);
        printBytes(out, entry.value, ":", true);
        out << "/";
        printBytes(out, entry.mask, ":", true);
        break;
    case eth_filter::EntryForm::Dotted:
        printBytes(out, entry.value, ".", false);
        out << "/";
        printBytes(out, entry.mask, ".", false);
        break;
    }
    out.flags(flags);
    out.fill(fill);
}

template <class T>
void printEntryList(std::ostream& out, const std::vector<typename filter_t<T>::data_t>& entries,
                    eth_filter::EntryForm form) {
    bool first = true;
    for (const auto& entry : entries) {
        if (!first) out << ",";
        first = false;
        printEntry<T>(out, entry, form);
    }
}

template <class T>
std::ostream& printFilter(std::ostream& out, const filter_t<T>& filter) {
    const std::ios_base::fmtflags flags = out.flags();
    const eth_filter::EntryForm form = eth_filter::formOf(flags);
    out << "active=0x" << std::hex << std::setw(4) << filter.active << std::dec;
    out << ", whitelist=" << filter.whitelist;
    out << ", data=(";
    printEntryList<T>(out, filter.data, form);
    out << ")";
    out.flags(flags);
    return out;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Parsers

bool FilterActiveParser::parse(const XMLCh* text) {
    const std::string value = xmlToUtf8(text);
    if (ConfigFileBase::debug != 0) {
        LogLine(LogLevel::Debug, kLogClass, kLogMethod)
            << "virtual bool FilterActiveParser::parse(const XMLCh*)(" << value << ")";
    }
    if (keywordMatches(value, "false")) {
        *target = 0;
        return true;
    }
    if (keywordMatches(value, "true")) {
        *target = 0x000F;
        return true;
    }
    ConfigFileBase::IntParser<unsigned short> number(target);
    return number.parse(text);
}

bool MACListParser::parse(const XMLCh* text) {
    const bool debug = ConfigFileBase::debug != 0;
    if (debug) {
        LogLine(LogLevel::Debug, kLogClass, kLogMethod) << "virtual bool MACListParser::parse(const XMLCh*)()";
    }
    forEachItem(text, [&](const std::string& item) {
        if (debug) debugItem("MACListParser", item);
        target->push_back(macEntry(item));
    });
    return true;
}

bool IPListParser::parse(const XMLCh* text) {
    forEachItem(text, [&](const std::string& item) {
        if (ConfigFileBase::debug != 0) debugItem("IPListParser", item);
        target->push_back(ipEntry(item));
    });
    return true;
}

bool VLANIdListParser::parse(const XMLCh* text) {
    forEachItem(text, [&](const std::string& item) {
        if (ConfigFileBase::debug != 0) debugItem("VLANIdListParser", item);
        target->push_back(numberEntry(item));
    });
    return true;
}

bool PortListParser::parse(const XMLCh* text) {
    forEachItem(text, [&](const std::string& item) {
        if (ConfigFileBase::debug != 0) debugItem("PortListParser", item);
        target->push_back(numberEntry(item));
    });
    return true;
}

// ---------------------------------------------------------------------------------------
// Printers

std::ostream& operator<<(std::ostream& out, const macIpEntries_t& entries) {
    out << "(";
    printEntryList<unsigned long long>(out, entries, eth_filter::formOf(out.flags()));
    return out << ")";
}

std::ostream& operator<<(std::ostream& out, const filter_t<unsigned long long>& filter) {
    return printFilter(out, filter);
}

std::ostream& operator<<(std::ostream& out, const filter_t<unsigned short>& filter) {
    return printFilter(out, filter);
}

namespace eth_filter {
EntryForm formOf(std::ios_base::fmtflags flags) {
    if (!(flags & std::ios_base::showpoint)) return EntryForm::Plain;
    return (flags & std::ios_base::basefield) == std::ios_base::hex ? EntryForm::Colon : EntryForm::Dotted;
}

void printEntries(std::ostream& out, const macIpEntries_t& entries, EntryForm form) {
    printEntryList<unsigned long long>(out, entries, form);
}

void printEntries(std::ostream& out, const vlanPortEntries_t& entries, EntryForm form) {
    printEntryList<unsigned short>(out, entries, form);
}

// ---------------------------------------------------------------------------------------
// Filter elements

FilterElement filterElementOf(const std::string& name, bool withPorts) {
    struct Entry {
        const char* tag;
        FilterElement element;
        bool port;
    };
    static constexpr Entry kElements[] = {
        {TAG_MAC_FILTER_SOURCE, FilterElement::MacSrc, false}, {TAG_MAC_FILTER_DEST, FilterElement::MacDst, false},
        {TAG_IP_FILTER_SOURCE, FilterElement::IpSrc, false},   {TAG_IP_FILTER_DEST, FilterElement::IpDst, false},
        {TAG_VLAN_FILTER, FilterElement::Vlan, false},         {TAG_PORT_FILTER_SOURCE, FilterElement::PortSrc, true},
        {TAG_PORT_FILTER_DEST, FilterElement::PortDst, true},
    };
    for (const Entry& entry : kElements) {
        if ((withPorts || !entry.port) && ConfigFileBase::nameIs(name, entry.tag)) return entry.element;
    }
    return FilterElement::None;
}

AbstractParser* newFilterModeParser(bool* target) {
    return new ConfigFileBase::StringMapParser<bool>(target, false, {{"blacklist", false}, {"whitelist", true}});
}

uint16_t committedMask(uint16_t scratchMask, std::size_t entries) {
    if (scratchMask == 0 || entries == 0) return 0;
    if (entries >= 16) return 0xFFFF;
    return static_cast<uint16_t>((1u << entries) - 1u);
}

void switchParser(ConfigFileBase::ParserMap& table, const char* name, AbstractParser* parser) {
    ConfigFileBase::parseptr_t handle(parser);
    auto it = table.find(name);
    if (it != table.end()) {
        it->second = handle;
    }
}

void startFilterElement(ConfigFileBase::ParserMap& table, uint16_t& scratchMask, bool& scratchWhitelist) {
    scratchMask = 0;
    scratchWhitelist = true;
    switchParser(table, TAG_ACTIVE, new FilterActiveParser(&scratchMask));
}
}  // namespace eth_filter
