// The complex filter, web application, power-backup signal and channel-mapping files when
// their instance file is missing or empty: the default copy from /opt/quorvel/etc/ is read,
// and without one the files give their defaults. These tests run where /opt and /var/opt are
// private, empty tmpfs mounts and skip elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "signals/ChannelMappingConfigFile.h"
#include "signals/ComplexFilterConfigFile.h"
#include "signals/PowerBackupSignalsConfigFile.h"
#include "signals/SignalFileTest.h"
#include "signals/WebAppConfigFile.h"
#include "support/DefaultCopy.h"
#include "support/PrivateDirs.h"
#include "support/SampleClasses.h"

namespace {
// One class with a check of what its sample instance holds and of its defaults.
struct SampleCase {
    ClassFiles cls;
    // Reads the class; with the sample, expects it valid and holding what the sample holds,
    // else invalid and at its defaults.
    std::function<void(bool sample)> readAndCheck;
};

const std::vector<SampleCase>& sampleCases() {
    static const std::vector<SampleCase> cases = {
        {CHANNEL_MAPPING_CLASS,
         [](bool sample) {
             ChannelMappingConfigFile file;
             EXPECT_EQ(file.isValid(), sample);
             EXPECT_EQ(file.mappings.size(), sample ? 3u : 0u);
         }},
        {COMPLEXFILTER_CLASS,
         [](bool sample) {
             ComplexFilterConfigFile file(true, nullptr, nullptr);
             EXPECT_EQ(file.isValid(), sample);
             EXPECT_EQ(file.filters.size(), sample ? 2u : 0u);
             EXPECT_EQ(file.canSignals.size(), sample ? 2u : 0u);
             EXPECT_EQ(file.isActive, sample);
             EXPECT_EQ(file.ringBufferSize, sample ? 40 : 50);
         }},
        {PBSIGNALS_CLASS,
         [](bool sample) {
             PowerBackupSignalsConfigFile file(true);
             EXPECT_EQ(file.isValid(), sample);
             EXPECT_EQ(file.canSignals.size(), sample ? 2u : 0u);
         }},
        {WEBAPP_CLASS,
         [](bool sample) {
             WebAppConfigFile file(true);
             EXPECT_EQ(file.isValid(), sample);
             EXPECT_EQ(file.canSignals.size(), sample ? 1u : 0u);
             EXPECT_EQ(file.digitalInputs.size(), sample ? 1u : 0u);
         }},
    };
    return cases;
}
}  // namespace

class MissingSignalFileTest : public SignalXmlTest {
protected:
    void SetUp() override {
        if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace for /opt and /var/opt";
        config.copySample("SignalDefinitions.xsd");
        use({CHANNEL_MAPPING_CLASS, COMPLEXFILTER_CLASS, PBSIGNALS_CLASS, WEBAPP_CLASS});
    }

    void readCase(const SampleCase& c, bool sample) {
        CaptureStdout out;
        c.readAndCheck(sample);
        log = out.lines();
    }
};

TEST_F(MissingSignalFileTest, AMissingOrEmptyInstanceIsReplacedByTheDefaultCopy) {
    for (bool empty : {false, true}) {
        for (const SampleCase& c : sampleCases()) {
            SCOPED_TRACE(std::string(c.cls.instance) + (empty ? " empty" : " missing"));
            const std::string sample = placeDefaultCopy(c.cls.instance);
            makeMissingOrEmpty(config, c.cls.instance, empty);
            readCase(c, true);
            EXPECT_EQ(errors(),
                      std::vector<std::string>{"[ERROR] ConfigFileBase::assureFileExistenceAndContent() " +
                                               config.path(c.cls.instance) + " does not exist or has no size"});
            EXPECT_EQ(config.readFile(c.cls.instance), sample);
        }
    }
}

TEST_F(MissingSignalFileTest, WithoutDefaultCopyTheFilesGiveTheirDefaults) {
    for (const SampleCase& c : sampleCases()) {
        SCOPED_TRACE(c.cls.instance);
        readCase(c, false);
        EXPECT_EQ(errors().back(), invalidLine(c.cls));
        EXPECT_FALSE(config.exists(c.cls.instance));
        EXPECT_FALSE(existsAt(FIXED_SCHEMA_DIR + c.cls.instance));
    }
}
