#pragma once
// NpcBrain: a soldier's mind. A hostile soldier finds the player (the object tagged "Player"),
// walks toward it over the ground and, once in attack range with a clear line to the player's
// body, fires at its fire rate; a shot that passes its accuracy roll damages the player with
// the "ApplyDamageArray" message. A friendly soldier (faction 1) that follows on use walks
// after the player once commanded, or to a point it was ordered to.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/LayerMask.h"

#include <memory>

namespace engine {

class AudioClip;
class NpcHealth;
class WeaponInventory;  // the player's weapon inventory (player framework)

class NpcBrain final : public Component {
public:
    static constexpr int kFriendlyFaction = 1;

    // Allegiance: 1 fights beside the player, any other value against it.
    int faction = 2;
    bool followOnUse = false;  // a friendly soldier starts or stops following when the player uses it
    bool following = false;
    // The player stands behind this soldier (a melee weapon may backstab it).
    bool playerIsBehind = false;

    float moveSpeed = 3.0f;       // metres per second
    float turnSpeed = 360.0f;     // degrees per second
    float attackRange = 12.0f;    // a hostile soldier stops and fires within this distance
    float followDistance = 3.0f;  // a follower stops this close to the player
    float fireRate = 0.5f;        // seconds between shots
    float accuracy = 0.5f;        // chance, 0 to 1, that a shot hits
    float damage = 10.0f;         // per hit on the player
    float eyeHeight = 1.6f;       // where the soldier looks and fires from, above its origin
    float bodyClearance = 0.5f;   // shots start this far out, clear of the soldier's own body
    int sightMask = LayerMask::kDefaultRaycastLayers;
    std::shared_ptr<const AudioClip> fireSound;  // on the soldier's AudioSource, when it has one

    Ref<GameObject> player;
    // The player's weapon inventory, handed on by the hit zones to the game's damage rule. Set
    // by whoever places the player; the soldier itself does not need it.
    Ref<WeaponInventory> playerInventory;
    Ref<NpcHealth> npcHealth;
    // The soldier's aim-assist collider object; the game hides it when the soldier dies.
    Ref<GameObject> aimAssistObject;

    void WriteState(StateSink& sink) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsFriendly() const { return faction == kFriendlyFaction; }
    bool IsAlive() const;
    // The player uses this soldier: a friendly one that follows on use starts or stops following.
    void CommandNpc();
    // Walks to `point` and holds there (the player's move order) until commanded again.
    void GoToPosition(Vector3 point);
    // A ray from the soldier's eyes reaches the player's body before anything else.
    bool HasLineOfSight() const;
    // When the soldier may fire next (game time); it moves on with every shot fired.
    double nextShotTime() const { return nextShotTime_; }

private:
    Vector3 EyePosition() const;
    void Think(GameObject& target);
    void WalkToward(Vector3 destination, float stopDistance);
    void TurnToward(Vector3 point);
    // Fires when its time has come and the player is in sight (`seen`: known from this frame).
    void TryFire(bool seen);
    void UpdatePlayerBehind(const GameObject& target);

    bool hasMoveOrder_ = false;
    Vector3 moveOrder_{0.0f};
    double nextShotTime_ = 0.0;
};

}  // namespace engine
