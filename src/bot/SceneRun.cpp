/*
 * Plays a named scene in a fresh engine at a fixed frame length and writes what happens to a
 * transcript. ParseKeys turns the key script into taps sorted by time, and Run relies on that
 * order because it walks them with one index that only moves forward. Each pass of Run's loop
 * sends the taps that are due, steps the engine once, then records a change of scene and the new
 * log lines. The loop ends on game time, on the game quitting or on the frame budget, and the
 * summary and exit code follow from which it was.
 */
#include "bot/SceneRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "bot/Autoplay.h"
#include "bot/ExitCodes.h"
#include "bot/FrameBudget.h"
#include "bot/Transcript.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Debug.h"
#include "platform/services/AnalyticsClient.h"

using engine::KeyCode;

namespace {

// The keys a script may tap: letters, digits and a few named keys.
KeyCode KeyNamed(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Counts on the key codes of the letters being consecutive: 'D' is 3 past 'A', so it gives
        // the code 3 past KeyCode::A. Lower-case letters match nothing here and end as
        // KeyCode::None, which the parser rejects.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 6> kNamed{{{"Space", KeyCode::Space},
                                                                                 {"Return", KeyCode::Return},
                                                                                 {"Escape", KeyCode::Escape},
                                                                                 {"Tab", KeyCode::Tab},
                                                                                 {"Mouse0", KeyCode::Mouse0},
                                                                                 {"Mouse1", KeyCode::Mouse1}}};
    for (const auto& [named, key] : kNamed) {
        if (named == name) return key;
    }
    return KeyCode::None;
}

}  // namespace

std::string SceneRun::ParseKeys(const std::string& text, std::vector<KeyTap>& taps) {
    taps.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t at = entry.find('@');
        const KeyCode key = at == std::string_view::npos ? KeyCode::None : KeyNamed(entry.substr(0, at));
        // A negative time marks the entry as bad, so a missing '@', an unreadable number and a
        // negative number written in the script all fail the one check below.
        double time = -1.0;
        if (at != std::string_view::npos) {
            const std::string_view number = entry.substr(at + 1);
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), time);
            // from_chars stops at the first character it can't use and still reports success, so
            // "1.5s" would pass as 1.5 without the test that the whole text was read.
            if (error != std::errc() || end != number.data() + number.size()) time = -1.0;
        }
        // from_chars also reads "inf" and "nan", and neither is a time a tap could be sent at.
        if (key == KeyCode::None || !std::isfinite(time) || time < 0.0) {
            taps.clear();
            return fmt::format(
                "bad key tap \"{}\": write KEY@SECONDS (a letter, a digit, Space, Return, Escape, "
                "Tab, Mouse0 or Mouse1)",
                entry);
        }
        taps.push_back({key, std::string(entry.substr(0, at)), time});
    }
    // Stable, so taps written for the same time keep the order in which they were written.
    std::stable_sort(taps.begin(), taps.end(), [](const KeyTap& a, const KeyTap& b) { return a.time < b.time; });
    return {};
}

int SceneRun::List(std::ostream& out, const std::function<void()>& registerContent) {
    engine::Engine engine;
    registerContent();
    for (int index = 0; index < engine::SceneManager::sceneCountInBuildSettings(); ++index) {
        out << engine::SceneManager::sceneName(index) << '\n';
    }
    return 0;
}

int SceneRun::Run(const AutoplayOptions& options, const std::vector<KeyTap>& taps, std::ostream& out,
                  const std::function<void()>& registerContent) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    engine::Engine engine(settings);
    engine.AddSystem(std::make_unique<engine::AnalyticsClient>(
        engine::AnalyticsClient::Settings{.eventsFile = options.analyticsFile}));
    registerContent();
    // Checked after registerContent, which supplies the scenes, and before the transcript exists,
    // so this message is plain text even when the run was asked for JSON.
    if (engine::SceneManager::GetBuildIndex(options.scene) < 0) {
        out << "fps: no scene \"" << options.scene << "\" in the build (see fps scenes)\n";
        return kExitFailure;
    }
    Transcript transcript(out, options.json);
    // Begins before the scene is loaded, so lines logged by the load are captured too. `logged`
    // counts the lines already copied to the transcript.
    const engine::LogCapture log;
    std::size_t logged = 0;
    engine::SceneManager::LoadScene(options.scene);
    std::string active;
    std::size_t next = 0;
    FrameBudget budget(options.maxSeconds, Autoplay::kFrameSeconds);
    // The clock is tested before Take, so no frame is taken from the budget once the game time is
    // up.
    while (engine::Time::timeAsDouble() < options.maxSeconds && !engine.HasQuit() && budget.Take()) {
        // Taps go in before the step, so they are in place for the frame about to run. Each waits
        // for the first frame that starts at or after its time: if frames start at 1.49 and 1.51,
        // a tap at 1.5 goes with the second.
        for (; next < taps.size() && taps[next].time <= engine::Time::timeAsDouble(); ++next) {
            engine::InputSystem::Current().TapKey(taps[next].key);
            transcript.Add(engine::Time::timeAsDouble(), "key", "key " + taps[next].name, {{"key", taps[next].name}});
        }
        engine.Step(Autoplay::kFrameSeconds);
        const double now = engine::Time::timeAsDouble();
        const std::string shown(engine::SceneManager::GetActiveScene().name);
        if (shown != active) {
            active = shown;
            transcript.Add(now, "scene", "scene " + active, {{"scene", active}});
        }
        for (; logged < log.Lines().size(); ++logged) transcript.Add(now, "log", "log " + log.Lines()[logged]);
    }
    // A budget used up on the very frame that reaches maxSeconds still counts as done. A game that
    // quits early with budget left is done as well, and returns 0.
    const bool timedOut = budget.spent() && engine::Time::timeAsDouble() < options.maxSeconds;
    const char* result = timedOut ? "timeout" : "done";
    if (timedOut) {
        transcript.Add(engine::Time::timeAsDouble(), "timeout", budget.TimeoutText(engine::Time::timeAsDouble()));
    }
    const int objects = static_cast<int>(engine.objectCount());
    transcript.AddSummary({std::string("result ") + result, "scene " + active, fmt::format("objects {}", objects)},
                          {{"result", result}, {"scene", active}, {"objects", objects}});
    return timedOut ? kExitTimeout : 0;
}
