/*
 * Sums the running shakes into one offset and lays it over the transform's local pose. The static
 * presets reach the shakers through the list in ScreenShakeSystem, which OnEnable and OnDisable
 * keep up to date. ReturnToRest has to run between two LateUpdate calls, because LateUpdate takes
 * the pose it finds as the rest pose and would otherwise pile one offset on another.
 */
#include "platform/kits/ScreenShaker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/kits/ScreenShakeSystem.h"

namespace engine {

template <typename MakeShake>
void ScreenShaker::AddToEveryShaker(MakeShake makeShake) {
    const ScreenShakeSystem& system = Engine::Current().System<ScreenShakeSystem>();
    if (!system.shakesAllowed) return;
    for (ScreenShaker* shaker : system.shakers()) {
        if (!shaker->IsDestroyed()) makeShake(*shaker);
    }
}

void ScreenShaker::Explosion3D(float strength, float duration) {
    AddToEveryShaker([=](ScreenShaker& shaker) { shaker.AddShake(ShakeInstance::Explosion(strength, duration)); });
}

void ScreenShaker::ShortShake2D(float positionStrength, float rotationStrength, float freq, int numBounces) {
    BounceShakeParams params;
    params.positionStrength = positionStrength;
    params.rotationStrength = rotationStrength;
    params.freq = freq;
    params.numBounces = numBounces;
    AddToEveryShaker([&](ScreenShaker& shaker) { shaker.AddShake(ShakeInstance::Bounce(params)); });
}

void ScreenShaker::ShakeBounce(const BounceShakeParams& params, Vector3 sourcePosition) {
    AddToEveryShaker([&](ScreenShaker& shaker) {
        float attenuation = 1.0f;
        if (params.attenuationDistance > 0.0f) {
            const float distance = glm::length(shaker.transform().position() - sourcePosition);
            // Linear falloff, measured once as the shake starts: with an attenuationDistance of
            // 20, a shaker 5 away gets 0.75 of the strength, and one 20 or more away gets no
            // shake.
            attenuation = std::clamp(1.0f - distance / params.attenuationDistance, 0.0f, 1.0f);
        }
        if (attenuation > 0.0f) shaker.AddShake(ShakeInstance::Bounce(params, attenuation));
    });
}

void ScreenShaker::AddShake(ShakeInstance shake) {
    // A shake whose duration is zero or less counts as finished from the start and is not kept.
    if (!shake.finished()) shakes_.push_back(shake);
}

void ScreenShaker::OnEnable() { Engine::Current().System<ScreenShakeSystem>().Add(*this); }

void ScreenShaker::OnDisable() {
    // Comes before leaving the system's list, since the offset would otherwise stay in the pose of
    // a disabled shaker.
    ReturnToRest();
    shakes_.clear();
    Engine::Current().System<ScreenShakeSystem>().Remove(*this);
}

void ScreenShaker::ReturnToRest() {
    if (!offsetApplied_) return;
    // Cleared on both paths below: a pose that other code has set is kept whole and becomes the
    // rest pose of the next LateUpdate.
    offsetApplied_ = false;
    Transform& shaken = transform();
    // Code that moved the transform after the shake was applied has set a new pose: keep it.
    if (shaken.localPosition() != shakenPosition_ || shaken.localRotation() != shakenRotation_) return;
    shaken.SetLocalPosition(restPosition_);
    shaken.SetLocalRotation(restRotation_);
}

void ScreenShaker::LateUpdate() {
    if (shakes_.empty()) return;
    Vector3 position(0.0f);
    Vector3 rotation(0.0f);
    const float delta = Time::deltaTime();
    for (ShakeInstance& shake : shakes_) {
        shake.Advance(delta);
        position += shake.positionOffset();
        rotation += shake.rotationOffset();
    }
    std::erase_if(shakes_, [](const ShakeInstance& shake) { return shake.finished(); });
    if (shakes_.empty()) return;  // the frame started at rest, and stays there

    Transform& shaken = transform();
    restPosition_ = shaken.localPosition();
    restRotation_ = shaken.localRotation();
    // Multiplying by the rest rotation turns the offset from the object's own axes into its
    // parent's, so a sideways knock stays sideways to the view whichever way it faces.
    shaken.SetLocalPosition(restPosition_ + restRotation_ * position);
    shaken.SetLocalRotation(restRotation_ * Rotation::Euler(rotation));
    // Read back from the transform, not computed again, so that the exact comparison in
    // ReturnToRest matches whatever the setters stored.
    shakenPosition_ = shaken.localPosition();
    shakenRotation_ = shaken.localRotation();
    offsetApplied_ = true;
}

}  // namespace engine
