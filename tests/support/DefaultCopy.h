#pragma once
// Default copies in the fixed schema directory, for the tests that run where /opt and
// /var/opt are private tmpfs mounts (see PrivateDirs.h).

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "support/TempConfig.h"

// The fixed directory of the schemas, index files and default copies.
inline const std::string FIXED_SCHEMA_DIR = "/opt/quorvel/etc/";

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
