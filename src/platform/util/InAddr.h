#pragma once
// Printer of IPv4 addresses (utility layer).

#include <netinet/in.h>
#include <ostream>

// Writes the address (network byte order) in dotted decimal form, for example "192.168.1.10";
// no line end, the stream's flags are left as they are.
std::ostream& operator<<(std::ostream& out, const in_addr& address);
