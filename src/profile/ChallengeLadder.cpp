/*
 * Counts events on persistent ladders and completes at most one challenge per event. Count raises
 * the stored counter, then walks the table for the first open stage the new value reaches.
 * Completing it marks the challenge and restarts the counter, so each goal is measured from the
 * previous stage.
 */
#include "profile/ChallengeLadder.h"

#include <limits>
#include <string>

#include "platform/core/Resources.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ResourcePaths.h"

constinit const ChallengeLadder ChallengeLadder::clearLevel{Keys::Chlng_clearlevel, true};
constinit const ChallengeLadder ChallengeLadder::killEnemy{Keys::Chlng_killenemy, true};
constinit const ChallengeLadder ChallengeLadder::useMedkit{Keys::Chlng_usemedkit, true};
constinit const ChallengeLadder ChallengeLadder::watchAds{Keys::Chlng_watchads, false};
constinit const ChallengeLadder ChallengeLadder::headshot{Keys::Chlng_headshot, true};
constinit const ChallengeLadder ChallengeLadder::surviveWave{Keys::Chlng_survivewave, true};
constinit const ChallengeLadder ChallengeLadder::gunBuy{Keys::Chlng_gunbuy, true};

namespace {

// The goal `row` sets on the ladder counted in `counterKey`, if any.
const LadderGoal* GoalOn(const ChallengeRow& row, std::string_view counterKey) {
    for (const LadderGoal& goal : row.goals) {
        if (goal.ladder == counterKey) return &goal;
    }
    return nullptr;
}

}  // namespace

std::optional<int> ChallengeLadder::Count() const {
    auto& prefs = engine::Prefs();
    // The count, a completed challenge's mark and the count's restart are saved together.
    const engine::PreferenceBatch batch(prefs);
    const int stored = prefs.GetInt(counterKey_, 0);
    // The counter stops at the largest int instead of overflowing, since it keeps rising once no
    // open stage is left.
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs.SetInt(counterKey_, count);
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        const LadderGoal* stage = GoalOn(row, counterKey_);
        if (!stage) continue;
        const std::string challengeKey = Keys::Chlng(row.number);
        // Completed stages are passed over. With challenge 2 done, a count of 15 kills falls short
        // of challenge 9's 35, which comes at 50 kills in all. Challenge 20 is on two ladders, and
        // whichever completes it first closes it for the other.
        if (count < stage->goal || prefs.GetInt(challengeKey, 0) != 0) continue;
        prefs.SetInt(challengeKey, 1);
        prefs.SetInt(counterKey_, 0);
        if (showsPopup_) engine::Resources::Instantiate(Paths::ChallengeCompleted);
        return row.number;
    }
    return std::nullopt;
}
