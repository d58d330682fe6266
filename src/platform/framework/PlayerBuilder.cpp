/*
 * Assembles the player as nested game objects: the body first, then the view with its weapon
 * inventory, then the default weapons. Each stage relies on the one before, as AddWeapon hangs its
 * object on the pivot that AddView made and numbers slots by the order of its calls. Callers with
 * their own weapon list use the same AddWeapon on the finished inventory.
 */
#include "platform/framework/PlayerBuilder.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/framework/BleedEffect.h"
#include "platform/framework/CameraRig.h"
#include "platform/framework/InGameMenu.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponSway.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Camera.h"
#include "platform/world/WorldTags.h"

namespace engine {

GameObject* PlayerBuilder::Build(Vector3 position, Quaternion rotation, Transform* parent) const {
    GameObject& root = AddBody(position, rotation, parent);
    WeaponInventory& inventory = AddView(root);
    if (defaultWeapons) AddWeapons(inventory);
    // Set even when the default weapons are left out; it then refers to a slot in the list the
    // caller adds.
    inventory.firstWeapon = firstWeapon;
    return &root;
}

Template PlayerBuilder::AsTemplate(std::string templateName) const {
    // The lambda holds its own copy of the builder, so later changes to this one do not reach the
    // template.
    return Template(std::move(templateName), [builder = *this] { return builder.Build(Vector3(0.0f)); });
}

GameObject& PlayerBuilder::AddBody(Vector3 position, Quaternion rotation, Transform* parent) const {
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag(std::string(WorldTags::kPlayer));
    root->SetLayer(layer);
    root->transform().SetPositionAndRotation(position, rotation);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetHeight(height);
    capsule->SetRadius(radius);
    root->AddComponent<Rigidbody>()->SetMass(mass);
    // Added after the capsule is sized, because MovementController::Awake looks up the capsule and
    // body on this object and takes the capsule's height as the standing height.
    root->AddComponent<MovementController>();
    return *root;
}

WeaponInventory& PlayerBuilder::AddView(GameObject& root) const {
    GameObject* look = GameObject::Create("Look", &root.transform());
    look->transform().SetLocalPosition(Vector3(0.0f, eyeHeight, 0.0f));
    look->AddComponent<LookController>();
    look->AddComponent<InGameMenu>()->SetEnabled(false);

    GameObject* camera = GameObject::Create("Main Camera", &look->transform());
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();
    auto* rig = camera->AddComponent<CameraRig>();
    camera->AddComponent<BleedEffect>();

    GameObject* weapons = GameObject::Create("FPS Weapons", &camera->transform());
    rig->weaponObj = weapons;
    // AddWeapon finds this object by its name, so the two strings must stay the same; otherwise
    // weapons hang directly on the inventory's object.
    GameObject* pivot = GameObject::Create("Weapon Pivot", &weapons->transform());
    weapons->AddComponent<WeaponSway>()->pivot = &pivot->transform();
    auto* inventory = weapons->AddComponent<WeaponInventory>();
    weapons->AddComponent<SightsController>()->inventory = inventory;
    return *inventory;
}

WeaponUnit& PlayerBuilder::AddWeapon(WeaponInventory& inventory, std::string weaponName, WeaponKind kind) {
    Transform* pivot = inventory.transform().Find("Weapon Pivot");
    GameObject* weapon = GameObject::Create(std::move(weaponName), pivot ? pivot : &inventory.transform());
    weapon->AddComponent<AudioSource>();
    auto* unit = weapon->AddComponent<WeaponUnit>();
    // Read before the append, so the number equals the weapon's index in weaponOrder: the third
    // weapon gets 2. It must also be set before Dress, which files the model under it.
    unit->weaponNumber = static_cast<int>(inventory.weaponOrder.size());
    inventory.weaponOrder.emplace_back(weapon);
    WeaponFigure::Dress(*unit, kind);
    weapon->SetActive(false);
    return *unit;
}

namespace {

void MakeHandWeapon(WeaponUnit& unit) {
    unit.owned = true;
    unit.droppable = false;
    unit.addsToTotalWeaps = false;
    unit.canZoom = false;
    unit.bulletsPerClip = unit.bulletsLeft = unit.ammo = unit.maxAmmo = 0;
}

}  // namespace

// The order of these calls must match the slot constants in the header; moving one would make
// firstWeapon's default, kPistolSlot, select another weapon.
void PlayerBuilder::AddWeapons(WeaponInventory& inventory) {
    WeaponUnit& unarmed = AddWeapon(inventory, "Unarmed");
    MakeHandWeapon(unarmed);
    // Together with IsMelee and the grenade flag, this keeps WeaponFigure from giving the slot a
    // firearm's kick and flash.
    unarmed.unarmed = true;

    WeaponUnit& knife = AddWeapon(inventory, "Knife", WeaponKind::Knife);
    MakeHandWeapon(knife);
    // WeaponFigure draws the swing over twice this delay, 0.5 s, which is shorter than the
    // fireRate of 0.6.
    knife.meleeSwingDelay = 0.25f;
    knife.fireRate = 0.6f;
    knife.damage = 50.0f;
    knife.range = 2.0f;

    WeaponUnit& pistol = AddWeapon(inventory, "Pistol", WeaponKind::Pistol);
    pistol.owned = true;
    pistol.semiAuto = true;
    pistol.fireRate = 0.25f;
    pistol.damage = 20.0f;
    pistol.bulletsPerClip = pistol.bulletsLeft = pistol.bulletsToReload = 12;
    pistol.ammo = 48;
    pistol.maxAmmo = 96;
    pistol.reloadTime = 1.2f;

    // Whatever is not set here, ownership included, keeps WeaponUnit's own defaults.
    WeaponUnit& rifle = AddWeapon(inventory, "Rifle", WeaponKind::Rifle);
    rifle.bulletsToReload = 30;
    rifle.reloadTime = 1.5f;

    WeaponUnit& grenade = AddWeapon(inventory, "Grenade", WeaponKind::Grenade);
    grenade.grenade = true;
    grenade.canZoom = false;
    grenade.droppable = false;
    grenade.addsToTotalWeaps = false;
    grenade.fireRate = 1.0f;
    grenade.bulletsPerClip = grenade.bulletsLeft = grenade.ammo = 0;
    grenade.maxAmmo = 10;
    // The grenade stands in both lists: weaponOrder gives it its slot, grenadeOrder names it among
    // the grenades.
    inventory.grenadeOrder.emplace_back(&grenade.gameObject());
}

}  // namespace engine
