/*
 * Reacts to the player's hits on body zones, which arrive through the zoneStruck event. A head hit
 * is scored whether or not it kills; separately, a hit on a zone whose soldier has no hit points
 * left may play a sound and start bullet time. The zone's played flag, set after those effects,
 * keeps them to one time per zone.
 */
#include "combat/HeadshotRule.h"

#include <glm/geometric.hpp>
#include <limits>

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "player/FPSPlayer.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "profile/ResourcePaths.h"

namespace {

// In the order Coins_pickup fills them: volume, spatial blend, pitch, nearest and farthest
// distance.
constexpr engine::OneShotAudio::Settings kHeadshotSound{0.6f, 0.0f, 1.0f, 1.0f, 500.0f};

engine::Vector3 PositionOf(const engine::HitZone& zone) {
    return zone.myTransform ? zone.myTransform->position() : zone.transform().position();
}

}  // namespace

void HeadshotRule::Awake() { engine::WorldEvents::Get().zoneStruck.AddListener(Run, this); }

void HeadshotRule::Run(engine::HitZone& zone, const engine::DamageHit& hit) {
    if (!hit.byPlayer) return;
    if (zone.IsHead()) CountHeadshot();
    if (KillEffectsDue(zone, hit)) PlayKillEffects(zone, hit);
}

void HeadshotRule::CountHeadshot() {
    // The score saturates: a run of head hits never wraps it negative.
    const int room = std::numeric_limits<int>::max() - kHeadshotScore;
    // The comparison comes before the addition, because a signed overflow would already be
    // undefined.
    Constants.headshotScore =
        Constants.headshotScore > room ? std::numeric_limits<int>::max() : Constants.headshotScore + kHeadshotScore;
    engine::Resources::Instantiate(Paths::HeadShot);
    ChallengeLadder::headshot.Count();
}

// Needs a sound on the zone, and the distance is measured from the attacker's position in the hit,
// strictly under the range. Explosions are ruled out here, though CountHeadshot has no such test.
bool HeadshotRule::KillEffectsDue(const engine::HitZone& zone, const engine::DamageHit& hit) {
    const engine::NpcHealth* soldier = zone.health();
    return zone.headshotSound && !zone.played && soldier && soldier->hitPoints <= 0.0f &&
           glm::distance(PositionOf(zone), hit.attackerPosition) < kKillEffectsRange && !hit.byExplosion;
}

void HeadshotRule::PlayKillEffects(engine::HitZone& zone, const engine::DamageHit& hit) {
    engine::OneShotAudio::Play(zone.headshotSound, PositionOf(zone), kHeadshotSound);
    const float draw = engine::Random::value();
    // A hit may carry no attacker; the sound still plays then, but there is no player to run the
    // slow motion.
    FPSPlayer* player = hit.attacker ? hit.attacker->GetComponentInParent<FPSPlayer>() : nullptr;
    if (draw <= zone.slowMoKillChance && player) {
        player->StartCoroutine(player->ActivateBulletTime(zone.slowMoTime), "ActivateBulletTime");
    }
    zone.played = true;
}
