/*
 * Hits reach ApplyDamage as messages or direct calls, and heals reach HealPlayer the same way.
 * Both change hitPoints, and nearly everything else here reads it: readouts, blood, colour drain,
 * regeneration and the death test. Start must run first, because it collects the component
 * references the other methods use, and those methods test a reference before using it so that a
 * scene may leave parts out. Update then steps the keys, bullet time, aiming, regeneration and the
 * two needs in a fixed order. The hit reactions that take time run as routines beside it.
 */
#include "player/FPSPlayer.h"
#include "platform/core/StateSink.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FunctionGuard.h"
#include "platform/core/Random.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/BleedEffect.h"
#include "platform/framework/CameraRig.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/HealthReadout.h"
#include "platform/framework/HungerReadout.h"
#include "platform/framework/InGameMenu.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/framework/PainFlash.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/ThirstReadout.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputMapper.h"
#include "platform/kits/MobilePostEffects.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcRoster.h"
#include "player/LevelLoadFade.h"
#include "player/ScreenHold.h"
#include "profile/GameType.h"
#include "profile/ProfileKeys.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::Vector3;

namespace {

constexpr std::string_view kDieMessage = "Die";
constexpr float kLowHealthEffects = 35.0f;  // at or below: the view drains of colour
constexpr float kRedHealth = 25.0f;
constexpr float kYellowHealth = 40.0f;
constexpr float kYellowNeed = 65.0f;  // above: yellow
constexpr float kRedNeed = 85.0f;     // above: red
constexpr float kBigPainDamage = 30.0f;
constexpr float kPainFlashSeconds = 0.75f;
constexpr float kBlockedKickBlend = 0.025f;
constexpr float kMaxKickBlend = 0.15f;
constexpr float kLevelFadeInSeconds = 1.5f;
constexpr float kRestartFadeOutSeconds = 1.2f;
constexpr float kBulletTimeCheckSeconds = 0.1f;
constexpr float kBulletTimeEasePerSecond = 3.0f;  // time-scale units per second of game time
constexpr float kHoldZoomWindow = 0.0f;           // any release ends aiming
constexpr float kToggleZoomWindow = 999.0f;       // no release ends aiming
constexpr float kBothZoomWindow = 0.4f;           // a longer hold ends aiming on release

// Layer pairs whose bodies never touch: the player's side, its weapons and effects.
namespace Layers = engine::WorldLayers;
constexpr std::pair<int, int> kIgnoredLayerPairs[] = {
    {Layers::kPlayer, Layers::kPlayerWeapons},  {Layers::kPlayerWeapons, Layers::kPlayerWeapons},
    {Layers::kEffects, Layers::kIgnoreRaycast}, {Layers::kEffects, Layers::kCharacters},
    {Layers::kEffects, Layers::kPlayerWeapons}, {Layers::kEffects, Layers::kPlayer},
    {Layers::kEffects, Layers::kPlayerTriggers}};

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A readout assigned in the scene wins; the object is searched for one just when the reference is
// still empty.
template <typename Readout>
void FindReadout(Ref<Readout>& readout, const Ref<GameObject>& on) {
    if (!readout && on) readout = on->GetComponent<Readout>();
}

void Show(engine::ValueReadout* readout, float value) {
    if (readout) readout->Show(value);
}

// Readouts show whole numbers, halves going to the even neighbour.
float Shown(float value) { return std::nearbyint(value); }

// Health as the readouts show it: a dying player's last hit can take it below zero, which shows 0.
float ShownHealth(float hitPoints) { return hitPoints > 0.0f ? Shown(hitPoints) : 0.0f; }

// The lower limit is tested first, since 20 points would also pass the yellow test. The limits
// belong to the worse colour: 25 is red, 25.5 and 40 are yellow, 41 keeps the normal colour.
Color HealthColor(float hitPoints, Color normal) {
    if (hitPoints <= kRedHealth) return Color::red;
    if (hitPoints <= kYellowHealth) return Color::yellow;
    return normal;
}

// A need is the more dangerous the higher it rises.
Color NeedColor(float points, Color normal) {
    // Here the limits belong to the milder colour, the reverse of HealthColor: 65 is still normal,
    // 85 is still yellow, and 85.5 is red.
    if (points <= kYellowNeed) return normal;
    if (points <= kRedNeed) return Color::yellow;
    return Color::red;
}

// A kick of a few degrees is pushed out to at least 50 either way, so every kick shows.
float KickAxis(int drawn) {
    // A draw of 12 becomes 50 and one of -7 becomes -50, while 80 passes unchanged. Zero matches
    // neither test and stays zero.
    if (drawn > 0 && drawn < 50) return 50.0f;
    if (drawn < 0 && drawn > -50) return -50.0f;
    return static_cast<float>(drawn);
}

}  // namespace

