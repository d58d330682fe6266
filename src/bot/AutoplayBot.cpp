#include "bot/AutoplayBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "combat/Coins_pickup.h"
#include "combat/WeaponPickup.h"
#include "platform/core/Time.h"
#include "platform/framework/AmmoPickup.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/LookController.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "screens/ScreenServices.h"

using engine::InputAction;
using engine::InputSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kThrowAlignDegrees = 1.5f;
constexpr double kThrowHoldSeconds = 1.0;  // the off-hand throw raises the grenade before it leaves
constexpr double kGrenadeCooldown = 4.0;
constexpr double kMedkitCooldown = 1.0;
constexpr float kSpawnReach = 1.0f;  // metres from the spawn that count as back at it

struct Angles {
    float yaw = 0.0f;    // degrees about up, 0 along +Z
    float pitch = 0.0f;  // degrees, positive looks down
};

Angles AnglesOf(Vector3 direction) {
    const float flat = std::hypot(direction.x, direction.z);
    return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(-direction.y, flat))};
}

float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

// A count as a HUD text shows it; 0 when there is no text or it holds no number.
int ShownCount(const engine::Ref<engine::Text>& text) {
    if (!text) return 0;
    int count = 0;
    const std::string& shown = text->text;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), count);
    return error == std::errc() ? count : 0;
}

// The wave whose end the HUD's toast announces ("Wave 3 Ended"); 0 when it shows no such toast.
int EndedWaveShown() {
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    if (!hud || !hud->dialogueBox || !hud->dialogueBox->activeInHierarchy()) return 0;
    const engine::Text* text = ScreenServices::FirstChildText(hud->dialogueBox);
    if (!text) return 0;
    constexpr std::string_view kPrefix = "Wave ", kSuffix = " Ended";
    const std::string_view shown = text->text;
    if (!shown.starts_with(kPrefix) || !shown.ends_with(kSuffix)) return 0;
    int wave = 0;
    const std::string_view number = shown.substr(kPrefix.size(), shown.size() - kPrefix.size() - kSuffix.size());
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wave);
    return error == std::errc() && end == number.data() + number.size() ? wave : 0;
}

// The body parts the bot aims at, best first.
constexpr const char* kAimParts[] = {"Head", "Chest"};

// Where the bot aims on a soldier it cannot see: its head, else its eyes.
Vector3 AimPointOf(const engine::NpcBrain& soldier) {
    if (const engine::Transform* head = soldier.transform().Find(kAimParts[0])) return head->position();
    return soldier.transform().position() + Vector3(0.0f, soldier.eyeHeight, 0.0f);
}

bool LivingHostile(const engine::NpcBrain* soldier) {
    return soldier != nullptr && soldier->isActiveAndEnabled() && soldier->IsAlive() && !soldier->IsFriendly();
}

engine::NpcBrain* SoldierHitBy(const std::optional<engine::RaycastHit>& hit) {
    engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    return collider ? collider->GetComponentInParent<engine::NpcBrain>() : nullptr;
}

// The launch angle above the horizontal (degrees) of the low arc that carries a throw at
// `speed` over `flat` metres and `rise` metres up; nothing when the target is out of reach.
std::optional<float> LaunchAngle(float speed, float flat, float rise) {
    const float v2 = speed * speed;
    const float root = v2 * v2 - kGravity * (kGravity * flat * flat + 2.0f * rise * v2);
    if (root < 0.0f || flat <= 0.0f) return std::nullopt;
    return glm::degrees(std::atan((v2 - std::sqrt(root)) / (kGravity * flat)));
}

engine::Button* ButtonNamed(engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == name) return button;
    }
    return nullptr;
}

// Every coin still to take and every pickup lying in the level, in scene order.
std::vector<engine::GameObject*> Collectables() {
    std::vector<engine::GameObject*> found;
    for (const Coins_pickup* coin : engine::GameObject::FindObjectsOfType<Coins_pickup>()) {
        if (!coin->taken()) found.push_back(&coin->gameObject());
    }
    for (const WeaponPickup* item : engine::GameObject::FindObjectsOfType<WeaponPickup>())
        found.push_back(&item->gameObject());
    for (const engine::AmmoPickup* item : engine::GameObject::FindObjectsOfType<engine::AmmoPickup>())
        found.push_back(&item->gameObject());
    for (const engine::HealthPickup* item : engine::GameObject::FindObjectsOfType<engine::HealthPickup>())
        found.push_back(&item->gameObject());
    return found;
}

}  // namespace

