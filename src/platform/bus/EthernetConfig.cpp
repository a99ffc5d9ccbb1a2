/*
 * Stores and reads the fixed-size ECU id of an Ethernet channel record and prints the record on
 * one line. The printer takes the id through getECUID(), so it never depends on a terminator in
 * the raw array.
 */
#include "platform/bus/EthernetConfig.h"

#include <cstring>
#include <locale>
#include <sstream>

void ethernetConfig_t::setECUID(const std::string& text) {
    const size_t length = text.size() < ECUID_SIZE - 1 ? text.size() : ECUID_SIZE - 1;
    // Clearing all five bytes first removes the tail of a longer earlier id and leaves the
    // terminator in place: "NEWECU" is stored as "NEWE", and a following "AB" leaves three NULs.
    std::memset(ECUID, 0, sizeof ECUID);
    std::memcpy(ECUID, text.data(), length);
}

std::string ethernetConfig_t::getECUID() const {
    // The bound stops the scan at four characters even if the public array was filled directly
    // without a NUL.
    size_t length = 0;
    while (length < ECUID_SIZE - 1 && ECUID[length] != '\0') ++length;
    return std::string(ECUID, length);
}

std::ostream& operator<<(std::ostream& out, const ethernetConfig_t& c) {
    std::ostringstream text;
    // The classic locale keeps digit grouping of a global locale out of the numbers, so port 50000
    // has no separator.
    text.imbue(std::locale::classic());
    text << "channelID=" << static_cast<unsigned>(c.channelID) << ", device=\"" << c.device
         << "\", protocol=" << c.protocol << ", ip=\"" << c.ip << "\", port=" << c.port << ", name=\"" << c.name
         << "\", active=" << (c.active ? 1 : 0) << ", debugLevel=" << c.debugLevel << ", hostIp=\"" << c.hostIp
         << "\", hostMask=\"" << c.hostMask << "\", gateway=\"" << c.gateway << "\", AUTOSARVersion=\""
         << c.AUTOSARVersion << "\", DLTVersion=" << static_cast<unsigned>(c.DLTVersion) << ", ECUID=\"" << c.getECUID()
         << "\", containerID=" << c.containerID << ", timeout=" << c.timeout << ", traceStatus=" << c.traceStatus
         << ", vlan=" << (c.vlan ? 1 : 0) << ", vlanID=" << c.vlanID
         << ", DLTVerboseMode=" << (c.DLTVerboseMode ? 1 : 0);
    const std::string s = text.str();
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return out;
}
