/*
 * Builds a clip whose length can be relied on as finite and not negative.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/log/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, std::optional<SoundRecipe> recipe)
    : name_(std::move(name)), length_(length), recipe_(recipe) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught too.
    if (!(length_ >= 0.0f) || !std::isfinite(length_)) {
        Debug::LogError("AudioClip '{}': length {} is not a duration; taken as 0", name_, length_);
        length_ = 0.0f;
    }
}

}  // namespace engine