void AutoplayBot::FrameStep(double realSeconds) {
    LeaveEndScreen();
    if (endScreen_ || settings_.idle || WavesDone() || !FindPlayer()) {
        if (!endScreen_) SwitchAutoShootOff();
        return;
    }
    // Before the set pieces: the pause screen hides the HUD as a cutscene does.
    if (pauseVisit_.Step()) {
        StopFighting();
        return;
    }
    if (FollowSetPiece(realSeconds)) return;
    Play(realSeconds);
}

bool AutoplayBot::WavesDone() {
    if (settings_.stopAfterWaves <= 0) return false;
    if (wavesEnded_ >= settings_.stopAfterWaves) return true;
    wavesEnded_ = std::max(wavesEnded_, EndedWaveShown());
    if (wavesEnded_ < settings_.stopAfterWaves) return false;
    StopFighting();
    return true;
}

void AutoplayBot::LeaveEndScreen() {
    if (!endScreen_) {
        endScreenFrame_ = -1;
        for (const char* name : kEndScreens) {
            if (engine::GameObject* screen = engine::GameObject::Find(name)) endScreen_ = screen;
        }
        if (!endScreen_) return;
        endScreenFrame_ = engine::Time::frameCount();
        StopFighting();
    }
    // The screen opens in the frame after it was made; press only once it has.
    if (pressed_ || settings_.endScreenButton.empty() || engine::Time::frameCount() <= endScreenFrame_ + 1) return;
    engine::Button* button = ButtonNamed(*endScreen_, settings_.endScreenButton);
    if (button && button->IsInteractable()) pressed_ = button->Click();
}

bool AutoplayBot::FindPlayer() {
    if (!player_) {
        player_ = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
        inventory_ = player_ ? player_->GetComponentInChildren<engine::WeaponInventory>(true) : nullptr;
    }
    const FPSPlayer* vitals = vitals_.Of(player_.Get());
    return player_ && engine::Camera::main() && !(vitals && vitals->dead());
}

void AutoplayBot::Play(double realSeconds) {
    bool inView = false;
    Vector3 point(0.0f);
    engine::NpcBrain* target = ChooseTarget(inView, point);
    engine::WeaponUnit* unit = inventory_ ? inventory_->CurrentUnit() : nullptr;
    HealWhenHurt();
    FPSPlayer* vitals = vitals_.Of(*player_);
    if (vitals != nullptr) sights_.Aim(*vitals, target && inView ? glm::distance(ViewOrigin(), point) : -1.0f);
    if (!target) {
        StopFighting();
        if (settings_.collect) Collect(realSeconds);
        return;
    }
    Aim aim{point, std::nullopt};
    const bool throwing = inView && TryGrenade(*target, aim);
    const std::optional<Vector3> barrel =
        throwing || !unit ? std::nullopt : barrels_.Find(*player_, ViewOrigin(), unit->rayMask);
    if (barrel) aim.point = *barrel;
    const bool onTarget =
        !throwing && unit && (barrel ? BarrelSpotter::UnderCrosshair(*unit) : CrosshairOnSoldier(*unit));
    // A single shot goes where the view points now: hold the aim while one is on a soldier.
    if (!(onTarget && unit->semiAuto)) TurnToward(aim, realSeconds);
    Shoot(unit, onTarget);
    Sidestep(inView);
}

