/*
 * Assembles a soldier from a root object and its children. Build places the root and gives it the
 * movement capsule, sound, health and brain, then AddBodyParts makes a child for each row of
 * kBodyParts and AddAimAssist adds the trigger. The brain has to exist before that last step,
 * which stores the trigger object in it. AsTemplate wraps the same Build for repeated use.
 */
#include "platform/world/SoldierBuilder.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"

#include <array>

namespace engine {

namespace {

struct BodyPart {
    const char* name;
    Vector3 position;  // of the part's centre, above the soldier's feet
    Vector3 size;      // a box; a sphere of diameter size.x when `round`
    bool round;
    float mass;
    float multiplier;  // 0: the head's multiplier
};

// Parts leave small gaps between them, so the physics has no contacts to track among them.
constexpr std::array<BodyPart, 5> kBodyParts{{
    {"Head", {0.0f, 1.66f, 0.0f}, {0.28f, 0.28f, 0.28f}, true, 5.0f, 0.0f},
    {"Chest", {0.0f, 1.3f, 0.0f}, {0.5f, 0.4f, 0.3f}, false, 20.0f, 1.0f},
    {"Pelvis", {0.0f, 0.95f, 0.0f}, {0.45f, 0.22f, 0.28f}, false, 15.0f, 1.0f},
    {"LeftLeg", {-0.13f, 0.42f, 0.0f}, {0.18f, 0.76f, 0.18f}, false, 10.0f, 0.75f},
    {"RightLeg", {0.13f, 0.42f, 0.0f}, {0.18f, 0.76f, 0.18f}, false, 10.0f, 0.75f},
}};

// The capsule spans all the parts in height: the legs start at 0.42 - 0.38 = 0.04 and the head
// ends at 1.66 + 0.14 = 1.80. Check this when a row of the table changes.
constexpr float kHeight = 1.9f;
constexpr float kRadius = 0.4f;

void AddShape(GameObject& object, const BodyPart& part) {
    if (part.round) {
        object.AddComponent<SphereCollider>()->SetRadius(part.size.x / 2.0f);
    } else {
        object.AddComponent<BoxCollider>()->SetSize(part.size);
    }
}

void AddVisual(GameObject& object, const BodyPart& part, Color color) {
    object.AddComponent<MeshRenderer>(part.round ? PrimitiveType::Sphere : PrimitiveType::Cube, color);
}

}  // namespace

GameObject* SoldierBuilder::Build(Vector3 position, Quaternion rotation, Transform* parent) const {
    GameObject* root = GameObject::Create(name, parent);
    root->SetLayer(movementLayer);
    // World pose, set after parenting, so the parent's own position does not shift the soldier.
    root->transform().SetPositionAndRotation(position, rotation);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetHeight(kHeight);
    capsule->SetRadius(kRadius);
    // Raised by half its height, 0.95, so the capsule runs from 0 to 1.9 and the root's origin
    // lies at the feet.
    capsule->SetCenter(Vector3(0.0f, kHeight / 2.0f, 0.0f));
    root->AddComponent<AudioSource>()->spatialBlend = 1.0f;  // its shots are heard from where it stands
    root->AddComponent<NpcHealth>()->hitPoints = hitPoints;
    root->AddComponent<NpcBrain>()->faction = faction;
    AddBodyParts(*root);
    AddAimAssist(*root);
    return root;
}

void SoldierBuilder::AddBodyParts(GameObject& root) const {
    for (const BodyPart& part : kBodyParts) {
        GameObject* object = GameObject::Create(part.name, &root.transform());
        object->SetLayer(bodyLayer);
        object->transform().SetLocalPosition(part.position);
        AddShape(*object, part);
        if (partVisuals) AddVisual(*object, part, color);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(part.mass);
        // Kinematic parts follow the root instead of falling; death is what frees them.
        body->SetIsKinematic(true);
        // A row's 0 is replaced by headMultiplier, 6 by default, while the legs keep 0.75. A row
        // therefore cannot ask for a multiplier of zero.
        object->AddComponent<HitZone>()->damageMultiplier = part.multiplier > 0.0f ? part.multiplier : headMultiplier;
    }
}

void SoldierBuilder::AddAimAssist(GameObject& root) const {
    GameObject* object = GameObject::Create("AimAssist", &root.transform());
    object->SetLayer(aimAssistLayer);
    // The setting belongs to pairs of layers, not to this object: anything else put on
    // aimAssistLayer stops colliding too.
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer) Physics::IgnoreLayerCollision(aimAssistLayer, layer);
    auto* trigger = object->AddComponent<CapsuleCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetHeight(kHeight);
    // 0.5 against the movement capsule's 0.4, so a ray passing just beside the body still meets
    // the trigger.
    trigger->SetRadius(kRadius + 0.1f);
    trigger->SetCenter(Vector3(0.0f, kHeight / 2.0f, 0.0f));
    root.GetComponent<NpcBrain>()->aimAssistObject = object;
}

Template SoldierBuilder::AsTemplate(std::string templateName) const {
    // The lambda holds a copy of the builder, so later changes to this one do not reach the
    // template, and the template may outlive it.
    return Template(std::move(templateName), [builder = *this] { return builder.Build(Vector3(0.0f)); });
}

}  // namespace engine
