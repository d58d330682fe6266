// Soldiers walking, turning and looking for a line of sight allocate nothing per frame.
#include "WorldFixture.h"

#include "platform/world/NpcBrain.h"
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
