#pragma once
// udev wrappers of the utility layer: the library context and one device, each released by
// its owner's destructor. Both raise QVException when udev cannot give what was asked.

#include <string>

struct udev;
struct udev_device;

// A udev library context (udev_new); released with udev_unref.
class Udev {
public:
    // QVException("cannot create Udev object", 5) when udev gives no context.
    Udev();
    ~Udev();
    Udev(const Udev&) = delete;
    Udev& operator=(const Udev&) = delete;

    struct udev* get() const {
        return context;
    }

private:
    struct udev* context;
};

// The udev device of a device path; released with udev_device_unref.
class UdevDevice {
public:
    // A path below "/sys/" is taken as the device's sysfs path; any other path must name a
    // character or block device node, whose device number gives the device. QVException
    // (with the system error number) when the path names no device udev knows.
    UdevDevice(const Udev& udev, const std::string& devicePath);
    ~UdevDevice();
    UdevDevice(const UdevDevice&) = delete;
    UdevDevice& operator=(const UdevDevice&) = delete;

    struct udev_device* get() const {
        return device;
    }

private:
    struct udev_device* device;
};
