/*
 * Rates the device with one number, works out from the screen size how much each quality level
 * demands, and picks the highest level the rating still exceeds. AutoChooseQualityLevel runs the
 * steps in order: read the figures, judge them, log the reasoning. Judge works only from the
 * figures passed in, so it can be run for any device without asking the platform.
 */
#include "device/AutoQualityIdentifier.h"

#include <fmt/format.h>
#include <array>
#include <cstdint>

#include "platform/log/Debug.h"
#include "platform/services/Screen.h"
#include "platform/services/SystemInfo.h"

namespace {

// What each level needs, as a multiple of `need`; a level is reached when the device's score
// is strictly above its product. The first is never tested.
constexpr std::array<int, 6> kMultipliers{5, 30, 80, 130, 200, 320};

}  // namespace

AutoQualityIdentifier::Figures AutoQualityIdentifier::DeviceFigures() {
    return Figures{.shaderLevel = engine::SystemInfo::graphicsShaderLevel(),
                   .memoryMegabytes = engine::SystemInfo::graphicsMemorySize(),
                   .processorCount = engine::SystemInfo::processorCount(),
                   .width = engine::Screen::width(),
                   .height = engine::Screen::height()};
}

// The shader level sets a base, which processors and memory then multiply. Shader level 25 with 4
// processors and 256 MB gives 2000 * 2 = 4000, the memory leaving it as it is. Figures of zero
// give the lowest score, 1000 / 2 = 500.
int AutoQualityIdentifier::Score(const Figures& figures) {
    int score = 3000;
    if (figures.shaderLevel < 10) {
        score = 1000;
    } else if (figures.shaderLevel < 20) {
        score = 1300;
    } else if (figures.shaderLevel < 30) {
        score = 2000;
    }
    if (figures.processorCount >= 6) {
        score *= 3;
    } else if (figures.processorCount >= 3) {
        score *= 2;
    }
    if (figures.memoryMegabytes <= 128) {
        score /= 2;
    } else if (figures.memoryMegabytes >= 512) {
        score *= 2;
    }
    return score;  // at most 18000
}

AutoQualityIdentifier::Estimate AutoQualityIdentifier::Judge(const Figures& figures) {
    Estimate estimate;
    estimate.has = Score(figures);
    // The pixel count is taken in 64 bits, so no size a platform reports can overflow it.
    const std::int64_t pixels = static_cast<std::int64_t>(figures.width) * figures.height;
    // A 1920x1080 screen needs 2193600 * 0.00003, about 65.8. A score of 18000 beats 65.8 * 200 =
    // 13162 but not 65.8 * 320 = 21059, so the loop below stops at level 4, VeryHigh.
    estimate.need = static_cast<float>(pixels + 120000) * 0.00003f;
    int level = 0;
    // The bound is tested first and keeps level + 1 within the table; level itself ends at 5,
    // Ultra, at most.
    while (level <= 4 && estimate.need * static_cast<float>(kMultipliers[level + 1]) < static_cast<float>(estimate.has))
        ++level;
    estimate.level = static_cast<eQualityLevel>(level);
    return estimate;
}

std::string AutoQualityIdentifier::Reasoning(const Figures& figures, const Estimate& estimate) {
    return fmt::format("{0}x{1} need {2} has {3} = {4} level", figures.width, figures.height, estimate.need,
                       estimate.has, QualityLevelName(estimate.level));
}

eQualityLevel AutoQualityIdentifier::AutoChooseQualityLevel() {
    const Figures figures = DeviceFigures();
    const Estimate estimate = Judge(figures);
    engine::Debug::Log("{}", Reasoning(figures, estimate));
    return estimate.level;
}
