#pragma once
// The six quality levels a device can carry, lowest first, and their names as logged.

#include <array>
#include <string_view>

enum class eQualityLevel { VeryLow, Low, Medium, High, VeryHigh, Ultra };

inline std::string_view QualityLevelName(eQualityLevel level) {
    static constexpr std::array<std::string_view, 6> kNames{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"};
    return kNames[static_cast<int>(level)];
}
