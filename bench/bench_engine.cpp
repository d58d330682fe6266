// Engine frame and routine costs.
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Ticker final : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

class Idle final : public Component {};

// Time per component: the frame divided by the component count.
void ReportPerComponent(benchmark::State& state, int components) {
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename T>
void BM_Frame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i) GameObject::Create("object")->AddComponent<T>();
    engine.Step(1.0 / 60.0);  // Start
    for (auto _ : state) engine.Step(1.0 / 60.0);
    ReportPerComponent(state, count);
}
BENCHMARK_TEMPLATE(BM_Frame, Ticker)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_Frame, Idle)->Arg(1000)->Arg(10000);

Routine WaitOneFrame() { co_await NextFrame(); }

// One routine started, resumed once and ended, per iteration.
void BM_RoutineStartResumeEnd(benchmark::State& state) {
    Engine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Idle>();
    for (auto _ : state) {
        runner->StartCoroutine(WaitOneFrame());
        engine.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_RoutineStartResumeEnd);

Routine Forever() {
    for (;;) co_await NextFrame();
}

// Resuming many waiting routines: time per resume.
void BM_RoutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Idle>();
    for (int i = 0; i < count; ++i) runner->StartCoroutine(Forever());
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["per_resume"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
