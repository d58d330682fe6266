// Engine frame and routine costs, each beside its baseline: a plain virtual-call loop for the
// components, a bare coroutine for the routines; and the reads that are kept between changes
// (world transforms, systems by type, searches of the scene).
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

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

// The baseline of a frame of Tickers: one virtual call per object, nothing else.
struct PlainUpdate {
    virtual ~PlainUpdate() = default;
    virtual void Update() = 0;
};
struct PlainTicker final : PlainUpdate {
    void Update() override { ++ticks; }
    int ticks = 0;
};
void BM_VirtualCallBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainUpdate>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    ReportPerComponent(state, count);
}
BENCHMARK(BM_VirtualCallBaseline)->Arg(1000)->Arg(10000);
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

// The baseline of a routine: a bare coroutine on the heap, made, resumed once, ended, destroyed.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};
BareTask BareWaitOnce() { co_await std::suspend_always{}; }
void BM_BareCoroutineBaseline(benchmark::State& state) {
    for (auto _ : state) {
        BareTask task = BareWaitOnce();
        task.handle.resume();  // to the wait
        task.handle.resume();  // to the end
        task.handle.destroy();
    }
}
BENCHMARK(BM_BareCoroutineBaseline);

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

// A world position read at the end of a parent chain, after an untouched frame (kept) and after
// the root moved (computed again down the chain); the baseline reads a local position.
void BM_WorldPositionRead(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    const bool rootMoves = state.range(1) != 0;
    Engine engine;
    Transform* root = &GameObject::Create("root")->transform();
    Transform* leaf = root;
    for (int i = 0; i < depth; ++i) {
        leaf = &GameObject::Create("link", leaf)->transform();
        leaf->SetLocalPosition(Vector3(0, 1, 0));
        leaf->SetLocalRotation(glm::angleAxis(0.1f, Vector3(0, 1, 0)));
    }
    float x = 0.0f;
    for (auto _ : state) {
        if (rootMoves) root->SetLocalPosition(Vector3(x += 0.001f, 0, 0));
        benchmark::DoNotOptimize(leaf->position());
    }
}
BENCHMARK(BM_WorldPositionRead)->Args({4, 0})->Args({4, 1})->Args({8, 0})->Args({8, 1});

void BM_LocalPositionReadBaseline(benchmark::State& state) {
    Engine engine;
    Transform& leaf = GameObject::Create("leaf")->transform();
    for (auto _ : state) benchmark::DoNotOptimize(leaf.localPosition());
}
BENCHMARK(BM_LocalPositionReadBaseline);

class Mixer final : public EngineSystem {};
class Network final : public EngineSystem {};
class Clock final : public EngineSystem {};

// A system by type among a few, as every facade (the mixer, the physics world) reaches its own.
void BM_SystemByType(benchmark::State& state) {
    Engine engine;
    engine.System<Mixer>();
    engine.System<Network>();
    engine.System<Clock>();
    for (auto _ : state) benchmark::DoNotOptimize(&engine.System<Clock>());
}
BENCHMARK(BM_SystemByType);

// Searches of a scene of 2000 objects by name and by type while nothing changes (kept), and
// with an object switched off and on before each search (walked again).
void BM_SceneSearch(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 2000; ++i) objects.push_back(GameObject::Create("object"));
    objects.back()->SetName("target");
    objects.back()->AddComponent<Ticker>();
    for (auto _ : state) {
        if (changing) {
            objects.front()->SetActive(false);
            objects.front()->SetActive(true);
        }
        benchmark::DoNotOptimize(GameObject::Find("target"));
        benchmark::DoNotOptimize(GameObject::FindObjectOfType<Ticker>());
    }
}
BENCHMARK(BM_SceneSearch)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
