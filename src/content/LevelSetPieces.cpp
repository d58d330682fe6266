/*
 * Adds the scripted parts of a level to its content: a mounted gun emplacement, an opening
 * cutscene and a list of timed objectives. The level number selects which of them are built, and
 * each is placed relative to the line from the player's spawn to the first enemy spawn, so the
 * plan needs at least one enemy spawn. Objects are created first and then wired into the combat
 * scripts by reference, while short animation clips carry named events that set the timing. Links
 * to the live player are filled in only when a session exists.
 */
#include "content/LevelSetPieces.h"

#include <glm/geometric.hpp>
#include <string>

#include "combat/AnimationHandler.h"
#include "combat/AnimationTrigger.h"
#include "combat/CutsceneManager.h"
#include "combat/CutsceneSkip.h"
#include "combat/MountedGunScript.h"
#include "combat/ObjectivesManager.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "device/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/WorldLayers.h"
#include "player/FPSPlayer.h"
#include "profile/WeaponSlots.h"
#include "session/GameManager.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kCutsceneCanvasOrder = 30;  // over the HUD, under the fade
constexpr float kBodyHeadHeight = 0.7f;
constexpr float kCrateHeight = 4.0f;
const Vector3 kZoneSize(1.6f, 2.0f, 1.6f);
const Color kZoneColor(0.2f, 0.6f, 0.9f, 0.35f);
const Color kGunColor(0.2f, 0.22f, 0.25f);
const Color kBodyColor(0.3f, 0.4f, 0.3f);
const Color kCrateColor(0.55f, 0.4f, 0.2f);
const Color kBeaconColor(1.0f, 0.9f, 0.1f, 0.6f);

// The ground direction from the player's spawn toward the first enemy spawn.
Vector3 Ahead(const LevelPlan& plan) {
    // Returns a unit vector with no height, so callers can multiply it by metres. If both spawns
    // share the same ground position it falls back to +Z instead of normalizing a zero vector. An
    // empty enemySpawns breaks the precondition of front().
    Vector3 along = plan.enemySpawns.front() - plan.playerSpawn;
    along.y = 0.0f;
    return glm::length(along) > 0.0f ? glm::normalize(along) : Vector3(0.0f, 0.0f, 1.0f);
}

// Uses the same two points as Ahead, so objects turned by this angle line up with offsets made
// along that direction.
float Yaw(const LevelPlan& plan) { return WorldKit::YawToward(plan.playerSpawn, plan.enemySpawns.front()); }

// A shape without a collider that rays pass through.
GameObject* Visual(std::string name, engine::Transform& parent, engine::PrimitiveType shape, Vector3 position,
                   Vector3 size, Color color) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    object->SetLayer(engine::WorldLayers::kIgnoreRaycast);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(size);
    object->AddComponent<engine::MeshRenderer>(shape, color);
    return object;
}

// Null when there is no GameManager or when it holds no player component, so callers must check
// the result.
FPSPlayer* SessionPlayer() { return GameManager::Instance ? GameManager::Instance->fpsPlayerComponent.Get() : nullptr; }

// The level's own two weapons, the mounted gun and the rifle handed back after it, are the
// player's for the level, or selecting them would do nothing.
void GrantLevelWeapons() {
    const FPSPlayer* player = SessionPlayer();
    engine::WeaponInventory* inventory = player ? player->WeaponInventoryComponent.Get() : nullptr;
    if (inventory == nullptr) return;
    // A slot without a unit is skipped, and the other one is still granted.
    for (int slot : {WeaponSlots::kMountedGun, WeaponSlots::kHandBack}) {
        if (engine::WeaponUnit* unit = inventory->UnitAt(slot)) unit->owned = true;
    }
}

// Gives the object an Animation holding a single clip, with the same name passed for the clip and
// to the component.
engine::Animation* Clip(GameObject& object, const std::string& name, float length, std::vector<AnimationEvent> events) {
    return object.AddComponent<engine::Animation>(
        std::vector<AnimationClip>{AnimationClip(name, length, false, std::move(events))}, name);
}

}  // namespace

// The three checks are independent, so a level that matches several gets each of those pieces.
void LevelSetPieces::Add(int level, engine::Transform& parent, const LevelPlan& plan) {
    if (level == kEmplacementLevel) AddEmplacement(parent, plan);
    if (HasCutscene(level)) AddCutscene(parent, plan);
    if (level == kObjectivesLevel) AddObjectives(parent, plan);
}

