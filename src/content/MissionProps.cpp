/*
 * Places four pieces of scenery beyond the arena walls and gives each its motion. Build creates
 * each one through Prop, which attaches nothing but a renderer, and then adds the behaviours that
 * turn, scroll or walk it. The walker also pairs a walk clip with Movement and ShakeTrigger.
 */
#include "content/MissionProps.h"

#include "behaviours/Movement.h"
#include "behaviours/Rotate.h"
#include "behaviours/Rotate_Move.h"
#include "behaviours/ScrollTexture.h"
#include "behaviours/ShakeTrigger.h"
#include "content/MissionScene.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Animation.h"
#include "platform/scene/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// 45 + 8 = 53. The walls' outer faces are at 46, so a prop centred at this distance stands 7 units
// beyond them.
constexpr float kOutside = MissionScene::kArenaHalfSize + 8.0f;

GameObject* Prop(const char* name, engine::Transform& parent, Vector3 position, Vector3 scale, PrimitiveType shape,
                 Paint paint) {
    GameObject* prop = GameObject::Create(name, &parent);
    prop->transform().SetLocalPosition(position);
    prop->transform().SetLocalScale(scale);
    // The paint is split here: its colour goes to the renderer, its pattern to the material's
    // surface.
    prop->AddComponent<engine::MeshRenderer>(shape, paint.color)->material.surface = paint.pattern;
    return prop;
}

// A stride of a second: the foot lifts at once and comes down, stomping, half a second later.
engine::AnimationClip WalkCycle() {
    return engine::AnimationClip("Walk", 1.0f, true,
                                 {engine::AnimationEvent(0.0f, "Move"), engine::AnimationEvent(0.5f, "StopMove"),
                                  engine::AnimationEvent(0.5f, "Stomp")});
}

}  // namespace

void MissionProps::Build(engine::Transform& parent) {
    Prop("Beacon", parent, Vector3(0.0f, 6.0f, kOutside), Vector3(1.0f, 2.0f, 1.0f), PrimitiveType::Cylinder,
         Color(0.9f, 0.6f, 0.1f))
        ->AddComponent<Rotate>();

    auto* fan = Prop("Fan", parent, Vector3(-kOutside, 6.0f, 0.0f), Vector3(4.0f, 0.4f, 0.2f), PrimitiveType::Cube,
                     Paint(Color(0.62f, 0.58f, 0.52f), engine::SurfacePattern::Stripes))
                    ->AddComponent<Rotate_Move>();
    fan->TurnZ = 1.5f;  // own axes: 150 degrees a second

    auto* river = Prop("River", parent, Vector3(kOutside + 6.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 9.0f),
                       PrimitiveType::Plane, Color(0.2f, 0.4f, 0.8f))
                      ->AddComponent<ScrollTexture>();
    river->ScrollYMain = 0.2f;
    river->ScrollXSecondary = 0.05f;

    // Starts at x = 93, which is 48 from the arena's east edge at 45, so a stomp at the starting
    // place is out of the 30-metre shake reach of a camera inside the arena.
    GameObject* walker = Prop("Walker", parent, Vector3(kOutside + 40.0f, 2.0f, -20.0f), Vector3(2.0f, 4.0f, 2.0f),
                              PrimitiveType::Capsule, Paint(Color(0.42f, 0.38f, 0.3f), engine::SurfacePattern::Noise));
    walker->AddComponent<Movement>();
    walker->AddComponent<ShakeTrigger>()->shakeParams.attenuationDistance = kWalkerShakeReach;
    walker->AddComponent<engine::Animation>(std::vector<engine::AnimationClip>{WalkCycle()}, "Walk");
}
