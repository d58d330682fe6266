#pragma once
// RoadProgressLine: the one-line progress of a road run on stderr: the level under way out of
// the levels to play and the results so far. On a terminal the line is rewritten in place
// (carriage return) and also counts the seconds; elsewhere each change is a plain line of its own.

#include <optional>
#include <ostream>
#include <string>

#include "app/RoadBot.h"

class RoadProgressLine {
public:
    RoadProgressLine(std::ostream& err, bool terminal, int mode, int levels)
        : err_(err), terminal_(terminal), mode_(mode), levels_(levels) {}

    // Shows the road's state after `seconds` of the run, if the line has changed.
    void Show(const RoadBot::Progress& progress, bool finishedLevels, double seconds);
    // Ends the rewritten line on a terminal.
    void Finish();

    // The line for `progress`, without the seconds.
    std::string Text(const RoadBot::Progress& progress, bool finishedLevels) const;

private:
    std::ostream& err_;
    bool terminal_;
    int mode_;
    int levels_;
    // What the line last shown was made from: the line is made again only once it changes.
    struct Shown {
        int levelsDone;
        int cleared;
        int failed;
        bool finishedLevels;
        double second;  // on a terminal; 0 elsewhere
        bool operator==(const Shown&) const = default;
    };

    std::string shown_;
    std::optional<Shown> madeFrom_;
};
