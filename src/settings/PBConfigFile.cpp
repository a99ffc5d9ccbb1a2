#include "settings/PBConfigFile.h"

#include <sstream>

#include "platform/util/LogUtil.h"

PBConfigFile::PBConfigFile() : ConfigFileBase(CC_POWERBACKUP, TAG_POWERBACKUP_ROOT, nullptr) {
    addParsers({
        {TAG_POWERBACKUP_ROOT, nullptr},
        {"WakeUp", nullptr},
        {"cl15Wake", new BoolParser(&wakeUpConfig.cl15Wake)},
        {"canWake", new BoolParser(&wakeUpConfig.canWake)},
        {"PowerManagement", nullptr},
        {"clamp15keepAlive", new BoolParser(&powerManagementConfig.cl15KeepAlive)},
        {"qvtpKeepAlive", new BoolParser(&powerManagementConfig.qvtpKeepAlive)},
        {"disableSleep", new BoolParser(&powerManagementConfig.disableSleep)},
        {"standbyDelay", new IntParser<unsigned short>(&powerManagementConfig.standbyDelay)},
        {"PowerBackupConfig", nullptr},
        {"backupOnThreshold", new IntParser<unsigned short>(&powerBackupConfig.backupOnThreshold)},
        {"backupOffThreshold", new IntParser<unsigned short>(&powerBackupConfig.backupOffThreshold)},
        {"shutdownStartThreshold", new IntParser<unsigned short>(&powerBackupConfig.shutdownStartThreshold)},
        {"shutdownStartDelay", new IntParser<unsigned short>(&powerBackupConfig.shutdownStartDelay)},
    });
    readGuarded("PBConfigFile");
    if (debug != 0) {
        std::ostringstream dump;
        print(dump);
        LogLine(LogLevel::Debug, "PBConfigFile", "PBConfigFile").keepLineEnds() << dump.str();
    }
}

void PBConfigFile::setDefaults() {
    messageConfig = MessageConfig();
    wakeUpConfig = WakeUpConfig();
    powerManagementConfig = PowerManagementConfig();
    powerBackupConfig = PowerBackupConfig();
}

void PBConfigFile::print(std::ostream& out) const {
    printHeader(out, "================== PowerBackup configuration ==================");
    out << messageConfig << '\n'
        << wakeUpConfig << '\n'
        << powerManagementConfig << '\n'
        << powerBackupConfig << std::endl;
    printFooter(out);
}

std::ostream& operator<<(std::ostream& out, const PBConfigFile& file) {
    file.print(out);
    return out;
}

namespace {
// Writes a record's line with booleans as words and numbers in decimal, then restores the
// stream's flags.
template <class Write>
std::ostream& recordLine(std::ostream& out, Write write) {
    std::ios::fmtflags saved = out.flags();
    out << std::boolalpha << std::dec;
    write();
    out.flags(saved);
    return out;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const PBConfigFile::MessageConfig& c) {
    return recordLine(out, [&] {
        out << "[MessageConfig=[transmitVoltages1=" << c.transmitVoltages1
            << ", transmitVoltages2=" << c.transmitVoltages2 << ", transmitTemperatures=" << c.transmitTemperatures
            << "]]";
    });
}

std::ostream& operator<<(std::ostream& out, const PBConfigFile::WakeUpConfig& c) {
    return recordLine(out,
                      [&] { out << "[WakeUpConfig=[cl15Wake=" << c.cl15Wake << ", canWake=" << c.canWake << "]]"; });
}

std::ostream& operator<<(std::ostream& out, const PBConfigFile::PowerManagementConfig& c) {
    return recordLine(out, [&] {
        out << "[PowerManagementConfig=[cl15KeepAlive=" << c.cl15KeepAlive << ",qvtpKeepAlive=" << c.qvtpKeepAlive
            << ",disableSleep=" << c.disableSleep << ",standbyDelay=" << c.standbyDelay << "]]";
    });
}

std::ostream& operator<<(std::ostream& out, const PBConfigFile::PowerBackupConfig& c) {
    return recordLine(out, [&] {
        out << "[PowerBackupConfig=[backupOnThreshold=" << c.backupOnThreshold
            << ", backupOffThreshold=" << c.backupOffThreshold
            << ", shutdownStartThreshold=" << c.shutdownStartThreshold
            << ", shutdownStartDelay=" << c.shutdownStartDelay << "]]";
    });
}
