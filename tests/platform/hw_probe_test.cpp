// The platform identification: the identification file's form, the codes it gives, the
// warning of a file that gives none, and the test override.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/HwProbe.h"
#include "support/OutputCapture.h"
#include "support/PlatformOverride.h"
#include "support/TempConfig.h"

namespace {
const char* const WARNING = "[WARNING] HwProbe::HwProbe() platform identification ";

struct Probed {
    int platform;
    int model;
    std::vector<std::string> lines;
};

Probed probe(const std::string& path) {
    CaptureStdout out;
    HwProbe hw(path);
    return {hw.getPlatformCode(), hw.getModelCode(), out.lines()};
}
}  // namespace

TEST(HwProbe, ReadsThePlatformAndModelCodes) {
    struct Case {
        const char* text;
        int platform;
        int model;
    };
    const Case cases[] = {
        {"platform = 112\nmodel = 21\n", 112, 21},
        {"# device\n\n  platform=16  \r\n\tmodel =0\nserial = A-17\n", 16, 0},
        {"model = 22\nplatform = 1", 1, 22},
        {"platform = 2147483647\nmodel = 6\n", 2147483647, 6},
    };
    TempConfig dir(false);
    for (const Case& c : cases) {
        dir.writeFile("platform", c.text);
        Probed probed = probe(dir.path("platform"));
        EXPECT_EQ(probed.platform, c.platform) << c.text;
        EXPECT_EQ(probed.model, c.model) << c.text;
        EXPECT_TRUE(probed.lines.empty()) << c.text;
    }
}

TEST(HwProbe, AFileThatGivesNoCodesGivesZeroAndOneWarning) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"platform = 112\n", "names no model code"},
        {"model = 21\n", "names no platform code"},
        {"", "names no platform code"},
        {"platform = 112\nmodel 21\n", "has an invalid line 2"},
        {"platform = x\nmodel = 21\n", "has an invalid platform code in line 1"},
        {"platform = -1\nmodel = 21\n", "has an invalid platform code in line 1"},
        {"platform = 12 3\nmodel = 21\n", "has an invalid platform code in line 1"},
        {"platform = 112\nmodel = 2147483648\n", "has an invalid model code in line 2"},
        {"platform = 112\nmodel =\n", "has an invalid model code in line 2"},
        {"platform = 1\nplatform = 1\nmodel = 21\n", "names the platform code twice"},
    };
    TempConfig dir(false);
    const std::string path = dir.path("platform");
    for (const Case& c : cases) {
        dir.writeFile("platform", c.text);
        Probed probed = probe(path);
        EXPECT_EQ(probed.platform, 0) << c.text;
        EXPECT_EQ(probed.model, 0) << c.text;
        EXPECT_EQ(probed.lines,
                  std::vector<std::string>{WARNING + path + " " + c.problem + ": platform code and model code are 0"})
            << c.text;
    }

    Probed missing = probe(dir.path("missing"));
    EXPECT_EQ(missing.platform, 0);
    EXPECT_EQ(missing.lines, std::vector<std::string>{WARNING + dir.path("missing") +
                                                      " cannot be opened: platform code and model code are 0"});
    Probed directory = probe(dir.dir());
    EXPECT_EQ(directory.model, 0);
    ASSERT_EQ(directory.lines.size(), 1u);
    EXPECT_EQ(directory.lines[0].rfind(WARNING, 0), 0u);
}

TEST(HwProbe, TheTestOverrideReplacesTheFile) {
    {
        PlatformOverride platform(16, 22);
        CaptureStdout out;
        HwProbe hw;
        EXPECT_EQ(hw.getPlatformCode(), 16);
        EXPECT_EQ(hw.getModelCode(), 22);
        EXPECT_EQ(out.text(), "");
    }
    // Without it the build's identification file decides, whatever this host holds there.
    CaptureStdout out;
    HwProbe fromFile;
    HwProbe expected{std::string(HwProbe::identFilePath())};
    out.text();
    EXPECT_EQ(fromFile.getPlatformCode(), expected.getPlatformCode());
    EXPECT_EQ(fromFile.getModelCode(), expected.getModelCode());
}
