#pragma once
// WeaponPickup: a weapon lying in the level. Touched by the player, or used by name ("PickUpItem")
// while the player aims at it, it tops up that weapon's reserve by a magazine when the player
// owns it, or else adds it to the inventory, making room in a full inventory by taking a
// droppable weapon out (the held one when it is droppable). A permanent pickup
// (`removeOnUse` false) stays, grants a weapon that leaves no copy when it goes, and never tops
// up. Asked by the player's use ray, it describes itself. In a gameplay mode the pickup goes `removeTime` seconds after
// the level starts.

#include <memory>
#include <string>

#include "combat/WeaponPickupUse.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "player/WeaponPickupFacts.h"

namespace engine {
class WeaponInventory;
class WeaponUnit;
}  // namespace engine

class WeaponPickup final : public engine::Component {
public:
    int weaponNumber = 0;
    bool removeOnUse = true;
    float removeTime = 30.0f;  // seconds of game time
    std::shared_ptr<const engine::AudioClip> pickupSound;
    std::shared_ptr<const engine::AudioClip> fullSound;
    std::string weaponPickupReticle;            // the sprite the crosshair shows over it
    engine::Ref<engine::GameObject> weaponObj;  // the inventory's weapon with `weaponNumber`
    int weaponToDrop = 0;
    engine::Ref<engine::WeaponInventory> WeaponInventoryComponent;
    engine::Ref<engine::Transform> myTransform;

    void PickUpItem();
    void RemovePickup();
    // Frees the decals and arrows the pickup carries, so they outlive it.
    void FreePooledObjects();
    // The lifetime rule: outside mode 0 the pickup goes after `removeTime`.
    void RemoveGun();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    void Describe(const std::any& argument) const;
    void FindInventory();
    void TopUp(engine::WeaponUnit& unit) const;
    void Grant(engine::WeaponInventory& inventory, engine::WeaponUnit& unit, WeaponPickupUse& use);
    // Takes a weapon out so `unit` fits; returns the slot that made room, -1 when none could.
    int MakeRoom(engine::WeaponInventory& inventory, const engine::WeaponUnit& unit);
    // The first owned droppable weapon from `from` to the end, else from the start; -1 if none.
    static int DroppableSlot(const engine::WeaponInventory& inventory, int from);
    void Play(const std::shared_ptr<const engine::AudioClip>& clip) const;
};
