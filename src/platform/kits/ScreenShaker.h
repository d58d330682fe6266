#pragma once
// ScreenShaker: shakes its object (the camera, or the rig it sits on) by offsetting the local
// position and rotation after the frame's updates; the offsets are taken off again before the
// next frame's game code runs, and the rest pose returns exactly once every shake has decayed.
// Several shakes add up. Shakes run on game time, so they slow and freeze with the time scale.
//
// The presets start a shake on every enabled shaker:
//   ScreenShaker::Explosion3D(8, 0.7f);                  // an explosion nearby
//   ScreenShaker::ShortShake2D(0.08f, 0.1f, 25, 5);      // a short knock of the view
//   ScreenShaker::ShakeBounce(params, stompPosition);    // fades with distance from the source

#include <vector>

#include "platform/core/Component.h"
#include "platform/kits/ShakeInstance.h"

namespace engine {

class ScreenShaker final : public Component {
public:
    static void Explosion3D(float strength, float duration);
    static void ShortShake2D(float positionStrength, float rotationStrength, float freq, int numBounces);
    static void ShakeBounce(const BounceShakeParams& params, Vector3 sourcePosition);

    void AddShake(ShakeInstance shake);
    int activeShakes() const { return static_cast<int>(shakes_.size()); }

    // Takes the offsets of the last frame off the transform (the frame start and on disable).
    void ReturnToRest();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <typename MakeShake>
    static void AddToEveryShaker(MakeShake makeShake);

    std::vector<ShakeInstance> shakes_;
    bool offsetApplied_ = false;
    Vector3 restPosition_{0.0f};
    Quaternion restRotation_ = kIdentityRotation;
    Vector3 shakenPosition_{0.0f};
    Quaternion shakenRotation_ = kIdentityRotation;
};

}  // namespace engine
