// Reading the whole sample configuration (the registry, every registered class the factory
// builds an object for, the channel mapping and the service file built directly, the merged
// module view) through the library, beside a bare Xerces-C SAX2
// reader that makes exactly the parses the library makes: the same files with the same
// schemas, as often. The bare reader runs once with a compiled grammar pool per schema set
// and once loading the schemas at every parse. Prints the time per whole configuration and
// per parse and the ratios, in the steady state (median of rounds in this process) and for
// the first read of a process (median of fresh processes), and the peak memory.
//   qvconfig-bench [sample-directory] [--rounds N] [--processes N]
// The sample is copied into a temporary directory first: reading may write default copies.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "ClientObjects.h"
#include "fpga/FPGATotalConfigFiles.h"
#include "framework/ConfigFileAdmin.h"
#include "framework/XmlText.h"

namespace {
using xercesc::XMLUni;
using Clock = std::chrono::steady_clock;

// One validating parse: the instance file and its external schema location.
struct Parse {
    std::string path;
    std::string location;
};

// ---------------------------------------------------------------------------------------
// The library

// The whole configuration in dir: the registry (built on the first call of a process), an
// object of every registered class as a client builds it (the sample's example standing for
// the service file), the merged module view. True when every file read valid.
bool readWholeConfiguration(const std::string& dir) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    registerServiceExample(admin, dir, dir);
    std::set<configClass_t> registered;
    for (const auto& entry : admin.deviceFileInfos) registered.insert(entry.first);
    for (const auto& entry : admin.firmwareFileInfos) registered.insert(entry.first);
    bool valid = admin.isValid();
    for (configClass_t cls : registered) {
        if (std::unique_ptr<ConfigFileBase> file = buildClientObject(cls)) valid = valid && file->isValid();
    }
    FPGATotalConfigFiles total;
    return valid && total.valid;
}

// Runs f with the standard output going to a temporary file; returns what it wrote.
template <class F>
std::string captureStdout(F&& f) {
    std::cout.flush();
    std::fflush(stdout);
    char name[] = "/tmp/qvbench-log.XXXXXX";
    int fd = ::mkstemp(name);
    if (fd < 0) return std::string();
    ::unlink(name);
    int saved = ::dup(1);
    ::dup2(fd, 1);
    f();
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[8192];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

// The parses of f, from the library's level-1 lines naming each file it parses.
std::vector<Parse> recordParses(const std::string& dir, bool& valid) {
    uint32_t level = ConfigFileBase::debug;
    ConfigFileBase::debug = 1;
    std::string log = captureStdout([&valid, &dir] { valid = readWholeConfiguration(dir); });
    ConfigFileBase::debug = level;

    const std::string ns = ConfigFileInfo::QV_XML_NAMESPACE;
    const std::string common = " " + ns + " " + dir + "Globals.xsd " + ns + " " + dir + "CANTypes.xsd";
    const std::string indexLine = "[DEBUG] CFA::readConfigFile() parsing XML file ";
    const std::string fileLine = "[DEBUG] ConfigFileBase::readConfigFile() parsing XML file ";
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    std::vector<Parse> parses;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, indexLine.size(), indexLine) == 0) {
            parses.push_back({line.substr(indexLine.size()), ns + " " + dir + "Configuration.xsd"});
        } else if (line.compare(0, fileLine.size(), fileLine) == 0) {
            std::string instance = line.substr(fileLine.size());
            const ConfigFileInfo* record = nullptr;
            for (const auto* infos : {&admin.deviceFileInfos, &admin.firmwareFileInfos}) {
                for (const auto& entry : *infos) {
                    if (!record && entry.second.instance == instance) record = &entry.second;
                }
            }
            if (!record) {
                std::cerr << "qvconfig-bench: no record names the instance " << instance << std::endl;
                std::exit(2);
            }
            parses.push_back({dir + instance, record->nameSpace + " " + dir + record->schema + common});
        }
    }
    return parses;
}

// ---------------------------------------------------------------------------------------
// The bare reader

