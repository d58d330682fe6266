/*
 * Draws three angles and a colour on every activation, then replays the object's tween toward the
 * new angles. The tween and the text are each optional.
 */
#include "behaviours/random_Rotation.h"

#include "platform/core/Random.h"
#include "platform/kits/TweenAnimation.h"
#include "platform/ui/Text.h"

void random_Rotation::OnEnable() {
    const int first = engine::Random::Range(-30, 30);
    const int second = engine::Random::Range(-30, 30);
    const int third = engine::Random::Range(-30, 30);
    x = static_cast<float>(first);
    y = static_cast<float>(second);
    z = static_cast<float>(third);
    if (auto* tween = GetComponent<engine::TweenAnimation>()) {
        // The end value goes in before the rebuild and restart, so the replay heads for this
        // activation's angles.
        tween->endValueV3 = engine::Vector3(x, y, z);
        tween->Rebuild();
        tween->Restart();
    }
    const bool isBlue = engine::Random::value() < 0.5f;
    if (auto* text = GetComponent<engine::Text>()) text->color = isBlue ? blue : red;
}