// Null without an inventory, and whatever the inventory reports otherwise, so callers test the
// result before use.
engine::WeaponUnit* FPSPlayer::WeaponUnitComponent() const {
    return WeaponInventoryComponent ? WeaponInventoryComponent->CurrentUnit() : nullptr;
}

// The initialisers follow the order of Need's members, and most of them bind by reference: code
// that is handed a const Need& still writes the player's own fields through it. The readout
// pointers are taken at the moment of the call, so build a Need afresh rather than keeping one.
FPSPlayer::Need FPSPlayer::Hunger() {
    return {usePlayerHunger,     maxHungerPoints,      hungerInterval, hungerPoints, lastHungerTime,
            starveInterval,      starveDmgAmt,         lastStarveTime, hungerUiObj,  hungerUiObjShadow,
            hungerReadout.Get(), hungerReadout2.Get(), HungerUIText,   true};
}

// The closing false makes a death by thirst call Die directly, where hunger sends the message
// instead.
FPSPlayer::Need FPSPlayer::Thirst() {
    return {usePlayerThirst,     maxThirstPoints,      thirstInterval,    thirstPoints, lastThirstTime,
            thirstDmgInterval,   thirstDmgAmt,         lastThirstDmgTime, thirstUiObj,  thirstUiObjShadow,
            thirstReadout.Get(), thirstReadout2.Get(), ThirstUIText,      false};
}

// Set-up before the first frame.

void FPSPlayer::Start() {
    // The steps depend on each other: the later set-up methods read the references that
    // FindReferences fills, and SetUpHud colours nothing but does pick up the text objects that
    // later refreshes colour.
    RemoveTemplateRoot();
    FindReferences();
    SetUpPainFlash();
    engine::BleedEffect::SetMinBloodAmount(0.0f);
    SetActive(canvasObj, true);
    SetUpAudio();
    // The level starts at full speed on the engine's own physics step: a level that ended in
    // bullet time leaves Time's step shortened, and reading that would shorten it again with
    // every such level.
    Time::SetTimeScale(1.0f);
    initialFixedTime = engine::Engine::Current().settingsFixedDeltaTime();
    Time::SetFixedDeltaTime(initialFixedTime);
    for (const auto& [a, b] : kIgnoredLayerPairs) engine::Physics::IgnoreLayerCollision(a, b, true);
    StartLevelFade();
    SetActive(helpGuiObj, showHelpText);
    SetActive(helpGuiObjShadow, showHelpText);
    SetActive(hitmarkerUiObj, false);
    SetActive(crosshairUiObj, true);
    SetUpHud();
    reticle_.SetUp();
}

void FPSPlayer::RemoveTemplateRoot() {
    engine::Transform* root = transform().parent();
    // The player is itself a child of this root, so the children are moved out to the top level
    // before the root is destroyed; otherwise the player would go with it. The loop takes index 0
    // each time because the list shrinks as children leave.
    if (!removeTemplateRoot || root == nullptr) return;
    while (root->childCount() > 0) root->GetChild(0)->SetParent(nullptr);
    Destroy(&root->gameObject());
}

void FPSPlayer::FindReferences() {
    myTransform = &transform();
    MovementControllerComponent = GetComponent<engine::MovementController>();
    engine::Camera* camera = GetComponentInChildren<engine::Camera>(true);
    // Falls back to the scene's main camera when none sits below the player.
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera != nullptr) {
        GameObject& rigObj = camera->gameObject();
        mainCamTransform = &camera->transform();
        CameraRigComponent = rigObj.GetComponent<engine::CameraRig>();
        bleedEffectComponent = rigObj.GetComponent<engine::BleedEffect>();
        postEffectsComponent = rigObj.GetComponent<engine::MobilePostEffects>();
        // The look controller and the in-game menu are looked up on the camera's parent, so moving
        // the camera in the hierarchy loses both.
        if (engine::Transform* lookTransform = camera->transform().parent()) {
            LookControllerComponent = lookTransform->GetComponent<engine::LookController>();
            InGameMenuComponent = lookTransform->GetComponent<engine::InGameMenu>();
        }
    }
    // The weapon object comes from the camera rig and leads on to the inventory and the sights. If
    // a link in that chain is absent, the references after it stay as they were, and blocking and
    // aiming have no weapon to work with.
    if (CameraRigComponent) weaponObj = CameraRigComponent->weaponObj;
    if (weaponObj) {
        WeaponInventoryComponent = weaponObj->GetComponent<engine::WeaponInventory>();
        SightsControllerComponent = weaponObj->GetComponent<engine::SightsController>();
    }
    NPCMgrObj = GameObject::Find("NPC Manager");
    if (NPCMgrObj) NpcRosterComponent = NPCMgrObj->GetComponent<engine::NpcRoster>();
    if (painFlashObj) painFlashComponent = painFlashObj->GetComponent<engine::PainFlash>();
    if (levelLoadFadeObj) levelLoadFadeRef = levelLoadFadeObj->GetComponent<LevelLoadFade>();
    FindReadout(healthReadout, healthUiObj);
    FindReadout(healthReadout2, healthUiObjShadow);
    FindReadout(hungerReadout, hungerUiObj);
    FindReadout(hungerReadout2, hungerUiObjShadow);
    FindReadout(thirstReadout, thirstUiObj);
    FindReadout(thirstReadout2, thirstUiObjShadow);
}