// Counts elements and errors; nothing else.
class CountingHandler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const, const xercesc::Attributes&) override {
        ++elements;
    }
    void error(const xercesc::SAXParseException&) override { ++errors; }
    void fatalError(const xercesc::SAXParseException&) override { ++errors; }
    unsigned long elements = 0;
    unsigned long errors = 0;
};

// A validating SAX2 reader with the library's features, the files read from disk by Xerces-C.
std::unique_ptr<xercesc::SAX2XMLReader> makeReader(xercesc::XMLGrammarPool* pool, CountingHandler& handler) {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, pool));
    reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgXercesSchema, true);
    reader->setFeature(XMLUni::fgXercesContinueAfterFatalError, false);
    reader->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    if (pool) {
        reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
        reader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
    }
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    return reader;
}

void setLocation(xercesc::SAX2XMLReader& reader, const std::string& location) {
    std::basic_string<XMLCh> text = utf8ToXml(location);
    reader.setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation, const_cast<XMLCh*>(text.c_str()));
}

// Cached: one locked grammar pool and reader per schema location, compiled at its first
// parse. Otherwise one reader for every parse, which loads the schemas each time.
class BareReader {
public:
    explicit BareReader(bool cached) : cached(cached) {}

    void parse(const Parse& parse) {
        xercesc::SAX2XMLReader* reader = nullptr;
        if (cached) {
            Set& set = sets[parse.location];
            if (!set.reader) compile(set, parse.location);
            reader = set.reader.get();
        } else {
            if (!plain) plain = makeReader(nullptr, handler);
            setLocation(*plain, parse.location);
            reader = plain.get();
        }
        std::basic_string<XMLCh> path = utf8ToXml(parse.path);
        reader->parse(xercesc::LocalFileInputSource(path.c_str()));
    }

    unsigned long errors() const { return handler.errors; }

private:
    struct Set {
        std::unique_ptr<xercesc::XMLGrammarPool> pool;
        std::unique_ptr<xercesc::SAX2XMLReader> reader;
    };

    void compile(Set& set, const std::string& location) {
        set.pool = std::make_unique<xercesc::XMLGrammarPoolImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
        {
            std::unique_ptr<xercesc::SAX2XMLReader> loader = makeReader(set.pool.get(), handler);
            std::istringstream words(location);
            std::set<std::string> loaded;
            for (std::string ns, schema; words >> ns >> schema;) {
                if (!loaded.insert(ns).second) continue;
                if (!loader->loadGrammar(schema.c_str(), xercesc::Grammar::SchemaGrammarType, true)) ++handler.errors;
            }
        }
        set.pool->lockPool();
        set.reader = makeReader(set.pool.get(), handler);
        setLocation(*set.reader, location);
    }

    bool cached;
    CountingHandler handler;
    std::map<std::string, Set> sets;
    std::unique_ptr<xercesc::SAX2XMLReader> plain;
};

// ---------------------------------------------------------------------------------------
// Measuring

