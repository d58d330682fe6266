#pragma once
// FPSPlayer: the player's vitals in a gameplay scene. It owns hit points, the optional hunger
// and thirst, and death; takes hits from every source (with the held weapon's block), heals,
// regenerates, keeps the health, hunger and thirst readouts and their colours current, drives
// the screen reactions to a hit and the level's fade, and on death freezes the player and
// announces it once (`died`: the level session listens and fails the level). Its frame also takes
// the menu and pause keys, bullet time and aiming down sights. It sits on the player's root object,
// beside the framework's movement controller, and finds the framework's parts below it before its first frame.

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/WorldLayers.h"
#include "player/PlayerReticle.h"

namespace engine {
class AudioSource;
class BleedEffect;
class CameraRig;
class HealthReadout;
class HungerReadout;
class InGameMenu;
class LookController;
class MobilePostEffects;
class MovementController;
class NpcBrain;
class NpcRoster;
class PainFlash;
class ParticleSystem;
class RectTransform;
class SightsController;
class ThirstReadout;
class ValueReadout;
class WeaponInventory;
class WeaponSway;
class WeaponUnit;
}  // namespace engine

class LevelLoadFade;

class FPSPlayer final : public engine::Component {
public:
    // Health.
    float hitPoints = 100.0f;
    float maximumHitPoints = 200.0f;
    bool showHealth = true;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    bool regenerateHealth = false;
    float maxRegenHealth = 100.0f;
    float healthRegenDelay = 7.0f;
    float healthRegenRate = 25.0f;
    float timeLastDamaged = 0.0f;

    // Hunger and thirst.
    bool usePlayerHunger = false;
    float maxHungerPoints = 100.0f;
    float hungerInterval = 7.0f;
    float hungerPoints = 0.0f;
    float lastHungerTime = 0.0f;
    float starveInterval = 3.0f;
    float starveDmgAmt = -5.0f;
    float lastStarveTime = 0.0f;
    bool usePlayerThirst = false;
    float maxThirstPoints = 100.0f;
    float thirstInterval = 7.0f;
    float thirstPoints = 0.0f;
    float lastThirstTime = 0.0f;
    float thirstDmgInterval = 3.0f;
    float thirstDmgAmt = -5.0f;
    float lastThirstDmgTime = 0.0f;

    // Hit reaction.
    float gotHitTimer = -1.0f;
    engine::Color PainColor = engine::Color::white;
    float painScreenKickAmt = 0.016f;
    bool blockState = false;
    float blockAngle = 0.0f;
    engine::Ref<engine::GameObject> blockParticles;
    float blockParticlesPos = 0.5f;
    engine::Ref<engine::ParticleSystem> blockParticleSys;
    engine::Ref<engine::Transform> playerAttacker;
    bool restarting = false;
    bool removeTemplateRoot = true;
    float initialFixedTime = 0.02f;  // the engine's physics step at start

    // The framework's menu and pause keys; each saves the time scale it freezes.
    bool menuDisplayed = false;
    float menuTime = 1.0f;
    bool paused = false;
    float pauseTime = 1.0f;
    bool pauseHidesCursor = true;  // the pause key is honoured

    // Bullet time: the time scale eases toward `bulletTimeSpeed` while it is on.
    bool allowBulletTime = true;
    bool bulletTimeActive = false;
    bool bullettimefxstate = false;  // the enter sound has played and the exit step is pending
    float bulletTimeSpeed = 0.35f;
    float sloMoMoveSpeed = 2.0f;  // movement speed multiplier meanwhile, at least 1
    std::shared_ptr<const engine::AudioClip> enterBulletTimeFx;
    std::shared_ptr<const engine::AudioClip> exitBulletTimeFx;

    // Aiming down sights. `zoomDelay` is the press window of the sights mode, set every frame:
    // a release later than it after a press ends aiming.
    bool zoomed = false;
    float zoomDelay = 0.4f;
    float zoomStart = -2.0f;
    bool zoomStartState = false;  // the current press has been taken
    float zoomEnd = 0.0f;
    bool zoomEndState = false;  // the current release has been taken
    bool zoomBtnState = true;   // the time aiming stopped has been taken
    // Sounds and their outputs.
    std::shared_ptr<const engine::AudioClip> painLittle;
    std::shared_ptr<const engine::AudioClip> painBig;
    std::shared_ptr<const engine::AudioClip> painDrown;
    std::shared_ptr<const engine::AudioClip> die;
    std::shared_ptr<const engine::AudioClip> dieDrown;
    engine::Ref<engine::AudioSource> otherfx;
    engine::Ref<engine::AudioSource> hitmarkfx;

