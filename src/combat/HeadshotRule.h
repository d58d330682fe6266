#pragma once
// HeadshotRule: the game's rule for the player's hits on soldiers' hit zones. A head hit (a zone
// whose multiplier marks it as a head) adds 10 to the headshot score, shows "Menus/HeadShot" and
// counts the headshot challenge. A hit that kills from close by, not by an explosion, on a zone
// with a headshot sound plays that sound once and may start the player's bullet time. It
// listens to the world's zoneStruck for as long as it lives; other hits pass by untouched.

#include "platform/core/Component.h"

namespace engine {
class HitZone;
struct DamageHit;
}  // namespace engine

class HeadshotRule final : public engine::Component {
public:
    static constexpr int kHeadshotScore = 10;
    // The kill effects run only for a shot from closer than this.
    static constexpr float kKillEffectsRange = 15.0f;

    void Awake() override;
    static void Run(engine::HitZone& zone, const engine::DamageHit& hit);

private:
    static void CountHeadshot();
    static bool KillEffectsDue(const engine::HitZone& zone, const engine::DamageHit& hit);
    static void PlayKillEffects(engine::HitZone& zone, const engine::DamageHit& hit);
};
