#pragma once
// The utility layer's exception: a message and the system error number that goes with it.
// Printed form (no line end): the message, " (error ", the number, ": ", the system error
// text of the number and ")", e.g. "cannot create Udev object (error 5: Input/output error)".

#include <ostream>
#include <stdexcept>
#include <string>

class QVException : public std::runtime_error {
public:
    QVException(const std::string& message, int errorNumber);

    int getErrorNumber() const { return errorNumber; }

private:
    int errorNumber;
};

std::ostream& operator<<(std::ostream& out, const QVException& exception);
