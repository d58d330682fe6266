// What a headless mission level costs: one frame of level 1 in mid-fight with the bot playing,
// one frame of level 20 with its whole quota of soldiers alive and the state hash of that
// frame, and the game seconds a whole autoplay run of levels 1 and 24 (played by the bot, or
// again from its replay) and a whole road from the main menu simulate per second of the machine.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "bot/Autoplay.h"
#include "bot/AutoplayRoad.h"
#include "bot/ReplayReader.h"
#include "bot/StateDump.h"
#include "bot/StateHash.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/NpcRoster.h"
#include "profile/Constants.h"
#include "support/MissionLevels.h"

namespace {

using bench::AutoplayFrames;
using bench::OpenLevel;

// Level 1 from 10 s in, while the bot fights the first soldiers; a cleared level starts again
// (level 1 again, not the next one the profile has moved on to).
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
            bench::RestartLevel(engine, 1);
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
    bench::OpenFullLevel20(engine);
    for (auto _ : state) engine.Step(Autoplay::kFrameSeconds);
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
}
BENCHMARK(BM_Level20FightFrame);

// The state hash of that fight's frame, quick (every frame) and full (every 60th): what a run
// that hashes as it plays pays on top of the frame above.
void BM_Level20StateHash(benchmark::State& state) {
    engine::Engine engine(AutoplayFrames());
    bench::OpenFullLevel20(engine);
    engine.Step(Autoplay::kFrameSeconds);
    const auto depth = static_cast<engine::GameState::Depth>(state.range(0));
    StateHash hash;
    for (auto _ : state) benchmark::DoNotOptimize(hash.Of(depth));
    state.SetLabel(depth == engine::GameState::Depth::Quick ? "quick" : "full");
    std::ostringstream dump;
    StateDump(dump).Write(depth);
    const std::string lines = dump.str();
    state.counters["objects"] = static_cast<double>(std::count(lines.begin(), lines.end(), '\n'));
}
BENCHMARK(BM_Level20StateHash)
    ->Arg(static_cast<int>(engine::GameState::Depth::Quick))
    ->Arg(static_cast<int>(engine::GameState::Depth::Full));

// A whole run of a level of mode 1 (the argument) as `fps autoplay` makes it, transcript and
// all: level 1 has six soldiers, level 24 the most of the mode.
void BM_AutoplayRun(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Constants = ConstantsRecord{};
        std::ostringstream out;
        AutoplayOptions options;
        options.level = static_cast<int>(state.range(0));
        benchmark::DoNotOptimize(Autoplay::Run(options, out, [] { GameContent::Register(); }));
        gameSeconds += engine::Time::timeAsDouble();
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayRun)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

// The same runs played again from their replay files, as `fps replay` plays them: the frames'
// input read back in place of the bot's decisions, and a state digest checked every 60 frames.
void BM_ReplayRun(benchmark::State& state) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("bench_autoplay-" + std::to_string(getpid()) + ".replay")).string();
    {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Constants = ConstantsRecord{};
        std::ostringstream out;
        AutoplayOptions options;
        options.level = static_cast<int>(state.range(0));
        options.recordFile = file;
        Autoplay::Run(options, out, [] { GameContent::Register(); });
    }
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Constants = ConstantsRecord{};
        std::ostringstream out;
        ReplayReader replay(file);
        AutoplayOptions options;
        options.replay = &replay;
        benchmark::DoNotOptimize(Autoplay::Run(options, out, [] { GameContent::Register(); }));
        gameSeconds += engine::Time::timeAsDouble();
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReplayRun)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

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
