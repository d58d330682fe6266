// Counts heap allocations while frames run: a steady-state frame must allocate nothing.
#include "Journal.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

using namespace engine;

namespace {

class Walker final : public Component {
public:
    void Start() override { StartCoroutine(Patrol(), "Patrol"); }
    void FixedUpdate() override { transform().SetPosition(transform().position() + Vector3(0, 0, 0.01f)); }
    void Update() override { ++frames; }
    void LateUpdate() override { transform().SetRotation(transform().rotation()); }
    Routine Patrol() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            co_await NextFrame();
            co_await WaitForSecondsRealtime(0.05f);
            co_await WaitForEndOfFrame();
        }
    }
    int frames = 0;
};

class World final : public EngineSystem {
public:
    void FixedStep(float) override { ++steps; }
    int steps = 0;
};

TEST(Allocations, SteadyStateFramesAllocateNothing) {
    Engine engine;
    World& world = engine.System<World>();
    for (int i = 0; i < 100; ++i) {
        GameObject* parent = GameObject::Create("walker");
        parent->AddComponent<Walker>();
        GameObject::Create("child", &parent->transform())->AddComponent<Walker>();
    }
    engine.RunFor(1.0);

    EXPECT_EQ(test::AllocationsDuring([&engine] { engine.RunFor(2.0); }), 0);
    EXPECT_GT(world.steps, 0);
}

}  // namespace
