// The real fps program, started as a player's shell would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/prefs/TempDir.h"
#include "support/ShellRun.h"

namespace {

// Sets and reads a key in two separate processes, so the value can only pass through the profile
// file.
TEST(CliEndToEnd, TheProgramSetsAKeyAndReadsItBack) {
    const char* binary = std::getenv("FPS_BINARY");
    if (binary == nullptr) {
        GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    }
    TempDir dir;
    // The shell enters the folder first, so p.db lands there and a relative path in FPS_BINARY
    // would be looked up from there.
    const std::string run = "cd '" + dir.Path().string() + "' && '" + binary + "' ";
    const test::ShellRun set = test::RunShell(run + "profile set TotalGold int 1000 --profile p.db");
    EXPECT_EQ(set.status, 0) << set.out;

    const test::ShellRun get = test::RunShell(run + "profile get TotalGold --profile p.db");
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "1000\n");
}

}  // namespace
