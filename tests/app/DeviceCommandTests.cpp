// `fps device` run as a player's shell runs it.

#include <string>

#include "app/FpsProgram.h"

namespace {

using DeviceCommand = FpsProgram;

// Runs the device command with figures near both ends of the quality scale. The render resolution
// is three quarters of the display on each side: 2340 x 1080 gives 1755 x 810, and 1920 x 1080
// gives 1440 x 810.
TEST_F(DeviceCommand, PrintsTheFiguresTheRenderResolutionAndTheQualityLevelWithItsReasoning) {
    const Played given = Fps("device --width 2340 --height 1080 --shader 50 --cpus 8 --memory 2048");
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.out,
              "display: 2340 x 1080\n"
              "shader level: 50\n"
              "processors: 8\n"
              "graphics memory: 2048 MB\n"
              "render resolution: 1755 x 810, full screen\n"
              "quality level: VeryHigh\n"
              "2340x1080 need 79.416 has 18000 = VeryHigh level\n");

    // Width and height are left out here, so the display line shows what the platform reports.
    const Played reported = Fps("device --memory 64 --cpus 1 --shader 5");  // the platform's own display
    EXPECT_EQ(reported.status, 0);
    EXPECT_NE(reported.out.find("display: 1920 x 1080\n"), std::string::npos) << reported.out;
    EXPECT_NE(reported.out.find("render resolution: 1440 x 810, full screen\n"), std::string::npos);
    EXPECT_NE(reported.out.find("1920x1080 need 65.808 has 500 = VeryLow level\n"), std::string::npos);
}

// Each command gives one bad figure: zero, too large or not a number. Fps drops stderr, so only
// the exit status and the empty standard output are checked.
TEST_F(DeviceCommand, RefusesADisplayNoScreenHas) {
    for (const char* arguments : {"device --width 0", "device --height 70000", "device --cpus 0", "device --width x"}) {
        const Played run = Fps(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

}  // namespace
