// The GPS and QFX files, one switch each: the switch, the dump and the default.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "settings/GPSConfigFile.h"
#include "settings/QFXConfigFile.h"
#include "support/ClassFileTest.h"
#include "support/SampleClasses.h"

namespace {
// Runs one test over the GPS and QFX files, which differ in their class, their constructor and the
// title of their dump. Each table row holds these three, and make() returns the object through the
// base class SwitchConfigFile. The test writes a file, calls make(), which reads it during
// construction, and repeats this for three texts.
struct SwitchFile {
    ClassFiles cls;
    std::function<std::unique_ptr<SwitchConfigFile>()> make;
    const char* banner;
};

const SwitchFile kFiles[] = {
    {GPS_CLASS, [] { return std::make_unique<GPSConfigFile>(); },
     "[INFO] ==================== GPS configuration ====================\n"},
    {QFX_CLASS, [] { return std::make_unique<QFXConfigFile>(); },
     "[INFO] ==================== QFX configuration ====================\n"},
};
}  // namespace

class SwitchFileTest : public ClassFileTest {
protected:
    void SetUp() override { use({GPS_CLASS, QFX_CLASS}); }
};

TEST_F(SwitchFileTest, TheSwitchAndTheDump) {
    for (const SwitchFile& f : kFiles) {
        SCOPED_TRACE(f.cls.indexName);
        write(f.cls, "<active>1</active>", "qvzl:backupArchive=\"b.tgz\"");
        std::unique_ptr<SwitchConfigFile> file;
        {
            // The block ends the capture before the checks run, so their failure messages are not
            // swallowed.
            CaptureStdout out;
            file = f.make();
        }
        ASSERT_TRUE(file->valid);
        EXPECT_EQ(file->configClass, ConfigFileBase::getConfigClass(f.cls.indexName));
        EXPECT_TRUE(file->active);
        EXPECT_EQ(dump(*file), std::string(f.banner) +
                                   "[INFO] backup archive: b.tgz\n"
                                   "[INFO] active = true\n"
                                   "[INFO] ==================== End of configuration ====================\n");

        // Only "true" and "1" switch on; a text the schema refuses gives the default, off.
        write(f.cls, "<active>0</active><active>true</active>");
        {
            CaptureStdout out;
            file = f.make();
        }
        EXPECT_TRUE(file->active);
        // The previous object was on, so off here shows that a new object starts from the default
        // and that "yes" was not taken as true.
        write(f.cls, "<active>yes</active>");
        {
            CaptureStdout out;
            file = f.make();
        }
        EXPECT_FALSE(file->valid);
        EXPECT_FALSE(file->active);
        EXPECT_NE(dump(*file).find("\n[INFO] active = false\n"), std::string::npos);
    }
}