    // HUD, set in the scene.
    engine::Ref<engine::GameObject> healthUiObj;
    engine::Ref<engine::GameObject> hungerUiObj;
    engine::Ref<engine::GameObject> thirstUiObj;
    engine::Ref<engine::GameObject> healthUiObjShadow;
    engine::Ref<engine::GameObject> hungerUiObjShadow;
    engine::Ref<engine::GameObject> thirstUiObjShadow;
    engine::Ref<engine::HealthReadout> healthReadout;
    engine::Ref<engine::HealthReadout> healthReadout2;
    engine::Ref<engine::HungerReadout> hungerReadout;
    engine::Ref<engine::HungerReadout> hungerReadout2;
    engine::Ref<engine::ThirstReadout> thirstReadout;
    engine::Ref<engine::ThirstReadout> thirstReadout2;
    engine::Ref<engine::Text> healthUiText;
    engine::Ref<engine::Text> HungerUIText;
    engine::Ref<engine::Text> ThirstUIText;
    engine::Ref<engine::GameObject> canvasObj;
    engine::Ref<engine::GameObject> helpGuiObj;
    engine::Ref<engine::GameObject> helpGuiObjShadow;
    bool showHelpText = true;
    engine::Ref<engine::GameObject> waveUiObj;
    engine::Ref<engine::GameObject> waveUiObjShadow;
    engine::Ref<engine::GameObject> warmupUiObj;
    engine::Ref<engine::GameObject> warmupUiObjShadow;
    engine::Ref<engine::GameObject> healEffect;
    engine::Ref<engine::GameObject> coinEffect;
    engine::Ref<engine::GameObject> crosshairUiObj;
    engine::Ref<engine::Image> crosshairUiImage;
    engine::Ref<engine::RectTransform> crosshairUiRect;
    engine::Ref<engine::GameObject> hitmarkerUiObj;
    engine::Ref<engine::Image> hitmarkerUiImage;
    engine::Ref<engine::RectTransform> hitmarkerUiRect;
    engine::Ref<engine::GameObject> painFlashObj;
    engine::Ref<engine::GameObject> levelLoadFadeObj;

    // Reticle, hit marker and use: PlayerReticle runs their steps. Sprites are set in the scene.
    std::string aimingReticle;
    std::string hitmarkerReticle;
    std::string pickupReticle;
    std::string swapReticle;
    std::string noPickupReticle;
    std::string pickupTex;  // the use reticle chosen for the object under the crosshair
    engine::Color reticleColor = engine::Color::white;
    engine::Color initialReticleColor = engine::Color::white;
    engine::Color pickupReticleColor = engine::Color::white;
    engine::Color hitmarkerColor = engine::Color::white;
    bool crosshairEnabled = true;
    bool crosshairVisibleState = true;
    bool crosshairTextureState = false;  // the crosshair shows a use reticle
    bool useSwapReticle = true;
    float hitTime = -10.0f;
    bool hitMarkerState = false;  // the hit marker has been shown for the current hit
    std::shared_ptr<const engine::AudioClip> hitMarker;
    // Props, pickups (which weapons' rays pass) and soldiers' body parts.
    int rayMask = engine::LayerMask::Of(
        {engine::WorldLayers::kDefault, engine::WorldLayers::kIgnoreRaycast, engine::WorldLayers::kCharacters});
    float reachDistance = 2.1f;
    engine::RaycastHit hit;   // the last use ray or crosshair ray
    engine::RaycastHit hit2;  // the move order's ray, cast at a press of the use key that misses near things
    engine::Vector3 camCrosshairPos{0.5f, 0.5f, 0.0f};
    bool raycastCrosshair = false;
    bool dzAiming = false;
    float zoomStopTime = -16.0f;  // when the player last stopped aiming down sights
    bool useState = false;
    float usePressTime = 0.0f;
    float useReleaseTime = -8.0f;
    bool pressButtonUpState = false;
    bool pickUpBtnState = true;  // the use key was up in the previous frame
    engine::Ref<engine::Collider> objToPickup;
    bool canBackstab = false;
    float moveCommandedTime = 0.0f;
    engine::Ref<engine::NpcBrain> NpcBrainComponent;
    engine::Ref<engine::WeaponSway> weaponSwayComponent;
    engine::Ref<engine::GameObject> btnUse;  // the HUD's use button, handed over by the HUD; only read and hidden

