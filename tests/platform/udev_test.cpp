// The udev wrappers and the utility layer's exception: a device path turned into a udev
// device, the exceptions of paths that name none, and the exception's printed form.

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "platform/util/QVException.h"
#include "platform/util/Udev.h"
#include "support/TempConfig.h"

namespace {
// Opens real and missing device paths through Udev and UdevDevice and checks the exceptions' text
// and error number. The Udev object is built first and handed to the UdevDevice. Finding a device
// depends on the machine, so nullDeviceInSysfs() first looks for the null device in sysfs and
// /dev, and the test is skipped without it.
bool nullDeviceInSysfs() {
    struct stat st {};
    return ::stat("/sys/dev/char/1:3", &st) == 0 && ::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode);
}

// The exception a device path raises; fails the test when it raises none.
QVException failureOf(const std::string& devicePath) {
    Udev udev;
    try {
        UdevDevice device(udev, devicePath);
    } catch (const QVException& exception) {
        return exception;
    }
    ADD_FAILURE() << devicePath << " raised no QVException";
    // Needed to return something, since ADD_FAILURE() records the failure without leaving the
    // function.
    return QVException("", 0);
}

std::string printed(const QVException& exception) {
    std::ostringstream text;
    text << exception;
    return text.str();
}
}  // namespace

TEST(QVException, PrintsItsMessageAndErrorNumber) {
    QVException exception("cannot create Udev object", 5);
    EXPECT_STREQ(exception.what(), "cannot create Udev object");
    EXPECT_EQ(exception.getErrorNumber(), 5);
    EXPECT_EQ(printed(exception), "cannot create Udev object (error 5: Input/output error)");
}

TEST(UdevDevice, FindsTheDeviceOfANodeOrASysfsPath) {
    if (!nullDeviceInSysfs()) GTEST_SKIP() << "no /dev/null in this machine's sysfs";
    Udev udev;
    ASSERT_NE(udev.get(), nullptr);
    UdevDevice node(udev, "/dev/null");
    EXPECT_NE(node.get(), nullptr);
    UdevDevice sysfs(udev, "/sys/devices/virtual/mem/null");
    EXPECT_NE(sysfs.get(), nullptr);
}

TEST(UdevDevice, APathThatNamesNoDeviceRaisesQVException) {
    TempConfig dir(false);
    dir.writeFile("plain", "0\n");

    QVException missing = failureOf(dir.path("missing"));
    EXPECT_EQ(printed(missing),
              "cannot read the status of " + dir.path("missing") + " (error 2: No such file or directory)");
    QVException plain = failureOf(dir.path("plain"));
    // The file exists, so reading its status succeeds; it is refused for its type, and ENODEV
    // stands for that case.
    EXPECT_EQ(plain.getErrorNumber(), ENODEV);
    EXPECT_EQ(std::string(plain.what()), dir.path("plain") + " is no device node");
    // A path under /sys is looked up in sysfs, so its message differs from that of a missing node.
    QVException sysfs = failureOf("/sys/devices/no-such-device");
    EXPECT_EQ(std::string(sysfs.what()), "no udev device at /sys/devices/no-such-device");
    EXPECT_NE(sysfs.getErrorNumber(), 0);
}
