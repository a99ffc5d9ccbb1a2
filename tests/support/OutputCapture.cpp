/*
 * Points a descriptor at an unlinked temporary file with dup2, then restores it and reads the file
 * back into a string. The constructor starts this; text(), lines() and the destructor end it
 * through stop(), which does its work only once. The free functions split and filter the result.
 */
#include "support/OutputCapture.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {
void flushAll() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}
}  // namespace

OutputCapture::OutputCapture(int descriptor) : fd(descriptor) {
    char name[] = "/tmp/qvcapture.XXXXXX";
    file = ::mkstemp(name);
    if (file < 0) throw std::runtime_error("cannot create a capture file");
    ::unlink(name);
    // Text buffered earlier must reach the old target first, or it would land in the capture.
    flushAll();
    saved = ::dup(fd);
    if (saved < 0 || ::dup2(file, fd) < 0) throw std::runtime_error("cannot redirect a descriptor");
    running = true;
}

OutputCapture::~OutputCapture() {
    stop();
    if (file >= 0) ::close(file);
}

void OutputCapture::stop() {
    if (!running) return;
    running = false;
    // Flush while fd still refers to the file; buffered output would otherwise go to the restored
    // descriptor.
    flushAll();
    ::dup2(saved, fd);
    ::close(saved);
    saved = -1;
    captured.clear();
    char buffer[4096];
    ::lseek(file, 0, SEEK_SET);
    for (;;) {
        ssize_t n = ::read(file, buffer, sizeof buffer);
        if (n <= 0) break;
        captured.append(buffer, static_cast<size_t>(n));
    }
}

std::string OutputCapture::text() {
    stop();
    return captured;
}

std::vector<std::string> OutputCapture::lines() {
    return splitLines(text());
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a", and empty text no lines.
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // A line shorter than prefix compares unequal and is dropped.
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    }
    return out;
}
