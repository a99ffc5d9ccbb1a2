#include "platform/util/PowerManagement.h"

#include <string>

namespace {
const char* flag(bool value) {
    return value ? "true" : "false";
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const powerManagement_t& settings) {
    return out << "[sleepMessageTimeout=" << std::to_string(settings.sleepMessageTimeout)
               << ",sleepNetworkTimeout=" << std::to_string(settings.sleepNetworkTimeout)
               << ",deactivateAutomaticShutdown=" << flag(settings.deactivateAutomaticShutdown)
               << ",clamp15keepAwake=" << flag(settings.clamp15keepAwake)
               << ",clamp15wakeUp=" << flag(settings.clamp15wakeUp) << ",rtcWakeUp=" << flag(settings.rtcWakeUp)
               << ",customRestartActive=" << flag(settings.customRestartActive)
               << ",waitingTime=" << std::to_string(settings.waitingTime) << "]";
}
