#pragma once
// ChallengeTable: every challenge, one row each in challenge-number order (row n is challenge n,
// whose key is "Chlng_" + n): its name, the gold and achievement points collecting it pays, and
// the ladder goals that complete it. A ladder's stages are the rows that name its counter key,
// in row order; the challenges screen lists the rows.

#include <span>
#include <string_view>

struct LadderGoal {
    std::string_view ladder;  // the ladder's counter key; empty: no goal
    int goal = 0;             // events counted since the ladder's previous stage
};

struct ChallengeRow {
    int number;
    std::string_view name;
    int goldReward;
    int achievementPoint;
    // The ladders that complete it: one for most, two for the last of the level and enemy
    // ladders, none for a challenge that stays pending for good.
    LadderGoal goals[2];
};

class ChallengeTable {
public:
    static std::span<const ChallengeRow> Rows();
};
