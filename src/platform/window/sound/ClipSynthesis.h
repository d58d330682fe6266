#pragma once
// ClipSynthesis: turns a clip's recipe into mono samples at a device's rate. The same recipe
// always gives the same samples (the noise has a fixed seed). Every note starts and ends at
// silence, so a melody played as a loop joins without a click.

#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace engine {

class ClipSynthesis {
public:
    // No synthesised sound lasts longer than this; a longer clip's recipe is cut short.
    static constexpr float kMaxSeconds = 12.0f;

    // The recipe's sound, `Seconds` long, at `rate` samples a second.
    static std::vector<float> Samples(const SoundRecipe& recipe, float clipSeconds, int rate);
    // Seconds of sound the recipe makes for a clip of `clipSeconds`.
    static float Seconds(const SoundRecipe& recipe, float clipSeconds);
};

}  // namespace engine