// Leaves the flash object switched off until FlashPain needs it. The image's scene colour is kept
// in PainColor, which every later flash is given as its colour.
void FPSPlayer::SetUpPainFlash() {
    if (!painFlashObj) return;
    painFlashObj->SetActive(true);
    auto* image = painFlashObj->GetComponent<engine::Image>();
    if (painFlashComponent) painFlashComponent->image = image;
    if (image != nullptr) PainColor = image->color;
    painFlashObj->SetActive(false);
}

void FPSPlayer::SetUpAudio() {
    const auto sources = gameObject().GetComponents<engine::AudioSource>();
    // The order of the audio sources on the object decides their roles: the first plays the
    // player's voice and effects, the second the hit marker. With a single source, hitmarkfx is
    // left as the scene set it.
    if (!sources.empty()) otherfx = sources[0];
    if (sources.size() > 1) hitmarkfx = sources[1];
    for (engine::AudioSource* source : sources) source->spatialBlend = 0.0f;
}

void FPSPlayer::StartLevelFade() {
    if (!levelLoadFadeRef) return;
    levelLoadFadeRef->LevelLoadFadeobj = levelLoadFadeObj;
    levelLoadFadeRef->fadeImage = levelLoadFadeObj->GetComponent<engine::Image>();
    levelLoadFadeRef->FadeAndLoadLevel(Color::black, kLevelFadeInSeconds, true);
}

void FPSPlayer::SetUpHud() {
    Show(healthReadout.Get(), hitPoints);
    Show(healthReadout2.Get(), hitPoints);
    // RefreshHealth sets its colour on this text, so without a readout the text must have been
    // assigned in the scene.
    if (healthReadout) healthUiText = healthReadout->text;
    if (!showHealth) SetActive(healthUiObj, false);
    SetUpNeed(Hunger());
    SetUpNeed(Thirst());
    // Any stored number is a value of the enumeration's underlying type; only Waves shows them.
    const int stored = engine::Prefs().GetInt(Keys::GameType, static_cast<int>(GameType::Missions));
    const bool waves = static_cast<GameType>(stored) == GameType::Waves;
    for (const auto* object : {&waveUiObj, &waveUiObjShadow, &warmupUiObj, &warmupUiObjShadow})
        SetActive(*object, waves);
}

void FPSPlayer::SetUpNeed(const Need& need) {
    Show(need.readout, need.points);
    Show(need.readout2, need.points);
    // need.text is a reference, so this fills HungerUIText or ThirstUIText even though the Need is
    // const.
    if (need.readout != nullptr) need.text = need.readout->text;
    if (need.active) return;
    SetActive(need.uiObj, false);
    SetActive(need.uiObjShadow, false);
}

// Messages.

bool FPSPlayer::OnMessage(std::string_view name, const std::any& argument) {
    if (name == engine::kApplyDamageArrayMessage) {
        if (const engine::DamageArray* hit = engine::DamageArrayOf(argument))
            ApplyDamage(hit->damage, hit->attacker.Get(), hit->isMeleeAttack);
        else
            engine::Debug::LogWarning("FPSPlayer: '{}' without a damage array is ignored", name);
        // A damage message without a usable payload still counts as handled; it is logged and
        // changes nothing.
        return true;
    }
    if (name == kDieMessage) {
        Die();
        return true;
    }
    if (name == engine::kHealPlayerMessage) {
        // The cast matches the exact type, so an int or double amount yields null and heals
        // nothing, although the message is still reported as handled.
        if (const auto* amount = std::any_cast<float>(&argument)) HealPlayer(*amount, false);
        return true;
    }
    return false;
}

// Taking a hit.

