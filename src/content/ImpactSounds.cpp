/*
 * Awake loads the clips, builds the pools and subscribes to the framework's shot and grenade
 * events, whose handlers play a sound as each event arrives. Damage to the player is polled
 * instead: Update compares the player's last-hit time with a stored copy. OnDestroy releases the
 * pools.
 */
#include "content/ImpactSounds.h"

#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/physics/Collider.h"
#include "platform/world/WorldLayers.h"
#include "player/FPSPlayer.h"

void ImpactSounds::Awake() {
    crack_ = SoundTable::Clip(Sounds::BulletCrack);
    thud_ = SoundTable::Clip(Sounds::BodyThud);
    boom_ = SoundTable::Clip(Sounds::Explosion);
    playerHit_ = SoundTable::Clip(Sounds::PlayerHit);
    impacts_.Build("Impact sound", kImpactVoices, 1.0f);
    blasts_.Build("Blast sound", kBlastVoices, 1.0f);
    playerHits_.Build("Hit sound", 1, 0.0f);
    auto& events = engine::FrameworkEvents::Get();
    events.shotFired.AddListener([this](engine::WeaponUnit&, const engine::ShotTrace& shot) { ShotFired(shot); }, this);
    events.grenadeExploded.AddListener([this](engine::Vector3 centre) { blasts_.Play(boom_, centre, kBlastVolume); },
                                       this);
}

void ImpactSounds::Start() {
    player_ = GetComponent<FPSPlayer>();
    // The player's present hit time becomes the baseline, so the first Update does not sound a hit
    // that never happened.
    if (player_) lastDamaged_ = player_->timeLastDamaged;
}

void ImpactSounds::Update() {
    const FPSPlayer* player = player_.Get();
    // The stored time is a plain copy, so exact comparison works and any difference counts as a
    // new hit.
    if (!player || player->timeLastDamaged == lastDamaged_) return;
    lastDamaged_ = player->timeLastDamaged;
    playerHits_.Play(playerHit_, transform().position(), kPlayerHitVolume);
}

void ImpactSounds::OnDestroy() {
    impacts_.Release();
    blasts_.Release();
    playerHits_.Release();
}

void ImpactSounds::ShotFired(const engine::ShotTrace& shot) {
    // Both the shot's hit and its collider reference can be empty; either way the round makes no
    // sound.
    const engine::Collider* struck = shot.struck ? shot.struck->collider.Get() : nullptr;
    if (!struck) return;
    const bool body = struck->gameObject().layer() == engine::WorldLayers::kCharacters;
    impacts_.Play(body ? thud_ : crack_, shot.to, body ? kThudVolume : kCrackVolume);
}
