#pragma once
// `fps play`: the game in a window when a display is available. A person plays it from the
// main menu with keyboard and mouse; with --bot the bot plays the road (or one level) in the
// window, printing the same transcript as headless for the same seed. Without a display it
// says so in one line and runs the headless road.

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <string>

#include "bot/Autoplay.h"

namespace engine {
class GameWindow;
}

struct WindowPlayOptions {
    bool bot = false;
    std::string windowed = "1280x720";  // WxH
    bool fullScreen = false;
    bool fast = false;      // the bot's frames as fast as they render, not at real time
    int level = 0;          // with the bot: this level of `mode` alone; 0 plays the road
    bool noLinger = false;  // the window closes at once on the level's end screen
};

class WindowPlay {
public:
    // Parses "WxH" (each 64 to WindowSettings::kMaxSide); false for anything else.
    static bool ParseSize(const std::string& text, int& width, int& height);
    // The command-line check of a "WxH" option.
    static CLI::Validator SizeArgument();
    // The keys a player uses on their default bindings, one line each, for --help.
    static std::string KeyTable();

    static int Run(const WindowPlayOptions& play, AutoplayOptions options, std::ostream& out, std::ostream& err,
                   bool errIsTerminal, const std::function<void()>& registerContent);

private:
    static int PlayInWindow(engine::GameWindow& window, const AutoplayOptions& options,
                            const std::function<void()>& registerContent);
};
