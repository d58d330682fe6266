// `fps device` run as a player's shell runs it.

#include <string>
#include <thread>

#include "app/FpsProgram.h"

namespace {

using DeviceCommand = FpsProgram;

TEST_F(DeviceCommand, PrintsTheFiguresTheRenderResolutionAndTheQualityLevelWithItsReasoning) {
    const Played given = Fps("device --width 2340 --height 1080 --shader 50 --cpus 8 --memory 2048");
    EXPECT_EQ(given.status, 0);
    // With all five figures given, the whole output is compared, so no line may carry a
    // "(simulated)" or machine note. The render resolution is three quarters of each side: 2340
    // gives 1755 and 1080 gives 810.
    EXPECT_EQ(given.out,
              "display: 2340 x 1080\n"
              "shader level: 50\n"
              "processors: 8\n"
              "graphics memory: 2048 MB\n"
              "render resolution: 1755 x 810, full screen\n"
              "quality level: VeryHigh\n"
              "2340x1080 need 79.416 has 18000 = VeryHigh level\n");

    // Width and height are left out here, so only the display line is marked as simulated. The
    // quality line still counts the full 1920x1080, not the reduced 1440 x 810.
    const Played reported = Fps("device --memory 64 --cpus 1 --shader 5");  // the platform's own display
    EXPECT_EQ(reported.status, 0);
    EXPECT_NE(reported.out.find("display: 1920 x 1080 (simulated)\n"), std::string::npos) << reported.out;
    EXPECT_NE(reported.out.find("render resolution: 1440 x 810, full screen\n"), std::string::npos);
    EXPECT_NE(reported.out.find("1920x1080 need 65.808 has 500 = VeryLow level\n"), std::string::npos);
}

// Figures not given are this machine's where it can tell them, and say where each came from.
TEST_F(DeviceCommand, WithoutFiguresReportsThisMachineAndSaysWhatIsSimulated) {
    const Played run = Fps("device");
    ASSERT_EQ(run.status, 0);
    // The processor count is read when the test runs, so the expected line follows whichever
    // machine runs it.
    const std::string processors =
        "processors: " + std::to_string(std::thread::hardware_concurrency()) + " (this machine)\n";
    for (const std::string& line : {std::string("display: 1920 x 1080 (simulated)\n"),
                                    std::string("shader level: 45 (simulated)\n"), processors}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    // Only the end of the memory line is matched, because the amount differs between machines.
    EXPECT_NE(run.out.find(" MB (this machine's memory)\n"), std::string::npos) << run.out;
}

TEST_F(DeviceCommand, RefusesAFigureNoDeviceHasNamingTheRangeInPlainNumbers) {
    // Width, height and processors start at 1, while memory and shader level accept 0, so -1 is
    // their nearest refused value. 99999999999 does not fit in 32 bits and must be quoted back
    // unchanged, not wrapped.
    const struct {
        const char* arguments;
        const char* message;
    } kRefused[] = {
        {"device --width 0", "fps: --width: Value 0 not in range 1 to 65535"},
        {"device --height 70000", "fps: --height: Value 70000 not in range 1 to 65535"},
        {"device --cpus 0", "fps: --cpus: Value 0 not in range 1 to 2147483647"},
        {"device --cpus 99999999999", "fps: --cpus: Value 99999999999 not in range 1 to 2147483647"},
        {"device --memory -1", "fps: --memory: Value -1 not in range 0 to 2147483647"},
        {"device --shader -1", "fps: --shader: Value -1 not in range 0 to 2147483647"},
        {"device --width x", "fps: --width: 'x' is not a decimal integer"},
    };
    for (const auto& refused : kRefused) {
        // The order of the redirections matters: stderr first takes over the captured stdout, then
        // stdout goes to /dev/null. Swapped, both would be discarded and the message lost.
        const test::ShellRun run = test::RunShell("'" + std::string(binary_) + "' " + refused.arguments +
                                                  " --profile :memory: 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 2) << refused.arguments;
        // Equality also proves that the refusal is the only thing written to stderr.
        EXPECT_EQ(run.out, std::string(refused.message) + " (see fps --help)\n") << refused.arguments;
    }
}

}  // namespace