void FPSPlayer::ApplyDamage(float damage, engine::Transform* attacker, bool isMeleeAttack) {
    // Dead means below 1 point, not below 0, so 0.5 is already dead. Hits after death cause no
    // reaction and no second death message; at most they level the points to zero.
    if (dead()) {
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    const engine::WeaponUnit* weapon = WeaponUnitComponent();
    // A hit without an attacker, such as a fall, cannot be blocked, because Block needs a position
    // to measure the angle from.
    if (attacker != nullptr && weapon != nullptr && Blocks(*weapon, isMeleeAttack))
        damage = Block(*weapon, *attacker, damage);

    // Set for an invulnerable player too: invulnerability spares the points, but the regeneration
    // delay restarts and the flash, sound and camera kick still follow.
    timeLastDamaged = Time::time();
    if (!invulnerable) {
        hitPoints -= damage;
        SetBloodFromHealth();
    }
    RefreshHealth();
    if (hitPoints <= kLowHealthEffects) StartCoroutine(LerpSaturationOn(0.0f, -0.7f, 1.0f), "LerpSaturationOn");
    StartCoroutine(LerpVignette(0.0f, 0.8f, 0.4f), "LerpVignette");
    FlashPain();
    PlayPainSound(damage);
    KickCamera(damage, weapon);
    // Listeners see the points already reduced, and on a fatal hit they run before the death
    // message goes out.
    damaged.Invoke(attacker);

    // This comes after the sound and the kick because both read blockState. With hitCancelsBlock
    // the guard drops and blockState stays set after a blocked hit, which keeps CanZoom false
    // until the zoom key is let go. Otherwise the guard stays up and just the mark of this block
    // is cleared.
    if (weapon != nullptr && weapon->zoomIsBlock) {
        if (weapon->hitCancelsBlock)
            zoomed = false;
        else
            blockState = false;
    }
    if (dead()) {
        // Stored before the message is sent, so whatever handles the death can already read who
        // caused it.
        playerAttacker = attacker;
        gameObject().SendMessage(kDieMessage);
    }
}

// On a weapon whose zoom is a block, being zoomed means the guard is up. The guard does not count
// until fireRate has passed since the last shot began, so attacking leaves the player open for
// that long.
bool FPSPlayer::Blocks(const engine::WeaponUnit& weapon, bool isMeleeAttack) const {
    return weapon.zoomIsBlock && weapon.blockDefense > 0.0f && zoomed && (weapon.blocksAnyAttack || isMeleeAttack) &&
           Time::time() > weapon.shootStartTime + weapon.fireRate;
}

float FPSPlayer::Block(const engine::WeaponUnit& weapon, const engine::Transform& attacker, float damage) {
    const Vector3 toAttacker = attacker.position() - transform().position();
    const float distance = glm::length(toAttacker);
    // The dot product of two unit vectors is the cosine of the angle between them: 1 straight
    // ahead, 0 at the side, negative behind. A blockCoverage of 0.5 therefore covers attackers
    // within 60 degrees of forward, and a larger value narrows the guard. An attacker at the very
    // same position counts as 0, which also avoids dividing by zero.
    blockAngle = distance > 0.0f ? glm::dot(toAttacker / distance, transform().forward()) : 0.0f;
    if (blockAngle <= weapon.blockCoverage) return damage;
    PlayOnOtherfx(weapon.blockSound);
    PlaceBlockParticles();
    blockState = true;
    // blockDefense is the share taken away: with 0.75, a hit of 40 leaves 10.
    return damage * (1.0f - weapon.blockDefense);
}

void FPSPlayer::PlaceBlockParticles() {
    if (!blockParticles || !mainCamTransform) return;
    const engine::Transform& camera = *mainCamTransform;
    Vector3 place;
    // In third person the effect is measured from the body, raised half a unit. Otherwise it is
    // measured from the camera, with the rig's own distances added.
    if (CameraRigComponent && CameraRigComponent->thirdPersonActive) {
        place = transform().position() + camera.forward() * blockParticlesPos + transform().up() * 0.5f;
    } else {
        const float rigDistance =
            CameraRigComponent ? CameraRigComponent->zoomDistance + CameraRigComponent->currentDistance : 0.0f;
        place = camera.position() + camera.forward() * (blockParticlesPos + rigDistance);
    }
    blockParticles->transform().SetPosition(place);
    for (engine::ParticleSystem* system : blockParticles->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Emits one second's worth in a single burst: a rate of 29.6 gives 30 particles. A rate
        // below 0.5 rounds to none.
        system->Emit(static_cast<int>(std::lround(system->emission.rateOverTime)));
        blockParticleSys = system;
    }
}

void FPSPlayer::PlayPainSound(float damage) {
    const float now = Time::time();
    // gotHitTimer starts at -1, so a hit at time 0 can already sound. It moves on just when a clip
    // is really played, so a silent hit does not delay the next sound.
    if (now <= gotHitTimer) return;
    std::shared_ptr<const engine::AudioClip> clip;
    // Holding breath is tested first and applies even to a blocked hit. The other clips need both
    // to be set and are skipped for a blocked hit. hitPoints is already reduced here, so a hit of
    // 5 that takes 42 down to 37 plays the big clip.
    if (MovementControllerComponent && MovementControllerComponent->holdingBreath)
        clip = painDrown;
    else if (!blockState && painBig && painLittle)
        clip = damage > kBigPainDamage || hitPoints < kYellowHealth ? painBig : painLittle;
    if (!clip) return;
    PlayOnOtherfx(clip);
    gotHitTimer = now + engine::Random::Range(0.5f, 0.75f);
}

void FPSPlayer::KickCamera(float damage, const engine::WeaponUnit* weapon) {
    if (!mainCamTransform || (CameraRigComponent && CameraRigComponent->thirdPersonActive)) return;
    engine::Transform& camera = *mainCamTransform;
    const float x = KickAxis(engine::Random::Range(-100, 101));
    const float y = KickAxis(engine::Random::Range(-100, 101));
    const engine::Quaternion target = engine::Rotation::Euler(camera.localEulerAngles() - Vector3(x, y, 0.0f));
    // A larger painScreenKickAmt weakens the kick. With 16 the divisor is 160, so a hit of 12
    // gives 0.075, or 0.025 while aiming. With the default 0.016 the divisor is 0.16, and a hit of
    // 1 gives 6.25, which the clamp cuts to 0.15.
    float kick = damage / (painScreenKickAmt * 10.0f);
    if (zoomed && weapon != nullptr && !weapon->zoomIsBlock) kick /= 3.0f;
    // The blend is the fraction of the way turned toward the target rotation, so 0.15 covers 15
    // percent of it. A blocked hit uses a fixed small fraction whatever the damage.
    const float blend = blockState ? kBlockedKickBlend : std::clamp(kick, 0.0f, kMaxKickBlend);
    camera.SetLocalRotation(glm::slerp(camera.localRotation(), target, blend));
}

void FPSPlayer::PlayOnOtherfx(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (clip && otherfx) otherfx->PlayOneShot(clip, 1.0f);
}

// Healing and the readouts.

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (dead()) return;
    // Reaching past the maximum is tested before the sign of the amount. With a maximum of 200,
    // healing 30 at 180 stops at 200.
    if (hitPoints + healAmt > maximumHitPoints) {
        hitPoints = maximumHitPoints;
    } else if (healAmt >= 0.0f) {
        hitPoints += healAmt;
        SetBloodFromHealth();
    } else if (isHungryThirsty) {
        hitPoints += healAmt;
    } else {
        ApplyDamage(-healAmt, nullptr, false);
    }
    RefreshHealth();
}

