// What a headless survival frame costs: wave 10 with its 12 soldiers alive, closing in on a
// player that cannot die and a bot that does not shoot; and what the waves fought before leave
// behind, side by side after the first wave and after the fifteenth: a frame of the pause
// between waves, and a frame of a fight against 12 soldiers.
#include <benchmark/benchmark.h>

#include "bot/Autoplay.h"
#include "bot/AutoplayLevelStart.h"
#include "combat/MyWaveManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "support/MissionLevels.h"

namespace {

constexpr int kFightSize = 12;

// The survival scene with a player that cannot die and a bot that fights `waves` waves (none
// when 0) with its own shots, so the fallen lie where play leaves them, and then stops; the next
// wave is called off, so the pause after the last one lasts.
MyWaveManager& SurvivalAfter(engine::Engine& engine, int waves) {
    AutoplayBot::Settings settings;
    settings.idle = waves == 0;
    settings.stopAfterWaves = waves;
    bench::PrepareGame(engine, settings);
    AutoplayLevelStart::PrepareSurvival();
    engine::SceneManager::LoadScene("Survival");
    engine.RunFor(1.0);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    MyWaveManager& manager = *MyWaveManager::Instance;
    engine.RunUntil([&] { return manager.count >= waves; }, 60.0 * (waves + 1));
    manager.CancelInvoke("StartWave");
    engine.RunFor(6.0);  // the fallen of the last wave have come to rest
    return manager;
}

// What the waves fought left in the scene.
void Report(benchmark::State& state, const MyWaveManager& waves) {
    state.counters["waves"] = waves.count;
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
    state.counters["bodies"] = static_cast<double>(engine::GameObject::FindObjectsOfType<engine::Rigidbody>().size());
    state.counters["objects"] = static_cast<double>(engine::Engine::Current().objectCount());
}

void BM_SurvivalWave10Frame(benchmark::State& state) {
    engine::Engine engine(bench::AutoplayFrames());
    MyWaveManager& waves = SurvivalAfter(engine, 0);
    // Nine waves survived: the tenth, of 12, comes now in place of the first.
    waves.waveNumber = 9;
    waves.totalEnemies = kFightSize;
    waves.StartWave();
    engine.RunFor(1.0);
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
    state.counters["wave"] = waves.waveNumber;
}
BENCHMARK(BM_SurvivalWave10Frame);

void BM_SurvivalPauseFrameAfterWaves(benchmark::State& state) {
    engine::Engine engine(bench::AutoplayFrames());
    const MyWaveManager& waves = SurvivalAfter(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    Report(state, waves);
}
BENCHMARK(BM_SurvivalPauseFrameAfterWaves)->Arg(1)->Arg(15);

// A wave of 12 placed after the waves fought, a second into its fight; the bot no longer shoots.
void BM_SurvivalFightFrameAfterWaves(benchmark::State& state) {
    engine::Engine engine(bench::AutoplayFrames());
    MyWaveManager& waves = SurvivalAfter(engine, static_cast<int>(state.range(0)));
    waves.totalEnemies = kFightSize;
    waves.StartWave();
    engine.RunFor(1.0);
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    Report(state, waves);
}
BENCHMARK(BM_SurvivalFightFrameAfterWaves)->Arg(1)->Arg(15);

}  // namespace

BENCHMARK_MAIN();
