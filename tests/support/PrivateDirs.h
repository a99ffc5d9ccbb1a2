#pragma once
// Whether the test runs where /opt and /var/opt are private tmpfs mounts (see private-dirs.sh).
// Tests of the fixed directories start with:
//   if (!privateDirsAvailable()) GTEST_SKIP() << "no private mount namespace";

#include <cstdlib>
#include <linux/magic.h>
#include <sys/vfs.h>

inline bool isTmpfs(const char* path) {
    struct statfs fs {};
    return statfs(path, &fs) == 0 && static_cast<unsigned long>(fs.f_type) == TMPFS_MAGIC;
}

inline bool privateDirsAvailable() {
    return std::getenv("QVTEST_NO_PRIVATE_DIRS") == nullptr && isTmpfs("/opt") && isTmpfs("/var/opt");
}
