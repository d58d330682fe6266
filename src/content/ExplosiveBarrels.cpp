/*
 * Puts one explosive barrel beside the straight line from the player's spawn to the first enemy
 * spawn. Place checks the level and the plan, gets a point from SpotBeside, and gives the barrel's
 * contact script a template whose builder makes the sparks and the sound.
 */
#include "content/ExplosiveBarrels.h"

#include <algorithm>
#include <cmath>

#include "combat/ExplosiveOnContact.h"
#include "content/LevelLayout.h"
#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleSystem.h"

using engine::Vector3;

namespace {

const Vector3 kBarrelSize(0.6f, 1.0f, 0.6f);
const engine::Color kBarrelColor{0.75f, 0.12f, 0.08f};
constexpr int kSparks = 40;

// Tests the ground plan only and ignores height. The cover grows by `keep` on each side: one 2
// units wide with a keep of 0.6 blocks points less than 1.6 from its centre.
bool Overlaps(const CoverBox& cover, Vector3 point, float keep) {
    return std::abs(point.x - cover.centre.x) < cover.size.x / 2.0f + keep &&
           std::abs(point.z - cover.centre.z) < cover.size.z / 2.0f + keep;
}

// Beside the path at its share, on the first side free of cover.
Vector3 SpotBeside(const LevelPlan& plan) {
    const Vector3 from = plan.playerSpawn;
    // Requires at least one enemy spawn, which Place checks before calling.
    const Vector3 to = plan.enemySpawns.front();
    Vector3 along = to - from;
    // Flattened so that spawns at different heights do not affect the sideways direction.
    along.y = 0.0f;
    const Vector3 onPath = from + along * ExplosiveBarrels::kPathShare;
    // Perpendicular to the path on the ground: a path along (0, 0, 20) gives (1, 0, 0). The spawns
    // must differ in x or z, or there is no direction to normalise.
    const Vector3 side = glm::normalize(Vector3(along.z, 0.0f, -along.x));
    Vector3 spot = onPath + side * ExplosiveBarrels::kBesidePath;
    // The margin is the barrel's full width, 0.6, so its edge keeps 0.3 clear of the cover.
    const bool blocked = std::ranges::any_of(
        plan.covers, [&spot](const CoverBox& cover) { return Overlaps(cover, spot, kBarrelSize.x); });
    if (blocked) spot = onPath - side * ExplosiveBarrels::kBesidePath;
    // Replaces the height taken from the spawn: half of 1.0 puts the barrel's base at y 0.
    spot.y = kBarrelSize.y / 2.0f;
    return spot;
}

engine::GameObject* BuildEffect() {
    engine::GameObject* fire = engine::GameObject::Create("BarrelExplosion");
    // Its flash, fireball and smoke are the world's effects of the blast; this leaves sparks.
    auto* sparks = fire->AddComponent<engine::ParticleSystem>();
    sparks->looping = false;
    sparks->duration = ExplosiveBarrels::kEffectSeconds;
    sparks->startLifetime = ExplosiveBarrels::kEffectSeconds;
    sparks->emission.rateOverTime = 0.0f;
    sparks->Emit(kSparks);
    auto* boom = fire->AddComponent<engine::AudioSource>();
    boom->clip = SoundTable::Clip(Sounds::Explosion);
    boom->spatialBlend = 1.0f;
    boom->playOnAwake = true;  // the effect is built inactive and shown at the blast
    // The same constant sets the sparks' lifetime, so they end as the object goes.
    engine::Object::Destroy(fire, ExplosiveBarrels::kEffectSeconds);
    return fire;
}

}  // namespace

void ExplosiveBarrels::Place(const LevelPlan& plan, int level, engine::Transform& parent) {
    if (!InLevel(level) || plan.enemySpawns.empty()) return;
    engine::GameObject* barrel = engine::GameObject::Create("ExplosiveBarrel", &parent);
    // The plan's coordinates are taken as local to the parent.
    barrel->transform().SetLocalPosition(SpotBeside(plan));
    // Red with a hazard stripe, a look nothing else in a level has.
    barrel->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kBarrelColor)->material.surface =
        engine::SurfacePattern::Hazard;
    barrel->AddComponent<engine::BoxCollider>()->SetSize(kBarrelSize);
    barrel->AddComponent<ExplosiveOnContact>()->explosionEffect = Effect();
}

engine::Template ExplosiveBarrels::Effect() { return engine::Template("Effects/BarrelExplosion", BuildEffect); }
