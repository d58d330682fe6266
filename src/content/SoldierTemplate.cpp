/*
 * Builds the enemy soldier for a template. SoldierBuilder makes the object tree, and the brain,
 * hit zones, look, minimap marker and steps are then set on it, so a soldier is complete when
 * BuildSoldier returns.
 */
#include "content/SoldierTemplate.h"

#include <string>

#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Footsteps.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/SoldierBuilder.h"
#include "player/AutoShoot.h"

namespace {

constexpr engine::Color kMarkerColor{0.9f, 0.15f, 0.1f};
constexpr float kSlowMoKillChance = 0.25f;
constexpr float kSlowMoSeconds = 1.5f;

void TuneHead(engine::HitZone& zone) {
    // Other zones keep the builder's values; the sound and the slow motion are for the head alone.
    if (!zone.IsHead()) return;
    zone.headshotSound = SoundTable::Clip(Sounds::Headshot);
    zone.slowMoKillChance = kSlowMoKillChance;
    zone.slowMoTime = kSlowMoSeconds;
}

engine::GameObject* BuildSoldier() {
    engine::SoldierBuilder builder;
    builder.name = "Enemy Soldier";
    builder.hitPoints = SoldierTemplate::kHitPoints;
    builder.headMultiplier = SoldierTemplate::kHeadMultiplier;
    // Switched off because Dress puts the soldier's look on further down.
    builder.partVisuals = false;
    engine::GameObject* soldier = builder.Build(engine::Vector3(0.0f));
    auto* brain = soldier->GetComponent<engine::NpcBrain>();
    brain->damage = SoldierTemplate::kDamage;
    brain->accuracy = SoldierTemplate::kAccuracy;
    brain->fireRate = SoldierTemplate::kFireRate;
    brain->fireSound = SoundTable::Clip(Sounds::EnemyShot);
    // Every zone gets the tag, head or not, so auto-shoot can fire at any part of the body.
    for (engine::HitZone* zone : soldier->GetComponentsInChildren<engine::HitZone>(true)) {
        TuneHead(*zone);
        zone->gameObject().SetTag(std::string(AutoShoot::kHitBoxTag));  // auto-shoot fires at it
    }
    engine::SoldierFigure::Dress(*soldier, SoldierTemplate::kLook);
    soldier->AddComponent<engine::MinimapMarker>("enemy", kMarkerColor);
    soldier->AddComponent<engine::Footsteps>()->clip = SoundTable::Clip(Sounds::Footstep);
    return soldier;
}

}  // namespace

// Passes the function itself, not a finished soldier.
engine::Template SoldierTemplate::Make() { return engine::Template("Enemy Soldier", BuildSoldier); }
