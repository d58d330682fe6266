#pragma once
// AutoplayRoad: the game played headless from its first screen. It starts an engine with the
// run's seed and a fixed 1/60 s frame, registers the game's content, loads "MainMenu" and steps
// frames with RoadBot on the menus and AutoplayBot in the levels until the bot quits through the
// main menu's exit button or the time limit passes. The transcript and a summary of the profile
// go to `out`, the progress line to `err`.

#include <functional>
#include <ostream>

#include "bot/Autoplay.h"

class AutoplayRoad {
public:
    // Returns the exit code: 0 when the bot played its levels and quit, kExitFailure when the
    // road could not go on (it still leaves through the menus when it can), kExitTimeout when
    // `maxSeconds` per level of driver time passed first.
    static int Run(const AutoplayOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal,
                   const std::function<void()>& registerContent);
};
