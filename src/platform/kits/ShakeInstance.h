#pragma once
// ShakeInstance: one running camera shake, an offset of position (metres, in the camera's own
// axes) and rotation (Euler degrees) that grows out of nothing and decays back to nothing.
//   Explosion: a rumble of smooth noise on every axis, fading over its duration.
//   Bounce: a few knocks across the view (x and y) with a roll, each weaker than the last.

#include "platform/core/MathTypes.h"
#include "platform/kits/BounceShakeParams.h"

namespace engine {

class ShakeInstance {
public:
    static ShakeInstance Explosion(float strength, float duration);
    // `attenuation` (0..1) scales the strengths, for a shake felt from afar.
    static ShakeInstance Bounce(const BounceShakeParams& params, float attenuation = 1.0f);

    // Moves the shake on by `seconds` and recomputes its offsets.
    void Advance(float seconds);
    bool finished() const { return elapsed_ >= duration_; }
    Vector3 positionOffset() const { return position_; }
    Vector3 rotationOffset() const { return rotation_; }

private:
    enum class Kind { Explosion, Bounce };
    ShakeInstance(Kind kind, float positionStrength, float rotationStrength, float frequency, float duration);

    void UpdateExplosion();
    void UpdateBounce();
    void TurnBounceDirection();

    Kind kind_;
    float positionStrength_;
    float rotationStrength_;
    float frequency_;
    float duration_;
    float randomness_ = 0.0f;
    float elapsed_ = 0.0f;
    Vector3 noiseOrigin_{0.0f};  // where in the noise field this shake reads
    Vector2 bounceDirection_{1.0f, 0.0f};
    int bounce_ = 0;
    Vector3 position_{0.0f};
    Vector3 rotation_{0.0f};
};

}  // namespace engine
