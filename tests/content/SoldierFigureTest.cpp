/*
 * Checks the visible figure that soldiers wear against the physical soldier underneath it. Most
 * tests create a soldier without loading a level, drive it by moving its transform or damaging its
 * NpcHealth, step the engine, and read the result from SoldierFigure or from the colours of the
 * mesh renderers. Pieces are recognised by colour, so the uniform and accent of each SoldierLook
 * serve as markers for counting. The last test instead loads a mission and waits for a soldier to
 * fire by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "content/ContentFixture.h"
#include "content/FriendlySoldier.h"
#include "content/LevelLayout.h"
#include "content/SoldierTemplate.h"
#include "content/TacticalSquad.h"
#include "platform/core/GameObject.h"
#include "platform/kits/SoldierFigure.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::SoldierFigure;
using engine::Vector3;

// Alpha is ignored and the match is exact, so a piece counts only while it wears its colour
// unaltered; the slightest lightening during a hit flash takes it out of the count.
bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The true argument includes inactive objects, so a hidden piece is counted as well.
int CountColour(const GameObject& soldier, engine::Color colour) {
    const auto renderers = soldier.GetComponentsInChildren<MeshRenderer>(true);
    return static_cast<int>(std::count_if(renderers.begin(), renderers.end(), [&](const MeshRenderer* renderer) {
        return SameColour(renderer->material.color, colour);
    }));
}

// The names of the objects that carry colliders or bodies, which the weapons, the bot and the
// ragdoll know.
std::multiset<std::string> PhysicalParts(const GameObject& soldier) {
    // A multiset keeps duplicates, so a second collider on the same object would show as an extra
    // name.
    std::multiset<std::string> names;
    for (const engine::Collider* collider : soldier.GetComponentsInChildren<engine::Collider>(true))
        names.insert(collider->gameObject().name());
    // The suffix keeps the two component types apart: a head with both gives "Head" and "Head
    // body".
    for (const engine::Rigidbody* body : soldier.GetComponentsInChildren<engine::Rigidbody>(true))
        names.insert(body->gameObject().name() + " body");
    return names;
}

struct SoldierKind {
    const char* label;
    // Receives the level object to place the soldier under, which the plain enemy ignores. It may
    // return null when the soldier is not found, and the test checks for that.
    std::function<GameObject*(engine::Transform&)> place;
    engine::SoldierLook look;
    std::multiset<std::string> parts;
};

// Two spawn points six metres apart are all the friendly soldier and the squad are given; the rest
// of the plan stays at its defaults.
LevelPlan OpenPlan() {
    LevelPlan plan;
    plan.enemySpawns = {Vector3(0.0f, 0.0f, 20.0f), Vector3(6.0f, 0.0f, 20.0f)};
    return plan;
}

// Seven colliders and five bodies: the root and AimAssist have a collider but no body of their
// own.
const std::multiset<std::string> kFrameworkParts{"Enemy Soldier", "Head",        "Chest",        "Pelvis",
                                                 "LeftLeg",       "RightLeg",    "AimAssist",    "Head body",
                                                 "Chest body",    "Pelvis body", "LeftLeg body", "RightLeg body"};

class SoldierFigureTest : public test::ContentFixture {
protected:
    GameObject* Enemy() {
        return GameObject::Instantiate(SoldierTemplate::Make(), Vector3(0.0f), engine::kIdentityRotation);
    }
};

// Every kind of soldier wears a figure in its own uniform, hung on its body parts as visuals
// alone: the colliders, bodies and their names are those of the undressed soldier.
TEST_F(SoldierFigureTest, EachKindWearsItsUniformAndKeepsItsBodyAsItWas) {
    // The friendly soldier has the same parts as the enemy, and only the root's name differs.
    std::multiset<std::string> friendly = kFrameworkParts;
    friendly.erase("Enemy Soldier");
    friendly.insert("Friendly Soldier");
    const SoldierKind kinds[] = {
        {"enemy", [this](engine::Transform&) { return Enemy(); }, SoldierTemplate::kLook, kFrameworkParts},
        {"friendly",
         [](engine::Transform& level) {
             // The placer's own constant is passed as the level, as with the squad below, so the
             // test follows if either constant changes.
             FriendlySoldier::Place(OpenPlan(), FriendlySoldier::kLevel, level);
             return GameObject::Find("Friendly Soldier");
         },
         FriendlySoldier::kLook, friendly},
        {"tactical",
         [](engine::Transform& level) {
             TacticalSquad::Place(OpenPlan(), TacticalSquad::kLevelInterval, level);
             // One member stands for the squad. Its legs are a single body part, yet the figure
             // must still show two separate legs to reach the seven uniform pieces counted below.
             return GameObject::Find("Tactical Enemy 1");
         },
         TacticalSquad::kLook,
         {"Head", "Chest", "Legs", "Head body", "Chest body", "Legs body"}},
    };
    for (const SoldierKind& kind : kinds) {
        SCOPED_TRACE(kind.label);
        // Earlier soldiers stay in the scene while the next is placed, so the lookups by name rely
        // on each kind having its own.
        GameObject* soldier = kind.place(GameObject::Create(std::string("Level ") + kind.label)->transform());
        ASSERT_NE(soldier, nullptr);
        ASSERT_NE(soldier->GetComponent<SoldierFigure>(), nullptr);
        EXPECT_EQ(PhysicalParts(*soldier), kind.parts);
        // Checked piece by piece, because a collider or body on a visual piece would change what
        // can be hit and how the soldier falls.
        for (const MeshRenderer* renderer : soldier->GetComponentsInChildren<MeshRenderer>(true)) {
            EXPECT_EQ(renderer->GetComponent<engine::Collider>(), nullptr) << renderer->gameObject().name();
            EXPECT_EQ(renderer->GetComponent<engine::Rigidbody>(), nullptr) << renderer->gameObject().name();
        }
        // One helmet, one torso, one pair of hips, two arms and two legs: 1 + 1 + 1 + 2 + 2 = 7.
        EXPECT_EQ(CountColour(*soldier, kind.look.uniform), 7) << "helmet, torso, hips, two arms and two legs";
        EXPECT_EQ(CountColour(*soldier, kind.look.accent), 1) << "the armband or the vest";
    }
    EXPECT_FALSE(SameColour(SoldierTemplate::kLook.uniform, TacticalSquad::kLook.uniform));
    EXPECT_FALSE(SameColour(SoldierTemplate::kLook.uniform, FriendlySoldier::kLook.uniform));
}

// The legs swing while the soldier moves and come to rest when it stands; a hit flashes the
// figure lighter for a moment and then gives back its colours.
TEST_F(SoldierFigureTest, LegsSwingWithItsMovementAndAHitFlashesIt) {
    GameObject* soldier = Enemy();
    auto* figure = soldier->GetComponent<SoldierFigure>();
    float widest = 0.0f;
    // Fifty steps of 0.06 m carry the soldier 3 m. The test moves it by hand, so the swing must
    // follow from the change of position alone.
    for (int frame = 0; frame < 50; ++frame) {
        soldier->transform().SetPosition(soldier->transform().position() + Vector3(0.0f, 0.0f, 0.06f));  // 3 m/s
        engine.Step(engine.frameSeconds());
        // The widest angle is kept because the legs pass through zero on every stride, so the
        // angle at the last frame would prove little.
        widest = std::max(widest, std::abs(figure->legSwingDegrees()));
    }
    EXPECT_GT(widest, 20.0f) << "a walk swings the legs";
    engine.RunFor(1.0);
    EXPECT_EQ(figure->legSwingDegrees(), 0.0f) << "standing still";

    // Counted before the hit, so the end of the test can ask for exactly the same number back.
    const int uniform = CountColour(*soldier, SoldierTemplate::kLook.uniform);
    // Ten points wound without killing; the ragdoll test below uses 500 to kill.
    soldier->GetComponent<engine::NpcHealth>()->ApplyDamage(10.0f, Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f), {}, true,
                                                            false);
    engine.Step(engine.frameSeconds());
    EXPECT_TRUE(figure->hitFlashShown());
    EXPECT_EQ(CountColour(*soldier, SoldierTemplate::kLook.uniform), 0) << "every piece flashes";
    engine.RunFor(0.3);
    EXPECT_FALSE(figure->hitFlashShown());
    EXPECT_EQ(CountColour(*soldier, SoldierTemplate::kLook.uniform), uniform);
}

// A dead soldier's figure falls with its ragdoll: its helmet goes down with the head's body.
TEST_F(SoldierFigureTest, TheFigureFallsWithTheRagdoll) {
    GameObject* soldier = Enemy();
    engine.Step(engine.frameSeconds());
    const MeshRenderer* helmet = nullptr;
    for (const MeshRenderer* renderer : soldier->GetComponentsInChildren<MeshRenderer>(true)) {
        // The helmet is the only piece looked for by shape: a sphere in the uniform's colour,
        // which sets it apart from a sphere in any other colour.
        if (renderer->shape == engine::PrimitiveType::Sphere &&
            SameColour(renderer->material.color, SoldierTemplate::kLook.uniform))
            helmet = renderer;
    }
    ASSERT_NE(helmet, nullptr);
    const float standing = helmet->transform().position().y;
    soldier->GetComponent<engine::NpcHealth>()->ApplyDamage(500.0f, Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f), {}, true,
                                                            false);
    engine.RunFor(1.0);
    // A drop of more than a metre means the head went down with the body; a helmet left hanging in
    // the air would fail.
    EXPECT_LT(helmet->transform().position().y, standing - 1.0f);
}

// In a real fight the soldiers raise their guns to fire and their muzzles flash for a moment.
TEST_F(SoldierFigureTest, ASoldierFiringRaisesItsGunAndFlashesItsMuzzleBriefly) {
    LoadMission("DreamLand", 2);
    // The player must outlive the wait, which may last up to 120 seconds before a soldier fires.
    GameObject::FindWithTag(engine::WorldTags::kPlayer)->GetComponent<FPSPlayer>()->invulnerable = true;
    const SoldierFigure* firing = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // The figure is caught on the very frame its flash shows, so the gun's angle can be
            // read at the moment of firing.
            for (const SoldierFigure* figure : GameObject::FindObjectsOfType<SoldierFigure>())
                if (figure->muzzleFlashShown()) firing = figure;
            return firing != nullptr;
        },
        120.0));
    EXPECT_LT(firing->gunLoweredDegrees(), SoldierFigure::kLoweredDegrees) << "the gun comes up";
    engine.RunFor(0.1);
    EXPECT_FALSE(firing->muzzleFlashShown()) << "the flash lasts about 50 ms";
}

}  // namespace
