#pragma once
// Notification file (class 54, root "NotificationConfiguration"): how much the logger reports
// about each kind of bus (nothing, errors or debug detail), when it warns about disk usage,
// and whether it warns about two power sources. Level keywords compare exactly; a text that
// is no keyword makes the file invalid. Levels may also be named for the analog, digital,
// ECL and wake-up line inputs; they are accepted and have no effect.

#include <cstdint>
#include <ostream>

#include "framework/ConfigFileBase.h"

class NotificationConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_NOTIFICATION_ROOT = "NotificationConfiguration";

    enum notificationLevel_t : uint8_t { NL_NONE = 0, NL_ERROR = 1, NL_DEBUG = 2 };
    // The subject under which a bus kind reports; 8 is "undefined subject".
    enum notificationSubject_t : uint8_t {
        NS_NONE = 0,
        NS_CAN = 1,
        NS_ETHERNET = 2,
        NS_FLEXRAY = 3,
        NS_LIN = 4,
        NS_MOST = 5,
        NS_SERIAL = 6,
        NS_CAMERA = 7,
        NS_UNDEFINED = 8
    };
    static constexpr unsigned SUBJECT_COUNT = 8;

    // The subject of each bus kind (busid_t 0 to 20).
    static constexpr notificationSubject_t NOTIFICATION_SUBJECT_FOR_BUSID[21] = {
        NS_NONE,      // 0
        NS_CAN,       // CAN
        NS_SERIAL,    // Serial
        NS_MOST,      // MOST25
        NS_FLEXRAY,   // FlexRay
        NS_LIN,       // LIN
        NS_ETHERNET,  // Ethernet
        NS_CAMERA,    // Camera
        NS_MOST,      // MOST150
        NS_MOST,      // 9
        NS_NONE,      // Analog
        NS_NONE,      // CCP_XCP
        NS_NONE,      // GPIO
        NS_NONE,      // GPS
        NS_NONE,      // ECL
        NS_NONE,      // ComplexFilter
        NS_NONE,      // TTY
        NS_NONE,      // QMD
        NS_NONE,      // LoggerIntern
        NS_ETHERNET,  // MII
        NS_NONE,      // WakeUpLine
    };

    static constexpr uint8_t DEF_WARNING_LEVEL = 75;
    static constexpr uint8_t DEF_ERROR_LEVEL = 95;

    // Defaults, then the table, then the file.
    NotificationConfigFile();

    // Every level none, disk-usage warnings off at 75 and 95, no two-power-source warnings.
    void setDefaults() override;
    // Without the "[INFO] " prefix. Leaves the stream printing booleans as words.
    void print(std::ostream& out) const override;

    // By subject; the entry of the subject none stays none.
    notificationLevel_t notificationLevels[SUBJECT_COUNT];
    bool diskUsageActive;
    // Disk usage at which a warning and an error are reported.
    uint8_t warningLevel;
    uint8_t errorLevel;
    bool twoPowerSources;
};

// "none", "error", "debug"; any other value writes nothing. No line end.
std::ostream& operator<<(std::ostream& out, NotificationConfigFile::notificationLevel_t level);
// "none", "CAN", "Ethernet", "FlexRay", "LIN", "MOST", "Serial", "Camera", "undefined
// subject"; a value above 8 writes nothing. No line end.
std::ostream& operator<<(std::ostream& out, NotificationConfigFile::notificationSubject_t subject);
