#include "platform/util/QVException.h"

#include <cstring>

QVException::QVException(const std::string& message, int errorNumber)
    : std::runtime_error(message), errorNumber(errorNumber) {}

std::ostream& operator<<(std::ostream& out, const QVException& exception) {
    return out << exception.what() << " (error " << exception.getErrorNumber() << ": "
               << std::strerror(exception.getErrorNumber()) << ")";
}
