#include "bot/AutoplayRoad.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "bot/AutoplayObserver.h"
#include "bot/ExitCodes.h"
#include "bot/FrameDriver.h"
#include "bot/RoadBot.h"
#include "bot/RoadProgressLine.h"
#include "bot/Transcript.h"
#include "content/ChallengeList.h"
#include "content/WeaponList.h"
#include "menus/Modes.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "profile/ProfileKeys.h"

namespace {

constexpr std::string_view kFirstScene = "MainMenu";

// A stored count before and after the run.
struct Change {
    std::string key;
    int before = 0;
    int after = 0;

    std::string Line() const { return fmt::format("{} {} -> {}", key, before, after); }
    nlohmann::json Json() const { return {{"before", before}, {"after", after}}; }
};

int Stored(std::string_view key) { return engine::Prefs().GetInt(key, 0); }

// The counts the summary compares: gold, gems, the equipped slot, achievement points and every
// mode's unlocked count and pointer.
std::vector<Change> CountsBefore() {
    std::vector<Change> counts;
    for (std::string_view key : {Keys::TotalGold, Keys::TotalGems, Keys::PrimaryWeaponIndex, Keys::AchievementPoints}) {
        counts.push_back({std::string(key), Stored(key), 0});
    }
    for (int mode = 1; mode <= Modes::kModeCount; ++mode) {
        for (std::string key : {Keys::UnlockedLevelsM(mode), Keys::CurrentLevelM(mode)}) {
            const int before = Stored(key);
            counts.push_back({std::move(key), before, 0});
        }
    }
    return counts;
}

std::vector<std::string> OwnedWeapons() {
    std::vector<std::string> owned;
    const auto elements = WeaponList::Elements();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        if (Stored(Keys::PlayerLock(static_cast<int>(e))) == 1) owned.push_back(elements[e]._Name);
    }
    return owned;
}

// The challenges whose `key` reads 1.
std::vector<int> ChallengesSet(std::string (*key)(int)) {
    std::vector<int> set;
    const auto count = static_cast<int>(ChallengeList::Challenges().size());
    for (int n = 0; n < count; ++n) {
        if (Stored(key(n)) == 1) set.push_back(n);
    }
    return set;
}

template <typename T>
std::string Joined(const std::vector<T>& items) {
    std::string joined;
    for (const T& item : items) joined += fmt::format("{}{}", joined.empty() ? "" : ", ", item);
    return joined.empty() ? std::string("none") : joined;
}

// What the road set out to play, and the waves its survival run ended.
struct Played {
    int levels = 1;
    bool survival = false;
    int wavesEnded = 0;
};

// The levels played and their results, or the survival run and its waves ended.
void AddPlayed(std::vector<std::string>& lines, nlohmann::json& data, const RoadBot::Progress& progress,
               const Played& played) {
    if (played.survival) {
        lines.push_back(fmt::format("survival run: waves ended {}", played.wavesEnded));
        data["wavesEnded"] = played.wavesEnded;
        return;
    }
    lines.push_back(fmt::format("levels {} of {}: {} cleared, {} failed", progress.levelsDone, played.levels,
                                progress.cleared, progress.failed));
    data["levels"] = {{"played", progress.levelsDone},
                      {"of", played.levels},
                      {"cleared", progress.cleared},
                      {"failed", progress.failed}};
}

void Summarize(Transcript& transcript, const std::string& result, const RoadBot::Progress& progress,
               const Played& played, std::vector<Change> counts) {
    const std::vector<std::string> weapons = OwnedWeapons();
    const std::vector<int> achieved = ChallengesSet(Keys::Chlng);
    const std::vector<int> collected = ChallengesSet(Keys::Chlng_Collected);
    std::vector<std::string> lines{"result " + result};
    nlohmann::json data{{"result", result}};
    AddPlayed(lines, data, progress, played);
    for (Change& count : counts) {
        count.after = Stored(count.key);
        lines.push_back(count.Line());
        data[count.key] = count.Json();
    }
    lines.push_back("weapons owned: " + Joined(weapons));
    lines.push_back("challenges achieved: " + Joined(achieved));
    lines.push_back("challenges collected: " + Joined(collected));
    data["weaponsOwned"] = weapons;
    data["challengesAchieved"] = achieved;
    data["challengesCollected"] = collected;
    transcript.AddSummary(lines, std::move(data));
}

}  // namespace

int AutoplayRoad::Run(const AutoplayOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal,
                      const std::function<void()>& registerContent) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    engine::Engine engine(settings);
    // First of the engine's systems, so what the bots stage is latched in the same frame.
    // The level bot leaves the end screens to the road's bot.
    AutoplayBot::Settings levelBot;
    levelBot.idle = options.idle;
    levelBot.skipCutscene = !options.watchCutscenes;
    levelBot.stopAfterWaves = options.survival ? options.waves : 0;
    engine.AddSystem(std::make_unique<AutoplayBot>(levelBot));
    RoadBot::Settings roadBot;
    roadBot.mode = options.mode;
    roadBot.levels = options.survival ? 1 : options.levels;
    roadBot.survival = options.survival;
    const RoadBot& road = engine.AddSystem(std::make_unique<RoadBot>(roadBot));
    engine.AddSystem(std::make_unique<engine::AnalyticsClient>(
        engine::AnalyticsClient::Settings{.eventsFile = options.analyticsFile}));
    registerContent();
    if (engine::SceneManager::GetBuildIndex(kFirstScene) < 0) {
        err << "fps: the game has no " << kFirstScene << " scene to start the road in\n";
        return kExitFailure;
    }
    std::vector<Change> counts = CountsBefore();
    // A road to survival shows the run's cash next to its waves.
    if (options.survival) counts.insert(counts.begin(), {std::string(Keys::TotalCash), Stored(Keys::TotalCash), 0});

    Transcript transcript(out, options.json);
    AutoplayObserver observer(transcript);
    RoadProgressLine progressLine(err, errIsTerminal, {options.mode, roadBot.levels, options.survival});
    engine::SceneManager::LoadScene(kFirstScene);
    const double limit = options.maxSeconds * (roadBot.levels + 1);
    double seconds = 0.0;
    // A road that cannot go on ends at once rather than waiting for the time limit.
    for (; !engine.HasQuit() && road.progress().stuck.empty() && seconds < limit; seconds += Autoplay::kFrameSeconds) {
        FrameDriver::Step(options.driver, engine, Autoplay::kFrameSeconds);
        observer.Observe();
        progressLine.Show(road.progress(), road.finishedLevels(), observer.survivalWavesEnded(), seconds);
    }
    progressLine.Finish();
    std::string result = road.progress().stuck.empty() ? "complete" : "stuck: " + road.progress().stuck;
    int status = road.progress().stuck.empty() ? 0 : kExitFailure;
    if (!engine.HasQuit() && status == 0) {
        transcript.Add(engine::Time::timeAsDouble(), "timeout",
                       fmt::format("timeout after {:.0f} s of the road", seconds));
        result = "timeout";
        status = kExitTimeout;
    }
    const Played played{roadBot.levels, options.survival, observer.survivalWavesEnded()};
    Summarize(transcript, result, road.progress(), played, std::move(counts));
    return status;
}
