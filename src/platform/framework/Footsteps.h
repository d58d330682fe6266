#pragma once
// Footsteps: the sound of its object's steps. It plays a step each stride its object walks over
// the ground, so the steps are paced by its speed (a stride grows a little as it speeds up); none
// while it stands, and none while its MovementController, if it has one, is off the ground. A
// jump from one place to another in a frame (a soldier placed anew) is no walk. Steps vary in
// pitch and level by a hash of their count, never by the game's random numbers. They play on a
// source of its own, added on creation, positional by `spatialBlend` (its object's place is
// where they are heard from).

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

class AudioClip;
class AudioSource;
class MovementController;

class Footsteps final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 0.5f;
    float spatialBlend = 1.0f;
    float stride = 0.6f;           // metres from one step to the next, slowly
    float stridePerSpeed = 0.15f;  // and this much more per metre a second
    float walkingSpeed = 0.5f;     // metres a second below which it stands

    void Awake() override;
    void Start() override;
    void Update() override;

    // Steps played so far.
    std::uint32_t steps() const { return steps_; }
    // The source the steps play on.
    AudioSource* source() const { return source_.Get(); }

private:
    static constexpr float kSpeedSeconds = 0.15f;  // how quickly the measured speed follows the walk
    static constexpr float kLongestStep = 2.0f;    // metres in one frame that are a jump, not a walk

    bool OnGround() const;
    void Step();

    Ref<AudioSource> source_;
    Ref<MovementController> movement_;
    Vector3 last_{0.0f};
    float speed_ = 0.0f;
    float walked_ = 0.0f;  // metres since the last step
    std::uint32_t steps_ = 0;
};

}  // namespace engine
