#pragma once
// AmmoPickup: ammunition for one weapon of the player's inventory (by weapon number). Used by
// the player (the message "PickUpItem" with the player's object, or walking into it), it tops
// the weapon's reserve up to its maximum and, when `removeOnUse`, goes away; a full reserve
// leaves it lying.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class AmmoPickup final : public Component {
public:
    int weaponNumber = 0;
    int ammoToAdd = 30;
    bool removeOnUse = true;
    std::shared_ptr<const AudioClip> pickupSound;
    std::shared_ptr<const AudioClip> fullSound;
    std::string ammoPickupReticle;  // the sprite the crosshair shows over it

    // The player it serves when walked into, handed over by the game; without one, only the
    // "PickUpItem" message uses it.
    Ref<GameObject> player;

    void PickUpItem(GameObject& user);
    bool OnMessage(std::string_view name, const std::any& argument) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace engine
