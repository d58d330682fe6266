// The explosive barrel: its trigger by damage and by contact, and the blast's fall-off, line of
// sight, receivers, pushes and chain reactions.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "combat/ExplosiveEvents.h"
#include "combat/ExplosiveOnContact.h"
#include "platform/core/Engine.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/ExplosiveProp.h"
#include "platform/world/LandMine.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"
#include "player/FPSPlayer.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/PhysicsScene.h"

using engine::GameObject;
using engine::Vector3;
using engine::WorldLayers::kCharacters;

namespace {

// The barrel is 1 m tall, so a centre at 0.5 stands it on the floor, whose top is at y = 0.
// Targets centred at the same height are purely horizontal distances away, which keeps the
// expected damage easy to work out.
constexpr float kHeight = 0.5f;  // the barrel's and the targets' centres above the floor
// Well above the blast's peak of 200, so a target survives and the damage it took can be read as
// the difference from this value.
constexpr float kToughHealth = 1000.0f;

// Each test places a barrel and its targets on a shared floor, sets the barrel off, and then
// checks the targets' health or velocity against the reports collected in `blasts`. A listener
// registered in the constructor appends one report per blast, so the size of `blasts` also shows
// whether a barrel went off more than once.
class ExplosiveTest : public ::testing::Test {
protected:
    ExplosiveTest() {
        test::ResetConstants();
        test::PlaceBox(Vector3(0, -0.5f, 0), Vector3(200, 1, 200), "Floor");
        // The roster is in place before a test body creates its first character or soldier.
        GameObject::Create("NPC Manager")->AddComponent<engine::NpcRoster>();
        ExplosiveEvents::Get().blasted.AddListener([this](const ExplosiveBlast& blast) { blasts.push_back(blast); });
    }

    // The returned pointer is good only until the blast, which removes the barrel, so a test must
    // read what it needs from it beforehand.
    static ExplosiveOnContact* Barrel(Vector3 position = Vector3(0, kHeight, 0)) {
        GameObject* object = test::PlaceBox(position, Vector3(0.6f, 1.0f, 0.6f), "Barrel");
        object->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
        return object->AddComponent<ExplosiveOnContact>();
    }
    // A body on the characters' layer with its own health, tough enough to live through a blast.
    static engine::NpcHealth* Character(Vector3 position) {
        GameObject* object = test::PlaceBox(position, Vector3(0.5f), "Character", kCharacters);
        auto* health = object->AddComponent<engine::NpcHealth>();
        health->hitPoints = kToughHealth;
        return health;
    }
    // A tactical character as the squads are built: hit boxes on the characters' layer, one for
    // its head with a large multiplier, under a root that holds its health.
    static engine::TacticalHealth* TacticalCharacter(Vector3 feet) {
        GameObject* root = GameObject::Create("Tactical");
        root->transform().SetPosition(feet);
        auto* health = root->AddComponent<engine::TacticalHealth>();
        health->hitPoints = kToughHealth;
        // The multipliers differ so that a blast wrongly scaled by a hit box shows up in the
        // health lost. The parts' heights differ so that each lies at its own distance from the
        // barrel.
        for (const auto& [name, height, multiplier] :
             {std::tuple{"Head", 1.66f, 3.0f}, std::tuple{"Chest", 1.3f, 1.0f}, std::tuple{"Legs", 0.55f, 0.75f}}) {
            GameObject* part = test::PlaceBox(feet + Vector3(0, height, 0), Vector3(0.3f), name, kCharacters);
            part->transform().SetParent(&root->transform());
            part->AddComponent<engine::TacticalHitBox>()->damageMultiplier = multiplier;
        }
        return health;
    }
    // A crate has no health component, so its velocity is what shows whether the blast reached it.
    static engine::Rigidbody* Crate(Vector3 position) {
        auto* body = test::PlaceBox(position, Vector3(0.5f), "Crate")->AddComponent<engine::Rigidbody>();
        body->SetMass(2.0f);
        return body;
    }
    // Triggers `barrel` by damage and runs past its delay.
    void Blow(ExplosiveOnContact& barrel) {
        engine.Step(0.02);
        // Damage equal to the remaining hit points is just enough to set the barrel off.
        barrel.ApplyDamage(barrel.hitPoints);
        // The extra 0.06 s is three frames of 0.02 s past the delay, enough for the blast and the
        // barrel's removal at the end of that frame.
        engine.RunFor(barrel.damageDelay + 0.06);
    }

