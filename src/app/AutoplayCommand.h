#pragma once
// `fps autoplay --mode M --level L ...`: the bot plays one mission level headless and prints
// the transcript; `fps autoplay --road --levels N ...` has it play the game from the main menu;
// `fps play` is the road of three levels on the default profile.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>

#include "app/WindowPlay.h"
#include "bot/Autoplay.h"

class AutoplayCommand {
public:
    // Adds the `autoplay` and `play` commands to `app`.
    explicit AutoplayCommand(CLI::App& app);

    // One of the two commands was given.
    bool parsed() const { return autoplay_->parsed() || play_->parsed(); }
    // Runs it on the profile at `path` (":memory:" for an empty one in memory); returns the exit code.
    int Run(const std::filesystem::path& path, std::ostream& out, std::ostream& err) const;

private:
    void AddChoiceOptions();
    void AddRunOptions();
    void AddPlayOptions();

    CLI::App* autoplay_;
    CLI::App* play_;
    CLI::Option* level_ = nullptr;
    CLI::Option* road_ = nullptr;
    AutoplayOptions options_;
    WindowPlayOptions window_;
    AutoplayOptions playOptions_;  // the seed and mode `play` takes
};
