/*
 * Keeps a fixed table of recent hits, where slot i of `hits_` drives arrow i. `Start` subscribes
 * to the player's `damaged` event; `Take` then records each attacker in the slot that `SlotFor`
 * picks, and `LateUpdate` ages the slots and has `Point` place and fade the arrows still in their
 * time.
 */
#include "screens/DamageIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "player/FPSPlayer.h"
#include "screens/HudBearing.h"

void DamageIndicator::Start() {
    if (player) player->damaged.AddListener([this](engine::Transform* attacker) { Take(attacker); }, this);
}

void DamageIndicator::Take(engine::Transform* attacker) {
    if (attacker == nullptr) return;
    Hit& hit = SlotFor(*attacker);
    hit.attacker = attacker;
    // The position is copied, so the arrow keeps its aim when the attacker moves or is gone.
    hit.from = attacker->position();
    hit.time = engine::Time::time();
}

DamageIndicator::Hit& DamageIndicator::SlotFor(const engine::Transform& attacker) {
    const auto same = std::find_if(hits_.begin(), hits_.end(),
                                   [&attacker](const Hit& hit) { return hit.attacker.Get() == &attacker; });
    // The match ignores age: an attacker whose arrow has already faded gets the same one back.
    if (same != hits_.end()) return *same;
    // Unused slots hold a time of -1, earlier than any hit's, so they are taken first.
    return *std::min_element(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.time < b.time; });
}

void DamageIndicator::LateUpdate() {
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        engine::Image* arrow = arrows[i].Get();
        if (arrow == nullptr) continue;
        // For an unused slot this is `now` + 1, so its arrow stays hidden even at time 0.
        const float age = now - hits_[i].time;
        const bool shown = player && age < kShowSeconds;
        arrow->SetEnabled(shown);  // switching the image, not its object, keeps the frame free of allocations
        if (shown) Point(*arrow, hits_[i], age);
    }
}

void DamageIndicator::Point(engine::Image& arrow, const Hit& hit, float age) const {
    const float angle = HudBearing::Of(*player, hit.from).angle();
    arrow.angle = angle;
    // A linear fade: 0.25 s after the hit an alpha of 0.9 becomes 0.675.
    arrow.color = color.WithAlpha(color.a * std::clamp(1.0f - age / kShowSeconds, 0.0f, 1.0f));
    // Angle 0 puts the arrow at (0, 100) and a quarter turn at (100, 0).
    if (auto* rect = arrow.GetComponent<engine::RectTransform>())
        rect->anchoredPosition = engine::Vector2(std::sin(angle), std::cos(angle)) * kRadius;
}