    engine::Engine engine{test::FramesAt50Hz()};
    std::vector<ExplosiveBlast> blasts;
};

TEST_F(ExplosiveTest, DamageFallsOffLinearlyToNothingAtTheRadius) {
    struct Case {
        float distance;
        float damage;
    };
    // The damage is 200 * (1 - distance / 7), with the distance taken to the target's centre: 3.5
    // m gives 100 and 6.9 m about 2.86. The boxes at 7.0 and 7.2 m have their near faces inside
    // the radius, at 6.75 and 6.95 m, and still take nothing.
    const Case cases[] = {{3.5f, 100.0f}, {6.9f, 200.0f * 0.1f / 7.0f}, {7.0f, 0.0f}, {7.2f, 0.0f}};
    ExplosiveOnContact* barrel = Barrel();
    std::vector<engine::NpcHealth*> targets;
    for (int i = 0; i < 4; ++i) {
        // Quarter turns put the targets on four sides of the barrel, so none stands in another's
        // line of sight.
        const float angle = 1.5707964f * static_cast<float>(i);
        const float distance = cases[i].distance;
        targets.push_back(Character(Vector3(std::sin(angle) * distance, kHeight, std::cos(angle) * distance)));
    }
    Blow(*barrel);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(kToughHealth - targets[static_cast<std::size_t>(i)]->hitPoints, cases[i].damage, 1e-3f)
            << "at " << cases[i].distance << " m";
    }
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].hits.size(), 2u) << "only the two that took at least 1";
    EXPECT_EQ(GameObject::Find("Barrel"), nullptr) << "removed at the end of the blast frame";
}

TEST_F(ExplosiveTest, OnlyBodiesInSightThatTakeAtLeastOnePointArePushed) {
    ExplosiveOnContact* barrel = Barrel();
    // The crate's centre lies 0.25 m below the barrel's, so a push straight away from the blast
    // would point slightly down; the upward velocity checked below can't come from direction
    // alone.
    engine::Rigidbody* near = Crate(Vector3(3.5f, 0.25f, 0));
    engine::Rigidbody* faint = Crate(Vector3(-6.98f, kHeight, 0));  // a share of about 0.6
    engine::Rigidbody* hidden = Crate(Vector3(0, 0.25f, 5.0f));
    // The wall spans x from -1.5 to 1.5. The sight line to the character at x = 1 crosses it at x
    // = 0.5, so both targets behind it are covered. At about 5 m they would otherwise take more
    // than 50 points each, so only the wall spares them.
    test::PlaceBox(Vector3(0, 1.0f, 2.5f), Vector3(3, 2, 0.2f), "Wall");
    engine::NpcHealth* behindWall = Character(Vector3(1.0f, kHeight, 5.0f));
    Blow(*barrel);
    EXPECT_GT(near->velocity().x, 1.0f);
    EXPECT_GT(near->velocity().y, 0.0f) << "lifted by the upward modifier";
    EXPECT_LT(glm::length(faint->velocity()), 0.05f);
    EXPECT_LT(glm::length(hidden->velocity()), 0.05f);
    EXPECT_FLOAT_EQ(behindWall->hitPoints, kToughHealth);
}