void LevelSetPieces::AddEmplacement(engine::Transform& parent, const LevelPlan& plan) {
    const Vector3 ahead = Ahead(plan);
    Vector3 place = plan.playerSpawn + ahead * kEmplacementDistance;
    // With the zone 2 metres tall, a centre at height 1 makes the trigger reach from 0 to 2,
    // covering the player's body from the ground up.
    place.y = LevelLayout::kPlayerSpawnHeight;  // where the player's body centre goes
    GameObject* zone = Visual("MountedGunZone", parent, engine::PrimitiveType::Cube, place, kZoneSize, kZoneColor);
    zone->transform().SetLocalEulerAngles(Vector3(0.0f, Yaw(plan), 0.0f));
    // Visual adds no collider, so the trigger has to be added here for the zone to detect anyone.
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // The zone reaches 0.8 metres forward of its centre, so a stand centred 0.9 metres ahead sits
    // just past its front face, with its near end reaching back inside.
    GameObject* gun = Visual("Mounted Gun Stand", parent, engine::PrimitiveType::Cube,
                             place + ahead * 0.9f + Vector3(0, 0.1f, 0), Vector3(0.3f, 0.3f, 1.2f), kGunColor);
    gun->transform().SetLocalEulerAngles(Vector3(0.0f, Yaw(plan), 0.0f));
    auto* script = zone->AddComponent<MountedGunScript>();
    script->mountedGun = gun;
    if (GameManager::Instance) script->player = GameManager::Instance->fpsRoot;
    GrantLevelWeapons();
}