void FPSPlayer::SetBloodFromHealth() const {
    // The share of health lost: 150 of 200 points gives 0.25. maximumHitPoints must not be zero.
    engine::BleedEffect::SetMinBloodAmount((maximumHitPoints - hitPoints) / maximumHitPoints);
}

// The number is rounded but the colour follows the exact points, so 25.4 reads as 25 and is
// yellow, not red.
void FPSPlayer::RefreshHealth() const {
    Show(healthReadout.Get(), ShownHealth(hitPoints));
    Show(healthReadout2.Get(), ShownHealth(hitPoints));
    if (healthUiText)
        healthUiText->color = HealthColor(hitPoints, healthReadout ? healthReadout->textColor : Color::white);
}

void FPSPlayer::ShowNeed(const Need& need) const {
    Show(need.readout, Shown(need.points));
    Show(need.readout2, Shown(need.points));
    if (need.text) need.text->color = NeedColor(need.points, need.readout ? need.readout->textColor : Color::white);
}

// The frame: the menu and pause keys, bullet time, the vitals, then aiming down sights.

void FPSPlayer::Update() {
    // The menu key comes first, so a menu opened in this frame already makes PauseKey ignore its
    // key. SetZoomWindow must precede UpdateZoom, which reads the window it sets.
    MenuKey();
    PauseKey();
    if (allowBulletTime) BulletTime();
    SetZoomWindow();
    Regenerate();
    TickNeed(Hunger());
    TickNeed(Thirst());
    UpdateZoom();
    reticle_.Update();
}

void FPSPlayer::LateUpdate() { reticle_.LateUpdate(); }

void FPSPlayer::UpdateHitTime() {
    // Clearing hitMarkerState lets a new hit show its marker even when the one before has already
    // been shown.
    hitTime = Time::time();
    hitMarkerState = false;
}

// The keys that freeze or give back the game act only while no screen holds it: the screen
// that froze it gives the time scale back itself.
void FPSPlayer::MenuKey() {
    if (engine::InputMapper::menuPress() && !ScreenHold::held()) ToggleMenu();
}

