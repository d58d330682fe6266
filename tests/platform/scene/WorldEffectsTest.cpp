#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/scene/WorldEffects.h"
#include "support/AllocationCounter.h"
#include "support/Frames.h"

using namespace engine;

namespace {

double Now() { return Time::timeAsDouble(); }

// A full ring keeps its capacity and the newest effects: the oldest make way, in the order they
// began, and adding them allocates nothing.
TEST(WorldEffects, AFullRingRecyclesItsOldestEffects) {
    Engine engine(test::FramesAt50Hz());
    WorldEffects& effects = WorldEffects::Get();
    constexpr std::size_t kCapacity = WorldEffects::Marks::kCapacity;
    const long allocations = test::AllocationsDuring([&] {
        for (std::size_t i = 0; i < kCapacity + 5; ++i)
            effects.AddMark(Vector3(static_cast<float>(i), 0, 0), Vector3(0, 1, 0));
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(effects.marks().size(), kCapacity);
    std::vector<float> kept;
    effects.marks().ForEachLive(Now(),
                                [&kept](const WorldEffects::Mark& mark, float) { kept.push_back(mark.position.x); });
    ASSERT_EQ(kept.size(), kCapacity);
    EXPECT_EQ(kept.front(), 5.0f) << "the five oldest made way";
    EXPECT_EQ(kept.back(), static_cast<float>(kCapacity + 4));
}

// Each kind ends at its own lifetime of game time, and its share of life runs from 0 towards 1.
TEST(WorldEffects, EachKindEndsAtItsLifetime) {
    Engine engine(test::FramesAt50Hz());
    engine.RunFor(1.0);
    WorldEffects& effects = WorldEffects::Get();
    effects.AddTracer(Vector3(0), Vector3(0, 0, 40));
    effects.AddPuff(Vector3(0), Vector3(0, 0, -1), WorldEffects::PuffKind::Blood);
    effects.AddMark(Vector3(0), Vector3(0, 0, -1));
    effects.AddBlast(Vector3(0));
    const double start = Now();
    const auto live = [&effects](double at) {
        return std::array{effects.tracers().LiveCount(at), effects.puffs().LiveCount(at), effects.marks().LiveCount(at),
                          effects.blasts().LiveCount(at)};
    };
    using Counts = std::array<std::size_t, 4>;
    EXPECT_EQ(live(start), (Counts{1, 1, 1, 1}));
    EXPECT_EQ(live(start + 0.07), (Counts{1, 1, 1, 1}));
    EXPECT_EQ(live(start + 0.09), (Counts{0, 1, 1, 1})) << "a tracer lasts 80 ms";
    EXPECT_EQ(live(start + 0.31), (Counts{0, 0, 1, 1})) << "a puff lasts 300 ms";
    EXPECT_EQ(live(start + 3.9), (Counts{0, 0, 1, 1}));
    EXPECT_EQ(live(start + 4.1), (Counts{0, 0, 1, 0})) << "a blast's smoke lasts 4 s";
    EXPECT_EQ(live(start + WorldEffects::kMarkSeconds + 0.01), (Counts{0, 0, 0, 0}));
    float share = -1.0f;
    effects.puffs().ForEachLive(start + 0.15, [&share](const WorldEffects::Puff&, float at) { share = at; });
    EXPECT_NEAR(share, 0.5f, 1e-3f);
}

// Effects run on game time: a frozen game keeps them as they stand, and a new scene starts
// without what the last one left.
TEST(WorldEffects, AFrozenGameFreezesThemAndASceneLoadClearsThem) {
    Engine engine(test::FramesAt50Hz());
    SceneManager::Register("Empty", [] {});
    WorldEffects& effects = WorldEffects::Get();
    effects.AddTracer(Vector3(0), Vector3(0, 0, 10));
    Time::SetTimeScale(0.0f);
    engine.RunFor(1.0);
    EXPECT_EQ(effects.tracers().LiveCount(Now()), 1u) << "frozen mid-flight";
    Time::SetTimeScale(1.0f);
    engine.RunFor(0.1);
    EXPECT_EQ(effects.tracers().LiveCount(Now()), 0u);

    effects.AddMark(Vector3(0), Vector3(0, 1, 0));
    effects.AddBlast(Vector3(0));
    SceneManager::LoadScene("Empty");
    engine.RunFor(0.04);
    EXPECT_EQ(effects.marks().size() + effects.blasts().size(), 0u);
}

}  // namespace
