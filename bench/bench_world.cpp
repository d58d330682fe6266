// Frame cost of a fight: 50 soldiers closing in on a player and firing at it across a floor.
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace engine;

namespace {

// Takes the soldiers' shots; the game's player does more with them.
class Target final : public Component {
public:
    bool OnMessage(std::string_view name, const std::any&) override {
        if (name != kApplyDamageArrayMessage) return false;
        ++hits;
        return true;
    }
    long hits = 0;
};

Target* BuildScene(int soldierCount) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    GameObject::Create("NPC Manager")->AddComponent<NpcRoster>();

    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(WorldLayers::kPlayer);
    player->transform().SetPosition(Vector3(0, 0.9f, 0));
    player->AddComponent<CapsuleCollider>()->SetHeight(1.8f);

    const SoldierBuilder builder;
    for (int i = 0; i < soldierCount; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(soldierCount);
        builder.Build(Vector3(std::sin(angle), 0.0f, std::cos(angle)) * (20.0f + static_cast<float>(i % 5) * 4.0f));
    }
    return player->AddComponent<Target>();
}

void BM_SoldierFrame(benchmark::State& state) {
    Engine engine;
    Target* target = BuildScene(static_cast<int>(state.range(0)));
    engine.RunFor(3.0);  // the soldiers have closed in and are firing
    const long hitsBefore = target->hits;
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["hits_per_frame"] =
        static_cast<double>(target->hits - hitsBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoldierFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
