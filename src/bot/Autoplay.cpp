/*
 * Plays one level or a survival run in fixed steps to its end screen and writes a transcript with
 * a summary of the profile before and after. Input comes from AutoplayBot or, in a replay, from
 * ReplayOperator, which is handed to a ReplayPlayer. The setup order matters: the replayed
 * profile, then the level's preparation, then the first snapshot and the recorder, which both see
 * the prepared profile. The observer looks after each step, and what it has seen decides when the
 * loops stop and which exit code is returned.
 */
#include "bot/Autoplay.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "bot/AutoplayBot.h"
#include "bot/AutoplayLevelStart.h"
#include "bot/AutoplayObserver.h"
#include "bot/ExitCodes.h"
#include "bot/FrameBudget.h"
#include "bot/FrameDriver.h"
#include "bot/ReplayOperator.h"
#include "bot/ReplayPlayer.h"
#include "bot/ReplayReader.h"
#include "bot/ReplayRecorder.h"
#include "bot/ReplayStart.h"
#include "bot/Transcript.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"

namespace {

constexpr std::string_view kSurvivalScene = "Survival";

// The profile values the summary shows before and after the run.
struct Snapshot {
    int gold = 0;
    int unlocked = 0;
    int current = 0;
    int cash = 0;

    // Gold and cash are single values, while the unlocked and current levels are kept per mode, so
    // the two snapshots of a run must use the same mode to compare.
    static Snapshot Take(int mode) {
        const engine::PreferenceStore& prefs = engine::Prefs();
        return {prefs.GetInt(Keys::TotalGold), prefs.GetInt(Keys::UnlockedLevelsM(mode)),
                prefs.GetInt(Keys::CurrentLevelM(mode)), prefs.GetInt(Keys::TotalCash)};
    }
};

// A survival run's summary adds the waves that ended and the cash they paid.
void AddSurvivalLines(std::vector<std::string>& lines, nlohmann::json& data, const AutoplayObserver& observer,
                      const Snapshot& before, const Snapshot& after) {
    lines.push_back(fmt::format("waves ended {}", observer.survivalWavesEnded()));
    lines.push_back(fmt::format("TotalCash {} -> {}", before.cash, after.cash));
    data["wavesEnded"] = observer.survivalWavesEnded();
    data["TotalCash"] = {{"before", before.cash}, {"after", after.cash}};
}

// A replay starts from the profile it recorded (on the fresh store its command opens).
void LoadProfile(const std::vector<engine::PreferenceEntry>& entries) {
    engine::PreferenceStore& prefs = engine::Prefs();
    const engine::PreferenceBatch batch(prefs);
    for (const engine::PreferenceEntry& entry : entries) {
        std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                // Each entry goes back through the setter of its own type. The last branch takes
                // whatever is neither int nor float, so a further type in the variant would end up
                // in SetString.
                if constexpr (std::is_same_v<Value, int>) {
                    prefs.SetInt(entry.key, value);
                } else if constexpr (std::is_same_v<Value, float>) {
                    prefs.SetFloat(entry.key, value);
                } else {
                    prefs.SetString(entry.key, value);
                }
            },
            entry.value);
    }
}

// Gives null when no record file is asked for, which the callers test. The profile entries are
// read here, so the call belongs after the level's preparation and before the first frame.
std::unique_ptr<ReplayRecorder> StartRecording(const AutoplayOptions& options) {
    if (options.recordFile.empty()) return nullptr;
    ReplayHeader header;
    header.program = options.program;
    header.build = ReplayHeader::ThisBuild();
    header.seed = options.seed;
    header.start = ReplayStart::Of(options).dump();
    auto writer = std::make_unique<ReplayWriter>(options.recordFile, header, engine::Prefs().Entries());
    // The recorder takes the driver's place in Run, so it is given options.driver to keep that
    // driver in the chain.
    return std::make_unique<ReplayRecorder>(std::move(writer), header.stateEvery, options.driver);
}

