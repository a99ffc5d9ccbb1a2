#pragma once
// Support for the tests of the configuration file classes, read against the schemas shipped
// in etc/ so that schema and parser are tested together: a temporary configuration that
// registers classes in the index files, instance files written from a body, reading with
// the standard output captured, and the dump of a file.
//
//   class AnalogFileTest : public ClassFileTest {
//       void SetUp() override { use(ANALOG_CLASS); }
//   };
//   TEST_F(AnalogFileTest, ...) {
//       write(channel("<channelID>1</channelID>"));
//       auto file = read<AnalogConfigFile>();
//       EXPECT_EQ(errors(), std::vector<std::string>{});
//   }

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/ConfigFileAdmin.h"
#include "support/OutputCapture.h"
#include "support/TempConfig.h"

// The files of one configuration class as the sample configuration registers it.
struct ClassFiles {
    const char* indexName;
    const char* schema;
    const char* instance;
    const char* root;
    TempConfig::Index index = TempConfig::Device;
};

// How GoogleTest names a class in a parameterised test: by its index name.
inline void PrintTo(const ClassFiles& cls, std::ostream* out) {
    *out << cls.indexName;
}

// What operator<< writes for value.
template <class T>
std::string printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The dump of a file as one text.
inline std::string dumpOf(const ConfigFileBase& file) {
    std::ostringstream text;
    file.print(text);
    return text.str();
}

class ClassFileTest : public ::testing::Test {
protected:
    // Registers the classes with their shipped schemas and builds the registry; the first is
    // the current class, the one write(), writeSample() and invalidLine() refer to. Returns
    // what building the registry wrote: the standard output, then the standard error.
    std::string use(const std::vector<ClassFiles>& classes) {
        for (const ClassFiles& cls : classes) config.copySample(cls.schema);
        return useWritten(classes);
    }
    std::string use(const ClassFiles& cls) { return use(std::vector<ClassFiles>{cls}); }
    // As use(), for classes whose schemas the test has written into config itself.
    std::string useWritten(const std::vector<ClassFiles>& classes) {
        current = classes.front();
        for (const ClassFiles& cls : classes) {
            config.addRecord(cls.index, {cls.indexName, cls.schema, cls.instance});
        }
        return buildRegistry();
    }
    // Builds a registry without any class record; cls becomes the current class.
    void useNoRecord(const ClassFiles& cls) {
        current = cls;
        buildRegistry();
    }
    // Makes cls (registered by use()) the current class.
    void select(const ClassFiles& cls) { current = cls; }

    // Writes the instance file of the class (the current one) with the given root content.
    void write(const ClassFiles& cls, const std::string& body, const std::string& attributes = "") const {
        config.writeFile(cls.instance, TempConfig::instance(cls.root, body, attributes));
    }
    void write(const std::string& body, const std::string& attributes = "") const { write(current, body, attributes); }
    // Copies the sample instance of the class (the current one) into the instance directory.
    void writeSample(const ClassFiles& cls) const { config.copySample(cls.instance); }
    void writeSample() const { writeSample(current); }

    // Builds F(args...) with the standard output captured into log.
    template <class F, class... Args>
    std::unique_ptr<F> read(Args&&... args) {
        CaptureStdout out;
        std::unique_ptr<F> file(new F(std::forward<Args>(args)...));
        log = out.lines();
        return file;
    }

    // As read(), with the standard error captured into errLog as well.
    template <class F, class... Args>
    std::unique_ptr<F> readBoth(Args&&... args) {
        CaptureStderr err;
        std::unique_ptr<F> file = read<F>(std::forward<Args>(args)...);
        errLog = err.lines();
        return file;
    }

    // The log lines that start with "[ERROR]".
    std::vector<std::string> errors() const { return linesStartingWith(log, "[ERROR]"); }

    static std::string dump(const ConfigFileBase& file) { return dumpOf(file); }

    // A "Channel" record around body; with a number, its "channelID" comes first.
    static std::string channel(const std::string& body) { return "<Channel>" + body + "</Channel>"; }
    static std::string channel(unsigned id, const std::string& body = "") {
        return channel("<channelID>" + std::to_string(id) + "</channelID>" + body);
    }

    // The error line of a read of the class (the current one) that ended invalid.
    static std::string invalidLine(const ClassFiles& cls) {
        return std::string("[ERROR] ConfigFileBase::readConfigFile() invalid configuration file \"") + cls.instance +
               "\", using defaults";
    }
    std::string invalidLine() const { return invalidLine(current); }

    // The text lines an invalid read leaves.
    static std::vector<std::string> invalidNotice() {
        return std::vector<std::string>{"Invalid configuration file, using defaults"};
    }

    TempConfig config;
    ClassFiles current{};
    std::vector<std::string> log;
    std::vector<std::string> errLog;

private:
    std::string buildRegistry() {
        config.writeIndexFiles();
        config.setOverrides();
        CaptureStdout out;
        CaptureStderr err;
        ConfigFileAdmin::getInstance();
        std::string errorText = err.text();
        return out.text() + errorText;
    }
};
