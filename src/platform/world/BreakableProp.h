#pragma once
// BreakableProp: a crate, bottle or window that breaks once enough damage reaches it: its
// broken pieces (a template) take its place, its break sound plays, and it is removed, after
// the decals and arrows on it are freed.

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/world/Damageable.h"

#include <memory>

namespace engine {

class AudioClip;

class BreakableProp final : public Component, public Damageable {
public:
    float hitPoints = 50.0f;
    Template brokenObject;  // cloned at the prop's place, when set
    std::shared_ptr<const AudioClip> breakSound;
    bool broken = false;

    void TakeDamage(const DamageHit& hit) override;
    void Break();
};

}  // namespace engine
