// Damageable props: explosive props and mines blasting what they can see in their radius,
// breakable props and falling fruit.
#include "WorldFixture.h"

#include "platform/world/BreakableProp.h"
#include "platform/world/ExplosiveProp.h"
#include "platform/world/FallingFruit.h"
#include "platform/world/LandMine.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"

using namespace engine;

namespace {

// The helpers put real components on boxes in the fixture's world, so blasts, sight lines and
// collisions run through the same physics as in the game.
class Props : public test::WorldTest {
protected:
    // The box has a side of 0.5 m and is centred on `position`, so a prop at y = 0.25 stands
    // exactly on the floor, whose top is at 0.
    template <typename T>
    T* Prop(Vector3 position, const char* name = "Prop") {
        return Box(position, Vector3(0.5f), name)->AddComponent<T>();
    }
    Rigidbody* Crate(Vector3 position) {
        GameObject* object = Box(position, Vector3(0.5f), "Crate");
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(2.0f);
        return body;
    }
    // Sets nothing but the amount; the other fields keep the defaults of DamageHit.
    static DamageHit Hit(float damage) {
        DamageHit hit;
        hit.damage = damage;
        return hit;
    }
};

// The expected losses come from 200 x (1 - distance / 7). At 3.5 m that is 100, so 150 falls to
// 50; at 6.9 m it is about 2.86. The distance counts to the prop's centre, not to its nearer face.
TEST_F(Props, ExplosiveDamagesWhatItSeesWithLinearFalloffAndPushesBodies) {
    const Vector3 centre(0, 0.25f, 0);
    auto* barrel = Prop<ExplosiveProp>(centre, "Barrel");
    auto* near = Prop<BreakableProp>(Vector3(3.5f, 0.25f, 0));
    near->hitPoints = 150.0f;
    auto* far = Prop<BreakableProp>(Vector3(-6.9f, 0.25f, 0));
    far->hitPoints = 10.0f;
    auto* outside = Prop<BreakableProp>(Vector3(0, 0.25f, -7.2f));
    // At 5 m the falloff would give about 57, enough to break a prop of 50 hit points, so staying
    // at 50 shows that the wall at z = 2.5 shields it.
    auto* hidden = Prop<BreakableProp>(Vector3(0, 0.25f, 5.0f));
    Box(Vector3(0, 1.0f, 2.5f), Vector3(3, 2, 0.2f), "Wall");
    test::PlayerDamage* player = Player(Vector3(-3, 0, -4));
    Rigidbody* pushed = Crate(Vector3(0, 0.25f, -3.5f));
    Rigidbody* tooFar = Crate(Vector3(7.3f, 0.25f, 3));
    engine.Step(0.02);

    barrel->TakeDamage(Hit(60));
    barrel->TakeDamage(Hit(50));  // the second hit sets it off
    // A hit on a barrel that has already gone off must not start a second blast; two blasts would
    // take 200 from `near` instead of 100.
    barrel->TakeDamage(Hit(500));
    EXPECT_TRUE(barrel->detonated);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(near->hitPoints, 150.0f);  // the blast waits its delay
    engine.RunFor(0.12);

    EXPECT_NEAR(near->hitPoints, 50.0f, 1e-3f);
    EXPECT_NEAR(far->hitPoints, 10.0f - 200.0f * (0.1f / 7.0f), 1e-3f);
    EXPECT_FLOAT_EQ(outside->hitPoints, 50.0f);
    EXPECT_FLOAT_EQ(hidden->hitPoints, 50.0f);
    ASSERT_EQ(player->hits.size(), 1u);
    // The player's distance counts to the middle of the capsule at a height of 0.9 m: about 5.04 m
    // from the barrel, so a hit of about 56.
    EXPECT_NEAR(player->hits[0].damage, 200.0f * (1.0f - glm::length(Vector3(-3, 0.9f, -4) - centre) / 7.0f), 1e-3f);
    EXPECT_LT(pushed->velocity().z, -1.0f);
    EXPECT_GT(pushed->velocity().y, 0.0f);  // lifted by the upward modifier
    EXPECT_LT(glm::length(tooFar->velocity()), 0.01f);
    engine.Step(0.02);
    EXPECT_EQ(GameObject::Find("Barrel"), nullptr);
}

// The tough soldier gets 1000 hit points so that it outlives the blast and its loss can be read;
// the close one keeps its own 100 and dies.
TEST_F(Props, BlastHitsASoldierOnceThroughItsHealthAndThrowsTheRagdoll) {
    int deaths = 0;
    WorldEvents::Get().soldierDied.AddListener([&deaths](NpcHealth&) { ++deaths; });
    auto* barrel = Prop<ExplosiveProp>(Vector3(0, 0.25f, 0), "Barrel");
    GameObject* tough = soldiers.Build(Vector3(0, 0, 3));
    tough->GetComponent<NpcHealth>()->hitPoints = 1000.0f;
    GameObject* close = soldiers.Build(Vector3(-1.5f, 0, 0));
    // Read before the detonation, because the barrel and its blast settings no longer exist when
    // the result is checked.
    const float strongestAt3m = barrel->blast.AmountAt(3.0f);
    engine.Step(0.02);
    barrel->Detonate();
    engine.RunFor(0.24);  // the barrel is gone by now

    // Five body parts in reach, one hit: no more than the strongest share at 3 m.
    const float taken = 1000.0f - tough->GetComponent<NpcHealth>()->hitPoints;
    EXPECT_GT(taken, 1.0f);
    EXPECT_LE(taken, strongestAt3m);
    EXPECT_TRUE(close->GetComponent<NpcHealth>()->dead);
    EXPECT_TRUE(close->GetComponent<NpcHealth>()->lastHitByExplosion);
    EXPECT_EQ(deaths, 1);
    // The soldier stands at x = -1.5, so being thrown away from the barrel means a negative x
    // velocity.
    EXPECT_LT(close->transform().Find("Chest")->gameObject().GetComponent<Rigidbody>()->velocity().x, -1.0f);
}

// The mine is 2 m from the barrel. By the falloff of 200 over 7 m it takes about 143, well over
// its 50 hit points, and goes off after a delay of its own.
TEST_F(Props, BlastSetsOffOtherExplosivesInTurn) {
    auto* first = Prop<ExplosiveProp>(Vector3(0, 0.25f, 0), "First");
    auto* second = Prop<LandMine>(Vector3(2, 0.25f, 0), "Second");
    second->hitPoints = 50.0f;
    auto* crate = Prop<BreakableProp>(Vector3(4.5f, 0.25f, 0));
    // Enough hit points to outlast both blasts, so that the loss can be compared between them.
    crate->hitPoints = 1000.0f;
    engine.Step(0.02);
    first->Detonate();
    engine.RunFor(0.22);
    EXPECT_TRUE(second->detonated);
    // Taken as it stands after the first blast, whatever that did to the crate; the further drop
    // must then come from the mine.
    const float afterFirst = crate->hitPoints;
    engine.RunFor(0.22);
    EXPECT_LT(crate->hitPoints, afterFirst);
}

// Rock and walker are the same box dropped from the same height. They differ in their layer, which
// is what the mine goes by.
TEST_F(Props, MineGoesOffUnderThePlayerButNotUnderAProp) {
    auto* mine = Prop<LandMine>(Vector3(0, 0.1f, 0), "Mine");
    // As a trigger the mine lets bodies sink into it instead of carrying them on top.
    mine->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* rock = Box(Vector3(0, 2, 0), Vector3(0.3f), "Rock");
    rock->AddComponent<Rigidbody>();
    engine.RunFor(1.0);
    EXPECT_FALSE(mine->detonated);
    // The rock still lies in the mine with its top at 0.3 m. The mine's box reaches up to 0.35 m,
    // so a walker resting on the rock still touches it.
    GameObject* walker = Box(Vector3(0, 2, 0), Vector3(0.3f), "Walker", WorldLayers::kPlayer);
    walker->AddComponent<Rigidbody>();
    // A Ref turns false once its object is destroyed, while the raw pointer `mine` may not be used
    // after that.
    const Ref<LandMine> stillThere = mine;
    engine.RunFor(1.0);
    EXPECT_FALSE(stillThere);  // it went off and is gone
}

// Of the vase's 50 hit points the first hit leaves 20 and the second breaks it. The third strikes
// a vase that is already broken and must not make a second set of pieces.
TEST_F(Props, BreakablePropBreaksOnceIntoItsPieces) {
    auto* vase = Prop<BreakableProp>(Vector3(1, 0.25f, 1), "Vase");
    int pieces = 0;
    // The template's function runs for each copy made, so the counter shows how often the pieces
    // were spawned.
    vase->brokenObject = Template("Shards", [&pieces] {
        ++pieces;
        return GameObject::Create("Shards");
    });
    vase->TakeDamage(Hit(30));
    EXPECT_FALSE(vase->broken);
    vase->TakeDamage(Hit(30));
    vase->TakeDamage(Hit(30));
    EXPECT_EQ(pieces, 1);
    engine.Step(0.02);
    EXPECT_EQ(GameObject::Find("Vase"), nullptr);
    ASSERT_NE(GameObject::Find("Shards"), nullptr);
    EXPECT_EQ(GameObject::Find("Shards")->transform().position(), Vector3(1, 0.25f, 1));
}

// The apple has no body of its own at first and hangs from the tree as a child. The hit has to
// unparent it, or it would stay tied to the branch.
TEST_F(Props, FruitLeavesItsBranchAndFalls) {
    GameObject* tree = Box(Vector3(0, 3, 0), Vector3(0.2f), "Tree");
    GameObject* apple = GameObject::Create("Apple", &tree->transform());
    apple->transform().SetLocalPosition(Vector3(0.5f, 0, 0));
    apple->AddComponent<SphereCollider>()->SetRadius(0.1f);
    auto* fruit = apple->AddComponent<FallingFruit>();
    engine.RunFor(0.5);
    EXPECT_NEAR(apple->transform().position().y, 3.0f, 1e-4f);
    fruit->TakeDamage(Hit(5));
    EXPECT_TRUE(fruit->falling);
    EXPECT_EQ(apple->transform().parent(), nullptr);
    engine.RunFor(0.5);
    // Half a second of free fall at 9.81 m/s² is about 1.2 m, from 3 m down to roughly 1.8 m.
    EXPECT_LT(apple->transform().position().y, 2.0f);
}

}  // namespace
