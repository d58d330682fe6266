#pragma once
// OneShotAudio: plays a clip once at a point in the world on a temporary object, which
// destroys itself when the sound has ended (or when its source goes away).

#include "platform/audio/AudioSource.h"
#include "platform/core/MathTypes.h"

namespace engine {

class OneShotAudio final : public Component {
public:
    struct Settings {
        float volume = 1.0f;
        float spatialBlend = 1.0f;
        float pitch = 1.0f;  // must be above 0, or the sound would never end
        float minDistance = 1.0f;
        float maxDistance = 500.0f;
    };

    // Starts `clip` at `position`; returns the temporary source, or null when nothing plays
    // (no clip, or a pitch of 0 or less, which is logged).
    static AudioSource* Play(std::shared_ptr<const AudioClip> clip, Vector3 position, Settings settings);
    static AudioSource* Play(std::shared_ptr<const AudioClip> clip, Vector3 position) {
        return Play(std::move(clip), position, Settings{});
    }

    void Update() override;

private:
    Ref<AudioSource> source_;
};

}  // namespace engine
