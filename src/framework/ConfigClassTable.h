#pragma once
// The one table of configuration classes, one row per class number 0 to 74: index and
// display names, the object the factory builds, the trace streams the class implies and, for
// the FPGA modules, whether the module has a remote-control connection. The rows are defined
// beside the configuration classes (factory/ConfigFileFactory.cpp); the framework reads them
// through these declarations only.

#include <cstdint>
#include <memory>

#include "framework/ConfigFileInfo.h"

class ConfigFileBase;

// What the factory builds for a class.
enum class ConfigObjectKind : uint8_t {
    // No configuration-file class exists: validation judges a present file by a fixed verdict.
    NoObject,
    // A configuration file in its standalone form.
    ConfigFile,
    // An FPGA module description; also a trace-stream file.
    Module,
};

// The index file whose records put a class's object into the trace-stream list.
enum class TraceStreamIndex : uint8_t { None, Device, Firmware };

struct ConfigClassRow {
    using Factory = std::unique_ptr<ConfigFileBase> (*)();

    configClass_t number;
    // Name in the index files; null for a class that has none.
    const char* indexName;
    const char* displayName;
    ConfigObjectKind kind;
    // Builds the object, which reads its file; null unless kind is ConfigFile or Module.
    Factory make;
    // NoObject: the verdict on a present file.
    bool validWithoutObject;
    // Name and id of the class's trace streams; {null, 0} for a class without any. For an
    // FPGA module they are its device name and stream id (FPGAConfigFile's characteristics).
    const char* streamName;
    uint16_t streamId;
    TraceStreamIndex streamIndex;
    // FPGA modules: the module has a remote-control connection.
    bool rcConnection;
};

// The row of a class; null for a number of 75 or more.
const ConfigClassRow* configClassRow(unsigned cls);
