/*
 * Counts damage against a prop and swaps it for its broken pieces when its hit points run out.
 */
#include "platform/world/BreakableProp.h"

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/world/ObjectPool.h"

namespace engine {

void BreakableProp::TakeDamage(const DamageHit& hit) {
    if (broken) return;
    hitPoints -= hit.damage;
    if (hitPoints <= 0.0f) Break();
}

void BreakableProp::Break() {
    if (broken) return;
    // The prop lives on until the frame ends, so this flag keeps a second hit from breaking it
    // again.
    broken = true;
    if (brokenObject) Instantiate(brokenObject, transform().position(), transform().rotation());
    if (breakSound) OneShotAudio::Play(breakSound, transform().position());
    ObjectPool::FreePooledObjects(gameObject());
    Destroy(&gameObject());
}

}  // namespace engine
