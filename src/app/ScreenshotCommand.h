#pragma once
// `fps screenshot --scene NAME [--after SECONDS] [--bot] [--keys K@t,...] --out FILE.png`: runs a
// scene of the build in a hidden window for a while (with the bot playing it, if asked, and
// scripted key taps), then writes the window's picture as a PNG. Without --profile it runs on a
// fresh profile in memory, so a screenshot never changes a player's progress.

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

class ScreenshotCommand {
public:
    explicit ScreenshotCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }
    // Exit 0 with the file written; kExitFailure for no display, a scene not in the build or a
    // file that cannot be written.
    int Run(const std::string& profile, std::ostream& out, std::ostream& err) const;

private:
    CLI::App* command_;
    std::string scene_;
    std::string out_;
    std::string keys_;
    std::string windowed_ = "1280x720";
    double after_ = 1.0;
    bool bot_ = false;
    unsigned seed_ = 1;
};