template <class F>
double secondsOf(F&& f) {
    Clock::time_point start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long peakRssKiB() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<Parse> readParses(const std::string& file) {
    std::vector<Parse> parses;
    std::ifstream in(file);
    for (std::string path, location; std::getline(in, path) && std::getline(in, location);) {
        parses.push_back({path, location});
    }
    return parses;
}

// A fresh process (this program again) that makes one first read; its seconds and peak RSS.
bool runFirstRead(const char* kind, const std::string& dir, const std::string& parseFile, double& seconds,
                  long& peakKiB) {
    int result[2];
    if (::pipe(result) != 0) return false;
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::close(result[0]);
        if (result[1] != 3) {
            ::dup2(result[1], 3);
            ::close(result[1]);
        }
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl("/proc/self/exe", "qvconfig-bench", "--first-read", kind, dir.c_str(), parseFile.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(result[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(result[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::istringstream(text) >> seconds;
}

// The child of runFirstRead: times one first read and writes the seconds to descriptor 3.
int firstReadChild(const std::string& kind, const std::string& dir, const std::string& parseFile) {
    ConfigFileBase::setXsdDirectory(dir);
    ConfigFileBase::setXmlDirectory(dir);
    bool ok = true;
    double seconds = 0;
    if (kind == "library") {
        seconds = secondsOf([&ok, &dir] { ok = readWholeConfiguration(dir); });
    } else {
        std::vector<Parse> parses = readParses(parseFile);
        BareReader bare(true);
        seconds = secondsOf([&] {
            for (const Parse& parse : parses) bare.parse(parse);
        });
        ok = bare.errors() == 0 && !parses.empty();
    }
    std::string text = std::to_string(seconds) + "\n";
    if (::write(3, text.data(), text.size()) < 0 || !ok) return 1;
    return 0;
}

bool copyDirectory(const std::string& from, const std::string& to) {
    DIR* dir = ::opendir(from.c_str());
    if (!dir) return false;
    bool ok = true;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        struct stat st {};
        if (::stat((from + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        {
            std::ifstream in(from + "/" + name, std::ios::binary);
            std::ofstream out(to + name, std::ios::binary);
            out << in.rdbuf();
            ok = ok && out.good();
        }
        // The times of the sample: a schema written a moment ago is compared byte by byte at
        // each read until it is a little older, which the device's schemas always are.
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, (to + name).c_str(), times, 0);
    }
    ::closedir(dir);
    return ok;
}

void removeDirectory(const std::string& path) {
    if (DIR* dir = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") ::unlink((path + name).c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

size_t distinctFiles(const std::vector<Parse>& parses) {
    std::set<std::string> files;
    for (const Parse& parse : parses) files.insert(parse.path);
    return files.size();
}

std::string milliseconds(double seconds) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(3) << seconds * 1e3 << " ms";
    return out.str();
}

std::string microseconds(double seconds) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << seconds * 1e6 << " us";
    return out.str();
}

void row(const std::string& what, double whole, size_t parses) {
    std::cout << "  " << std::left << std::setw(44) << what << std::right << std::setw(12) << milliseconds(whole)
              << std::setw(14) << microseconds(whole / static_cast<double>(parses)) << std::endl;
}

void ratio(const std::string& what, double value) {
    std::cout << "  " << std::left << std::setw(44) << what << std::right << std::setw(12) << std::fixed
              << std::setprecision(2) << value << std::endl;
}

int benchmark(const std::string& sample, int rounds, int processes) {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvbench.XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::cerr << "qvconfig-bench: mkdtemp: " << std::strerror(errno) << std::endl;
        return 2;
    }
    const std::string dir = std::string(name.data()) + "/";
    if (!copyDirectory(sample, dir)) {
        std::cerr << "qvconfig-bench: cannot copy the sample configuration from " << sample << std::endl;
        removeDirectory(dir);
        return 2;
    }
    ConfigFileBase::setXsdDirectory(dir);
    ConfigFileBase::setXmlDirectory(dir);

    // The parses of a first read (with the index files) and of a later one.
    bool firstValid = false;
    bool steadyValid = false;
    std::vector<Parse> first = recordParses(dir, firstValid);
    std::vector<Parse> steady = recordParses(dir, steadyValid);
    const std::string parseFile = dir + ".parses";
    {
        std::ofstream out(parseFile);
        for (const Parse& parse : first) out << parse.path << '\n' << parse.location << '\n';
    }
    int status = 0;
    if (!firstValid || !steadyValid || steady.empty()) {
        std::cerr << "qvconfig-bench: the sample configuration does not read valid" << std::endl;
        status = 1;
    }

    // Steady state: rounds of the three, in turns, after one round to warm up.
    BareReader cached(true);
    BareReader reloading(false);
    std::vector<double> library, bareCached, bareReload;
    bool valid = true;
    for (int round = -1; round < rounds && status == 0; ++round) {
        double times[3] = {};
        for (int turn = 0; turn < 3; ++turn) {
            int which = (turn + round + 3) % 3;
            if (which == 0) {
                times[0] = secondsOf([&valid, &dir] { valid = readWholeConfiguration(dir) && valid; });
            } else {
                BareReader& bare = which == 1 ? cached : reloading;
                times[which] = secondsOf([&] {
                    for (const Parse& parse : steady) bare.parse(parse);
                });
            }
        }
        if (round < 0) continue;
        library.push_back(times[0]);
        bareCached.push_back(times[1]);
        bareReload.push_back(times[2]);
    }
    if (!valid || cached.errors() != 0 || reloading.errors() != 0) {
        std::cerr << "qvconfig-bench: a parse of the sample configuration failed" << std::endl;
        status = 1;
    }
    long steadyPeak = peakRssKiB();

    // First reads, each in a fresh process, in turns.
    std::vector<double> libraryFirst, bareFirst;
    long libraryPeak = 0;
    long barePeak = 0;
    for (int i = 0; i < processes && status == 0; ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            bool lib = (turn + i) % 2 == 0;
            double seconds = 0;
            long peak = 0;
            if (!runFirstRead(lib ? "library" : "bare", dir, parseFile, seconds, peak)) {
                std::cerr << "qvconfig-bench: a first read failed" << std::endl;
                status = 1;
                break;
            }
            (lib ? libraryFirst : bareFirst).push_back(seconds);
            long& top = lib ? libraryPeak : barePeak;
            top = std::max(top, peak);
        }
    }
    ::unlink(parseFile.c_str());
    removeDirectory(dir);
    if (status != 0) return status;

    double lib = median(library), cachedTime = median(bareCached), reloadTime = median(bareReload);
    double libFirst = median(libraryFirst), bareFirstTime = median(bareFirst);
    std::cout << "sample: " << sample << std::endl;
    std::cout << "whole configuration: the registry, every class through the factory, the channel mapping and the "
                 "service file, the merged module view"
              << std::endl;
    std::cout << "  first read of a process: " << first.size() << " validating parses of " << distinctFiles(first)
              << " files; later reads: " << steady.size() << " parses of " << distinctFiles(steady) << " files"
              << std::endl;
    std::cout << "  the bare reader makes the same parses: Xerces-C SAX2, the library's validation features, "
                 "a handler that counts"
              << std::endl
              << std::endl;
    std::cout << std::left << std::setw(46) << "steady state (median of " + std::to_string(rounds) + " rounds)"
              << std::right << std::setw(12) << "whole" << std::setw(14) << "per parse" << std::endl;
    row("library", lib, steady.size());
    row("bare reader, a compiled grammar pool per set", cachedTime, steady.size());
    row("bare reader, schemas loaded at every parse", reloadTime, steady.size());
    ratio("library / bare cached", lib / cachedTime);
    ratio("bare reloading / library", reloadTime / lib);
    std::cout << std::endl;
    std::cout << std::left << std::setw(46) << "first read (median of " + std::to_string(processes) + " processes)"
              << std::right << std::setw(12) << "whole" << std::setw(14) << "per parse" << std::endl;
    row("library", libFirst, first.size());
    row("bare reader, each schema set compiled once", bareFirstTime, first.size());
    ratio("library / bare first read", libFirst / bareFirstTime);
    std::cout << std::endl;
    std::cout << "peak resident memory: this process " << steadyPeak << " KiB; a first read: library " << libraryPeak
              << " KiB, bare reader " << barePeak << " KiB" << std::endl;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--first-read") return firstReadChild(argv[2], argv[3], argv[4]);
    std::string sample = QVCONFIG_SAMPLE_DIR;
    int rounds = 30;
    int processes = 15;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--processes") && i + 1 < argc) {
            int value = std::atoi(argv[++i]);
            if (value <= 0) {
                std::cerr << "qvconfig-bench: " << arg << " needs a positive number" << std::endl;
                return 2;
            }
            (arg == "--rounds" ? rounds : processes) = value;
        } else if (arg[0] != '-') {
            sample = arg;
        } else {
            std::cerr << "usage: qvconfig-bench [sample-directory] [--rounds N] [--processes N]" << std::endl;
            return 2;
        }
    }
    return benchmark(sample, rounds, processes);
}