void FPSPlayer::ToggleMenu() {
    if (!InGameMenuComponent || !InGameMenuComponent->useMenu) return;
    if (menuDisplayed) {
        InGameMenuComponent->SetEnabled(false);
        // Cleared before the time scale is chosen below, so closing the menu also ends a pause
        // that lay under it.
        paused = false;
        menuDisplayed = false;
    } else {
        InGameMenuComponent->SetEnabled(true);
        menuDisplayed = true;
    }
    // Opened at a scale of 0.35, the menu stores 0.35 and freezes the game; closing finds the
    // scale at 0 and gives 0.35 back. Opened over a pause, it finds the scale at 0 already, and
    // paused keeps it there.
    if (Time::timeScale() > 0.0f) {
        if (!paused) menuTime = Time::timeScale();
        Time::SetTimeScale(0.0f);
    } else {
        Time::SetTimeScale(paused ? 0.0f : menuTime);
    }
}

void FPSPlayer::PauseKey() {
    // The in-game menu holds the game too: only its own key and buttons give it back.
    if (!engine::InputMapper::pausePress() || !pauseHidesCursor || ScreenHold::held() || menuDisplayed) return;
    if (Time::timeScale() > 0.0f) {
        paused = true;
        // Saved before freezing, so a pause during bullet time returns to the slowed scale and not
        // to full speed.
        pauseTime = Time::timeScale();
        Time::SetTimeScale(0.0f);
    } else {
        Time::SetTimeScale(pauseTime);
        paused = false;
    }
}

void FPSPlayer::BulletTime() {
    if (engine::InputMapper::bulletTimePress() && !ScreenHold::held()) {
        bulletTimeActive = !bulletTimeActive;
        if (MovementControllerComponent)
            MovementControllerComponent->speedMult = bulletTimeActive ? std::max(sloMoMoveSpeed, 1.0f) : 1.0f;
    }
    const float scale = Time::timeScale();
    // The player's own sounds slow down with the game.
    for (const Ref<engine::AudioSource>* source : {&otherfx, &hitmarkfx})
        if (*source) (*source)->pitch = scale;
    // A frozen game keeps its last physics step, since a zero scale says nothing about speed.
    // During a restart the scale set by RestartMap must not be changed again. Below, a base step
    // of 0.02 at a scale of 0.35 becomes 0.007.
    if (scale <= 0.0f || restarting) return;
    // The physics step follows bullet time down to its speed, no further: the pause screen's
    // near-frozen scale would make steps so short that resting contacts fling the player.
    Time::SetFixedDeltaTime(initialFixedTime * std::max(scale, bulletTimeSpeed));
    // The screen that froze the game owns the time scale until it goes; bullet time waits.
    if (ScreenHold::held()) return;
    if (bulletTimeActive) {
        if (!std::exchange(bullettimefxstate, true)) PlayOnOtherfx(enterBulletTimeFx);
        // The step uses scaled time, so the easing itself slows as the game does. With a delta of
        // 0.02 the step is 0.06, taking 1.0 to 0.94. Clamping the difference makes the last step
        // land exactly on the target: from 0.37 it moves by 0.02, not 0.06.
        const float step = kBulletTimeEasePerSecond * Time::deltaTime();
        // The move works in both directions, so a scale below bulletTimeSpeed is raised to it.
        // Leaving bullet time has no such easing and returns to 1 at once.
        Time::SetTimeScale(scale + std::clamp(bulletTimeSpeed - scale, -step, step));
    } else if (std::exchange(bullettimefxstate, false)) {
        PlayOnOtherfx(exitBulletTimeFx);
        if (MovementControllerComponent) MovementControllerComponent->speedMult = 1.0f;
        Time::SetTimeScale(1.0f);
    }
}

void FPSPlayer::SetZoomWindow() {
    // Without a sights component zoomDelay keeps the value it had.
    if (!SightsControllerComponent) return;
    switch (SightsControllerComponent->zoomMode) {
        case engine::SightsController::ZoomMode::Hold:
            zoomDelay = kHoldZoomWindow;
            break;
        case engine::SightsController::ZoomMode::Toggle:
            zoomDelay = kToggleZoomWindow;
            break;
        case engine::SightsController::ZoomMode::Both:
            zoomDelay = kBothZoomWindow;
            break;
    }
}

// Reloading, lying prone or a hit just blocked makes this false with the key still held, and
// UpdateZoom then treats that as a release.
bool FPSPlayer::CanZoom() const {
    const engine::WeaponUnit* weapon = WeaponUnitComponent();
    const engine::MovementController* movement = MovementControllerComponent.Get();
    return engine::InputMapper::zoomHold() && weapon != nullptr && weapon->canZoom && !blockState &&
           !(SightsControllerComponent && SightsControllerComponent->reloading) &&
           !(movement != nullptr && (movement->prone || movement->hideWeapon));
}

