// Soldiers walking, turning and looking for a line of sight allocate nothing per frame.
#include "WorldFixture.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

class SteadySoldiers : public test::WorldTest {};

TEST_F(SteadySoldiers, ClosingInAndCheckingSightAllocateNothing) {
    Player(Vector3(0, 0, 0));
    Box(Vector3(0, 1.5f, -5), Vector3(40, 3, 0.5f), "Wall");
    for (int i = 0; i < 20; ++i) {
        soldiers.Build(Vector3(i * 2.0f - 20.0f, 0, 150));  // walking in from afar
        soldiers.Build(Vector3(i * 2.0f - 20.0f, 0, -8))->GetComponent<NpcBrain>()->moveSpeed =
            0.0f;  // in range, behind the wall
    }
    engine.RunFor(1.0);
    EXPECT_EQ(test::AllocationsDuring([this] { engine.RunFor(2.0); }), 0);
    EXPECT_EQ(roster->Count(), 40);
}

}  // namespace

namespace {

// A fight beside six corpses: soldiers walk in from afar, others stand in range and fire (and
// miss: the hit belongs to the player's side) while the dead lie frozen where they fell, and
// nothing allocates (Bullet's pools draw on operator new, so its blocks count too).
TEST_F(SteadySoldiers, AFightBesideCorpsesAllocatesNothingInTheEngineOrInBullet) {
    Player(Vector3(0, 0, 0));
    for (int i = 0; i < 6; ++i) {
        GameObject* corpse = soldiers.Build(Vector3(i * 1.5f - 4.0f, 0, 6));
        corpse->GetComponent<NpcHealth>()->ApplyDamage(500.0f, Vector3(0, 0, 1), Vector3(0.0f), {}, true, false);
    }
    for (int i = 0; i < 8; ++i) {
        soldiers.Build(Vector3(i * 3.0f - 12.0f, 0, 14))->GetComponent<NpcBrain>()->accuracy = 0.0f;
        soldiers.Build(Vector3(i * 3.0f - 12.0f, 0, -150));
    }
    engine.RunFor(7.0);  // the corpses have frozen
    EXPECT_EQ(test::AllocationsDuring([this] { engine.RunFor(3.0); }), 0);
    EXPECT_EQ(engine.System<PhysicsWorld>().simulatedBodyCount(), 0);
}

}  // namespace
