/*
 * Reads one preference per call and checks it against the caller's limits; nothing is written
 * back, so a damaged value stays stored.
 */
#include "profile/StoredSetting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/prefs/Prefs.h"

float StoredSetting::Float(std::string_view key, float defaultValue, float low, float high) {
    // NaN as the fallback makes a missing key and a stored NaN one case; an infinity is clamped to
    // a bound.
    const float stored = engine::Prefs().GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    return std::isnan(stored) ? defaultValue : std::clamp(stored, low, high);
}

bool StoredSetting::Switch(std::string_view key, bool defaultValue) {
    return Int(key, defaultValue ? 1 : 0, 0, 1) == 1;
}

int StoredSetting::Int(std::string_view key, int defaultValue, int low, int high) {
    const int stored = engine::Prefs().GetInt(key, defaultValue);
    return stored >= low && stored <= high ? stored : defaultValue;
}