void Summarize(Transcript& transcript, const std::string& result, const AutoplayObserver& observer,
               const AutoplayOptions& options, const Snapshot& before) {
    const int mode = options.mode;
    // Read at the moment of the call, so whatever should count as part of the run has to be in the
    // profile by then.
    const Snapshot after = Snapshot::Take(mode);
    const auto& screen = observer.endScreen();
    // A run without an end screen still reports kills, from the game's running counter; its reward
    // stays empty and prints as "none".
    const int kills = screen ? screen->kills : Constants.enemiesKilled;
    const std::string unlockedKey = Keys::UnlockedLevelsM(mode);
    const std::string currentKey = Keys::CurrentLevelM(mode);
    std::string rewardText;
    nlohmann::json reward = nlohmann::json::object();
    for (const auto& [part, shown] : screen ? screen->reward : decltype(screen->reward){}) {
        // Parts a and b shown as 10 and 20 become "a 10, b 20"; the separator is left out while
        // the text is still empty.
        rewardText += fmt::format("{}{} {}", rewardText.empty() ? "" : ", ", part, shown);
        reward[part] = Transcript::NumberOrText(shown);
    }
    std::vector<std::string> lines{
        "result " + result,
        fmt::format("kills {}", kills),
        "reward " + (rewardText.empty() ? std::string("none") : rewardText),
        fmt::format("gold {} -> {}", before.gold, after.gold),
        fmt::format("{} {} -> {}", unlockedKey, before.unlocked, after.unlocked),
        fmt::format("{} {} -> {}", currentKey, before.current, after.current),
    };
    nlohmann::json data{{"result", result},
                        {"kills", kills},
                        {"reward", reward},
                        {"gold", {{"before", before.gold}, {"after", after.gold}}},
                        {unlockedKey, {{"before", before.unlocked}, {"after", after.unlocked}}},
                        {currentKey, {{"before", before.current}, {"after", after.current}}}};
    // The survival values join both the lines and the JSON here, before data is moved away.
    if (options.survival) AddSurvivalLines(lines, data, observer, before, after);
    transcript.AddSummary(lines, std::move(data));
}

}  // namespace

// An empty result means that no button is to be pressed: Run then skips the leaving phase and lets
// the driver show the end screen instead.
std::string Autoplay::ButtonOf(const std::string& then) {
    if (then == "next") return "BtnNext";
    if (then == "restart") return "BtnRestart";
    if (then == "menu") return "BtnMenu";
    return {};
}

