// What shows of the fight: the player's rounds and the soldiers' shots leave tracers, puffs and
// marks where they went, and a grenade shows in flight and leaves its blast.
#include "PlayerFixture.h"
#include "platform/core/Rotation.h"
#include "platform/framework/EffectsListener.h"
#include "platform/framework/ThrownGrenade.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/WorldEffects.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"

using namespace engine;

namespace {

class Effects : public test::PlayerTest {
protected:
    Effects() {
        engine.System<EffectsListener>();
        engine.RunFor(0.6);  // the first weapon is up
    }
    static WorldEffects& effects() { return WorldEffects::Get(); }
    static double Now() { return Time::timeAsDouble(); }
    template <typename Ring>
    static std::vector<typename Ring::Effect> Live(const Ring& ring) {
        std::vector<typename Ring::Effect> live;
        ring.ForEachLive(Now(), [&live](const auto& effect, float) { live.push_back(effect); });
        return live;
    }
};

// A round leaves a tracer from beside the eye to where it went; what it struck decides the rest:
// scenery keeps a mark, a soldier's body part bleeds, what may move or break only puffs.
TEST_F(Effects, ARoundLeavesATracerAndWhatItStruckDecidesThePuffAndTheMark) {
    struct Case {
        const char* name;
        int layer;    // of a box 10 m ahead; -1: nothing there
        bool loose;   // the box has a body of its own
        bool breaks;  // the box takes damage
        std::size_t puffs;
        WorldEffects::PuffKind kind;
        std::size_t marks;
    };
    const Case cases[] = {
        {"scenery", WorldLayers::kDefault, false, false, 1, WorldEffects::PuffKind::Dust, 1},
        {"a soldier's body part", WorldLayers::kCharacters, false, true, 1, WorldEffects::PuffKind::Blood, 0},
        {"a loose crate", WorldLayers::kDefault, true, false, 1, WorldEffects::PuffKind::Dust, 0},
        {"a barrel that can blow", WorldLayers::kDefault, false, true, 1, WorldEffects::PuffKind::Dust, 0},
        {"nothing", -1, false, false, 0, WorldEffects::PuffKind::Dust, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effects().Clear();
        GameObject* box = c.layer < 0 ? nullptr : Box(Vector3(0, kEye, 10.0f), Vector3(1), "Struck");
        if (box) box->SetLayer(c.layer);
        if (box && c.loose) box->AddComponent<Rigidbody>()->SetIsKinematic(true);
        if (box && c.breaks) box->AddComponent<test::Target>();
        engine.Step(0.02);
        Tap(InputAction::Fire);

        const auto tracers = Live(effects().tracers());
        ASSERT_EQ(tracers.size(), 1u);
        const Vector3 eye = player->transform().position() + Vector3(0, 0.7f, 0);
        EXPECT_LT(glm::distance(tracers[0].from, eye), 0.6f) << "from the weapon, beside the eye";
        EXPECT_GT(glm::distance(tracers[0].from, eye), 0.2f) << "not end on from the eye itself";
        EXPECT_NEAR(tracers[0].to.z, box ? 9.5f : Unit(PlayerBuilder::kPistolSlot).range, 1e-3f);
        const auto puffs = Live(effects().puffs());
        ASSERT_EQ(puffs.size(), c.puffs);
        if (!puffs.empty()) {
            EXPECT_EQ(puffs[0].kind, c.kind);
            EXPECT_NEAR(puffs[0].normal.z, -1.0f, 1e-4f) << "blowing out of the struck face";
        }
        EXPECT_EQ(Live(effects().marks()).size(), c.marks);
        if (box) Object::Destroy(box);
        engine.RunFor(0.3);
    }
}

// A soldier's hit ends on the player's chest; its misses pass the player aside, each its own way,
// and stop on the wall behind the player with a mark there.
TEST_F(Effects, ASoldiersHitEndsOnThePlayerAndItsMissesPassAsideOntoTheScenery) {
    Box(Vector3(0, 2.0f, -6.0f), Vector3(30, 4, 0.5f), "Wall");
    GameObject* soldier = SoldierBuilder{}.Build(Vector3(0, 0, 10.0f), Rotation::LookRotation(Vector3(0, 0, -1)));
    auto* brain = soldier->GetComponent<NpcBrain>();
    brain->accuracy = 1.0f;
    ASSERT_TRUE(engine.RunUntil([] { return effects().tracers().size() >= 1; }, 5.0)) << "the soldier fired";
    const Vector3 chest = player->transform().position() + Vector3(0, 0.3f, 0);
    EXPECT_LT(glm::distance(Live(effects().tracers()).back().to, chest), 1e-3f);

    brain->accuracy = 0.0f;
    effects().Clear();
    ASSERT_TRUE(engine.RunUntil([] { return effects().marks().size() >= 3; }, 10.0)) << "three misses";
    std::vector<Vector3> ends;
    effects().marks().ForEachLive(Now(),
                                  [&ends](const WorldEffects::Mark& mark, float) { ends.push_back(mark.position); });
    for (const Vector3& end : ends) EXPECT_NEAR(end.z, -5.75f, 1e-3f) << "on the wall's face";
    EXPECT_GT(glm::distance(ends[0], ends[1]) + glm::distance(ends[1], ends[2]), 0.2f) << "each miss its own way";
    EXPECT_EQ(damage->hits.size(), 1u) << "only the first shot hit";
}

// A thrown grenade shows a small body of its own that adds no collider, and its blast leaves
// its effect where it went off.
TEST_F(Effects, AGrenadeShowsInFlightAndLeavesItsBlast) {
    Blast blast;
    blast.radius = 3.0f;
    ThrownGrenade* grenade = ThrownGrenade::Launch(Vector3(0, 1.0f, 6.0f), Vector3(0), 0.5f, blast);
    const auto* look = grenade->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_LT(look->transform().lossyScale().x, 0.3f) << "a small ball";
    EXPECT_EQ(grenade->gameObject().GetComponentsInChildren<Collider>().size(), 1u);
    engine.RunFor(0.7);
    ASSERT_EQ(Live(effects().blasts()).size(), 1u);
    EXPECT_NEAR(Live(effects().blasts())[0].centre.z, 6.0f, 0.1f);
}

}  // namespace
