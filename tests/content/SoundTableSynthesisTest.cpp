// Every sound of the game is a clip the window makes from the table's recipe: audible, no longer
// than the engine times it (so device and engine end a sound together), and music loops
// without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/SoundTable.h"
#include "platform/window/sound/ClipSynthesis.h"

namespace {

constexpr int kRate = 48000;

std::vector<float> SamplesOf(const engine::AudioClip& clip) {
    return engine::ClipSynthesis::Samples(*clip.recipe(), clip.length(), kRate);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(SoundTableSynthesis, EverySoundIsAnAudibleClipOfBoundedLength) {
    const auto clips = SoundTable::Clips();
    ASSERT_EQ(clips.size(), 50u);
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip->recipe()) << clip->name();
        const auto samples = SamplesOf(*clip);
        EXPECT_GT(Peak(samples), 0.3f) << clip->name();
        EXPECT_LE(samples.size(), static_cast<std::size_t>(engine::ClipSynthesis::kMaxSeconds * kRate)) << clip->name();
        EXPECT_GE(samples.size(), static_cast<std::size_t>(0.05f * kRate)) << clip->name();
    }
}

TEST(SoundTableSynthesis, AOneShotLastsItsClipAndMusicLoopsSeamlessly) {
    for (const Sound& sound : SoundTable::Build()) {
        const auto samples = SamplesOf(*sound.clip);
        if (!sound.loop) {
            EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(sound.clip->length() * kRate)))
                << sound.name;
            continue;
        }
        // The jump from the last sample back to the first is no bigger than a step inside the loop.
        float step = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), step) << sound.name;
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.01f) << sound.name;
        EXPECT_GE(samples.size(), static_cast<std::size_t>(4 * kRate)) << sound.name << ": a tune, not a blip";
    }
}

}  // namespace
