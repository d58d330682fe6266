/*
 * Equips a mission level's collectables. Coins are handled one at a time, each given an amount, a
 * sound and a map marker. The scattered pickups take another path: the level number decides
 * whether anything is built, then marker points are placed in front of the player's spawn and a
 * scatterer receives three templates. Those templates share one helper for the body and differ in
 * colour, size and the pickup component they add.
 */
#include "content/LevelPickups.h"

#include <algorithm>
#include <string>

#include "combat/Coins_pickup.h"
#include "combat/PickupPlayer.h"
#include "combat/ScenePickups.h"
#include "combat/WeaponPickup.h"
#include "content/SoundTable.h"
#include "content/WorldKit.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AmmoPickup.h"
#include "platform/framework/HealthPickup.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/WorldLayers.h"
#include "profile/WeaponSlots.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kCarbineSlot = 8;  // the weapon lying in the level
constexpr float kWeaponLifetime = 120.0f;
constexpr int kAmmoInBox = 60;
constexpr float kMedkitHealth = 50.0f;
// Replaces the height taken from the player's spawn, which is a body centre and not a resting
// height for a box.
constexpr float kPointHeight = 0.5f;
const Color kCoinMarker{1.0f, 0.85f, 0.2f};
const Color kWeaponColor{0.3f, 0.25f, 0.18f};  // a brown gun case: no blue-grey of a uniform
const Color kAmmoColor{0.45f, 0.5f, 0.2f};
const Color kMedkitColor{0.92f, 0.92f, 0.9f};  // white, with a green cross

// A pickup's body: a small box of `color`, a trigger the player walks into, passed by rays of
// weapons and soldiers, and tagged for the use button.
GameObject* Item(const char* name, Vector3 size, Color color) {
    // The result has no parent and no pickup behaviour yet; each template below adds its own
    // component. The MeshRenderer is added here unconditionally, which is why the templates can
    // fetch it and set a surface pattern without a null check.
    GameObject* item = GameObject::Create(name);
    item->SetTag("Usable");
    item->SetLayer(engine::WorldLayers::kIgnoreRaycast);
    item->transform().SetLocalScale(size);  // the unit cube and its trigger scale together
    item->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, color);
    item->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return item;
}

// The lambda runs when the template is built, so the sound clips are looked up then and not when
// this function returns. Unlike the other two items, this one gets no PickupPlayer.
engine::Template WeaponItem() {
    return engine::Template("WeaponPickup", [] {
        GameObject* item = Item("WeaponPickup", Vector3(1.0f, 0.4f, 0.6f), kWeaponColor);
        item->GetComponent<engine::MeshRenderer>()->material.surface = engine::SurfacePattern::Stripes;
        auto* pickup = item->AddComponent<WeaponPickup>();
        pickup->weaponNumber = kCarbineSlot;
        pickup->removeTime = kWeaponLifetime;
        pickup->pickupSound = SoundTable::Clip(Sounds::WeaponPickup);
        pickup->fullSound = SoundTable::Clip(Sounds::WeaponFull);
        pickup->weaponPickupReticle = "weaponpickup";
        return item;
    });
}

engine::Template AmmoItem() {
    return engine::Template("AmmoPickup", [] {
        GameObject* item = Item("AmmoPickup", Vector3(0.6f, 0.4f, 0.6f), kAmmoColor);
        auto* pickup = item->AddComponent<engine::AmmoPickup>();
        // The ammunition is for the default weapon, not for the weapon that WeaponItem lays out.
        pickup->weaponNumber = WeaponSlots::kDefaultWeapon;
        pickup->ammoToAdd = kAmmoInBox;
        pickup->pickupSound = SoundTable::Clip(Sounds::AmmoPickup);
        pickup->fullSound = SoundTable::Clip(Sounds::AmmoFull);
        pickup->ammoPickupReticle = "ammopickup";
        item->AddComponent<PickupPlayer>();
        return item;
    });
}

engine::Template MedkitItem() {
    return engine::Template("HealthPickup", [] {
        GameObject* item = Item("HealthPickup", Vector3(0.6f, 0.4f, 0.6f), kMedkitColor);
        item->GetComponent<engine::MeshRenderer>()->material.surface = engine::SurfacePattern::Cross;
        auto* pickup = item->AddComponent<engine::HealthPickup>();
        pickup->healthToAdd = kMedkitHealth;
        pickup->pickupSound = SoundTable::Clip(Sounds::HealthPickup);
        pickup->healthPickupReticle = "healthpickup";
        item->AddComponent<PickupPlayer>();
        return item;
    });
}

}  // namespace

// The amount cycles through 5, 10 and 15 with level plus index. In level 2, coin 0 gives 2 % 3 = 2
// and pays 15, coin 1 pays 5 and coin 2 pays 10.
void LevelPickups::PayingCoin(GameObject& coin, int level, std::size_t index) {
    auto* pay = coin.AddComponent<Coins_pickup>();
    pay->amount_ = CoinAmount(level, index);
    coin.AddComponent<engine::AudioSource>()->clip = SoundTable::Clip(Sounds::Coin);
    coin.AddComponent<engine::MinimapMarker>("coin", kCoinMarker);
}

void LevelPickups::Build(engine::Transform& parent, const LevelPlan& plan, int level) {
    // Levels 2, 6, 10 and so on pass; on the others neither points nor a scatterer are created.
    if (HasPickups(level)) Scatter(parent, plan);
}

void LevelPickups::Scatter(engine::Transform& parent, const LevelPlan& plan) {
    // The spawn lines are kept clear of cover, so a point on one can be walked to.
    const std::size_t points = std::min(plan.enemySpawns.size(), kMaxPoints);
    // One point per spawn line, capped at kMaxPoints: three enemy spawns give three points, six
    // give four.
    for (std::size_t i = 0; i < points; ++i) {
        const Vector3 toward = plan.enemySpawns[i] - plan.playerSpawn;
        // Height is dropped so the step stays level. An offset of (12, -1, 16) becomes (0.6, 0,
        // 0.8), putting the point 1.8 and 2.4 metres along x and z from the spawn. The enemy spawn
        // must differ from the player's on the ground, since a zero vector cannot be normalized.
        const Vector3 flat = glm::normalize(Vector3(toward.x, 0.0f, toward.z));
        Vector3 point = plan.playerSpawn + flat * kPointDistance;
        point.y = kPointHeight;
        WorldKit::Marker("PickupSpawnPoint " + std::to_string(i + 1), ScenePickups::kPointTag, parent, point,
                         WorldKit::YawToward(point, plan.playerSpawn));
    }
    // Added after the loop, so the tagged points already exist when the scatterer is created.
    auto* scatter = GameObject::Create("ScenePickups", &parent)->AddComponent<ScenePickups>();
    scatter->pickups = {WeaponItem(), AmmoItem(), MedkitItem()};
}
