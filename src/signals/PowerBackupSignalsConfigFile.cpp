/*
 * Does all its work in the constructor: it registers the file's own two tags, reads the file,
 * creates the CAN signals and logs a dump. The tags have to be known before the read starts.
 */
#include "signals/PowerBackupSignalsConfigFile.h"

namespace {
const char* const kClass = "PowerBackupSignalsConfigFile";
}  // namespace

PowerBackupSignalsConfigFile::PowerBackupSignalsConfigFile(bool noSignalObjects)
    : SignalConfigBase(CC_PBSIGNALS, TAG_PBSIGNALS_ROOT, noSignalObjects, nullptr, "PB") {
    addParsers({{TAG_PBSIGNALS_ROOT, nullptr}, {TAG_PBSIGNALS_SECTION, nullptr}});
    readGuarded(kClass);
    // Stays false after a failed read, with noSignalObjects or when a step fails; no dump is
    // logged then.
    bool created = createGuarded(kClass, [this] {
        BaseSignal::debug = 0;
        createCANSignals(true);
        collectSignalInstances();
    });
    if (created) logDump(kClass);
}

void PowerBackupSignalsConfigFile::print(std::ostream& out) const {
    printHeader(out, "================== PowerBackup signal configuration ==================");
    printDefinitionSection(out, "==================== PowerBackup signals configuration ============", canSignals,
                           "no PowerBackup signals configured");
    printFooter(out);
}