int Autoplay::Run(const AutoplayOptions& given, std::ostream& out, const std::function<void()>& registerContent) {
    // For a replay the recording and the given options together make up the options; the rest of
    // the function reads this result, not given.
    const AutoplayOptions options = given.replay ? ReplayStart::Options(*given.replay, given) : given;
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.frameSeconds = kFrameSeconds;
    engine::Engine engine(settings);
    // First of the engine's systems, so what the bot stages is latched in the same frame; a
    // replay's operations take its place.
    AutoplayBot* bot = nullptr;
    // Exactly one of bot and replayed gets set, which the check of the pressed button near the end
    // relies on.
    ReplayOperator* replayed = nullptr;
    if (options.replay) {
        replayed = &engine.AddSystem(std::make_unique<ReplayOperator>());
    } else {
        bot = &engine.AddSystem(std::make_unique<AutoplayBot>(
            AutoplayBot::Settings{.idle = options.idle,
                                  .endScreenButton = ButtonOf(options.then),
                                  .skipCutscene = !options.watchCutscenes,
                                  .stopAfterWaves = options.survival ? options.waves : 0}));
    }
    engine.AddSystem(std::make_unique<engine::AnalyticsClient>(
        engine::AnalyticsClient::Settings{.eventsFile = options.analyticsFile}));
    registerContent();
    // Loaded before the level is prepared, so anything the preparation sets stands over the
    // recorded values.
    if (options.replay) LoadProfile(options.replay->profile());
    if (options.survival) {
        AutoplayLevelStart::PrepareSurvival();
    } else {
        AutoplayLevelStart::Prepare(options.mode, options.level);
    }
    // Taken after the preparation, so that values it changes do not show up as gains or losses of
    // the run.
    const Snapshot before = Snapshot::Take(options.mode);

    std::unique_ptr<ReplayRecorder> recorder = StartRecording(options);
    std::optional<ReplayPlayer> player;
    if (options.replay) player.emplace(*options.replay, *replayed);
    if (player && options.dump != nullptr) player->DumpAt(options.dumpFrame, *options.dump);
    // A replay's player comes first, then the recorder, then the caller's own driver. The result
    // may be null, which running checks before it asks for Exhausted.
    FrameDriver* driver = player ? &*player : recorder ? recorder.get() : options.driver;

    Transcript transcript(out, options.json);
    AutoplayObserver observer(transcript);
    engine::SceneManager::LoadScene(options.survival ? std::string(kSurvivalScene)
                                                     : std::string(*ModeTable::LevelSceneOf(options.mode)));
    const auto frame = [&] {
        FrameDriver::Step(driver, engine, kFrameSeconds);
        observer.Observe();
    };
    const auto running = [&] { return !engine.HasQuit() && !(driver != nullptr && driver->Exhausted()); };
    FrameBudget budget(options.maxSeconds, kFrameSeconds);
    // budget.Take() stands last in the chain, so it is called only when the other conditions
    // already allow another frame.
    while (!observer.endScreen() && engine::Time::timeAsDouble() < options.maxSeconds && running() && budget.Take()) {
        frame();
    }
    // Checked ahead of the end screen and the timeout, because a replay that parted is no result
    // to sum up: it returns its own code without a summary.
    if (player && !player->mismatch().empty()) {
        transcript.Add(engine::Time::timeAsDouble(), "replay", player->mismatch());
        return kExitReplayParted;
    }
    if (!observer.endScreen()) {
        const double now = engine::Time::timeAsDouble();
        transcript.Add(now, "timeout",
                       budget.spent() ? budget.TimeoutText(now)
                                      : fmt::format("timeout after {} s of game time", options.maxSeconds));
        Summarize(transcript, "timeout", observer, options, before);
        if (recorder) recorder->Close();
        return kExitTimeout;
    }
    const std::string button = ButtonOf(options.then);
    if (!button.empty()) {
        // The count from before the wait is the reference: any change in it means that the button
        // has led to a scene.
        const int loads = observer.sceneLoads();
        // waited adds up fixed steps instead of reading the game clock, so the wait ends after the
        // same number of frames even if game time stands still.
        for (double waited = 0.0; waited < kLeaveSeconds && observer.sceneLoads() == loads && running();
             waited += kFrameSeconds) {
            frame();
        }
        const bool pressed = bot ? bot->pressedEndScreenButton() : replayed->Operated(button);
        // Either message is only a note in the transcript; the level did end, so the run still
        // returns 0. A press that loaded a scene adds nothing here.
        if (!pressed) {
            transcript.Add(engine::Time::timeAsDouble(), "then", "the end screen has no " + button + " to press");
        } else if (observer.sceneLoads() == loads) {
            transcript.Add(engine::Time::timeAsDouble(), "then",
                           fmt::format("{} pressed: no scene loaded within {} s", button, kLeaveSeconds));
        }
    }
    // Summed up after the leaving phase, so profile changes made while leaving count in the
    // "after" values.
    Summarize(transcript, observer.endScreen()->result, observer, options, before);
    if (recorder) recorder->Close();
    // Calls options.driver and not driver: the recorder is closed by now, so the end screen's
    // frames go straight to the caller's driver.
    if (button.empty() && options.driver != nullptr) options.driver->ShowEnd(engine, kFrameSeconds);
    return 0;
}
