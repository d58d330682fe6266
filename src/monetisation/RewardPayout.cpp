/*
 * Pays a reward by running its actions between two readings of the stored balances, then announces
 * the differences to the listeners of `paid`. The actions report nothing themselves, so they must
 * have written to the preferences by the time they return.
 */
#include "monetisation/RewardPayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

namespace {

PaidReward StoredBalances() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    // The values are positional and must follow the field order of PaidReward; a balance never
    // stored counts as 0.
    return {prefs.GetInt(Keys::TotalGold, 0), prefs.GetInt(Keys::TotalGems, 0), prefs.GetInt(Keys::TotalCash, 0),
            prefs.GetInt(Keys::TotalGrenades, 0), prefs.GetInt(Keys::TotalMedkits, 0)};
}

// In 64 bits and held within an int: the stored values come from outside and may be anywhere in
// their range.
int Added(int before, int after) {
    // From -2000000000 to 2000000000 the difference is 4000000000, which is returned as
    // 2147483647.
    const std::int64_t added = std::int64_t{after} - before;
    return static_cast<int>(
        std::clamp<std::int64_t>(added, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

RewardPayout& RewardPayout::Get() { return engine::Engine::Current().System<RewardPayout>(); }

void RewardPayout::Pay(const std::vector<std::function<void()>>& actions) {
    const PaidReward before = StoredBalances();
    for (const auto& action : actions) action();
    const PaidReward after = StoredBalances();
    Get().paid.Invoke(PaidReward{Added(before.gold, after.gold), Added(before.gems, after.gems),
                                 Added(before.cash, after.cash), Added(before.grenades, after.grenades),
                                 Added(before.medkits, after.medkits)});
}
