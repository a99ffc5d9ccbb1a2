// Reading the sample configuration: through the factory (every registered class the library
// builds an object for) and the merged module view, beside a bare SAX2 parse of the same
// instance files with the same schemas, once validating and once not. Reports the time per
// file and the peak resident set size of the process so far (getrusage, KiB).
//   qvconfig-bench [sample-directory] [benchmark options]
// The sample is copied into a temporary directory first: reading may write default copies.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "fpga/FPGATotalConfigFiles.h"
#include "framework/ConfigFileAdmin.h"
#include "framework/XmlText.h"

namespace {
using xercesc::XMLUni;

std::string sampleCopy;

// One instance file the factory reads, with its schema location.
struct SampleFile {
    configClass_t cls;
    std::string path;
    std::string schemaLocation;
};
std::vector<configClass_t> classes;
std::vector<SampleFile> files;

bool copyDirectory(const std::string& from, const std::string& to) {
    DIR* dir = ::opendir(from.c_str());
    if (!dir) return false;
    bool ok = true;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        struct stat st {};
        if (::stat((from + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::ifstream in(from + "/" + name, std::ios::binary);
        std::ofstream out(to + name, std::ios::binary);
        out << in.rdbuf();
        ok = ok && out.good();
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

void reportPeakMemory(benchmark::State& state) {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_KiB"] = benchmark::Counter(static_cast<double>(usage.ru_maxrss));
}

void reportPerFile(benchmark::State& state, size_t count) {
    state.counters["files"] = benchmark::Counter(static_cast<double>(count));
    // Seconds per file (shown in the benchmark's time unit per file).
    state.counters["time_per_file"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Factory(benchmark::State& state) {
    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    bool allValid = true;
    for (auto _ : state) {
        for (configClass_t cls : classes) {
            std::unique_ptr<ConfigFileBase> file = admin.getConfigFile(cls);
            allValid = allValid && file->isValid();
            benchmark::DoNotOptimize(file.get());
        }
    }
    if (!allValid) state.SkipWithError("a sample file read invalid");
    reportPerFile(state, classes.size());
    reportPeakMemory(state);
}

void BM_MergedModuleView(benchmark::State& state) {
    size_t modules = 0;
    bool valid = true;
    for (auto _ : state) {
        FPGATotalConfigFiles total;
        modules = total.configFiles.size();
        valid = valid && total.valid;
        benchmark::DoNotOptimize(total.hsCanInterfaces.data());
    }
    if (!valid) state.SkipWithError("a module file read invalid");
    reportPerFile(state, modules);
    reportPeakMemory(state);
}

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

// A reader per file, as every configuration object has its own.
void BM_BareXerces(benchmark::State& state) {
    const bool validate = state.range(0) != 0;
    CountingHandler handler;
    for (auto _ : state) {
        for (const SampleFile& file : files) {
            std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
            reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
            reader->setFeature(XMLUni::fgSAX2CoreValidation, validate);
            reader->setFeature(XMLUni::fgXercesSchema, validate);
            reader->setFeature(XMLUni::fgXercesValidationErrorAsFatal, validate);
            reader->setFeature(XMLUni::fgXercesContinueAfterFatalError, false);
            reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
            if (validate) {
                std::basic_string<XMLCh> location = utf8ToXml(file.schemaLocation);
                reader->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation, const_cast<XMLCh*>(location.c_str()));
            }
            reader->setContentHandler(&handler);
            reader->setErrorHandler(&handler);
            std::basic_string<XMLCh> path = utf8ToXml(file.path);
            xercesc::LocalFileInputSource source(path.c_str());
            reader->parse(source);
        }
    }
    if (handler.errors != 0) state.SkipWithError("a sample file did not parse cleanly");
    reportPerFile(state, files.size());
    reportPeakMemory(state);
}

BENCHMARK(BM_BareXerces)->ArgName("validate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Factory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergedModuleView)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    std::string sample = QVCONFIG_SAMPLE_DIR;
    if (argc > 1 && argv[1][0] != '-') {
        sample = argv[1];
        for (int i = 1; i < argc - 1; ++i) argv[i] = argv[i + 1];
        --argc;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvbench.XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::cerr << "qvconfig-bench: mkdtemp: " << std::strerror(errno) << std::endl;
        return 2;
    }
    sampleCopy = std::string(name.data()) + "/";
    if (!copyDirectory(sample, sampleCopy)) {
        std::cerr << "qvconfig-bench: cannot copy the sample configuration from " << sample << std::endl;
        removeDirectory(sampleCopy);
        return 2;
    }
    ConfigFileBase::setXsdDirectory(sampleCopy);
    ConfigFileBase::setXmlDirectory(sampleCopy);

    ConfigFileAdmin& admin = ConfigFileAdmin::getInstance();
    std::set<configClass_t> registered;
    for (const auto& entry : admin.deviceFileInfos) registered.insert(entry.first);
    for (const auto& entry : admin.firmwareFileInfos) registered.insert(entry.first);
    for (configClass_t cls : registered) {
        if (!admin.getConfigFile(cls)) continue;
        const ConfigFileInfo* info = admin.getFileInfo(cls);
        classes.push_back(cls);
        std::string ns = info->nameSpace;
        std::string common = std::string(ConfigFileInfo::QV_XML_NAMESPACE) + " " + sampleCopy;
        files.push_back(
            {cls, sampleCopy + info->instance,
             ns + " " + sampleCopy + info->schema + " " + common + "Globals.xsd " + common + "CANTypes.xsd"});
    }
    std::cout << "sample: " << sample << " (" << files.size() << " instance files read by the factory)" << std::endl;

    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    removeDirectory(sampleCopy);
    return status;
}
