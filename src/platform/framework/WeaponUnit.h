#pragma once
// WeaponUnit: one weapon of the player's inventory. A firearm casts a ray along the look
// direction (the main camera's forward) on its mask and damages the Damageable it struck; a
// melee weapon (a swing delay above 0) strikes what lies within its range in front once the
// swing lands; a grenade weapon throws a live grenade. While it is the held weapon it reads
// the input mapper's fire and reload actions. Every hit on a Damageable is announced as
// FrameworkEvents::weaponHit.

#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/world/Blast.h"
#include "platform/world/WorldLayers.h"

namespace engine {

class WeaponInventory;

class WeaponUnit final : public Component {
public:
    // Inventory.
    bool owned = false;
    int weaponNumber = 0;  // index in the inventory's weapon order
    bool droppable = true;
    bool addsToTotalWeaps = true;  // counts toward the inventory's weapon limit
    bool dropWillDupe = false;     // dropping it must leave a copy in the world
    Template dropTemplate;         // what a dropped weapon leaves in the world, if set

    // Ammunition: `bulletsLeft` are loaded, `ammo` is the reserve (a grenade weapon's count).
    int bulletsPerClip = 30;
    int bulletsLeft = 30;
    int ammo = 90;
    int maxAmmo = 180;
    int bulletsToReload = 30;  // rounds per reload cycle; less than a magazine reloads in cycles
    float reloadTime = 1.5f;   // seconds of one reload cycle

    // Firing.
    float fireRate = 0.1f;  // seconds between shots
    bool semiAuto = false;  // one shot per press instead of while held
    float damage = 25.0f;
    float range = 100.0f;
    float force = 2.0f;  // impulse given to a struck body
    int rayMask = LayerMask::kDefaultRaycastLayers & ~(1 << WorldLayers::kPlayer);

    // Melee and unarmed.
    float meleeSwingDelay = 0.0f;  // above 0 for a melee weapon: seconds until the swing lands
    bool meleeActive = false;
    bool unarmed = false;

    // Aiming down sights, or blocking when the zoom is a block.
    bool canZoom = true;
    float zoomSensitivity = 0.5f;  // look sensitivity factor while zoomed
    bool zoomIsBlock = false;
    float blockDefense = 0.0f;    // fraction of a blocked hit's damage taken away
    float blockCoverage = 0.5f;   // blocks attackers whose direction has a larger dot product
    bool blocksAnyAttack = true;  // not only melee attacks
    bool hitCancelsBlock = false;
    std::shared_ptr<const AudioClip> blockSound;
    bool showAimingCrosshair = true;
    bool showZoomedCrosshair = false;

    // Grenade: `explosion` is what a thrown grenade does when its fuse ends.
    bool grenade = false;
    float fuseTime = 3.0f;
    float throwSpeed = 12.0f;
    Blast explosion;

    std::shared_ptr<const AudioClip> fireSound;
    std::shared_ptr<const AudioClip> emptySound;
    std::shared_ptr<const AudioClip> reloadSound;

    // State.
    float shootStartTime = -16.0f;   // last shot, swing or throw
    float reloadStartTime = -16.0f;  // start of the last reload cycle
    bool reloading = false;
    bool lastReload = false;  // in the reload cycle that fills the magazine

    Ref<GameObject> playerObj;
    Ref<Transform> mainCamTransform;

    bool IsMelee() const { return meleeSwingDelay > 0.0f; }
    Vector3 LookDirection() const;
    Vector3 MuzzleOrigin() const;

    // One shot, swing or throw, when the weapon is ready; returns whether it went off.
    bool Fire();
    // Starts reloading when the magazine has room and the reserve has rounds.
    bool Reload();
    // Throws a grenade from the reserve along the look direction.
    bool Throw();

    void WriteState(StateSink& sink) const override;
    void Awake() override;
    void Update() override;

private:
    bool Ready() const;
    bool Shoot();
    Routine ReloadCycles();
    Routine MeleeSwing();
    std::optional<RaycastHit> CastAlongLook() const;
    void Strike(const RaycastHit& struck);
    void Play(const std::shared_ptr<const AudioClip>& clip) const;

    Ref<WeaponInventory> inventory_;
};

}  // namespace engine