engine::NpcBrain* AutoplayBot::ChooseTarget(bool& inView, Vector3& aimPoint) {
    sightings_.clear();
    engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return nullptr;
    const Vector3 origin = ViewOrigin();
    engine::NpcBrain* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    inView = false;
    for (const auto& ref : roster->Npcs()) {
        engine::NpcBrain* soldier = ref.Get();
        if (!LivingHostile(soldier)) continue;
        const std::optional<Vector3> seen = VisiblePoint(*soldier);
        sightings_.emplace_back(soldier->id(), seen);
        const Vector3 point = seen ? *seen : AimPointOf(*soldier);
        const float distance = glm::distance(origin, point);
        // A soldier in view beats any out of view; among equals the nearest wins.
        if ((seen && !inView) || (seen.has_value() == inView && distance < nearestDistance)) {
            nearest = soldier;
            nearestDistance = distance;
            inView = seen.has_value();
            aimPoint = point;
        }
    }
    return nearest;
}

std::optional<Vector3> AutoplayBot::VisiblePoint(const engine::NpcBrain& soldier) const {
    const Vector3 origin = ViewOrigin();
    const engine::WeaponUnit* unit = inventory_ ? inventory_->CurrentUnit() : nullptr;
    const int mask = unit ? unit->rayMask : engine::Physics::DefaultRaycastLayers;
    for (const char* part : kAimParts) {
        const engine::Transform* body = soldier.transform().Find(part);
        if (!body) continue;
        const Vector3 toPart = body->position() - origin;
        const float distance = glm::length(toPart);
        if (distance <= 0.0f) continue;
        const auto hit = engine::Physics::Raycast(origin, toPart / distance, distance + 1.0f, mask,
                                                  engine::QueryTriggerInteraction::Ignore);
        if (SoldierHitBy(hit) == &soldier) return body->position();
    }
    return std::nullopt;
}

std::optional<Vector3> AutoplayBot::SeenThisFrame(const engine::NpcBrain& soldier) const {
    for (const auto& [id, seen] : sightings_) {
        if (id == soldier.id()) return seen;
    }
    return VisiblePoint(soldier);
}

bool AutoplayBot::TryGrenade(const engine::NpcBrain& target, Aim& aim) {
    const double now = engine::Time::timeAsDouble();
    if (now < throwHoldUntil_) {
        aim = throwAim_;  // the grenade leaves once the hand is up: keep the aim until then
        return true;
    }
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    if (now < nextGrenadeTime_ || !hud || ShownCount(hud->grenadesRemainingText) <= 0) return false;
    const engine::WeaponUnit* grenade = GrenadeUnit();
    Aim planned;
    if (!grenade || !PlanPairThrow(target, grenade->throwSpeed, planned)) return false;
    aim = planned;
    if (AimError(aim) <= kThrowAlignDegrees) {
        InputSystem::Current().TapAction(InputAction::Grenade);
        throwAim_ = aim;
        throwHoldUntil_ = now + kThrowHoldSeconds;
        nextGrenadeTime_ = now + kGrenadeCooldown;
    }
    return true;
}

bool AutoplayBot::PlanPairThrow(const engine::NpcBrain& target, float throwSpeed, Aim& aim) const {
    const engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return false;
    const Vector3 origin = ViewOrigin();
    const Vector3 feet = target.transform().position();
    for (const auto& ref : roster->Npcs()) {
        const engine::NpcBrain* other = ref.Get();
        if (other == &target || !LivingHostile(other) || !SeenThisFrame(*other)) continue;
        const Vector3 otherFeet = other->transform().position();
        if (glm::distance(feet, otherFeet) > settings_.grenadePairDistance) continue;
        const Vector3 middle = (feet + otherFeet) * 0.5f;
        const float flat = std::hypot(middle.x - origin.x, middle.z - origin.z);
        if (flat < settings_.grenadeMinRange || flat > settings_.grenadeMaxRange) continue;
        if (const auto angle = LaunchAngle(throwSpeed, flat, middle.y - origin.y)) {
            aim = Aim{middle, *angle};
            return true;
        }
    }
    return false;
}

const engine::WeaponUnit* AutoplayBot::GrenadeUnit() const {
    if (!inventory_) return nullptr;
    const auto index = static_cast<std::size_t>(inventory_->currentGrenade);
    if (index >= inventory_->grenadeOrder.size() || !inventory_->grenadeOrder[index]) return nullptr;
    return inventory_->grenadeOrder[index]->GetComponent<engine::WeaponUnit>();
}

