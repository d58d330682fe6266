/*
 * Heals by message, so the pickup needs no knowledge of the health component; message and trigger
 * both end in PickUpItem.
 */
#include "platform/framework/HealthPickup.h"

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/world/WorldTags.h"

namespace engine {

void HealthPickup::PickUpItem(GameObject& user) {
    user.SendMessage(kHealPlayerMessage, healthToAdd);
    OneShotAudio::Play(pickupSound, transform().position());
    if (removeOnUse) Destroy(&gameObject());
}

bool HealthPickup::OnMessage(std::string_view name, const std::any& argument) {
    if (name != kPickUpItemMessage) return false;
    // An argument of another type, or a null pointer, heals nobody but is still reported as
    // handled.
    if (auto* const* user = std::any_cast<GameObject*>(&argument); user && *user) PickUpItem(**user);
    return true;
}

void HealthPickup::OnTriggerEnter(Collider& other) {
    // A pickup already marked destroyed is not used again.
    if (player && !IsDestroyed() && other.gameObject().FindInParentsWithTag(WorldTags::kPlayer) == player.Get())
        PickUpItem(*player);
}

}  // namespace engine
