// Physics costs in a level-sized world: ray casts, sphere overlaps and steps.
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// `count` boxes of 1 to 4 m scattered over a 200 m square, on layers 0 to 3.
void BuildLevel(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("box");
        object->SetLayer(i % 4);
        object->transform().SetPosition(
            Vector3(Random::Range(-100.0f, 100.0f), Random::Range(0.0f, 10.0f), Random::Range(-100.0f, 100.0f)));
        // One random number fills all three edges, so each box is a cube.
        object->AddComponent<BoxCollider>()->SetSize(Vector3(Random::Range(1.0f, 4.0f)));
    }
}

void BM_Raycast(benchmark::State& state) {
    Engine engine;
    BuildLevel(static_cast<int>(state.range(0)));
    // One untimed frame runs first, so the work of a new scene's first frame stays out of the
    // figure.
    engine.Step(1.0 / 60.0);
    int hits = 0;
    for (auto _ : state) {
        // The narrow vertical range keeps most rays shallow, and 150 m from the middle reaches
        // past the corners of the square, about 141 m away.
        const Vector3 direction(Random::Range(-1.0f, 1.0f), Random::Range(-0.2f, 0.2f), Random::Range(-1.0f, 1.0f));
        // Adds 1 for a hit and 0 for a miss: 600 hits in 1000 casts give a ratio of 0.6.
        hits += Physics::Raycast(Vector3(0, 2, 0), direction, 150.0f, Physics::DefaultRaycastLayers).has_value();
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(300)->Arg(1000);

void BM_OverlapSphere(benchmark::State& state) {
    Engine engine;
    BuildLevel(300);
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        // At height 2 a radius of 7 spans -5 to 9, most of the 0 to 10 in which the box centres
        // lie.
        const Vector3 center(Random::Range(-100.0f, 100.0f), 2.0f, Random::Range(-100.0f, 100.0f));
        benchmark::DoNotOptimize(Physics::OverlapSphere(center, 7.0f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

// One physics step with the level and `range` dynamic balls resting or rolling on a floor.
void BM_Step(benchmark::State& state) {
    Engine engine;
    BuildLevel(300);
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    // The floor's top is at 0, and its half-width of 125 leaves 25 m beyond the outermost balls.
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(250, 1, 250));
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* ball = GameObject::Create("ball");
        // Box tops reach 12 at most (centre 10 plus half of 4), so balls made at 20 start clear of
        // them.
        ball->transform().SetPosition(Vector3(Random::Range(-100.0f, 100.0f), 20.0f, Random::Range(-100.0f, 100.0f)));
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
    }
    engine.RunFor(1.0);
    for (auto _ : state) engine.Step(0.02);
}
// The run with 0 balls steps the level and floor alone; the difference from 50 is what the balls
// add.
BENCHMARK(BM_Step)->Arg(0)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