// A press flips aiming; a release ends it once the press has lasted longer than the window.
void FPSPlayer::UpdateZoom() {
    const float now = Time::time();
    // Times here are game time, so the window shrinks with the time scale to stay the same for the
    // player's finger: 0.4 at a scale of 0.35 is 0.14 game seconds, which last 0.4 real ones.
    const float window = zoomDelay * Time::timeScale();
    if (!engine::InputMapper::zoomHold()) blockState = false;
    if (CanZoom()) {
        // zoomStartState and zoomEndState make the press and the release act once, however many
        // frames the key stays as it is.
        if (!zoomStartState) {
            zoomStart = now;
            zoomStartState = true;
            zoomEndState = false;
            if (zoomEnd - now < window) zoomed = !zoomed;
        }
    } else if (!zoomEndState) {
        zoomEnd = now;
        zoomEndState = true;
        zoomStartState = false;
        // With a window of 0.4, a press at 10.0 let go at 10.3 leaves aiming on until the next
        // press flips it off; let go at 10.5, it ends at once.
        if (now - zoomStart > window) zoomed = false;
    }
    const bool prone = MovementControllerComponent && MovementControllerComponent->prone;
    // Lying down ends aiming whatever the sights mode, even where no release would.
    if (prone) {
        zoomEndState = true;
        zoomStartState = false;
        zoomed = false;
    }
    if (prone || !zoomed) {
        // Stamps the moment aiming stops, once per stop. zoomBtnState starts true so that the
        // first frames without aiming are not taken for a stop.
        if (!std::exchange(zoomBtnState, true)) zoomStopTime = now;
    } else {
        zoomBtnState = false;
    }
}

// Regeneration, hunger and thirst.

void FPSPlayer::Regenerate() {
    // The rate is per second of game time, so 25 gives 0.5 points in a frame of 0.02. The limit is
    // tested before healing, so the last step may pass maxRegenHealth by a fraction.
    if (!regenerateHealth || hitPoints >= maxRegenHealth || Time::time() <= timeLastDamaged + healthRegenDelay) return;
    HealPlayer(healthRegenRate * Time::deltaTime(), false);
    if (hitPoints > kLowHealthEffects) StartCoroutine(LerpSaturationOff(-0.7f, 0.0f, 1.0f), "LerpSaturationOff");
}

void FPSPlayer::UpdateHunger(float hungerAmt) { ChangeNeed(Hunger(), hungerAmt); }

void FPSPlayer::UpdateThirst(float thirstAmt) { ChangeNeed(Thirst(), thirstAmt); }

void FPSPlayer::ChangeNeed(const Need& need, float amount) {
    if (dead()) return;
    // Keeps the points between 0 and the maximum. A positive amount makes the need worse and a
    // negative one relieves it: at 10 points, -30 gives 0.
    need.points = std::max(std::min(need.maxPoints, need.points + amount), 0.0f);
    ShowNeed(need);
    // Eating or drinking restarts the wait for the next point as well, not just the regular tick.
    need.lastTime = Time::time();
}

void FPSPlayer::TickNeed(const Need& need) {
    if (!need.active) {
        SetActive(need.uiObj, false);
        SetActive(need.uiObjShadow, false);
        return;
    }
    SetActive(need.uiObj, true);
    SetActive(need.uiObjShadow, true);
    const float now = Time::time();
    if (now > need.lastTime + need.interval) ChangeNeed(need, 1.0f);
    // Damage begins when the need is full. Comparing floats for equality works because
    // ChangeNeed's clamp yields maxPoints itself. By default a point comes every 7 seconds, so
    // filling from 0 takes about 700.
    if (need.points != need.maxPoints || now <= need.lastDamageTime + need.damageInterval || hitPoints <= 0.0f) return;
    HealPlayer(need.damageAmount, true);
    FlashPain();
    // HealPlayer subtracts need damage without reporting a death, so it is reported here.
    if (dead()) {
        if (need.dieByMessage)
            gameObject().SendMessage(kDieMessage);
        else
            Die();
    }
    // Counts as damage for regeneration. With the default 3 seconds between losses and a delay of
    // 7, regeneration stays off for as long as the need is full.
    timeLastDamaged = now;
    need.lastDamageTime = now;
}

// A new flash takes over from one still fading, which would otherwise switch it off early.
void FPSPlayer::FlashPain() {
    if (!painFlashObj) return;
    painFlashObj->SetActive(true);  // once: the flash leaves its object active
    // The name must match the one given at the start below, or the old flash would go on running.
    StopCoroutine("PainFlash");
    if (painFlashComponent) StartCoroutine(painFlashComponent->FadeIn(PainColor, kPainFlashSeconds), "PainFlash");
}

