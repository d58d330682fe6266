#pragma once
// A virtual X display for the window tests: an Xvfb server of the test program's own, started
// once and stopped at the end, with Mesa's software renderer. Where Xvfb is not installed the
// tests are skipped with that message, never failed.

#include <gtest/gtest.h>

#include <string>

namespace test {

class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // Empty while the display runs; else why the window tests are skipped.
    static const std::string& missing() { return missing_; }

private:
    static inline std::string missing_;
    int pid_ = -1;
};

}  // namespace test

// Skips the test when the virtual display could not be started.
#define SKIP_WITHOUT_DISPLAY()                                                             \
    do {                                                                                   \
        if (!::test::VirtualDisplay::missing().empty())                                    \
            GTEST_SKIP() << "window tests skipped: " << ::test::VirtualDisplay::missing(); \
    } while (false)
