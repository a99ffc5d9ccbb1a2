#pragma once
// Ends the test program when a call blocks: the process gets SIGALRM after the given time
// unless the guard is gone by then, so a hang fails the test at once instead of at the
// test runner's timeout.
//
//   { HangGuard guard; ConfigFileAdmin::getInstance(); }

#include <unistd.h>

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
