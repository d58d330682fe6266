/*
 * Keeps the counter and the completed flags in the preferences, completing at most one stage per
 * call.
 */
#include "monetisation/WatchAdsLadder.h"

#include <array>

#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

namespace {

struct Stage {
    int goal;
    int challenge;
};

// Goals count from the last reset: from an empty profile, challenge 3 completes after 3 videos, 10
// after 8 more and 17 after another 15.
constexpr std::array<Stage, 3> kStages{{{3, 3}, {8, 10}, {15, 17}}};

}  // namespace

void WatchAdsLadder::Count() {
    auto& prefs = engine::Prefs();
    prefs.SetInt(Keys::Chlng_watchads, prefs.GetInt(Keys::Chlng_watchads, 0) + 1);
    for (const Stage& stage : kStages) {
        const std::string flag = Keys::Chlng(stage.challenge);
        if (prefs.GetInt(Keys::Chlng_watchads, 0) >= stage.goal && prefs.GetInt(flag, 0) == 0) {
            prefs.SetInt(flag, 1);
            prefs.SetInt(Keys::Chlng_watchads, 0);
            return;
        }
    }
}
