/*
 * Builds a bench scene out of primitive shapes and UI helpers, so that small behaviours have
 * something to act on. Build makes the camera and the box spawner, then calls three helpers for
 * the physics pieces, the props and the canvas. The helpers pass nothing to each other: each
 * creates its own objects and wires them through public fields of the components. The boxes and
 * floating numbers are not placed here; their spawners get a named template with a builder
 * function instead.
 */
#include "content/BehaviourFixturesScene.h"

#include "behaviours/AplhaImageClick.h"
#include "behaviours/AutoDestroy.h"
#include "behaviours/Blink.h"
#include "behaviours/BoxesSpawner.h"
#include "behaviours/DoubleClickMouse.h"
#include "behaviours/DoubleClickTouch.h"
#include "behaviours/EdgeClimbTriggerActivate.h"
#include "behaviours/LongClick.h"
#include "behaviours/Movement.h"
#include "behaviours/ShakeTrigger.h"
#include "behaviours/Spinner.h"
#include "behaviours/TestDistance.h"
#include "behaviours/TextWordByWordEnabler.h"
#include "behaviours/TurnOffItem.h"
#include "behaviours/collision_testing.h"
#include "behaviours/manager_testing_scene.h"
#include "behaviours/random_Rotation.h"
#include "behaviours/random_Scale.h"
#include "behaviours/random_text.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/kits/ScreenShaker.h"
#include "platform/kits/TweenAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

namespace {

// The position is local to the parent, or the world position when there is none. The piece gets a
// renderer but no collider, so a caller that wants contacts has to add one to the returned object.
GameObject* FixturePiece(const char* name, Vector3 position, PrimitiveType shape, Color color,
                         engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->AddComponent<engine::MeshRenderer>(shape, color);
    return object;
}

GameObject* BuildBox() { return FixturePiece("Box", Vector3(0.0f), PrimitiveType::Cube, Color::white); }

// A floating number: it rises and fades, tilts toward a random angle and takes a random colour;
// a burst under it swells and goes after a second.
GameObject* BuildNumber() {
    GameObject* number = GameObject::Create("Number");
    number->AddComponent<engine::Text>()->text = " 0";
    // Sets the kind and length of the turn but no target angle.
    auto* tilt = number->AddComponent<engine::TweenAnimation>();
    tilt->animationType = engine::TweenType::Rotate;
    tilt->duration = 0.5f;
    number->AddComponent<random_text>();
    number->AddComponent<random_Rotation>();
    // As a child of the number, the burst at zero sits on the number's own centre and moves along
    // with it.
    GameObject* burst =
        FixturePiece("Burst", Vector3(0.0f), PrimitiveType::Quad, Color(1.0f, 0.9f, 0.3f), &number->transform());
    auto* swell = burst->AddComponent<engine::TweenAnimation>();
    swell->animationType = engine::TweenType::UniformScale;
    swell->duration = 0.3f;
    burst->AddComponent<random_Scale>();
    return number;
}

}  // namespace

void BehaviourFixturesScene::Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition(Vector3(0.0f, 2.0f, -12.0f));
    // Uses the camera class's own constant, so the tag cannot drift from the one that class
    // declares.
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::ScreenShaker>();

    // The fields are filled after the component is added, so the spawner cannot rely on them in
    // its constructor. BuildBox is handed over as a function, not called here.
    auto* boxes = GameObject::Create("BoxesSpawner")->AddComponent<BoxesSpawner>();
    boxes->num = kBoxes;
    boxes->minSize = 0.3f;
    boxes->maxSize = 1.2f;
    boxes->boxTemplate = engine::Template("Box", BuildBox);
    boxes->colors = {Color(0.9f, 0.2f, 0.2f), Color(0.2f, 0.8f, 0.3f), Color(0.2f, 0.4f, 0.9f)};

    BuildProbes();
    BuildProps();
    BuildInterface();
}

// Stacks four pieces on one vertical line at x 8, z 0: the body at height 6, the arming zone at 3,
// the armed zone at 1.5 and the probe at 0. Keep that order of heights: with the two zones
// swapped, the body would pass the second one while it is still disabled.
void BehaviourFixturesScene::BuildProbes() {
    // The player's body drops through the first trigger, which arms the second, onto the probe.
    GameObject* player =
        FixturePiece("Player", Vector3(8.0f, 6.0f, 0.0f), PrimitiveType::Capsule, Color(0.3f, 0.6f, 0.9f));
    player->SetTag("Player");
    player->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    // The one body in this column; the probe and the zones have colliders without a Rigidbody, so
    // they stay in place while the player falls.
    player->AddComponent<engine::Rigidbody>();
    GameObject* probe =
        FixturePiece("Contact Probe", Vector3(8.0f, 0.0f, 0.0f), PrimitiveType::Cube, Color(0.8f, 0.3f, 0.3f));
    probe->AddComponent<engine::BoxCollider>();
    probe->AddComponent<collision_testing>();
    GameObject* armed = GameObject::Create("Edge Trigger");
    armed->transform().SetPosition(Vector3(8.0f, 1.5f, 0.0f));
    auto* armedZone = armed->AddComponent<engine::BoxCollider>();
    armedZone->SetIsTrigger(true);
    // Starts switched off, so a body passing through it has no effect until the zone above has
    // been entered.
    armedZone->SetEnabled(false);
    GameObject* arming = GameObject::Create("Edge Climb Trigger");
    arming->transform().SetPosition(Vector3(8.0f, 3.0f, 0.0f));
    arming->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // Needs the lower zone's collider, which is why that zone is created first although the player
    // reaches it second.
    arming->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate = armedZone;

    for (int i = 0; i < 3; ++i) {
        // Gives x -4, -7 and -10 for i 0, 1 and 2. The dummies share a name, a tag, a height and a
        // depth, so x alone tells them apart, and seen from the origin the last is the farthest.
        const float x = -4.0f - 3.0f * static_cast<float>(i);
        FixturePiece("Dummy Enemy", Vector3(x, 1.0f, 4.0f), PrimitiveType::Capsule, Color(0.7f, 0.2f, 0.2f))
            ->SetTag("Enemy");
    }
    GameObject::Create("Farthest Enemy Probe")->AddComponent<TestDistance>();
}

