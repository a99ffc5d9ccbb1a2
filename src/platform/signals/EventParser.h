#pragma once
// The inputs an event expression names.
//
// An expression is scanned for names: a letter or '_' followed by letters, digits, '_' and
// '.'. Text between double quotes and numbers are skipped. Of the names, compared by their
// prefix without regard to case and kept as written:
//   "RC.<key>"      a remote-control function key, e.g. RC.F3
//   "DI.<n>"        digital input n (decimal digits only), e.g. DI.2
//   "AI.<n>"        analog input n
//   "Logger.<x>"    a logger-status signal
//   "GPS.<x>"       a GPS signal
// Every other name (bus signals, operators written as words) is not an input. A channel
// number too large for 32 bits makes the name no input. Parentheses must balance and a
// quotation must be closed, otherwise the constructor throws std::invalid_argument.

#include <map>
#include <set>
#include <string>

class EventParser {
public:
    explicit EventParser(const std::string& expression);

    std::set<std::string> functionKeys;
    std::map<unsigned int, std::string> digitalInputs;
    std::map<unsigned int, std::string> analogInputs;
    std::set<std::string> loggerSignals;
    std::set<std::string> gpsSignals;

private:
    void classify(const std::string& name);
};