    // Found before the first frame.
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::SightsController> SightsControllerComponent;
    engine::Ref<engine::MovementController> MovementControllerComponent;
    engine::Ref<engine::LookController> LookControllerComponent;
    engine::Ref<engine::CameraRig> CameraRigComponent;
    engine::Ref<engine::InGameMenu> InGameMenuComponent;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::WeaponInventory> WeaponInventoryComponent;
    engine::Ref<engine::PainFlash> painFlashComponent;
    engine::Ref<engine::BleedEffect> bleedEffectComponent;
    engine::Ref<engine::MobilePostEffects> postEffectsComponent;
    engine::Ref<engine::GameObject> NPCMgrObj;
    engine::Ref<engine::NpcRoster> NpcRosterComponent;
    engine::Ref<LevelLoadFade> levelLoadFadeRef;

    // Raised once, when the player dies.
    engine::ListenerList<FPSPlayer&> died;
    // Raised on every hit the living player takes, after its damage, with who dealt it (null for
    // a fall or a hazard): what the HUD points toward.
    engine::ListenerList<engine::Transform*> damaged;

    // The held weapon's unit (the weapon inventory's current weapon).
    engine::WeaponUnit* WeaponUnitComponent() const;
    bool dead() const { return hitPoints < 1.0f; }

    void ApplyDamage(float damage, engine::Transform* attacker, bool isMeleeAttack);
    void HealPlayer(float healAmt, bool isHungryThirsty);
    void UpdateHunger(float hungerAmt);
    void UpdateThirst(float thirstAmt);
    void Die();
    void RestartMap();
    // The menu key's step, also taken by the in-game menu's own buttons: shows or hides the
    // framework's in-game menu, freezing the game or giving back the time scale it froze.
    void ToggleMenu();
    // The player's shot hit something: the hit marker shows for it.
    void UpdateHitTime();

    // The screen effects of a hit, each a routine on this component.
    engine::Routine LerpSaturationOn(float from, float to, float seconds);
    engine::Routine LerpSaturationOff(float from, float to, float seconds);
    engine::Routine LerpVignette(float from, float to, float seconds);
    // Keeps bullet time on for `duration` seconds of game time; a running bullet time is
    // neither extended nor restarted.
    engine::Routine ActivateBulletTime(float duration);

    // "ApplyDamageArray", "Die" and a pickup's "HealPlayer".
    bool OnMessage(std::string_view name, const std::any& argument) override;
    void WriteState(engine::StateSink& sink) const override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // One need (hunger or thirst): its fields, readouts and how its damage reports a death.
    struct Need {
        bool& active;
        float& maxPoints;
        float& interval;
        float& points;
        float& lastTime;
        float& damageInterval;
        float& damageAmount;
        float& lastDamageTime;
        engine::Ref<engine::GameObject>& uiObj;
        engine::Ref<engine::GameObject>& uiObjShadow;
        engine::ValueReadout* readout;
        engine::ValueReadout* readout2;
        engine::Ref<engine::Text>& text;
        bool dieByMessage;
    };
    Need Hunger();
    Need Thirst();

    void RemoveTemplateRoot();
    void FindReferences();
    void SetUpPainFlash();
    void SetUpAudio();
    void StartLevelFade();
    void SetUpHud();
    void SetUpNeed(const Need& need);

    bool Blocks(const engine::WeaponUnit& weapon, bool isMeleeAttack) const;
    // The damage left after the held weapon's block against `attacker`.
    float Block(const engine::WeaponUnit& weapon, const engine::Transform& attacker, float damage);
    void PlaceBlockParticles();
    void PlayPainSound(float damage);
    void KickCamera(float damage, const engine::WeaponUnit* weapon);
    void PlayOnOtherfx(const std::shared_ptr<const engine::AudioClip>& clip) const;
    void StopMovement() const;
    void SetBloodFromHealth() const;
    void RefreshHealth() const;
    void ShowNeed(const Need& need) const;
    void ChangeNeed(const Need& need, float amount);
    void TickNeed(const Need& need);
    void Regenerate();
    void FlashPain();
    void MenuKey();
    void PauseKey();
    void BulletTime();
    void SetZoomWindow();
    // The zoom key is held and nothing keeps the player from aiming down sights.
    bool CanZoom() const;
    void UpdateZoom();
    // Blends a post-effects value from `from` to `to` over `seconds` of game time.
    engine::Routine Blend(float engine::MobilePostEffects::*value, float from, float to, float seconds);

    bool deathHandled_ = false;
    PlayerReticle reticle_{*this};
};
