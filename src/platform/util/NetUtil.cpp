#include "platform/util/NetUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>

std::string ipNormalize(const std::string& address) {
    // A text holding a NUL character is not one address, whatever its first part is.
    if (address.find('\0') != std::string::npos) return address;
    in6_addr binary{};
    if (::inet_pton(AF_INET6, address.c_str(), &binary) != 1) return address;
    char text[INET6_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET6, &binary, text, sizeof text)) return address;
    return text;
}
