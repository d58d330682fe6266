#pragma once
// HealthPickup: a medkit lying in the level. Used by the player (the message "PickUpItem" with
// the player's object, or walking into it), it asks the player to heal through the message
// "HealPlayer" with the amount, plays its sound and, when `removeOnUse`, goes away.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

inline constexpr const char* kPickUpItemMessage = "PickUpItem";
inline constexpr const char* kHealPlayerMessage = "HealPlayer";

class HealthPickup final : public Component {
public:
    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    std::shared_ptr<const AudioClip> pickupSound;
    std::string healthPickupReticle;  // the sprite the crosshair shows over it

    // The player it serves when walked into, handed over by the game; without one, only the
    // "PickUpItem" message uses it.
    Ref<GameObject> player;

    void PickUpItem(GameObject& user);
    bool OnMessage(std::string_view name, const std::any& argument) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace engine
