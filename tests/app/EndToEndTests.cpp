// The real fps program, started as a player's shell would.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/prefs/TempDir.h"

namespace {

struct Output {
    int status;
    std::string text;
};

Output Shell(const std::string& command) {
    Output output{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[256];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.text.append(buffer, got);
    }
    output.status = pclose(pipe);
    return output;
}

TEST(CliEndToEnd, TheProgramSetsAKeyAndReadsItBack) {
    const char* binary = std::getenv("FPS_BINARY");
    if (binary == nullptr) {
        GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    }
    TempDir dir;
    const std::string run = "cd '" + dir.Path().string() + "' && '" + binary + "' ";
    const Output set = Shell(run + "profile set TotalGold int 1000 --profile p.db");
    EXPECT_EQ(set.status, 0) << set.text;

    const Output get = Shell(run + "profile get TotalGold --profile p.db");
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.text, "1000\n");
}

}  // namespace
