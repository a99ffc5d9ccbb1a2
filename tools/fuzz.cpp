// libFuzzer target: arbitrary bytes as the instance file of a configuration class. The first
// byte picks one of the classes of the sample configuration that the factory builds (in
// class order, modulo their number); the rest becomes that class's instance file in a
// temporary copy of the sample, and the object is built through the factory, printed and,
// for a trace-stream file, asked for its streams. The file is restored afterwards, so every
// input runs on the same configuration.
//   qvconfig-fuzz [libFuzzer options] [corpus directory...]
//   qvconfig-fuzz --write-seeds=DIR     one seed per class: its sample instance file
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

#include "framework/ConfigFileAdmin.h"
#include "platform/messages/OnlineStreamingConfigMessage.h"

namespace {
struct Target {
    configClass_t cls;
    std::string path;
    std::string original;
};

std::string workDir;
std::vector<Target> targets;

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

void removeWorkDir() {
    if (workDir.empty()) return;
    if (DIR* dir = ::opendir(workDir.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") ::unlink((workDir + name).c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(workDir.c_str());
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

    ConfigFileBase::setXsdDirectory(workDir);
    ConfigFileBase::setXmlDirectory(workDir);
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    std::set<configClass_t> registered;
    for (const auto& entry : admin.deviceFileInfos) registered.insert(entry.first);
    for (const auto& entry : admin.firmwareFileInfos) registered.insert(entry.first);
    for (configClass_t cls : registered) {
        std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(cls);
        if (!file) continue;
        if (!file->isValid()) fail(std::string("the sample file of ") + configClassDisplayName(cls) + " is invalid");
        std::string path = workDir + admin.getFileInfo(cls)->instance;
        targets.push_back({cls, path, readWhole(path)});
    }
    if (targets.empty() || targets.size() > 256) fail("no configuration class to fuzz");
}

void writeSeeds(const std::string& dir) {
    for (size_t i = 0; i < targets.size(); ++i) {
        std::string seed(1, static_cast<char>(i));
        seed += targets[i].original;
        std::string path = dir + "/seed-" + configClassIndexName(targets[i].cls);
        writeWhole(path, seed.data(), seed.size());
        std::ifstream check(path);
        if (!check) fail("cannot write " + path);
    }
    std::cerr << "qvconfig-fuzz: " << targets.size() << " seeds written to " << dir << std::endl;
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
    // An empty instance file would be replaced by the default copy from the fixed directory:
    // that path reads outside the temporary configuration, so it is left out.
    if (size < 2) return 0;
    Target& target = targets[data[0] % targets.size()];
    writeWhole(target.path, reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        std::unique_ptr<ConfigFileBase> file = ConfigFileAdmin::getInstance().getConfigFile(target.cls);
        std::ostringstream dump;
        file->print(dump);
        if (auto* streams = dynamic_cast<ITraceStreamConfigFile*>(file.get())) {
            OnlineStreamingConfigMessage message;
            streams->getOnlineStreamingConfig(message);
        }
    }
    writeWhole(target.path, target.original.data(), target.original.size());
    return 0;
}
