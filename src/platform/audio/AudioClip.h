#pragma once
// AudioClip: a piece of sound content, known headless by its name and its length, and to a
// device backend by the recipe that makes its samples (a clip without one is heard as silence).
// Clips are shared, immutable content: sources and sound tables hold them by shared pointer,
// and an empty pointer is "no clip set".

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/SoundRecipe.h"

namespace engine {

class AudioClip {
public:
    // A negative or non-finite length is logged and taken as 0.
    AudioClip(std::string name, float length, std::optional<SoundRecipe> recipe = std::nullopt);

    static std::shared_ptr<const AudioClip> Create(std::string name, float length,
                                                   std::optional<SoundRecipe> recipe = std::nullopt) {
        return std::make_shared<const AudioClip>(std::move(name), length, recipe);
    }

    const std::string& name() const { return name_; }
    // Seconds of sound at pitch 1.
    float length() const { return length_; }
    // How a device makes the clip's samples; null for a clip known only by its length.
    const SoundRecipe* recipe() const { return recipe_ ? &*recipe_ : nullptr; }

private:
    std::string name_;
    float length_;
    std::optional<SoundRecipe> recipe_;
};

}  // namespace engine
