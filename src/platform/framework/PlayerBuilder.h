#pragma once
// PlayerBuilder: makes the player's object tree, shared by tests and the game's content.
//
//   Player       tag "Player", capsule body (Rigidbody), MovementController
//     Look       LookController, InGameMenu (hidden); at eye height
//       Main Camera   tag "MainCamera", Camera, CameraRig, BleedEffect
//         FPS Weapons   WeaponInventory, SightsController, WeaponSway
//           Weapon Pivot
//             Unarmed (slot 0), Knife (1, melee), Pistol (2), Rifle (3), Grenade (4)
//               Weapon Model   the weapon as the player sees it (WeaponFigure, on FPS Weapons)
//
// The unarmed hand, the knife and the pistol are owned; the rifle is not; the grenade is the
// one grenade weapon, with no grenades until the level gives some. AddWeapon appends slots;
// with defaultWeapons cleared the inventory starts empty, for a caller's own weapon list.

#include <string>

#include "platform/core/MathTypes.h"
#include "platform/core/Template.h"
#include "platform/framework/WeaponKind.h"
#include "platform/world/WorldLayers.h"

namespace engine {

class GameObject;
class Transform;
class WeaponInventory;
class WeaponUnit;

class PlayerBuilder {
public:
    static constexpr int kUnarmedSlot = 0;
    static constexpr int kKnifeSlot = 1;
    static constexpr int kPistolSlot = 2;
    static constexpr int kRifleSlot = 3;
    static constexpr int kGrenadeSlot = 4;

    std::string name = "Player";
    int layer = WorldLayers::kPlayer;
    float height = 1.8f;
    float radius = 0.4f;
    float eyeHeight = 0.7f;  // above the body's centre
    float mass = 70.0f;
    int firstWeapon = kPistolSlot;
    bool defaultWeapons = true;  // the five weapons above

    // The player with its body's centre at `position` (world space), under `parent` when given.
    GameObject* Build(Vector3 position, Quaternion rotation = kIdentityRotation, Transform* parent = nullptr) const;
    // A template that builds this player at the origin, named `templateName`.
    Template AsTemplate(std::string templateName) const;

    // A new weapon object in the next slot of `inventory`, not owned, drawn as a weapon of `kind`.
    static WeaponUnit& AddWeapon(WeaponInventory& inventory, std::string weaponName,
                                 WeaponKind kind = WeaponKind::Hand);

private:
    GameObject& AddBody(Vector3 position, Quaternion rotation, Transform* parent) const;
    WeaponInventory& AddView(GameObject& root) const;
    static void AddWeapons(WeaponInventory& inventory);
};

}  // namespace engine
