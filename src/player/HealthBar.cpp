#include "player/HealthBar.h"

#include "platform/core/GameObject.h"
#include "player/FPSPlayer.h"

void HealthBar::Awake() {
    if (!bar) bar = GetComponent<engine::Image>();
}

// The fill is clamped to 0..1 by the image, and a share that is not a number reads as empty.
void HealthBar::Update() {
    const FPSPlayer* vitals = player.Get();
    if (!vitals || !bar || vitals->maximumHitPoints <= 0.0f) return;
    bar->SetFillAmount(vitals->hitPoints / vitals->maximumHitPoints);
}
