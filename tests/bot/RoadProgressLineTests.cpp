// The road's progress line: rewritten in place on a terminal, one plain line per change elsewhere.

#include <gtest/gtest.h>

#include <sstream>

#include "bot/RoadProgressLine.h"

namespace {

TEST(RoadProgressLine, ATerminalGetsOneLineRewrittenInPlaceOtherStreamsALineForEachChange) {
    RoadBot::Progress progress;
    std::ostringstream plain;
    std::ostringstream terminal;
    RoadProgressLine plainLine(plain, false, {1, 2, false});
    RoadProgressLine terminalLine(terminal, true, {1, 2, false});
    const auto show = [&](double seconds, bool done) {
        plainLine.Show(progress, done, 0, seconds);
        terminalLine.Show(progress, done, 0, seconds);
    };
    show(0.0, false);
    show(0.5, false);  // the same second: nothing new
    show(1.2, false);  // a new second: only the terminal's line counts it
    progress.levelsDone = progress.cleared = 1;
    show(80.0, false);
    progress.levelsDone = 2;
    progress.failed = 1;
    show(150.0, true);
    plainLine.Finish();
    terminalLine.Finish();

    EXPECT_EQ(plain.str(),
              "fps: road of mode 1: level 1 of 2, 0 cleared, 0 failed\n"
              "fps: road of mode 1: level 2 of 2, 1 cleared, 0 failed\n"
              "fps: road of mode 1: levels done, 1 cleared, 1 failed\n");
    EXPECT_EQ(terminal.str(),
              "\rfps: road of mode 1: level 1 of 2, 0 cleared, 0 failed (0 s)\x1b[K"
              "\rfps: road of mode 1: level 1 of 2, 0 cleared, 0 failed (1 s)\x1b[K"
              "\rfps: road of mode 1: level 2 of 2, 1 cleared, 0 failed (80 s)\x1b[K"
              "\rfps: road of mode 1: levels done, 1 cleared, 1 failed (150 s)\x1b[K\n");
}

}  // namespace
