// What a headless survival frame costs: wave 10 with its 12 soldiers alive, closing in on a
// player that cannot die and a bot that does not shoot.
#include <benchmark/benchmark.h>

#include "app/Autoplay.h"
#include "app/AutoplayLevelStart.h"
#include "combat/MyWaveManager.h"
#include "platform/core/Engine.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "support/MissionLevels.h"

namespace {

void BM_SurvivalWave10Frame(benchmark::State& state) {
    engine::Engine engine(bench::AutoplayFrames());
    bench::PrepareGame(engine, true);
    AutoplayLevelStart::PrepareSurvival();
    engine::SceneManager::LoadScene("Survival");
    engine.RunFor(1.0);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    // Nine waves survived: the tenth, of 12, comes now in place of the first.
    MyWaveManager& waves = *MyWaveManager::Instance;
    waves.CancelInvoke("StartWave");
    waves.waveNumber = 9;
    waves.totalEnemies = 12;
    waves.StartWave();
    engine.RunFor(1.0);
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
    state.counters["wave"] = waves.waveNumber;
}
BENCHMARK(BM_SurvivalWave10Frame);

}  // namespace

BENCHMARK_MAIN();
