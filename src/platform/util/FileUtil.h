#pragma once
// File helpers of the utility layer.

#include <cstdint>
#include <ostream>
#include <string>

// Size of a file from its status; 0 when it is empty or its status cannot be read.
int64_t getFileSize(const std::string& path);

// Copies source to destination: the copy is written to a temporary file beside the
// destination and renamed over it, so an interrupted copy never leaves a partial file.
// The source is opened first; nothing is created when it cannot be read.
// syncToDisk flushes the copy to the disk before the rename. Returns 0, or -1 on failure.
int cpFile(const std::string& source, const std::string& destination, bool syncToDisk);

// Makes a directory text end in '/': a text that already ends in '/' and an empty text
// are left as they are.
void addTerminatingSlash(std::string& directory);

// Writes "unknown value " and the number; no line end.
void printUnknownEnum(std::ostream& out, int value);

// Hex dump of length bytes, bytesPerLine per line, each line starting with prefix and the
// offset (counted from startOffset); showAscii adds the printable characters.
void hexdump(std::ostream& out, const void* data, size_t length, const std::string& prefix, unsigned bytesPerLine = 16,
             unsigned startOffset = 0, bool showAscii = true);