TEST_F(ExplosiveTest, TheHitThatTakesTheLastHitPointsSetsItOffOnceAfterTheDelay) {
    ExplosiveOnContact* barrel = Barrel();
    engine::NpcHealth* target = Character(Vector3(3.5f, kHeight, 0));
    engine.Step(0.02);
    barrel->ApplyDamage(60.0f);
    EXPECT_FALSE(barrel->detonated);
    // The two hits add up to 110, so the barrel goes off on accumulated damage, not on one large
    // hit.
    barrel->ApplyDamage(50.0f);
    EXPECT_TRUE(barrel->detonated);
    // A hit during the delay must not queue a second blast; the count at the end of the test
    // checks this.
    barrel->ApplyDamage(500.0f);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(target->hitPoints, kToughHealth) << "the blast waits its delay";
    // By now 0.26 s have passed since the trigger, so the delay must lie between 0.1 and 0.26 s
    // for both checks to hold.
    engine.RunFor(0.16);
    EXPECT_NEAR(target->hitPoints, kToughHealth - 100.0f, 1e-3f);
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(ExplosiveTest, ContactsOfOneStepAndLaterHitsStartOneBlast) {
    ExplosiveOnContact* barrel = Barrel();
    engine::NpcHealth* target = Character(Vector3(0, kHeight, -3.5f));
    // Both stones start at the same height, 0.15 m above the barrel's top, and 0.1 m apart, so
    // they land on it in the same step without touching each other.
    for (float x : {-0.2f, 0.2f}) {
        GameObject* stone = GameObject::Create("Stone");
        stone->transform().SetPosition(Vector3(x, 1.3f, 0));
        stone->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
        stone->AddComponent<engine::Rigidbody>();
    }
    engine.RunUntil([barrel] { return barrel->detonated; }, 2.0);
    ASSERT_TRUE(barrel->detonated) << "the falling stones touched it";
    barrel->ApplyDamage(500.0f);
    // Long enough for a second blast, had the other contact or the late hit started one.
    engine.RunFor(0.5);
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(target->hitPoints, kToughHealth - 100.0f, 1e-3f);
}

TEST_F(ExplosiveTest, ASoldierIsHitOnceThroughItsHealthAndThePlayerThroughItsVitals) {
    ExplosiveOnContact* barrel = Barrel(Vector3(0, 1.0f, 0));
    GameObject* soldier = engine::SoldierBuilder{}.Build(Vector3(0, 0, 3));
    auto* health = soldier->GetComponent<engine::NpcHealth>();
    health->hitPoints = kToughHealth;
    // The player stands at a right angle to the soldier as seen from the barrel, so neither
    // shields the other.
    GameObject* root = engine::PlayerBuilder{}.Build(Vector3(-3.0f, 1.0f, 0));
    auto* player = root->AddComponent<FPSPlayer>();
    engine.Step(0.02);
    // Read after the first frame, so that anything the player sets up on starting is already in
    // the value.
    const float playerBefore = player->hitPoints;
    Blow(*barrel);
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(blasts[0].hits.size(), 2u);
    float soldierShare = 0.0f;
    float playerShare = 0.0f;
    // Any hit not named after the soldier counts as the player's. Two hits on the soldier would
    // leave the player's share at 0 and fail the check below.
    for (const ExplosiveBlast::Hit& hit : blasts[0].hits) {
        (hit.name == soldier->name() ? soldierShare : playerShare) = hit.damage;
    }
    EXPECT_GT(soldierShare, 0.0f);
    EXPECT_NEAR(health->hitPoints, kToughHealth - soldierShare, 1e-3f) << "one share, no zone multiplier";
    EXPECT_GT(playerShare, 0.0f);
    EXPECT_NEAR(player->hitPoints, playerBefore - playerShare, 1e-3f);
}

TEST_F(ExplosiveTest, ATacticalCharacterIsHitOnceThroughItsHealthByItsNearestPart) {
    ExplosiveOnContact* barrel = Barrel();
    engine::TacticalHealth* health = TacticalCharacter(Vector3(4.4f, 0, 0));
    // The legs are nearest, 0.05 m above the barrel's centre, and give about 74.3 points, against
    // 72.2 for the chest and 70.0 for the head. Applying the legs' multiplier of 0.75 would give
    // about 55.7, so the check tells these cases apart.
    const float legsShare = barrel->DamageAt(glm::length(Vector3(4.4f, 0.55f - kHeight, 0)));
    Blow(*barrel);
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(blasts[0].hits.size(), 1u) << "its three parts lead to one health";
    EXPECT_EQ(blasts[0].hits[0].name, "Tactical");
    EXPECT_NEAR(blasts[0].hits[0].damage, legsShare, 1e-3f);
    EXPECT_NEAR(health->hitPoints, kToughHealth - legsShare, 1e-3f) << "one share, no hit box multiplier";
}

TEST_F(ExplosiveTest, ABlastSetsOffAnExplosivePropAndAMineInTurn) {
    ExplosiveOnContact* barrel = Barrel();
    auto* prop =
        test::PlaceBox(Vector3(3.0f, kHeight, 0), Vector3(0.5f), "Prop")->AddComponent<engine::ExplosiveProp>();
    auto* mine = test::PlaceBox(Vector3(-3.0f, kHeight, 0), Vector3(0.5f), "Mine")->AddComponent<engine::LandMine>();
    // At 3 m the share is 200 * 4 / 7, about 114.3, which is more than the prop's 100 hit points.
    const float share = barrel->DamageAt(3.0f);  // the barrel is gone after its blast
    Blow(*barrel);
    EXPECT_TRUE(prop->detonated);
    EXPECT_TRUE(mine->detonated);
    // The expected value is about -14.3: the prop's hit points are not clamped at zero, and the
    // blast counts against it once.
    EXPECT_NEAR(prop->hitPoints, 100.0f - share, 1e-3f);
}

}  // namespace
