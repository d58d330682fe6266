/*
 * Checks the game and real clocks, the fixed physics step and the random generator. The clock
 * tests feed the engine frames of known length and compare the totals. The random tests reseed the
 * generator and compare the sequences it gives.
 */
#include "Journal.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TEST(Clock, ScaledAndRealClocksFollowTheTimeScale) {
    Engine engine(test::FrameOf(0.1));
    engine.RunFor(1.0);
    Time::SetTimeScale(0.5f);
    // Ten frames at scale 1 give 1.0 s of game time and ten at 0.5 give 0.5 s, so the game clock
    // reads 1.5 while the real one reads 2.0.
    engine.RunFor(1.0);
    EXPECT_EQ(Time::frameCount(), 20);
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_GT(Time::smoothDeltaTime(), 0.05f) << "the smoothed delta trails a drop";
    EXPECT_LT(Time::smoothDeltaTime(), 0.06f);

    LogCapture log;
    Time::SetTimeScale(-1.0f);
    // A negative scale is refused, and the earlier value stays in force.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.Contains("time scale must be 0 or more"));
}

class StepCounter final : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        deltaSeen = Time::deltaTime();
    }
    int steps = 0;
    float deltaSeen = 0;
};

TEST(Clock, PhysicsStepsOnFixedGameTimeAndCapsCatchUp) {
    EngineSettings settings;
    settings.fixedDeltaTime = 0.02f;
    settings.maxFixedStepsPerFrame = 5;
    Engine engine(settings);
    auto* counter = GameObject::Create("physics")->AddComponent<StepCounter>();
    engine.Step(0.0);  // Start
    // Ten frames of 0.05 s make 0.5 s, or 25 steps of 0.02 s. One frame holds 2.5 steps, so the
    // remainder has to carry over to reach 25.
    for (int i = 0; i < 10; ++i) engine.Step(0.05);
    EXPECT_EQ(counter->steps, 25);
    EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f) << "deltaTime inside a physics step is the fixed step";

    counter->steps = 0;
    // One second would need 50 steps, but the cap allows 5. If the rest were kept, the next short
    // frame would run 5 more and reach 10; the limit of 7 leaves room for its own step and a small
    // remainder.
    engine.Step(1.0);
    EXPECT_EQ(counter->steps, 5) << "a long frame is capped";
    engine.Step(0.02);
    EXPECT_LE(counter->steps, 7) << "the dropped backlog does not come back";

    counter->steps = 0;
    Time::SetTimeScale(0.0f);
    engine.RunFor(1.0);
    EXPECT_EQ(counter->steps, 0);
}

TEST(RandomNumbers, RepeatForASeedAndStayInTheirRanges) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) values.push_back(static_cast<float>(Random::Range(0, 100)) + Random::value());
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number form leaves out its upper end, so this gives -2 to 2, five values. The
        // float form may return its upper end.
        const int value = Random::Range(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
        seen.insert(value);
        const float real = Random::Range(1.5f, 2.5f);
        EXPECT_GE(real, 1.5f);
        EXPECT_LE(real, 2.5f);
    }
    EXPECT_EQ(seen.size(), 5u) << "every whole number of the range comes up";
    EXPECT_EQ(Random::Range(7, 7), 7);
    // An empty or reversed range gives back the first argument.
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(RandomNumbers, AnEngineSeedsTheGenerator) {
    std::vector<int> runs[2];
    for (auto& run : runs) {
        EngineSettings settings;
        settings.seed = 9;
        Engine engine(settings);
        // No InitState call here: equal sequences can come only from the seed that each engine
        // sets when it is built.
        for (int i = 0; i < 10; ++i) run.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
