#pragma once
// Captures what the library writes to the standard output or the standard error, at the
// file-descriptor level (so C++ streams, C stdio and plain writes are all caught).
//
//   CaptureStdout out;
//   AnalogConfigFile file;
//   std::vector<std::string> lines = out.lines();    // stops the capture
//
// Captures nest; stop the inner one first. A capture still running is stopped by the
// destructor. While a capture runs, GoogleTest's own failure messages are captured too, so
// keep the captured region short and check its result after stop().

#include <string>
#include <vector>

class OutputCapture {
public:
    explicit OutputCapture(int fd);
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Restores the descriptor and returns everything written since the start (the same text
    // again on later calls).
    std::string text();
    // text() split into lines without their line ends (a last line without one included).
    std::vector<std::string> lines();

private:
    void stop();

    int fd;
    int saved = -1;
    int file = -1;
    bool running = false;
    std::string captured;
};

class CaptureStdout : public OutputCapture {
public:
    CaptureStdout() : OutputCapture(1) {}
};

class CaptureStderr : public OutputCapture {
public:
    CaptureStderr() : OutputCapture(2) {}
};

// Splits a text into lines (without line ends).
std::vector<std::string> splitLines(const std::string& text);
// The lines that start with prefix.
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix);
