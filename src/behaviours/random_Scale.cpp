/*
 * Gives the tween a new random end scale on each activation and replays it, then schedules the
 * object's removal.
 */
#include "behaviours/random_Scale.h"

#include "platform/core/Random.h"
#include "platform/kits/TweenAnimation.h"

void random_Scale::OnEnable() {
    if (auto* tween = GetComponent<engine::TweenAnimation>()) {
        tween->endValueFloat = engine::Random::Range(0.02f, 0.04f);
        tween->Rebuild();
        tween->Restart();
    }
    // The removal is scheduled with or without a tween.
    engine::Object::Destroy(&gameObject(), kLifeSeconds);
}
