/*
 * Turns a limit in game seconds into a count of driver frames, then counts frames against it. With
 * 10 game seconds and frames of 0.25 s, the budget is 10 * 4 / 0.25 = 160 frames.
 */
#include "bot/FrameBudget.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

// Whole frames for `seconds`, at most the largest count (a huge time limit is no limit).
std::int64_t FramesFor(double seconds, double frameSeconds) {
    const double frames = std::ceil(seconds / frameSeconds);
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // The largest count rounds up to 2^63 as a double, so the strict comparison keeps out values
    // whose cast would overflow.
    return frames < static_cast<double>(kMost) ? static_cast<std::int64_t>(frames) : kMost;
}

}  // namespace

FrameBudget::FrameBudget(double maxGameSeconds, double frameSeconds)
    : maxGameSeconds_(maxGameSeconds),
      frameSeconds_(frameSeconds),
      frames_(FramesFor(maxGameSeconds * kDriverSecondsPerGameSecond, frameSeconds)) {}

bool FrameBudget::Take() {
    if (spent()) return false;
    ++taken_;
    return true;
}

std::string FrameBudget::TimeoutText(double gameSeconds) const {
    return fmt::format("timeout after {} frames ({:.0f} s of driver time): the game clock stood at {:.2f} of {} s",
                       taken_, static_cast<double>(taken_) * frameSeconds_, gameSeconds, maxGameSeconds_);
}
