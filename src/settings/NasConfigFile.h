#pragma once
// NAS file (class 53, root "NasConfiguration"): the role of the logger towards
// network-attached storage. The mode keywords "collector" and "download_station" compare
// exactly; any other text makes the file invalid.

#include <cstdint>
#include <ostream>

#include "framework/ConfigFileBase.h"

class NasConfigFile : public ConfigFileBase {
public:
    static constexpr const char* TAG_NAS_ROOT = "NasConfiguration";
    static constexpr const char* TAG_MODE = "mode";

    enum nasMode_t : uint32_t { NAS_COLLECTOR = 0, NAS_DOWNLOAD_STATION = 1 };

    // Defaults, table, file.
    NasConfigFile();

    // Collector.
    void setDefaults() override;
    // Writes three log lines "[INFO] NASCF::print() ..." to the standard output; the stream
    // is not used.
    void print(std::ostream& out) const override;

    nasMode_t mode;
};

// "collector", "download station"; any other value writes nothing. No line end.
std::ostream& operator<<(std::ostream& out, const NasConfigFile::nasMode_t& mode);