void BehaviourFixturesScene::BuildProps() {
    FixturePiece("Turntable", Vector3(0.0f, 0.0f, -4.0f), PrimitiveType::Cylinder, Color(0.6f, 0.5f, 0.3f))
        ->AddComponent<Spinner>();

    GameObject* walker =
        FixturePiece("Walker", Vector3(-6.0f, 1.0f, -8.0f), PrimitiveType::Capsule, Color(0.4f, 0.4f, 0.35f));
    // A quarter turn about y points the walker's own z axis along world x.
    walker->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    walker->AddComponent<Movement>();
    // The walker starts about 7.3 units from the camera (6 across, 1 down, 4 in depth), well
    // inside this distance.
    walker->AddComponent<ShakeTrigger>()->shakeParams.attenuationDistance = 20.0f;
    // A looping half-second step: Move at 0, then StopMove and Stomp together at 0.25, so the
    // walker advances for the first half of each cycle and stands for the second. The events are
    // plain strings, so the compiler will not notice if a handler is renamed. The last argument
    // has to match the clip's name.
    walker->AddComponent<engine::Animation>(
        std::vector<engine::AnimationClip>{
            engine::AnimationClip("Walk", 0.5f, true,
                                  {engine::AnimationEvent(0.0f, "Move"), engine::AnimationEvent(0.25f, "StopMove"),
                                   engine::AnimationEvent(0.25f, "Stomp")})},
        "Walk");

    FixturePiece("Puff", Vector3(3.0f, 3.0f, 0.0f), PrimitiveType::Sphere, Color(0.8f, 0.8f, 0.8f))
        ->AddComponent<AutoDestroy>();

    GameObject* numbers = GameObject::Create("Numbers");
    GameObject* spawnPoint = GameObject::Create("NumberSpawn");
    spawnPoint->transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    // The manager finds nothing by name here: it is handed the number template, an empty object as
    // the parent and a marker three units above the origin as the position.
    auto* manager = GameObject::Create("manager_testing_scene")->AddComponent<manager_testing_scene>();
    manager->text_ = engine::Template("Number", BuildNumber);
    manager->parent_ = numbers;
    manager->pos = spawnPoint;
}

void BehaviourFixturesScene::BuildInterface() {
    GameObject* canvas = UiKit::Canvas("Canvas", 0);
    engine::Transform& root = canvas->transform();
    // In a UiPlace the first pair is a fraction of the parent counted from its bottom left, the
    // second an offset and the third a size, so (0.1, 0.9) lands near the upper left corner.
    engine::Image* lamp = UiKit::Picture("Lamp", root, UiPlace{Vector2(0.1f, 0.9f), Vector2(0.0f), Vector2(60.0f)},
                                         Color(1.0f, 0.8f, 0.1f));
    // Blink sits on the canvas and points at the lamp, so its own object stays active whatever
    // happens to the lamp.
    canvas->AddComponent<Blink>()->imgToToggle = lamp;

    // Label returns the text component, so the script is added through its object and lands on the
    // note itself.
    UiKit::Label("Note", root, UiPlace{Vector2(0.5f, 0.9f), Vector2(0.0f), Vector2(400.0f, 40.0f)}, "Tap twice")
        ->gameObject()
        .AddComponent<TurnOffItem>();

    // The label starts empty; the sentence is kept in the script's contentText and reaches the
    // label through textField.
    engine::Text* line =
        UiKit::Label("Typed", root, UiPlace{Vector2(0.5f, 0.2f), Vector2(0.0f), Vector2(600.0f, 40.0f)}, "");
    auto* typing = GameObject::Create("Typewriter", &root)->AddComponent<TextWordByWordEnabler>();
    typing->contentText = "Clear the area.";
    typing->textField = line;

    engine::Image* wheel = UiKit::Picture("Wheel", root, UiPlace{Vector2(0.8f, 0.5f), Vector2(0.0f), Vector2(200.0f)},
                                          Color(0.1f, 0.1f, 0.1f, 0.6f), "weaponwheel");
    wheel->gameObject().AddComponent<AplhaImageClick>();

    GameObject* taps = GameObject::Create("TapDetectors", &root);
    taps->AddComponent<LongClick>();
    taps->AddComponent<DoubleClickMouse>();
    // The time limit is set for the touch detector alone; the other two keep their defaults.
    taps->AddComponent<DoubleClickTouch>()->MaxDubbleTapTime = 0.3f;
}
