// Pairs of bodies that begin and stop overlapping, again and again, allocate nothing once the
// world has seen them once: Bullet's blocks come back from its pools.
#include "PhysicsFixture.h"

#include "platform/physics/BulletMemory.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

class SteadyPhysics : public test::PhysicsTest {};

TEST_F(SteadyPhysics, ATriggerSweptToAndFroOverARowOfBoxesAllocatesNothing) {
    for (int i = 0; i < 10; ++i) Box(Vector3(i * 2.0f, 0, 0));
    GameObject* sweeper = Placed("sweeper", Vector3(-2, 0, 0), 0);
    sweeper->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* body = sweeper->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    const auto sweep = [this, body] {
        for (int step = 0; step < 200; ++step) {
            const float x = step < 100 ? -2.0f + 0.22f * step : 20.0f - 0.22f * (step - 100);
            body->MovePosition(Vector3(x, 0, 0));
            engine.Step(0.02);
        }
    };
    sweep();
    const long systemBlocks = bullet::SystemBlocks();
    EXPECT_EQ(test::AllocationsDuring([&] { sweep(), sweep(); }), 0);
    EXPECT_EQ(bullet::SystemBlocks(), systemBlocks);
}

}  // namespace