namespace {

Angles AimAngles(const Vector3& origin, const Vector3& point, const std::optional<float>& launchDegrees) {
    Angles angles = AnglesOf(point - origin);
    if (launchDegrees) angles.pitch = -*launchDegrees;
    return angles;
}

}  // namespace

float AutoplayBot::AimError(const Aim& aim) const {
    const Angles wanted = AimAngles(ViewOrigin(), aim.point, aim.launchDegrees);
    const Angles now = AnglesOf(ViewForward());
    return std::max(std::abs(WrapDegrees(wanted.yaw - now.yaw)), std::abs(wanted.pitch - now.pitch));
}

void AutoplayBot::TurnToward(const Aim& aim, double realSeconds) {
    const engine::LookController* look = engine::LookController::Instance.Get();
    if (!look || look->sensitivity <= 0.0f) return;
    const Angles wanted = AimAngles(ViewOrigin(), aim.point, aim.launchDegrees);
    const Angles now = AnglesOf(ViewForward());
    const float limit = settings_.maxTurnDegreesPerSecond * static_cast<float>(realSeconds);
    const auto step = [this, limit](float error) { return std::clamp(error * settings_.turnGain, -limit, limit); };
    const float yaw = step(WrapDegrees(wanted.yaw - now.yaw));
    const float pitch = step(wanted.pitch - now.pitch);
    // The look turns by pixels x sensitivity x degrees per pixel; up on the pad looks up.
    const float degreesPerPixel = look->sensitivity * engine::LookController::kDegreesPerPixel;
    InputSystem::Current().AddLook(Vector2(yaw, -pitch) / degreesPerPixel);
}

bool AutoplayBot::CrosshairOnSoldier(const engine::WeaponUnit& unit) const {
    const auto hit = engine::Physics::Raycast(unit.MuzzleOrigin(), unit.LookDirection(), unit.range, unit.rayMask,
                                              engine::QueryTriggerInteraction::Ignore);
    return LivingHostile(SoldierHitBy(hit));
}

void AutoplayBot::Shoot(engine::WeaponUnit* unit, bool onTarget) {
    InputSystem& input = InputSystem::Current();
    const bool usable = unit && !unit->grenade && !unit->IsMelee() && !unit->unarmed;
    if (usable && unit->bulletsLeft <= 0 && !unit->reloading && unit->ammo > 0) {
        input.TapAction(InputAction::Reload);
        onTarget = false;
    }
    if (onTarget && usable && unit->semiAuto) {
        input.TapAction(InputAction::Fire);
        return;
    }
    if (onTarget == firing_) return;
    firing_ = onTarget;
    if (firing_) {
        input.PressAction(InputAction::Fire);
    } else {
        input.ReleaseAction(InputAction::Fire);
    }
}

void AutoplayBot::HealWhenHurt() {
    const FPSPlayer* vitals = vitals_.Of(*player_);
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    const double now = engine::Time::timeAsDouble();
    if (!vitals || !hud || now < nextMedkitTime_) return;
    if (vitals->hitPoints >= vitals->maximumHitPoints * settings_.medkitHealthShare) return;
    if (ShownCount(hud->medkitsRemainingText) <= 0) return;
    engine::GameObject* object = engine::GameObject::Find("BtnMedkit");
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && button->IsInteractable() && button->Click()) nextMedkitTime_ = now + kMedkitCooldown;
}

// In a fight it steps from side to side. Toward a soldier out of view it walks on, veering to
// one side and then the other for longer turns, so that it slides round the cover between them
// instead of pressing against it.
void AutoplayBot::Sidestep(bool inView) {
    const double period = inView ? settings_.sidestepPeriod : settings_.sidestepPeriod * settings_.detourPeriods;
    const auto turn = static_cast<long>(std::floor(engine::Time::timeAsDouble() / period));
    const float stick = inView ? settings_.sidestepStick : 1.0f;
    const float side = turn % 2 == 0 ? stick : -stick;
    InputSystem::Current().SetMoveStick(inView ? Vector2(side, 0.0f) : Vector2(side, settings_.approachStick));
}

