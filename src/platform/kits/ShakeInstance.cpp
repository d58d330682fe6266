/*
 * Computes the position and rotation offsets of a single shake over its life. The factories set
 * the strengths, frequency, duration and a random start; Advance then adds the elapsed time and
 * runs the update for the shake's kind, smooth noise for an explosion or separate knocks for a
 * bounce. Both fade towards zero as the elapsed time nears the duration, and a finished shake has
 * zero offsets.
 */
#include "platform/kits/ShakeInstance.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include "platform/core/Random.h"

namespace engine {

namespace {
// An explosion of strength 1 moves the view by up to 2.5 cm and turns it by up to 0.5 degrees.
constexpr float kExplosionMetresPerStrength = 0.025f;
constexpr float kExplosionDegreesPerStrength = 0.5f;
constexpr float kExplosionNoiseFrequency = 12.0f;  // rumbles per second
// Apart in the noise field, so the axes move independently.
constexpr float kNoiseAxisSpacing = 31.7f;

// Each lane is a separate line through the 2D noise field, followed smoothly as `at` grows.
float Noise(float lane, float at) { return glm::perlin(Vector2(lane, at)); }
}  // namespace

ShakeInstance::ShakeInstance(Kind kind, float positionStrength, float rotationStrength, float frequency, float duration)
    : kind_(kind),
      positionStrength_(positionStrength),
      rotationStrength_(rotationStrength),
      frequency_(frequency),
      duration_(std::max(duration, 0.0f)) {}

ShakeInstance ShakeInstance::Explosion(float strength, float duration) {
    // A strength of 8 gives amplitudes of 0.2 metres and 4 degrees before the noise and the fade
    // scale them.
    ShakeInstance shake(Kind::Explosion, strength * kExplosionMetresPerStrength,
                        strength * kExplosionDegreesPerStrength, kExplosionNoiseFrequency, duration);
    const float noiseZ = Random::Range(0.0f, 100.0f);
    const float noiseY = Random::Range(0.0f, 100.0f);
    const float noiseX = Random::Range(0.0f, 100.0f);
    shake.noiseOrigin_ = Vector3(noiseX, noiseY, noiseZ);
    return shake;
}

ShakeInstance ShakeInstance::Bounce(const BounceShakeParams& params, float attenuation) {
    // The lower bound keeps the division for the duration finite. Five bounces at 25 per second
    // last 5 / 25 = 0.2 seconds; a negative count becomes 0.
    const float frequency = std::max(params.freq, 0.001f);
    const int bounces = std::max(params.numBounces, 0);
    ShakeInstance shake(Kind::Bounce, params.positionStrength * attenuation, params.rotationStrength * attenuation,
                        frequency, static_cast<float>(bounces) / frequency);
    shake.randomness_ = std::clamp(params.randomness, 0.0f, 1.0f);
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    shake.bounceDirection_ = Vector2(std::cos(angle), std::sin(angle));
    return shake;
}

void ShakeInstance::Advance(float seconds) {
    elapsed_ += seconds;
    // Checked before the updates, so a finished shake never reaches their division by duration_.
    if (finished()) {
        position_ = rotation_ = Vector3(0.0f);
        return;
    }
    if (kind_ == Kind::Explosion) {
        UpdateExplosion();
    } else {
        UpdateBounce();
    }
}

void ShakeInstance::UpdateExplosion() {
    const float fade = 1.0f - elapsed_ / duration_;
    // Squaring makes the shake die down quickly at first: halfway through, a quarter of the
    // strength is left.
    const float envelope = fade * fade;
    const float at = elapsed_ * kExplosionNoiseFrequency;
    for (int axis = 0; axis < 3; ++axis) {
        const float lane = noiseOrigin_[axis] + kNoiseAxisSpacing * static_cast<float>(axis);
        position_[axis] = Noise(lane, at) * positionStrength_ * envelope;
        // Rotation uses the three lanes after the position's, so turning does not follow the
        // movement.
        rotation_[axis] = Noise(lane + kNoiseAxisSpacing * 3.0f, at) * rotationStrength_ * envelope;
    }
}

void ShakeInstance::UpdateBounce() {
    const float progress = elapsed_ * frequency_;
    const int bounce = static_cast<int>(progress);
    // A long frame can skip knocks, so the direction turns once for each one passed: going from
    // progress 1.2 to 3.4 turns it twice.
    while (bounce_ < bounce) {
        TurnBounceDirection();
        ++bounce_;
    }
    // Half a sine wave per knock, zero at both ends, so the direction changes while the offset is
    // zero and the view does not jump. At progress 2.5 of 5 bounces, knock is 1 and weight is 0.5.
    const float knock = std::sin(glm::pi<float>() * (progress - static_cast<float>(bounce)));
    const float weight = knock * (1.0f - elapsed_ / duration_);
    const float rollSign = bounce % 2 == 0 ? 1.0f : -1.0f;
    position_ = Vector3(bounceDirection_ * positionStrength_ * weight, 0.0f);
    rotation_ = Vector3(0.0f, 0.0f, rollSign * rotationStrength_ * weight);
}

// The next knock goes back the other way, turned by up to a right angle at full randomness.
void ShakeInstance::TurnBounceDirection() {
    // A randomness of 0.5 allows up to 45 degrees either way. The rotation below keeps the
    // direction at unit length.
    const float turn = Random::Range(-1.0f, 1.0f) * randomness_ * glm::half_pi<float>();
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const Vector2 back = -bounceDirection_;
    bounceDirection_ = Vector2(back.x * c - back.y * s, back.x * s + back.y * c);
}

}  // namespace engine
