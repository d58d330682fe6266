#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ShellRun.h"
#include "window/VirtualDisplay.h"

namespace {

// The fps program's standard output for `arguments` on an empty in-memory profile.
std::string Fps(const std::string& arguments) {
    const std::string command =
        std::string("'") + std::getenv("FPS_BINARY") + "' " + arguments + " --profile :memory: 2>/dev/null";
    return test::RunShell(command).out;
}

// The bot keeps the fixed game step in the window though it draws every frame: its level 1
// there reads, line for line, as it does headless.
TEST(WindowBotTest, TheBotClearsLevelOneInTheWindowWithTheHeadlessTranscript) {
    SKIP_WITHOUT_DISPLAY();
    if (std::getenv("FPS_BINARY") == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    const std::string headless = Fps("autoplay --mode 1 --level 1 --seed 7 --json");
    const std::string windowed = Fps("play --bot --fast --windowed 320x180 --mode 1 --level 1 --seed 7 --json");
    EXPECT_NE(headless.find("\"result\":\"clear\""), std::string::npos) << headless.substr(headless.size() - 300);
    EXPECT_EQ(windowed, headless);
}

}  // namespace