// Death and restart.

void FPSPlayer::Die() {
    // Death is taken once: a later delivery would replay the death sound and stack fail screens.
    if (std::exchange(deathHandled_, true)) return;
    // Clearing the flag is enough: the next BulletTime step that runs sees it, plays the exit
    // sound and restores full speed.
    bulletTimeActive = false;
    const bool drowning = MovementControllerComponent && MovementControllerComponent->drowning;
    PlayOnOtherfx(drowning ? dieDrown : die);
    StopMovement();
    if (levelLoadFadeRef) levelLoadFadeRef->StopAllCoroutines();
    // Listeners run last, after the player has stopped and a level fade still in progress has been
    // halted.
    died.Invoke(*this);
}

void FPSPlayer::RestartMap() {
    // Full speed comes first, so that a restart from a frozen screen does not leave the game
    // stopped. The restarting flag then keeps BulletTime from slowing it again.
    Time::SetTimeScale(1.0f);
    if (levelLoadFadeRef) {
        // A fade still running from the level's start would compete with this one, so it is
        // stopped first.
        levelLoadFadeRef->StopAllCoroutines();
        levelLoadFadeRef->FadeAndLoadLevel(Color::black, kRestartFadeOutSeconds, false);
    }
    restarting = true;
    StopMovement();
}

void FPSPlayer::StopMovement() const {
    if (!MovementControllerComponent) return;
    MovementControllerComponent->inputX = 0.0f;
    MovementControllerComponent->inputY = 0.0f;
    MovementControllerComponent->cancelSprint = true;
}

// Bullet time.

Routine FPSPlayer::ActivateBulletTime(float duration) {
    if (bulletTimeActive) co_return;
    bulletTimeActive = true;
    // The guard clears the flag when the routine's frame goes, on a normal end or when it is
    // destroyed while waiting, so bullet time is not left on. The routine sets just the flag;
    // BulletTime does the easing. Time is checked every 0.1 seconds, so the end can come slightly
    // late.
    const engine::FunctionGuard ended([this] { bulletTimeActive = false; });
    const float startTime = Time::time();
    while (Time::time() <= startTime + duration) co_await engine::WaitForSeconds(kBulletTimeCheckSeconds);
}

// Screen effects of a hit.

Routine FPSPlayer::LerpSaturationOn(float from, float to, float seconds) {
    // The filter must be on before the blend for it to show, and it stays on afterwards to hold
    // the drained look.
    if (postEffectsComponent) postEffectsComponent->imageFiltering = true;
    co_await Blend(&engine::MobilePostEffects::saturation, from, to, seconds);
}

Routine FPSPlayer::LerpSaturationOff(float from, float to, float seconds) {
    co_await Blend(&engine::MobilePostEffects::saturation, from, to, seconds);
    // Switched off after the blend, so that the colour returns gradually and not in one jump.
    if (postEffectsComponent) postEffectsComponent->imageFiltering = false;
}

Routine FPSPlayer::LerpVignette(float from, float to, float seconds) {
    if (postEffectsComponent) postEffectsComponent->vignette = true;
    // Turns the vignette off however the routine ends, including when it is dropped in mid-blend.
    // With ApplyDamage's values it lasts about 0.6 seconds: 0.4 of blending and 0.2 of holding.
    const engine::FunctionGuard ended([this] {
        if (postEffectsComponent) postEffectsComponent->vignette = false;
    });
    co_await Blend(&engine::MobilePostEffects::vignetteSoftness, from, to, seconds);
    co_await engine::WaitForSeconds(0.2f);
}

// The member pointer lets one loop serve both saturation and softness. The component is tested
// again after every wait, since it may be gone by then. From 0 to 0.8 over 0.4 seconds, a first
// frame of 0.1 writes 0.2.
Routine FPSPlayer::Blend(float engine::MobilePostEffects::*value, float from, float to, float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += Time::deltaTime();
        if (postEffectsComponent)
            postEffectsComponent.Get()->*value = from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    // Ends exactly on the target, and also sets it when seconds is zero and the loop does not run.
    if (postEffectsComponent) postEffectsComponent.Get()->*value = to;
}

void FPSPlayer::WriteState(engine::StateSink& sink) const {
    sink.Field("hitPoints", hitPoints);
    sink.Field("timeLastDamaged", timeLastDamaged);
    sink.Field("hungerPoints", hungerPoints);
    sink.Field("thirstPoints", thirstPoints);
    sink.Field("blockState", blockState ? 1.0 : 0.0);
}
