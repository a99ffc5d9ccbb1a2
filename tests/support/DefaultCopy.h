#pragma once
// Files in the fixed directories (default copies, installed schemas and instances), for the
// tests that run where /opt and /var/opt are private tmpfs mounts (see PrivateDirs.h).

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "support/TempConfig.h"

// The fixed directory of the schemas, index files and default copies.
inline const std::string FIXED_SCHEMA_DIR = "/opt/quorvel/etc/";
// The fixed directory of the instance files.
inline const std::string FIXED_INSTANCE_DIR = "/var/opt/quorvel/etc/";

// Writes text as it is to path (replacing the file).
inline void writeAt(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

// The text of the file at path; empty when it cannot be read.
inline std::string readAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool existsAt(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Places the sample instance file name (etc/) as its default copy in FIXED_SCHEMA_DIR and
// returns its text.
inline std::string placeDefaultCopy(const std::string& name) {
    EXPECT_TRUE(::mkdir("/opt/quorvel", 0755) == 0 || errno == EEXIST);
    EXPECT_TRUE(::mkdir(FIXED_SCHEMA_DIR.c_str(), 0755) == 0 || errno == EEXIST);
    const std::string text = TempConfig::readSample(name);
    std::ofstream out(FIXED_SCHEMA_DIR + name, std::ios::binary | std::ios::trunc);
    out << text;
    EXPECT_TRUE(out.good()) << FIXED_SCHEMA_DIR << name;
    return text;
}

// Leaves the instance file name of config missing, or present but empty: the two cases a
// default copy replaces.
inline void makeMissingOrEmpty(const TempConfig& config, const std::string& name, bool empty) {
    if (empty) {
        config.writeFile(name, "");
    } else {
        config.removeFile(name);
    }
}
