#include "settings/NotificationConfigFile.h"

#include <ios>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {
using Level = NotificationConfigFile::notificationLevel_t;

// The level keywords, built once for the process; each level parser holds a copy.
const std::unordered_map<std::string, Level>& levelKeywords() {
    static const std::unordered_map<std::string, Level> keywords{
        {"none", NotificationConfigFile::NL_NONE},
        {"error", NotificationConfigFile::NL_ERROR},
        {"debug", NotificationConfigFile::NL_DEBUG},
    };
    return keywords;
}
}  // namespace

NotificationConfigFile::NotificationConfigFile() : ConfigFileBase(CC_NOTIFICATION, TAG_NOTIFICATION_ROOT, nullptr) {
    NotificationConfigFile::setDefaults();
    auto level = [this](notificationSubject_t subject) {
        return new StringMapParser<Level>(&notificationLevels[subject], NL_ERROR, levelKeywords());
    };
    addParsers({
        {TAG_NOTIFICATION_ROOT, nullptr},
        {"NotificationLevel", nullptr},
        {"PowerManagement", nullptr},
        {"analog", nullptr},
        {"digitalIn", nullptr},
        {"digitalOut", nullptr},
        {"ecl", nullptr},
        {"wakeUpLine", nullptr},
        {"can", level(NS_CAN)},
        {"ethernet", level(NS_ETHERNET)},
        {"flexRay", level(NS_FLEXRAY)},
        {"lin", level(NS_LIN)},
        {"most", level(NS_MOST)},
        {"serial", level(NS_SERIAL)},
        {"camera", level(NS_CAMERA)},
        {"DiskUsage", nullptr},
        {"active", new BoolParser(&diskUsageActive)},
        {"warningLevel", new IntParser<unsigned char>(&warningLevel)},
        {"errorLevel", new IntParser<unsigned char>(&errorLevel)},
        {"twoPowerSources", new BoolParser(&twoPowerSources)},
    });
    readConfigFile();
}

void NotificationConfigFile::setDefaults() {
    for (notificationLevel_t& level : notificationLevels) level = NL_NONE;
    diskUsageActive = false;
    warningLevel = DEF_WARNING_LEVEL;
    errorLevel = DEF_ERROR_LEVEL;
    twoPowerSources = false;
}

void NotificationConfigFile::print(std::ostream& out) const {
    printHeader(out, "==================== Notification configuration ===================", DumpForm::Plain);
    out << "can=" << notificationLevels[NS_CAN] << ", ethernet=" << notificationLevels[NS_ETHERNET]
        << ", flexray=" << notificationLevels[NS_FLEXRAY] << ", lin=" << notificationLevels[NS_LIN]
        << ", most=" << notificationLevels[NS_MOST] << ", serial=" << notificationLevels[NS_SERIAL]
        << ", camera=" << notificationLevels[NS_CAMERA] << std::endl;
    // Booleans stay words on the stream afterwards; its number base is left as it was.
    const std::ios::fmtflags base = out.flags() & std::ios::basefield;
    out << std::boolalpha << std::dec << "disk usage warnings: active=" << diskUsageActive
        << ", warningLevel=" << static_cast<unsigned>(warningLevel)
        << ", errorLevel=" << static_cast<unsigned>(errorLevel) << std::endl;
    out.setf(base, std::ios::basefield);
    out << "power management warnings: twoPowerSources=" << twoPowerSources << std::endl;
    printFooter(out, DumpForm::Plain);
}

std::ostream& operator<<(std::ostream& out, NotificationConfigFile::notificationLevel_t level) {
    switch (level) {
    case NotificationConfigFile::NL_NONE: return out << "none";
    case NotificationConfigFile::NL_ERROR: return out << "error";
    case NotificationConfigFile::NL_DEBUG: return out << "debug";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, NotificationConfigFile::notificationSubject_t subject) {
    static const char* const names[] = {"none", "CAN",    "Ethernet", "FlexRay",          "LIN",
                                        "MOST", "Serial", "Camera",   "undefined subject"};
    if (subject < std::size(names)) out << names[subject];
    return out;
}
