/*
 * Checks the mouse button each frame and acts only on the frame it goes down, so holding it does
 * not repeat the blast.
 */
#include "combat/ExplosionTrigger.h"

#include "combat/Explosion.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/kits/ScreenShaker.h"

namespace {

constexpr float kShakePosition = 0.08f;
constexpr float kShakeRotation = 0.1f;
constexpr float kShakeFrequency = 25.0f;
constexpr int kShakeBounces = 5;

}  // namespace

void ExplosionTrigger::Update() {
    if (!engine::Input::GetMouseButtonDown(kLeftButton)) return;
    // The scene is searched at the click, so an Explosion added later is found too; with none, the
    // view still shakes.
    if (auto* explosion = engine::GameObject::FindObjectOfType<Explosion>()) explosion->Explode();
    engine::ScreenShaker::ShortShake2D(kShakePosition, kShakeRotation, kShakeFrequency, kShakeBounces);
}
