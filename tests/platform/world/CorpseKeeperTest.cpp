// The corpse keeper: the dead lie where they fell until more than its bound do, then the oldest go.
#include "WorldFixture.h"

#include "platform/physics/Rigidbody.h"
#include "platform/world/CorpseKeeper.h"
#include "platform/world/NpcHealth.h"

using namespace engine;

namespace {

// One keeper with a bound of three is shared by the tests here; they place living soldiers first,
// then kill them one at a time and compare what is left in the scene.
class CorpseKeeperTest : public test::WorldTest {
protected:
    CorpseKeeperTest() { keeper = GameObject::Create("Keeper")->AddComponent<CorpseKeeper>(kKept); }

    static constexpr int kKept = 3;

    // Stands the soldiers in a row three units apart and runs one frame, so that they have been
    // through a step before a test counts or kills them.
    std::vector<GameObject*> Soldiers(int count) {
        std::vector<GameObject*> placed;
        for (int i = 0; i < count; ++i) placed.push_back(soldiers.Build(Vector3(3.0f * static_cast<float>(i), 0, 0)));
        engine.Step(0.02);
        return placed;
    }
    static void Kill(GameObject& soldier) {
        soldier.GetComponent<NpcHealth>()->TakeDamage(
            DamageHit{500, Vector3(0, 0, 1), Vector3(0), nullptr, true, false});
    }
    static int Bodies() { return static_cast<int>(GameObject::FindObjectsOfType<Rigidbody>().size()); }

    CorpseKeeper* keeper = nullptr;
};

TEST_F(CorpseKeeperTest, TheOldestCorpseGoesOnceMoreThanTheBoundLieInTheScene) {
    const std::vector<GameObject*> placed = Soldiers(6);
    std::vector<Ref<GameObject>> refs(placed.begin(), placed.end());
    // Bodies per soldier, measured while all six live, so the checks below hold however many
    // rigidbodies a soldier is built from.
    const int partsEach = Bodies() / 6;
    for (int dead = 1; dead <= 6; ++dead) {
        Kill(*placed[static_cast<std::size_t>(dead - 1)]);
        engine.RunFor(0.5);
        const int lying = std::min(dead, kKept);
        EXPECT_EQ(static_cast<int>(keeper->corpses().size()), lying) << dead << " dead";
        // With 5 dead, 3 lie and 1 lives, so the bodies of 4 soldiers remain.
        EXPECT_EQ(Bodies(), (6 - dead + lying) * partsEach) << dead << " dead";
        for (int i = 0; i < 6; ++i) {
            // With 5 dead this is true for soldiers 0 and 1, the first two killed.
            const bool removed = i < dead - kKept;
            EXPECT_EQ(!refs[static_cast<std::size_t>(i)], removed) << "soldier " << i << ", " << dead << " dead";
        }
    }
    EXPECT_EQ(roster->Count(), 0);
}

// A corpse taken away by other means frees its place: the next death removes none.
TEST_F(CorpseKeeperTest, ACorpseRemovedElsewhereLeavesItsPlaceFree) {
    const std::vector<GameObject*> placed = Soldiers(4);
    for (int i = 0; i < kKept; ++i) Kill(*placed[static_cast<std::size_t>(i)]);
    // The step lets the removal take effect before the next death. Two corpses then lie, and the
    // fourth soldier makes three, exactly the bound.
    Object::Destroy(placed[1]);
    engine.Step(0.02);
    Ref<GameObject> first = placed[0];
    Kill(*placed[3]);
    engine.Step(0.02);
    EXPECT_TRUE(first) << "the oldest stays while the bound holds";
    EXPECT_EQ(keeper->corpses().size(), static_cast<std::size_t>(kKept));
}

}  // namespace
