#pragma once
// ExplosiveProp: a barrel or crate that blows up once enough damage reaches it. After
// `damageDelay` its effect and sound appear, the blast goes off and the prop is removed;
// decals and arrows on it are freed first.

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/world/Blast.h"
#include "platform/world/Damageable.h"

#include <memory>

namespace engine {

class AudioClip;

class ExplosiveProp : public Component, public Damageable {
public:
    float hitPoints = 100.0f;
    float damageDelay = 0.2f;  // seconds of game time from the trigger to the blast
    Blast blast;
    Template explosionEffect;  // cloned at the prop's place, when set
    std::shared_ptr<const AudioClip> explosionSound;
    bool detonated = false;

    void TakeDamage(const DamageHit& hit) override;
    // Sets the prop off; only the first call counts.
    void Detonate();

private:
    Routine Explode();
};

}  // namespace engine
