/*
 * Turns the road's counts into one line of text and writes it only when it differs from the line
 * last written. Show first compares the values the line is made from, then the text itself, so
 * most of the formatting is skipped while nothing changes.
 */
#include "bot/RoadProgressLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string RoadProgressLine::Text(const RoadBot::Progress& progress, bool finishedLevels, int wavesEnded) const {
    if (road_.survival) {
        return fmt::format("fps: road to survival: {}, waves ended {}", finishedLevels ? "run over" : "run under way",
                           wavesEnded);
    }
    const std::string results = fmt::format("{} cleared, {} failed", progress.cleared, progress.failed);
    if (finishedLevels) return fmt::format("fps: road of mode {}: levels done, {}", road_.mode, results);
    // The level under way is one past those done: with 1 of 3 done, the line says level 2 of 3.
    // The cap keeps it from naming a level past the last.
    const int level = std::min(progress.levelsDone + 1, road_.levels);
    return fmt::format("fps: road of mode {}: level {} of {}, {}", road_.mode, level, road_.levels, results);
}

void RoadProgressLine::Show(const RoadBot::Progress& progress, bool finishedLevels, int wavesEnded, double seconds) {
    // Whole seconds make 12.3 and 12.9 compare equal, so a terminal line is remade once a second
    // at most for time alone.
    const double second = terminal_ ? std::floor(seconds) : 0.0;
    const Shown from{progress.levelsDone, progress.cleared, progress.failed, finishedLevels, wavesEnded, second};
    if (madeFrom_ == from) return;
    madeFrom_ = from;
    std::string line = Text(progress, finishedLevels, wavesEnded);
    if (terminal_) line += fmt::format(" ({:.0f} s)", second);
    // Different counts can give the same text, as a survival line uses no level counts.
    if (line == shown_) return;
    if (terminal_) {
        // Clear to the end of the line: the new text may be shorter than the old.
        err_ << '\r' << line << "\x1b[K";
    } else {
        err_ << line << '\n';
    }
    err_.flush();
    shown_ = std::move(line);
}

void RoadProgressLine::Finish() {
    if (terminal_ && !shown_.empty()) err_ << '\n';
    err_.flush();
}
