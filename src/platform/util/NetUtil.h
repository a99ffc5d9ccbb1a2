#pragma once
// Network address helpers of the utility layer.

#include <string>

// The normalised text of an IPv6 address: lower-case hexadecimal digits, no leading zeros
// in a group and the longest run of zero groups written as "::" (the form inet_ntop gives,
// e.g. "2001:DB8:0:0:0:0:0:1" becomes "2001:db8::1", "0:0:0:0:0:0:0:1" becomes "::1").
// A text that is not an IPv6 address is returned unchanged.
std::string ipNormalize(const std::string& address);