// The opening: the director fits the cutscene camera to the player's view and puts it on the
// third-person body; the clip drops a crate and hands over, in level 1 after the body has woken.
void LevelSetPieces::AddCutscene(engine::Transform& parent, const LevelPlan& plan) {
    const Vector3 ahead = Ahead(plan);
    // A quarter turn of the ground direction: (0, 0, 1) becomes (1, 0, 0). It keeps unit length,
    // so the body below stands exactly 1.5 metres beside the spawn.
    const Vector3 side(ahead.z, 0.0f, -ahead.x);
    GameObject* root = GameObject::Create("Cutscene Rig", &parent);
    engine::Transform& rig = root->transform();

    Vector3 bodyPlace = plan.playerSpawn + side * 1.5f;
    bodyPlace.y = LevelLayout::kPlayerSpawnHeight;
    // The marker records the body's place together with the yaw; the body itself is created at the
    // same place without a rotation.
    GameObject* bodyReference = WorldKit::Marker("WholeBodyPosition", "Untagged", rig, bodyPlace, Yaw(plan));
    GameObject* body =
        Visual("TP Player Body", rig, engine::PrimitiveType::Capsule, bodyPlace, Vector3(0.8f, 1.8f, 0.8f), kBodyColor);
    // Overrides the ignore-raycast layer that Visual has just set, so it must come after that
    // call.
    body->SetLayer(engine::WorldLayers::kThirdPersonBody);
    GameObject* head = GameObject::Create("Head Camera Point", &body->transform());
    // The head is a child of a body scaled 1.8 in height, so the offset is divided by that scale:
    // 0.7 / 1.8 is about 0.39 locally, which becomes 0.7 metres again. Change both if the body's
    // height changes.
    head->transform().SetLocalPosition(Vector3(0.0f, kBodyHeadHeight / 1.8f, 0.0f));
    auto* waking = body->AddComponent<AnimationHandler>();
    // The clip's length and its event share one constant, so the hand-over stays at the very end
    // of the clip when the timing is changed.
    Clip(*body, "Wake", kWakeHandOver, {AnimationEvent(kWakeHandOver, "AwakeFinishEvent")});
    body->SetActive(false);

    GameObject* camera = GameObject::Create("Animation Camera", &rig);
    // Clears one bit and leaves the others set, so this camera draws every layer except the
    // player's weapons.
    camera->AddComponent<engine::Camera>()->cullingMask = ~(1 << engine::WorldLayers::kPlayerWeapons);
    camera->SetActive(false);

    GameObject* director = GameObject::Create("Cutscene Director", &rig);
    auto* manager = director->AddComponent<CutsceneManager>();
    manager->WholeBodyPositionReference = &bodyReference->transform();
    manager->tpPlayerBody = &body->transform();
    manager->animationCamera = &camera->transform();
    manager->bodyHeadCameraPosition = &head->transform();
    // Without a session player these three references stay unset; without a camera under the
    // player, only fpsPlayer is filled in.
    if (FPSPlayer* player = SessionPlayer()) {
        manager->fpsPlayer = &player->gameObject();
        if (auto* main = player->GetComponentInChildren<engine::Camera>(true)) {
            manager->mainCamera = &main->transform();
            manager->FPSMain = main->transform().parent();
        }
    }
    Clip(*director, "Direction", 0.1f, {AnimationEvent(0.0f, "StartAmiationSequece")});

    // The crate hangs 4 metres above and 3 metres behind the spawn, on the side away from the
    // first enemy. With ahead at (0, 0, 1) the offset is (0, 4, -3).
    GameObject* crate =
        WorldKit::Block("Falling Crate", rig, plan.playerSpawn - ahead * 3.0f + Vector3(0, kCrateHeight, 0),
                        Vector3(0.8f), Paint(kCrateColor, engine::SurfacePattern::Planks));
    crate->SetLayer(engine::WorldLayers::kIgnoreRaycast);

    GameObject* opening = GameObject::Create("Cutscene", &rig);
    opening->AddComponent<AnimationTrigger>();
    auto* handler = opening->AddComponent<AnimationHandler>();
    // Hands the crate to the handler on the same object as the clip below, whose "AddRigidbody"
    // event comes at kCrateDrop.
    handler->eventObj = crate;
    Clip(*opening, "Opening", kOpeningHandOver,
         {AnimationEvent(0.0f, "StopSound", std::string(Sounds::GameplayBg)),
          AnimationEvent(kCrateDrop, "AddRigidbody"), AnimationEvent(kOpeningHandOver, "AnimationLevel1")});
    // The Skip button outlives the opening: it stays until the HUD is back.
    GameObject* canvas = UiKit::Canvas("Cutscene Canvas", kCutsceneCanvasOrder, &rig);
    // The skip script holds both handlers, the opening's and the waking body's, so it has a
    // reference to whichever of the two stages is running.
    auto* skip = canvas->AddComponent<CutsceneSkip>();
    skip->opening = handler;
    skip->waking = waking;
    skip->button = &UiKit::ActionButton("BtnSkipCutScene", canvas->transform(),
                                        UiPlace{Vector2(1.0f, 0.0f), Vector2(-104.0f, 59.0f), Vector2(160.0f, 70.0f)},
                                        "Skip", *skip, &CutsceneSkip::Skip)
                        ->gameObject();
}

// Three beacons near the spawn: hold out, hold out longer, and the list's closing record.
void LevelSetPieces::AddObjectives(engine::Transform& parent, const LevelPlan& plan) {
    GameObject* root = GameObject::Create("Objectives", &parent);
    auto* objectives = root->AddComponent<ObjectivesManager>();
    const Vector3 ahead = Ahead(plan);
    for (int n = 1; n <= 3; ++n) {
        // The beacons stand in a row behind the spawn, at 1.5, 3 and 4.5 metres.
        const Vector3 place = plan.playerSpawn - ahead * (1.5f * static_cast<float>(n)) + Vector3(0, 1.5f, 0);
        GameObject* beacon = Visual("Objective " + std::to_string(n), root->transform(),
                                    engine::PrimitiveType::Cylinder, place, Vector3(0.3f, 1.5f, 0.3f), kBeaconColor);
        // Only the first beacon starts active. The flag stored with each one is true for the first
        // two and false for the third, which marks the closing record.
        beacon->SetActive(n == 1);
        objectives->ObjectiveTriggers.push_back(Obj{beacon, n < 3});
    }
    // Two checkpoint events serve three records, since the last one only closes the list. The clip
    // is exactly as long as the second checkpoint, so that constant must remain the later of the
    // two.
    Clip(*root, "Checkpoints", kSecondCheckpoint,
         {AnimationEvent(kFirstCheckpoint, "UpdateCheckpoint"), AnimationEvent(kSecondCheckpoint, "UpdateCheckpoint")});
}
