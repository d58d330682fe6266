// Cost of the frame in which a barrel blasts among 50 bodies: the overlap, a line-of-sight ray,
// damage and a push for each, and the physics step that follows.
#include "combat/ExplosiveEvents.h"
#include "combat/ExplosiveOnContact.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/BreakableProp.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

constexpr int kBodies = 50;

// The size is in full edge lengths around the position: a floor 1 high at y -0.5 has its top at 0,
// where crates of 0.5 at 0.25 and a barrel of 1.0 at 0.5 stand.
GameObject* Box(Vector3 position, Vector3 size, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

ExplosiveOnContact* BuildScene() {
    Box(Vector3(0, -0.5f, 0), Vector3(200, 1, 200), "Floor");
    for (int i = 0; i < kBodies; ++i) {
        // Turning 0.7 rad per crate while the distance grows from 1.5 to 6.4 (1.5 + 5 * 49 / 50)
        // winds the crates into a spiral around the barrel.
        const float angle = 0.7f * static_cast<float>(i);
        const float distance = 1.5f + 5.0f * static_cast<float>(i) / kBodies;
        GameObject* crate =
            Box(Vector3(std::sin(angle) * distance, 0.25f, std::cos(angle) * distance), Vector3(0.5f), "Crate");
        crate->AddComponent<Rigidbody>();
        crate->AddComponent<BreakableProp>()->hitPoints = 1e9f;
    }
    auto* barrel = Box(Vector3(0, 0.5f, 0), Vector3(0.6f, 1.0f, 0.6f), "Barrel")->AddComponent<ExplosiveOnContact>();
    // Without a delay the blast falls in the second frame after Detonate, the one that is timed; a
    // longer wait would move it out of the measurement.
    barrel->damageDelay = 0.0f;
    return barrel;
}

void BM_BlastAmongFiftyBodies(benchmark::State& state) {
    EngineSettings settings;
    // Frame and physics step are equally long, so the timed frame carries one physics step.
    settings.frameSeconds = 0.02;
    settings.fixedDeltaTime = 0.02f;
    long hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>(settings);
        ExplosiveOnContact* barrel = BuildScene();
        ExplosiveEvents::Get().blasted.AddListener(
            [&hits](const ExplosiveBlast& blast) { hits += static_cast<long>(blast.hits.size()); });
        engine->RunFor(0.5);  // the crates settle
        barrel->Detonate();
        engine->Step(0.02);  // the routine starts; its zero wait ends next frame
        state.ResumeTiming();
        engine->Step(0.02);
        state.PauseTiming();
        // Tearing down while the clock is paused keeps it out of the result, and the next
        // iteration starts with a fresh scene.
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["hits per blast"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BlastAmongFiftyBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
