#include "platform/util/InAddr.h"

#include <arpa/inet.h>

std::ostream& operator<<(std::ostream& out, const in_addr& address) {
    char text[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &address, text, sizeof text)) return out;
    return out << text;
}
