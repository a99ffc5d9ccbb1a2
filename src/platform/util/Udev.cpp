#include "platform/util/Udev.h"

#include <cerrno>
#include <libudev.h>
#include <sys/stat.h>

#include "platform/util/QVException.h"

namespace {
// The error number of a failed udev call; udev does not always set errno.
int udevError(int fallback) {
    return errno != 0 ? errno : fallback;
}
}  // namespace

Udev::Udev() : context(udev_new()) {
    if (!context) throw QVException("cannot create Udev object", EIO);
}

Udev::~Udev() {
    udev_unref(context);
}

UdevDevice::UdevDevice(const Udev& udev, const std::string& devicePath) : device(nullptr) {
    errno = 0;
    if (devicePath.compare(0, 5, "/sys/") == 0) {
        device = udev_device_new_from_syspath(udev.get(), devicePath.c_str());
        if (!device) throw QVException("no udev device at " + devicePath, udevError(ENODEV));
        return;
    }
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0) {
        throw QVException("cannot read the status of " + devicePath, errno);
    }
    char type;
    if (S_ISCHR(st.st_mode)) {
        type = 'c';
    } else if (S_ISBLK(st.st_mode)) {
        type = 'b';
    } else {
        throw QVException(devicePath + " is no device node", ENODEV);
    }
    device = udev_device_new_from_devnum(udev.get(), type, st.st_rdev);
    if (!device) throw QVException("no udev device for " + devicePath, udevError(ENODEV));
}

UdevDevice::~UdevDevice() {
    udev_device_unref(device);
}
