#pragma once
// Web application signal file (class 73, root "WebAppConfiguration"): signal definitions of
// every kind, named with the prefix "W" (e.g. "WCAN.signal5").
//
// The elements "passwordHash" and "passwordSalt" (the web application's password hash and
// its salt) are accepted and their text is kept nowhere: no parser, and never logged, also
// not at the highest debug level.
//
// After a valid read, unless built with noSignalObjects, the object creates the signals of
// every kind, collects them in signalInstances and derives the Ethernet port filters. The
// registry's factory builds it with noSignalObjects.

#include <ostream>

#include "signals/SignalConfigBase.h"

class WebAppConfigFile : public SignalConfigBase {
public:
    static constexpr const char* TAG_WEBAPP_ROOT = "WebAppConfiguration";
    // The web application's own signal list; the library neither reads nor writes it.
    static constexpr char pathname[] = "/var/opt/quorvel/etc/webapp/signals.json";

    explicit WebAppConfigFile(bool noSignalObjects);

    void print(std::ostream& out) const override;
};
