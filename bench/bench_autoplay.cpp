// What a headless mission level costs: one frame of level 1 in mid-fight with the bot playing,
// one frame of level 20 with its whole quota of soldiers alive, and the game seconds a whole
// autoplay run, and a whole road from the main menu, simulate per second of the machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayLevelStart.h"
#include "app/AutoplayRoad.h"
#include "combat/SpawnManagerLevels.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"

namespace {

engine::EngineSettings AutoplayFrames() {
    engine::EngineSettings settings;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    return settings;
}

// A level of mode 1 with the bot, on a fresh profile; the engine must be new.
void OpenLevel(engine::Engine& engine, int level, bool idle) {
    Constants = ConstantsRecord{};
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    AutoplayBot::Settings settings;
    settings.idle = idle;
    engine.AddSystem(std::make_unique<AutoplayBot>(settings));
    GameContent::Register();
    AutoplayLevelStart::Prepare(1, level);
    engine::SceneManager::LoadScene("DreamLand");
    engine.Step(Autoplay::kFrameSeconds);
}

// Level 1 from 10 s in, while the bot fights the first soldiers; a cleared level starts again.
void BM_Level1FightFrame(benchmark::State& state) {
    engine::Engine engine(AutoplayFrames());
    OpenLevel(engine, 1, false);
    const auto toMidFight = [&engine] {
        engine.RunUntil([] { return engine::Time::timeSinceLevelLoad() >= 10.0f; }, 60.0);
    };
    toMidFight();
    for (auto _ : state) {
        engine.Step(Autoplay::kFrameSeconds);
        if (Constants.levelClear) {
            state.PauseTiming();
            engine::SceneManager::LoadScene("DreamLand");
            engine.Step(Autoplay::kFrameSeconds);
            toMidFight();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Level1FightFrame);

// Level 20 with all 16 of its soldiers placed at its spawn points, closing in on a player that
// cannot die and a bot that does not shoot: the fight at its fullest.
void BM_Level20FightFrame(benchmark::State& state) {
    engine::Engine engine(AutoplayFrames());
    OpenLevel(engine, 20, true);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    const SpawnManagerLevels* spawner = SpawnManagerLevels::Instance.Get();
    const auto points = engine::GameObject::FindGameObjectsWithTag("EnemySpawner");
    for (int i = 0; i < SpawnManagerLevels::QuotaOf(20) && !points.empty(); ++i) {
        const engine::Transform& point = points[static_cast<std::size_t>(i) % points.size()]->transform();
        engine::Object::Instantiate(spawner->ai, point.position(), point.rotation());
    }
    engine.RunFor(1.0);
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
}
BENCHMARK(BM_Level20FightFrame);

// A whole run of level 1 as `fps autoplay` makes it, transcript and all.
void BM_AutoplayRun(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Constants = ConstantsRecord{};
        std::ostringstream out;
        AutoplayOptions options;
        benchmark::DoNotOptimize(Autoplay::Run(options, out, [] { GameContent::Register(); }));
        gameSeconds += engine::Time::timeAsDouble();
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayRun)->Unit(benchmark::kMillisecond);

// The road of two levels from the main menu as `fps autoplay --road` makes it: the menus, the
// purchase, both levels, the challenges and the exit.
void BM_RoadRun(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Constants = ConstantsRecord{};
        std::ostringstream out;
        std::ostringstream err;
        AutoplayOptions options;
        options.road = true;
        options.levels = 2;
        benchmark::DoNotOptimize(AutoplayRoad::Run(options, out, err, false, [] { GameContent::Register(); }));
        gameSeconds += engine::Time::timeAsDouble();
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoadRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
