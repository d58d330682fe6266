#pragma once
// StoredSetting: reading the settings screen's values from the profile. A stored value comes
// from outside the game, so every read checks it: a float that is not a number, a switch that
// is neither 0 nor 1, and an integer outside its range read as missing (the default); a float
// outside its range is clamped into it.

#include <string_view>

class StoredSetting {
public:
    static float Float(std::string_view key, float defaultValue, float low, float high);
    static bool Switch(std::string_view key, bool defaultValue);
    static int Int(std::string_view key, int defaultValue, int low, int high);
};
