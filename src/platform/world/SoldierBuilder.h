#pragma once
// SoldierBuilder: makes one soldier object tree, shared by tests and the game's content.
//
//   Soldier (NpcBrain, NpcHealth, AudioSource, movement capsule on the Ignore Raycast layer)
//     Head, Chest, Pelvis, LeftLeg, RightLeg  (kinematic Rigidbody, collider, HitZone, a box
//                                              or ball visual; on the characters' layer)
//     AimAssist                               (trigger capsule on `aimAssistLayer`)
//
// Weapons' rays pass the movement capsule (default ray casts skip its layer) and strike the
// body parts; the head's multiplier marks it as a head.

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Template.h"
#include "platform/world/WorldLayers.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

class SoldierBuilder {
public:
    std::string name = "Soldier";
    int faction = 2;
    float hitPoints = 100.0f;
    float headMultiplier = 6.0f;
    int bodyLayer = WorldLayers::kCharacters;
    int movementLayer = WorldLayers::kIgnoreRaycast;
    // Made to touch no layer: its colliders only answer ray casts, and cost the physics step nothing.
    int aimAssistLayer = WorldLayers::kAimAssist;
    Color color{0.35f, 0.4f, 0.25f};
    // Without them the parts are invisible colliders, for a figure to dress.
    bool partVisuals = true;

    // A soldier standing at `position` (world space), under `parent` when given.
    GameObject* Build(Vector3 position, Quaternion rotation = kIdentityRotation, Transform* parent = nullptr) const;
    // A template that builds this soldier at the origin, named `templateName`.
    Template AsTemplate(std::string templateName) const;

private:
    void AddBodyParts(GameObject& root) const;
    void AddAimAssist(GameObject& root) const;
};

}  // namespace engine
