#include "platform/util/ExtLogMode.h"

#include "platform/util/FileUtil.h"

std::ostream& operator<<(std::ostream& out, extLogMode_t mode) {
    switch (mode) {
    case EXT_LOG_OFF: return out << "off";
    case EXT_LOG_EXCLUSIVE: return out << "exclusive";
    case EXT_LOG_PARALLEL: return out << "parallel";
    case EXT_LOG_NAS: return out << "nas";
    }
    // Through an int as the utility prints it.
    printUnknownEnum(out, static_cast<int>(mode));
    return out;
}
