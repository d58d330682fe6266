#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ShellRun.h"
#include "window/VirtualDisplay.h"

namespace {

// The fps program's run of `arguments` on an empty in-memory profile.
test::ShellRun Fps(const std::string& arguments) {
    return test::RunShell("'" + std::string(std::getenv("FPS_BINARY")) + "' " + arguments +
                          " --profile :memory: 2>/dev/null");
}

// The bot keeps the fixed game step in the window though it draws every frame: its level 1
// there reads, line for line, as it does headless.
TEST(WindowBotTest, TheBotClearsLevelOneInTheWindowWithTheHeadlessTranscript) {
    SKIP_WITHOUT_DISPLAY();
    if (std::getenv("FPS_BINARY") == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    const test::ShellRun headless = Fps("autoplay --mode 1 --level 1 --seed 7 --json");
    const test::ShellRun windowed =
        Fps("play --bot --fast --no-linger --windowed 320x180 --mode 1 --level 1 --seed 7 --json");
    EXPECT_NE(headless.out.find("\"result\":\"clear\""), std::string::npos) << headless.out;
    EXPECT_EQ(windowed.out, headless.out);
    EXPECT_EQ(headless.status, 0);
    EXPECT_EQ(windowed.status, 0);
}

}  // namespace
