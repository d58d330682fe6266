/*
 * Counts damage until the hit points run out, then starts a delayed coroutine that explodes and
 * removes the prop.
 */
#include "platform/world/ExplosiveProp.h"

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/world/ObjectPool.h"

namespace engine {

void ExplosiveProp::TakeDamage(const DamageHit& hit) {
    if (detonated) return;
    hitPoints -= hit.damage;
    if (hitPoints <= 0.0f) Detonate();
}

void ExplosiveProp::Detonate() {
    if (detonated) return;
    // Set before the delay, so hits that land during the wait can't start a second explosion.
    detonated = true;
    StartCoroutine(Explode(), "Explode");
}

Routine ExplosiveProp::Explode() {
    co_await WaitForSeconds(damageDelay);
    // Read after the wait, so a prop that moved meanwhile explodes where it is now.
    const Vector3 centre = transform().position();
    if (explosionEffect) Instantiate(explosionEffect, centre, transform().rotation());
    if (explosionSound) OneShotAudio::Play(explosionSound, centre);
    ObjectPool::FreePooledObjects(gameObject());
    blast.Explode(centre, transform());
    Destroy(&gameObject());
}

}  // namespace engine
