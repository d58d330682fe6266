// The window's clips are made from recipes: their length, their bounds and their loops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/window/sound/ClipSynthesis.h"

using namespace engine;

namespace {

// Samples per second. Expected sizes follow from it: 0.3 s is 2400 samples.
constexpr int kRate = 8000;

TEST(ClipSynthesis, ALengthComesFromTheMelodyOrTheClipAndIsBounded) {
    const SoundRecipe tone{.hz = 440.0f};
    const SoundRecipe tune{.hz = 440.0f, .notes = {0, 4, 7}, .noteCount = 3, .noteSeconds = 0.5f};
    const SoundRecipe shared{.hz = 440.0f, .notes = {0, 4}, .noteCount = 2};
    // The melody holds 32 notes, so a count of 200 is cut to 32 and the sound lasts 32 * 0.25 = 8
    // s, not 50 s.
    const SoundRecipe overlong{.hz = 440.0f, .noteCount = 200, .noteSeconds = 0.25f};
    struct Case {
        const char* what;
        // A reference to one of the recipes above, which outlive the table.
        const SoundRecipe& recipe;
        float clipSeconds;
        float seconds;
    };
    const Case cases[] = {
        {"a plain sound lasts its clip", tone, 0.3f, 0.3f},
        {"a melody with note lengths lasts its notes", tune, 95.0f, 1.5f},
        {"notes without lengths share the clip", shared, 0.6f, 0.6f},
        {"a note count beyond the melody's room counts the notes it holds", overlong, 1.0f, 32 * 0.25f},
        {"a long clip is cut short", tone, 120.0f, ClipSynthesis::kMaxSeconds},
        {"a negative length is no sound", tone, -1.0f, 0.0f},
        {"a NaN length is no sound", tone, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        const auto samples = ClipSynthesis::Samples(c.recipe, c.clipSeconds, kRate);
        // Rounding absorbs the float error of products such as 0.3f * 8000, so the sample count
        // can be compared exactly.
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(c.seconds * kRate))) << c.what;
    }
    EXPECT_TRUE(ClipSynthesis::Samples(tone, 1.0f, -kRate).empty()) << "a rate below 0 makes no sound";
}

TEST(ClipSynthesis, TheLoudestSampleIsTheRecipesLevelAndTheSameRecipeGivesTheSameSound) {
    const SoundRecipe shot{.tone = 0.0f, .noise = 1.0f, .attack = 0.001f, .decay = 0.05f, .level = 0.9f};
    // These are 2400 samples, so the tail check at three quarters reads index 1800. That is 0.225
    // s in, 4.5 times the recipe's decay of 0.05.
    const auto samples = ClipSynthesis::Samples(shot, 0.3f, kRate);
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_FLOAT_EQ(peak, 0.9f);
    // Exact equality of every sample holds only if the noise is repeatable from call to call.
    EXPECT_EQ(samples, ClipSynthesis::Samples(shot, 0.3f, kRate));
    // A fast decay leaves the tail far quieter than the burst.
    EXPECT_LT(std::abs(samples[samples.size() * 3 / 4]), 0.05f);
}

TEST(ClipSynthesis, AMelodyOfRestsIsSilentAndEveryNoteStartsAndEndsAtSilence) {
    const SoundRecipe rests{.hz = 440.0f, .notes = {SoundRecipe::kRest, SoundRecipe::kRest}, .noteCount = 2};
    // The comparison is exact, with no tolerance, and ASSERT stops at the first sound found
    // instead of reporting up to 4000 samples.
    for (const float sample : ClipSynthesis::Samples(rests, 0.5f, kRate)) ASSERT_EQ(sample, 0.0f);

    // A square wave jumps between its extremes with no gradual rise, so quiet edges must come from
    // the fading of each note.
    const SoundRecipe square{
        .wave = Waveform::Square, .hz = 300.0f, .notes = {0, 5}, .noteCount = 2, .noteSeconds = 0.25f};
    const auto samples = ClipSynthesis::Samples(square, 1.0f, kRate);
    // Two notes of 0.25 s give 4000 samples despite the 1 s clip, so the second note starts at
    // 2000. The edges checked are 0, 1999, 2000 and 3999.
    const std::size_t note = samples.size() / 2;
    for (const std::size_t edge : {std::size_t{0}, note - 1, note, samples.size() - 1})
        EXPECT_LT(std::abs(samples[edge]), 0.05f) << "sample " << edge;
}

// A rumble carries a short burst on: the clip's second half holds far more of its sound with one
// than without, and it still starts and ends at silence.
TEST(ClipSynthesis, ARumbleRollsOnAfterTheBurstAndEndsAtSilence) {
    const SoundRecipe burst{.tone = 0.0f, .noise = 1.0f, .noiseHz = 400.0f, .attack = 0.002f, .decay = 0.1f};
    // Copied from the burst so that the two sounds differ in nothing but the rumble.
    SoundRecipe rolling = burst;
    rolling.rumble = 1.2f;
    rolling.rumbleHz = 70.0f;
    rolling.rumbleDecay = 0.6f;
    // The share, from 0 to 1, of the summed squares that falls in the second half, here after 0.75
    // s. Squaring makes it independent of sign, and dividing by the total makes it independent of
    // loudness. At least one sample must be nonzero, or the division is 0 by 0.
    const auto lateShare = [](const std::vector<float>& samples) {
        double early = 0.0;
        double late = 0.0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            (i < samples.size() / 2 ? early : late) += samples[i] * samples[i];
        return late / (early + late);
    };
    const auto plain = ClipSynthesis::Samples(burst, 1.5f, kRate);
    const auto rumbling = ClipSynthesis::Samples(rolling, 1.5f, kRate);
    EXPECT_LT(lateShare(plain), 0.01);
    // Measured against the plain burst's own share, so the check needs no fixed figure for how
    // loud the rumble is.
    EXPECT_GT(lateShare(rumbling), 10.0 * lateShare(plain));
    EXPECT_LT(std::abs(rumbling.front()), 0.05f);
    EXPECT_LT(std::abs(rumbling.back()), 0.05f);
}

}  // namespace
