/*
 * Plays the game in a player's place by sending fire, reload, grenade, look and move input and by
 * clicking buttons. FrameStep is the entry for each frame: it handles an end screen first, then
 * the wave limit and the player, and only then lets Play choose a target, turn, shoot and move.
 * Aiming is a feedback loop: the view angles are read from the main camera, and part of the
 * remaining error is sent as look input. Between frames it keeps the held fire button, the aim of
 * a throw in progress, the cooldowns and the waves seen to end.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "platform/core/Time.h"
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
// Both cooldowns run in game time from the tap or click. This one outlasts the hold above, so a
// new throw can be planned 3 seconds after the hold ends at the earliest.
constexpr double kGrenadeCooldown = 4.0;
constexpr double kMedkitCooldown = 1.0;
const char* const kEndScreens[] = {"LevelCLearMenu", "LevelFailMenu"};

struct Angles {
    float yaw = 0.0f;    // degrees about up, 0 along +Z
    float pitch = 0.0f;  // degrees, positive looks down
};

// Only ratios matter, so the direction need not be of unit length: (1, 0, 1) gives yaw 45 and
// pitch 0, and (0, -1, 1) gives yaw 0 and pitch 45.
Angles AnglesOf(Vector3 direction) {
    const float flat = std::hypot(direction.x, direction.z);
    return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(-direction.y, flat))};
}

// Brings a difference of yaws into -180 to 180, so that the view turns the short way: from 175 to
// -175 the raw difference is -350, which becomes 10.
float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

// A count as a HUD text shows it; 0 when there is no text or it holds no number.
int ShownCount(const engine::Ref<engine::Text>& text) {
    if (!text) return 0;
    int count = 0;
    const std::string& shown = text->text;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), count);
    // Text after the digits is accepted, so "3 left" counts as 3, while "x3" gives 0 because the
    // parse must start at the first character.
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
    // In "Wave Ended" prefix and suffix share a space, and 10 - 11 wraps to a huge length. The
    // call to substr clamps it, leaving "Ended", which fails to parse and gives 0.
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

// Accepts null, so the results of Ref::Get and SoldierHitBy can be passed straight in.
bool LivingHostile(const engine::NpcBrain* soldier) {
    return soldier != nullptr && soldier->isActiveAndEnabled() && soldier->IsAlive() && !soldier->IsFriendly();
}

// The collider may belong to a body part, so the soldier is looked for up its parents. A miss, or
// a hit on something that is no part of a soldier, gives null.
engine::NpcBrain* SoldierHitBy(const std::optional<engine::RaycastHit>& hit) {
    engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    return collider ? collider->GetComponentInParent<engine::NpcBrain>() : nullptr;
}

// The launch angle above the horizontal (degrees) of the low arc that carries a throw at
// `speed` over `flat` metres and `rise` metres up; nothing when the target is out of reach.
std::optional<float> LaunchAngle(float speed, float flat, float rise) {
    const float v2 = speed * speed;
    // The path's height at distance `flat` is a quadratic in the tangent of the launch angle, and
    // this is its discriminant. Taking the smaller solution gives the low arc: speed 15, flat 10
    // and rise 0 give a tangent of about 0.23, or 12.9 degrees.
    const float root = v2 * v2 - kGravity * (kGravity * flat * flat + 2.0f * rise * v2);
    // A negative value means no angle reaches the target; a zero `flat` would divide by zero
    // below.
    if (root < 0.0f || flat <= 0.0f) return std::nullopt;
    return glm::degrees(std::atan((v2 - std::sqrt(root)) / (kGravity * flat)));
}

engine::Button* ButtonNamed(engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == name) return button;
    }
    return nullptr;
}

}  // namespace

// The end screen is handled before the idle check, so an idle bot still leaves it. Play relies on
// FindPlayer having succeeded in the same frame.
void AutoplayBot::FrameStep(double realSeconds) {
    LeaveEndScreen();
    if (endScreen_ || settings_.idle || WavesDone() || !FindPlayer()) return;
    Play(realSeconds);
}

// A limit of zero or less means no limit. The highest wave seen is kept, so the answer stays true
// once the toast has gone, and the fight is stopped only on the call that reaches the limit.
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
    // A screen found in frame 100 is pressed in frame 102 at the earliest. If the button is
    // missing, not interactable or its Click returns false, pressed_ stays false and the next
    // frame tries again.
    if (button && button->IsInteractable()) pressed_ = button->Click();
}

// Player and inventory are looked up together, and again only while player_ is empty. Without a
// main camera there is no view to aim, so the bot does not play; a player without FPSPlayer counts
// as alive.
bool AutoplayBot::FindPlayer() {
    if (!player_) {
        player_ = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
        inventory_ = player_ ? player_->GetComponentInChildren<engine::WeaponInventory>(true) : nullptr;
    }
    const FPSPlayer* vitals = player_ ? player_->GetComponent<FPSPlayer>() : nullptr;
    return player_ && engine::Camera::main() && !(vitals && vitals->dead());
}

void AutoplayBot::Play(double realSeconds) {
    bool inView = false;
    Vector3 point(0.0f);
    engine::NpcBrain* target = ChooseTarget(inView, point);
    engine::WeaponUnit* unit = inventory_ ? inventory_->CurrentUnit() : nullptr;
    // Done before the target check, so that the bot also heals when there is nobody to fight.
    HealWhenHurt();
    if (!target) {
        StopFighting();
        return;
    }
    Aim aim{point, std::nullopt};
    const bool throwing = inView && TryGrenade(*target, aim);
    // During a throw this is false, which makes Shoot let go of a held fire button. The test uses
    // the view as it stands before this frame's turn.
    const bool onTarget = !throwing && unit && CrosshairOnSoldier(*unit);
    // A single shot goes where the view points now: hold the aim while one is on a soldier.
    if (!(onTarget && unit->semiAuto)) TurnToward(aim, realSeconds);
    Shoot(unit, onTarget);
    Sidestep(inView);
}

// Returns null, with aimPoint untouched, when no living hostile is found.
engine::NpcBrain* AutoplayBot::ChooseTarget(bool& inView, Vector3& aimPoint) const {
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
        const Vector3 point = seen ? *seen : AimPointOf(*soldier);
        const float distance = glm::distance(origin, point);
        // A soldier in view beats any out of view; among equals the nearest wins.
        if ((seen && !inView) || (seen.has_value() == inView && distance < nearestDistance)) {
            // The first soldier in view replaces a hidden one whatever the distances: one seen at
            // 30 m beats one hidden at 5 m. From then on only a nearer one in view can replace it.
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
    // The weapon's own mask is used, so that being visible means the weapon's ray can reach the
    // soldier.
    const int mask = unit ? unit->rayMask : engine::Physics::DefaultRaycastLayers;
    for (const char* part : kAimParts) {
        const engine::Transform* body = soldier.transform().Find(part);
        if (!body) continue;
        const Vector3 toPart = body->position() - origin;
        const float distance = glm::length(toPart);
        if (distance <= 0.0f) continue;
        // The ray runs 1 m past the part, so it does not stop short of the collider there.
        // Whatever it meets first decides: a wall or another soldier in front hides this part, and
        // the next one is tried.
        const auto hit = engine::Physics::Raycast(origin, toPart / distance, distance + 1.0f, mask,
                                                  engine::QueryTriggerInteraction::Ignore);
        if (SoldierHitBy(hit) == &soldier) return body->position();
    }
    return std::nullopt;
}

// True means the grenade owns the aim for this frame, whether the view is still turning, the throw
// has just been tapped or the hand is still going up. `aim` is changed only then.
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
    // Until the view is close enough, the planned aim is only handed back for TurnToward to
    // follow, and later frames plan again from the soldiers' new positions.
    if (AimError(aim) <= kThrowAlignDegrees) {
        InputSystem::Current().TapAction(InputAction::Grenade);
        throwAim_ = aim;
        throwHoldUntil_ = now + kThrowHoldSeconds;
        nextGrenadeTime_ = now + kGrenadeCooldown;
    }
    return true;
}

// Aims at the ground midway between the target and another living hostile in view. The first
// partner that is close enough, with a middle in range and reachable, is taken; the rest are not
// compared.
bool AutoplayBot::PlanPairThrow(const engine::NpcBrain& target, float throwSpeed, Aim& aim) const {
    const engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return false;
    const Vector3 origin = ViewOrigin();
    const Vector3 feet = target.transform().position();
    for (const auto& ref : roster->Npcs()) {
        const engine::NpcBrain* other = ref.Get();
        if (other == &target || !LivingHostile(other) || !VisiblePoint(*other)) continue;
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
    // A negative index would become a huge value here, so the one bounds check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(inventory_->currentGrenade);
    if (index >= inventory_->grenadeOrder.size() || !inventory_->grenadeOrder[index]) return nullptr;
    return inventory_->grenadeOrder[index]->GetComponent<engine::WeaponUnit>();
}

namespace {

Angles AimAngles(const Vector3& origin, const Vector3& point, const std::optional<float>& launchDegrees) {
    Angles angles = AnglesOf(point - origin);
    // Launch angles count upward and pitch counts downward, hence the sign: a launch of 13 degrees
    // is a pitch of -13. The yaw still comes from the point.
    if (launchDegrees) angles.pitch = -*launchDegrees;
    return angles;
}

}  // namespace

// The larger of the two errors, so both must be within the limit for a throw. Pitch needs no
// wrapping, as it stays within -90 to 90.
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
    // Turns by a share of the error, capped by what the frame's real time allows. With a gain of
    // 0.5 and a cap of 6 degrees, an error of 4 turns 2 and an error of 40 turns 6.
    const auto step = [this, limit](float error) { return std::clamp(error * settings_.turnGain, -limit, limit); };
    const float yaw = step(WrapDegrees(wanted.yaw - now.yaw));
    const float pitch = step(wanted.pitch - now.pitch);
    // The look turns by pixels x sensitivity x degrees per pixel; up on the pad looks up.
    const float degreesPerPixel = look->sensitivity * engine::LookController::kDegreesPerPixel;
    InputSystem::Current().AddLook(Vector2(yaw, -pitch) / degreesPerPixel);
}

// Casts along the weapon's own line and range, so any living hostile under the crosshair counts,
// not just the chosen target.
bool AutoplayBot::CrosshairOnSoldier(const engine::WeaponUnit& unit) const {
    const auto hit = engine::Physics::Raycast(unit.MuzzleOrigin(), unit.LookDirection(), unit.range, unit.rayMask,
                                              engine::QueryTriggerInteraction::Ignore);
    return LivingHostile(SoldierHitBy(hit));
}

// Semi-automatic weapons get one tap per call, others a held button. A weapon that is not `usable`
// skips the reload and the tap, but fire is still held while it is on a soldier.
void AutoplayBot::Shoot(engine::WeaponUnit* unit, bool onTarget) {
    InputSystem& input = InputSystem::Current();
    const bool usable = unit && !unit->grenade && !unit->IsMelee() && !unit->unarmed;
    if (usable && unit->bulletsLeft <= 0 && !unit->reloading && unit->ammo > 0) {
        input.TapAction(InputAction::Reload);
        // Makes the code below release a held fire button while the weapon reloads.
        onTarget = false;
    }
    if (onTarget && usable && unit->semiAuto) {
        input.TapAction(InputAction::Fire);
        return;
    }
    // Press and release are sent only on a change; firing_ records whether the bot holds the
    // button.
    if (onTarget == firing_) return;
    firing_ = onTarget;
    if (firing_) {
        input.PressAction(InputAction::Fire);
    } else {
        input.ReleaseAction(InputAction::Fire);
    }
}

void AutoplayBot::HealWhenHurt() {
    const FPSPlayer* vitals = player_->GetComponent<FPSPlayer>();
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    const double now = engine::Time::timeAsDouble();
    if (!vitals || !hud || now < nextMedkitTime_) return;
    // With a maximum of 100 and a share of 0.5, it heals at 49 but not at 50.
    if (vitals->hitPoints >= vitals->maximumHitPoints * settings_.medkitHealthShare) return;
    if (ShownCount(hud->medkitsRemainingText) <= 0) return;
    engine::GameObject* object = engine::GameObject::Find("BtnMedkit");
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && button->IsInteractable() && button->Click()) nextMedkitTime_ = now + kMedkitCooldown;
}

// In a fight it steps from side to side; with no soldier in view it walks on toward the
// nearest one, veering to either side in turn, to get round what is in the way.
void AutoplayBot::Sidestep(bool inView) {
    // The side changes each period of game time: with a period of 2 seconds, 0 to 2 is turn 0 and
    // goes one way, 2 to 4 is turn 1 and goes the other. The period must not be zero.
    const auto turn = static_cast<long>(std::floor(engine::Time::timeAsDouble() / settings_.sidestepPeriod));
    const float side = turn % 2 == 0 ? settings_.sidestepStick : -settings_.sidestepStick;
    InputSystem::Current().SetMoveStick(inView ? Vector2(side, 0.0f) : Vector2(side, settings_.approachStick));
}

// Can be called every frame: fire is released only if the bot holds it.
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

// Without a camera the view counts as level along +Z, which is yaw 0 and pitch 0. FindPlayer keeps
// Play from running in that case.
Vector3 AutoplayBot::ViewForward() const {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().forward() : Vector3(0.0f, 0.0f, 1.0f);
}
