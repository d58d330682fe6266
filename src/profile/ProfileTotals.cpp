/*
 * Adjusts stored integers by reading them, computing in 64 bits and writing them back, and reads
 * level counts with a check for negatives.
 */
#include "profile/ProfileTotals.h"

#include <algorithm>
#include <limits>

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

int ProfileTotals::SaturatingSum(int stored, std::int64_t amount) {
    // An amount beyond an int's range is clamped first, so the sum itself cannot overflow.
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // The sum is 64-bit, so it can pass the int range before the last clamp: 2147483600 plus 100
    // becomes 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(stored) + std::clamp(amount, 2 * kMin, 2 * kMax);
    return static_cast<int>(std::clamp(sum, kMin, kMax));
}

void ProfileTotals::Add(std::string_view key, std::int64_t amount) {
    engine::PreferenceStore& prefs = engine::Prefs();
    prefs.SetInt(key, SaturatingSum(prefs.GetInt(key, 0), amount));
}

int ProfileTotals::LevelCount(std::string_view key) {
    const int stored = engine::Prefs().GetInt(key, 0);
    if (stored >= 0) return stored;
    // The store is not corrected, so each later read of the damaged key logs again.
    engine::Debug::LogWarning("Profile: {} {} is no level count; read as missing", key, stored);
    return 0;
}
