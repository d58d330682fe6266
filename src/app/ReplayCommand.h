#pragma once
// `fps replay FILE`: plays a replay file headless at full speed, printing the transcript its
// run printed and checking every state digest it recorded. Exit 2 for a file that is not a
// whole replay (or, without --force, one another version of the program recorded), 5 when
// the game's state parts from the recording, else the run's own exit code. With
// `--dump-state FRAME` it plays to that frame unchecked and prints the state there instead.

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "bot/Autoplay.h"

class ReplayCommand {
public:
    explicit ReplayCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }
    int Run(std::ostream& out, std::ostream& err) const;

private:
    int Dump(AutoplayOptions options, long frameCount, std::ostream& out, std::ostream& err) const;

    CLI::App* command_;
    std::string file_;
    bool force_ = false;
    bool json_ = false;
    long dumpFrame_ = 0;
};
