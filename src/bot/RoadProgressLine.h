#pragma once
// RoadProgressLine: the one-line progress of a road run on stderr: the level under way out of
// the levels to play and the results so far, or for a road to survival the waves ended so far. On
// a terminal the line is rewritten in place (carriage return) and also counts the seconds;
// elsewhere each change is a plain line of its own.

#include <optional>
#include <ostream>
#include <string>

#include "bot/RoadBot.h"

class RoadProgressLine {
public:
    // What the road plays: `levels` levels of `mode`, or one survival run.
    struct Road {
        int mode = 1;
        int levels = 1;
        bool survival = false;
    };

    RoadProgressLine(std::ostream& err, bool terminal, Road road) : err_(err), terminal_(terminal), road_(road) {}

    // Shows the road's state after `seconds` of the run, `wavesEnded` survival waves ended, if the
    // line has changed.
    void Show(const RoadBot::Progress& progress, bool finishedLevels, int wavesEnded, double seconds);
    // Ends the rewritten line on a terminal.
    void Finish();

    // The line for `progress`, without the seconds.
    std::string Text(const RoadBot::Progress& progress, bool finishedLevels, int wavesEnded) const;

private:
    std::ostream& err_;
    bool terminal_;
    Road road_;
    // What the line last shown was made from: the line is made again only once it changes.
    struct Shown {
        int levelsDone;
        int cleared;
        int failed;
        bool finishedLevels;
        int wavesEnded;
        double second;  // on a terminal; 0 elsewhere
        bool operator==(const Shown&) const = default;
    };

    std::string shown_;
    std::optional<Shown> madeFrom_;
};