void AutoplayBot::Collect(double realSeconds) {
    const double now = engine::Time::timeAsDouble();
    if (collecting_ && now - collectingSince_ > settings_.collectGiveUpSeconds) {
        givenUp_.push_back(collecting_.id());
        collecting_ = nullptr;
    }
    if (!collecting_) {
        float nearest = std::numeric_limits<float>::max();
        for (engine::GameObject* item : Collectables()) {
            if (std::ranges::find(givenUp_, item->id()) != givenUp_.end()) continue;
            const float distance = glm::distance(player_->transform().position(), item->transform().position());
            if (distance < nearest) {
                nearest = distance;
                collecting_ = item;
            }
        }
        collectingSince_ = now;
    }
    // With nothing left to take it goes back to the spawn, where the level's fights are laid out.
    const engine::GameObject* spawn = engine::GameObject::FindWithTag("PlayerSpawner");
    const engine::GameObject* goal = collecting_ ? collecting_.Get() : spawn;
    if (!goal) return;
    Vector3 point = goal->transform().position();
    if (!collecting_ &&
        glm::distance(player_->transform().position() * Vector3(1, 0, 1), point * Vector3(1, 0, 1)) < kSpawnReach) {
        return;
    }
    // Eye level, looking along the ground toward the goal, walking straight at it.
    point.y = ViewOrigin().y;
    TurnToward(Aim{point, std::nullopt}, realSeconds);
    InputSystem::Current().SetMoveStick(Vector2(0.0f, settings_.collectStick));
}

void AutoplayBot::StopFighting() {
    InputSystem& input = InputSystem::Current();
    input.SetMoveStick(Vector2(0.0f));
    if (firing_) input.ReleaseAction(InputAction::Fire);
    firing_ = false;
}

Vector3 AutoplayBot::ViewOrigin() const {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().position() : Vector3(0.0f);
}

Vector3 AutoplayBot::ViewForward() const {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().forward() : Vector3(0.0f, 0.0f, 1.0f);
}

namespace {

engine::Button* ShownButton(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

// A bot that does not fight turns auto-shoot off with the HUD's switch ("AutoOn" shows while it is
// on), so its weapon never fires by itself; a fighting bot leaves the switch as it is.
void AutoplayBot::SwitchAutoShootOff() {
    if (!Constants.autoShoot) return;
    if (engine::Button* on = ShownButton("AutoOn")) on->Click();
}

namespace {

// Both layouts hidden: the level is not yet open, or a cutscene has the view.
bool HudShown() {
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    return hud && ((hud->HUD_Main && hud->HUD_Main->activeSelf()) ||
                   (hud->HUD_MountedGun && hud->HUD_MountedGun->activeSelf()));
}

}  // namespace

// A player watches a cutscene (or skips it), walks into the gun emplacement's zone before
// fighting, and leaves the mounted gun once it is out of rounds.
bool AutoplayBot::FollowSetPiece(double realSeconds) {
    // The skip button is pressed once the cutscene has taken the view (the HUD is gone).
    if (!HudShown()) {
        StopFighting();
        engine::Button* skip = HudMenuListener::Instance ? ShownButton("BtnSkipCutScene") : nullptr;
        if (skip && settings_.skipCutscene) skip->Click();
        return true;
    }
    const engine::WeaponUnit* unit = inventory_ ? inventory_->CurrentUnit() : nullptr;
    if (unit && inventory_->currentWeapon == WeaponSlots::kMountedGun && unit->bulletsLeft <= 0) {
        if (engine::Button* leave = ShownButton("BtnUnMount")) leave->Click();
    }
    const engine::GameObject* zone = engine::GameObject::Find("MountedGunZone");
    const engine::Collider* entry = zoneEntry_.Of(zone);
    if (!entry || !entry->enabled()) return false;
    if (firing_) InputSystem::Current().ReleaseAction(InputAction::Fire);
    firing_ = false;
    Vector3 point = zone->transform().position();
    point.y = ViewOrigin().y;
    TurnToward(Aim{point, std::nullopt}, realSeconds);
    const bool facing = AimError(Aim{point, std::nullopt}) < 30.0f;
    InputSystem::Current().SetMoveStick(Vector2(0.0f, facing ? settings_.approachStick : 0.0f));
    return true;
}
