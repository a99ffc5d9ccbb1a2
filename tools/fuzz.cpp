// libFuzzer target: arbitrary bytes as a file of the configuration. The first byte picks,
// modulo their number, one of the classes of the sample configuration that the factory
// builds, the channel mapping or the service file (the sample's example, in class order), or
// after them the device and the firmware index file. The second byte picks how it is read: bit 0 at the highest debug
// level (3) instead of 0, bit 1 (for a class) as the one file of a candidate directory given to validation instead of
// through the factory. The rest becomes that file in a temporary copy of the sample. A class's object is printed and,
// for a trace-stream file, asked for its streams (the trigger file is read a second time, with its signal objects); an
// index file is read into the registry again and the registry printed. The file and the registry are restored
// afterwards, so every input runs on the same configuration.
//   qvconfig-fuzz [libFuzzer options] [corpus directory...]
//   qvconfig-fuzz --write-seeds=DIR     one seed per file: the sample file, read at level 0
// The sample directory is the one built in, or QVFUZZ_SAMPLE_DIR.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ClientObjects.h"
#include "framework/ConfigFileAdmin.h"
#include "platform/messages/OnlineStreamingConfigMessage.h"
#include "signals/TriggerConfigFile.h"

namespace {
struct Target {
    configClass_t cls;
    std::string path;
    std::string original;
};

std::string workDir;
std::string candidateDir;
std::vector<Target> targets;
// The index files follow the classes as targets.
const char* const kIndexFiles[] = {ConfigFileAdmin::DEF_DEVICE_CONFIG_FILE, ConfigFileAdmin::DEF_FIRMWARE_CONFIG_FILE};
constexpr size_t kIndexCount = 2;
constexpr uint8_t kHighDebug = 1;
constexpr uint8_t kViaValidation = 2;

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWhole(const std::string& path, const char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

void removeDir(const std::string& path) {
    if (DIR* dir = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") ::unlink((path + name).c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

void removeWorkDir() {
    if (workDir.empty()) return;
    if (!candidateDir.empty()) removeDir(candidateDir);
    removeDir(workDir);
}

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "qvconfig-fuzz: " << message << std::endl;
    removeWorkDir();
    std::exit(2);
}

void setUp() {
    const char* env = std::getenv("QVFUZZ_SAMPLE_DIR");
    std::string sample = env && *env ? env : QVCONFIG_SAMPLE_DIR;
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvfuzz.XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) fail("mkdtemp failed");
    workDir = std::string(name.data()) + "/";
    std::atexit(removeWorkDir);

    DIR* dir = ::opendir(sample.c_str());
    if (!dir) fail("no sample configuration in " + sample);
    while (dirent* entry = ::readdir(dir)) {
        std::string file = entry->d_name;
        struct stat st {};
        if (::stat((sample + "/" + file).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string text = readWhole(sample + "/" + file);
        writeWhole(workDir + file, text.data(), text.size());
    }
    ::closedir(dir);
    candidateDir = workDir + "candidate/";
    if (::mkdir(candidateDir.c_str(), 0755) != 0) fail("cannot create " + candidateDir);

    ConfigFileBase::setXsdDirectory(workDir);
    ConfigFileBase::setXmlDirectory(workDir);
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    registerServiceExample(admin, workDir, workDir);
    std::set<configClass_t> registered;
    for (const auto& entry : admin.deviceFileInfos) registered.insert(entry.first);
    for (const auto& entry : admin.firmwareFileInfos) registered.insert(entry.first);
    for (configClass_t cls : registered) {
        std::unique_ptr<ConfigFileBase> file = buildClientObject(cls);
        if (!file) continue;
        if (!file->isValid()) fail(std::string("the sample file of ") + configClassDisplayName(cls) + " is invalid");
        std::string path = workDir + admin.getFileInfo(cls)->instance;
        targets.push_back({cls, path, readWhole(path)});
    }
    if (targets.empty() || targets.size() + kIndexCount > 256) fail("no configuration class to fuzz");
    if (!admin.isValid()) fail("the sample index files are invalid");
}

void writeSeed(const std::string& path, size_t target, const std::string& text) {
    std::string seed(1, static_cast<char>(target));
    seed += '\0';
    seed += text;
    writeWhole(path, seed.data(), seed.size());
    std::ifstream check(path);
    if (!check) fail("cannot write " + path);
}

void writeSeeds(const std::string& dir) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // The service class has no index name.
        const char* name = configClassIndexName(targets[i].cls);
        writeSeed(dir + "/seed-" + (name ? name : kServiceExample), i, targets[i].original);
    }
    for (size_t i = 0; i < kIndexCount; ++i) {
        writeSeed(dir + "/seed-" + kIndexFiles[i], targets.size() + i, readWhole(workDir + kIndexFiles[i]));
    }
    std::cerr << "qvconfig-fuzz: " << targets.size() + kIndexCount << " seeds written to " << dir << std::endl;
}

// Reads the class's file through the factory and uses the object as a client would.
void readClass(const Target& target) {
    std::unique_ptr<ConfigFileBase> file = buildClientObject(target.cls);
    std::ostringstream dump;
    file->print(dump);
    if (auto* streams = dynamic_cast<ITraceStreamConfigFile*>(file.get())) {
        OnlineStreamingConfigMessage message;
        streams->getOnlineStreamingConfig(message);
    }
    // The factory builds the trigger file without signal objects; its creation path (signals,
    // monitor items, the inputs of the event expressions) is reached only by building it with
    // them.
    if (target.cls == CC_TRIGGER) {
        TriggerConfigFile triggers(false);
        triggers.print(dump);
        for (const auto& window : triggers.rcMonitors) triggers.getRCMonitorSignals(window.first);
    }
}

// Validates a candidate directory that holds the class's file alone.
void validateClass(const Target& target, const char* data, size_t size) {
    std::string path = candidateDir + ConfigFileAdmin::getInstance().getFileInfo(target.cls)->instance;
    writeWhole(path, data, size);
    ConfigFileAdmin::getInstance().validateConfiguration(candidateDir.c_str());
    ::unlink(path.c_str());
}

// Reads an index file into the registry again, then puts the registry back as it was.
void readIndex(size_t index, const char* data, size_t size) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    const auto device = admin.deviceFileInfos;
    const auto firmware = admin.firmwareFileInfos;
    const auto components = admin.fwComponentNames;
    const std::string version = admin.xsdVersion;
    const std::vector<std::string> lines = *admin.fileLines;
    const bool valid = admin.valid;
    const std::string path = workDir + kIndexFiles[index];
    const std::string original = readWhole(path);

    writeWhole(path, data, size);
    admin.readConfigFile(index == 0);
    std::ostringstream dump;
    admin.print(dump);

    writeWhole(path, original.data(), original.size());
    admin.deviceFileInfos = device;
    admin.firmwareFileInfos = firmware;
    admin.fwComponentNames = components;
    admin.xsdVersion = version;
    admin.fileLines = std::make_shared<std::vector<std::string>>(lines);
    admin.valid = valid;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setUp();
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (std::strncmp(arg, "--write-seeds=", 14) == 0) {
            writeSeeds(arg + 14);
            std::exit(0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty file would be replaced by the default copy from the fixed directory: that path
    // reads outside the temporary configuration, so it is left out.
    if (size < 3) return 0;
    const size_t choice = data[0] % (targets.size() + kIndexCount);
    const uint8_t mode = data[1];
    const char* text = reinterpret_cast<const char*>(data) + 2;
    const size_t length = size - 2;
    ConfigFileBase::debug = (mode & kHighDebug) ? 3 : 0;
    if (choice >= targets.size()) {
        readIndex(choice - targets.size(), text, length);
    } else if (mode & kViaValidation) {
        validateClass(targets[choice], text, length);
    } else {
        Target& target = targets[choice];
        writeWhole(target.path, text, length);
        readClass(target);
        writeWhole(target.path, target.original.data(), target.original.size());
    }
    ConfigFileBase::debug = 0;
    return 0;
}
