// Counts heap allocations while frames run: a steady-state frame must allocate nothing.
#include "Journal.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

// Libraries allocate with malloc, calloc and realloc too: the counter must see each.
// A system made after many kinds of system exist: the services a frame looks up were made
// before it, and finding them again costs nothing.
class LateService final : public EngineSystem {};

TEST(Allocations, FindingASystemAgainAllocatesNothing) {
    Engine engine;
    engine.System<LateService>();
    EXPECT_EQ(test::AllocationsDuring([&] { engine.System<LateService>(); }), 0);
}

TEST(Allocations, TheCounterSeesTheCAllocationFunctions) {
    void* volatile blocks[3] = {};
    const long counted = test::AllocationsDuring([&blocks] {
        blocks[0] = std::malloc(24);
        blocks[1] = std::calloc(2, 8);
        blocks[2] = std::realloc(nullptr, 40);
    });
    for (void* block : blocks) std::free(block);
    EXPECT_EQ(counted, 3);
}

class Flasher final : public Component {
public:
    void Flash() { StartCoroutine(Fade(), "Fade"); }
    Routine Fade() {
        co_await WaitForSeconds(0.05f);
        co_await Step();
    }
    static Routine Step() { co_await NextFrame(); }
};

// A routine started on each event (a hit's screen effect) reuses the memory of those that ended.
TEST(Allocations, RoutinesStartedAgainAndAgainReuseTheirMemory) {
    Engine engine;
    auto* flasher = GameObject::Create("flasher")->AddComponent<Flasher>();
    const auto flashes = [&] {
        for (int i = 0; i < 20; ++i) {
            flasher->Flash();
            if (i % 3 == 0) flasher->Flash();  // two at once, now and then
            engine.Step(1.0 / 60.0);
        }
        engine.RunFor(0.2);
    };
    flashes();
    EXPECT_EQ(test::AllocationsDuring(flashes), 0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

}  // namespace
