#pragma once
// FrameBudget: how many frames a run bounded by game seconds may take. The game clock follows
// the time scale, and the pause freezes it, so a run bounded by game time alone would never end
// on a pause nobody resumes. Outside the pause the game runs at no less than 0.35 of its speed
// (bullet time): four driver seconds for each game second are more than any run that goes on
// playing needs, so the budget ends only a run whose game stood still or crawled.

#include <cstdint>
#include <string>

class FrameBudget {
public:
    static constexpr double kDriverSecondsPerGameSecond = 4.0;

    FrameBudget(double maxGameSeconds, double frameSeconds);

    // Counts one more frame; false, counting none, once the budget is spent.
    bool Take();
    bool spent() const { return taken_ >= frames_; }
    // The transcript's line for a run the budget ended, with the game clock at `gameSeconds`.
    std::string TimeoutText(double gameSeconds) const;

private:
    double maxGameSeconds_;
    double frameSeconds_;
    std::int64_t frames_;
    std::int64_t taken_ = 0;
};
