/*
 * Declares the options of the autoplay and play commands and carries out whichever was given. The
 * constructor binds the options to three structs: one for autoplay, and for play one of window
 * settings and one of bot settings. CLI11 fills them while it parses, and a callback then refuses
 * combinations that single options can't rule out. Run installs the profile as the engine's
 * preference store, picks one of four runners (a scene, the window, the road or a single run) and
 * ends through CloseProfile, which turns failed profile writes into an exit code.
 */
#include "app/AutoplayCommand.h"

#include <unistd.h>

#include <fmt/core.h>

#include <iostream>
#include <memory>

#include "app/NumberArgument.h"
#include "app/ProfileLocation.h"
#include "app/WindowFrames.h"
#include "bot/AutoplayRoad.h"
#include "bot/ExitCodes.h"
#include "bot/ReplayError.h"
#include "bot/SceneRun.h"
#include "content/GameContent.h"
#include "platform/prefs/Prefs.h"
#include "profile/ModeTable.h"

namespace {

// A run whose profile writes failed says how many and ends with its own exit code, unless it
// already failed otherwise; the log has said why each failed.
int CloseProfile(int status, std::ostream& err) {
    // Both counts belong to the installed store, so they are read before the next step removes it.
    // With status 0 and 2 of 40 writes failed, the message names both numbers and the result is
    // kExitNotSaved; a run that had already ended with another nonzero status keeps that status.
    const int failed = engine::Prefs().failedWriteCount();
    const int writes = engine::Prefs().writeCount();
    engine::UsePreferenceStore(nullptr);  // closes the profile
    if (failed == 0) {
        return status;
    }
    err << "fps: " << failed << " of " << writes << " profile writes failed; the profile on disk misses them\n";
    return status == 0 ? kExitNotSaved : status;
}

// What `fps play` runs for the bot: the road of three levels of mode 1 (unless told otherwise).
AutoplayOptions PlayOptions(AutoplayOptions options) {
    // The argument is a copy, so the parsed options stay as they were and Run can remain const.
    options.road = true;
    options.levels = 3;
    return options;
}

}  // namespace

AutoplayCommand::AutoplayCommand(CLI::App& app)
    : autoplay_(app.add_subcommand("autoplay",
                                   "The bot plays one mission level headless, or the game from its main menu "
                                   "(--road), and prints what happened")),
      play_(app.add_subcommand("play",
                               "Play the game in a window with keyboard and mouse (--bot: watch the bot play it); "
                               "without a display the bot plays it headless from the main menu, three levels of "
                               "mode 1 (as autoplay --road --levels 3)")) {
    // AddChoiceOptions has to come before AddRunOptions: it sets road_, which --then and --record
    // name in their excludes. In the other order they would be handed a null option.
    AddChoiceOptions();
    AddRunOptions();
    AddPlayOptions();
}

void AutoplayCommand::AddPlayOptions() {
    // Kept in a local because the options that only make sense for the bot name it in needs():
    // --fast without --bot, for instance, is a parse error. The window size, full screen and the
    // seed apply to a human player too and don't need it.
    CLI::Option* bot = play_->add_flag("--bot", window_.bot,
                                       "The bot plays in the window: the road, or --level L of --mode M alone, "
                                       "printing the transcript as autoplay does");
    play_->add_option("--windowed", window_.windowed, "Window size, WxH")
        ->check(WindowPlay::SizeArgument())
        ->capture_default_str();
    play_->add_flag("--fullscreen", window_.fullScreen, "Full screen at the desktop's size");
    play_->add_flag("--fast", window_.fast, "The bot's frames as fast as they render, not at real time")->needs(bot);
    play_
        ->add_flag("--no-linger", window_.noLinger,
                   fmt::format("Close the window as soon as the bot's level ends, instead of showing its end "
                               "screen for {} s",
                               WindowFrames::kEndScreenSeconds))
        ->needs(bot);
    play_->add_option("--seed", playOptions_.seed, "Seed of the engine's random generator")
        ->transform(NumberArgument::Integer())
        ->capture_default_str();
    // transform runs ahead of check, so the range is tested on the word as NumberArgument has
    // rewritten it. The other whole-number options follow the same pattern.
    play_->add_option("--mode", playOptions_.mode, "The bot's mission mode, 1 to 5")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, ModeTable::kModeCount))
        ->needs(bot);
    // Stored with the window's settings and not in playOptions_, because PlayOptions turns that
    // struct into a road of three levels whatever was given.
    play_->add_option("--level", window_.level, "The bot plays this level of the mode alone (1 to 24)")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, ModeTable::kMostLevels))
        ->needs(bot);
    play_->add_flag("--json", playOptions_.json, "The bot's transcript as JSON lines")->needs(bot);
    play_->footer("Keys in the window:\n" + WindowPlay::KeyTable());
}

// Which level or road: a single level names its mode and level; the road picks its level from
// the profile.
void AutoplayCommand::AddChoiceOptions() {
    autoplay_->add_option("--mode", options_.mode, "Mission mode, 1 to 5 (the road's default: 1)")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, ModeTable::kModeCount));
    // The upper bound is the same for every mode, so passing this check doesn't prove that the
    // chosen mode has such a level. The option is kept in a member because the callback later asks
    // whether it was given.
    level_ = autoplay_->add_option("--level", options_.level, "Level of the mode (needed without --road)")
                 ->transform(NumberArgument::Integer())
                 ->check(CLI::Range(1, ModeTable::kMostLevels));
    road_ = autoplay_->add_flag("--road", options_.road,
                                "Start in the main menu: the inventory, level selection, the levels, the "
                                "challenges and exit");
    autoplay_->add_option("--levels", options_.levels, "Levels the road plays")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, 1000))
        ->needs(road_)
        ->capture_default_str();
    // CLI11 records an exclusion on both options, so declaring it once is enough. needs() works
    // one way: --levels requires --road, but --road may stand alone.
    level_->excludes(road_);
    CLI::Option* survival =
        autoplay_->add_flag("--survival", options_.survival, "A survival run (from the main menu with --road)");
    survival->excludes(level_);
    autoplay_->add_option("--waves", options_.waves, "Survival waves the bot fights before it stops and dies")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, 1000))
        ->needs(survival)
        ->capture_default_str();
    CLI::Option* scene = autoplay_->add_option("--scene", options_.scene,
                                               "Run this scene of the build (see fps scenes) without the bot");
    // A scene run has no bot, so the options that choose what the bot plays can't be combined with
    // it.
    scene->excludes(level_)->excludes(road_)->excludes(survival);
    autoplay_
        ->add_option("--keys", options_.keys, "Key taps of a scene run at game seconds, as K@t,... (Space@1.5,R@4)")
        ->needs(scene);
    // CLI11 calls this once the command's options have been read. What it throws is a
    // CLI::ParseError, so it leaves through app.parse and is reported like any other usage error,
    // before a profile is opened.
    autoplay_->callback([this] {
        if (!options_.scene.empty()) {
            if (!options_.recordFile.empty()) throw CLI::ValidationError("--record", "a scene run is not recorded");
            // The parsed taps are thrown away: this pass only lets a bad --keys fail as a usage
            // error. Run parses the same text again to get the taps it uses.
            std::vector<SceneRun::KeyTap> taps;
            if (const std::string error = SceneRun::ParseKeys(options_.keys, taps); !error.empty()) {
                throw CLI::ValidationError("--keys", error);
            }
            return;
        }
        // Asks whether the options were given, not what they hold, since a default value can't be
        // told from a typed one. "autoplay --mode 2" fails here because --level is missing;
        // "autoplay --road" and "autoplay --survival" pass with neither.
        if (!options_.road && !options_.survival && (autoplay_->count("--mode") == 0 || level_->count() == 0)) {
            throw CLI::ValidationError("autoplay", "--mode and --level are required without --road or --survival");
        }
    });
}

void AutoplayCommand::AddRunOptions() {
    autoplay_->add_option("--seed", options_.seed, "Seed of the engine's random generator")
        ->transform(NumberArgument::Integer())
        ->capture_default_str();
    autoplay_->add_flag("--idle", options_.idle, "A bot that never fires or uses anything");
    autoplay_->add_flag("--watch-cutscenes", options_.watchCutscenes,
                        "Watch a level's opening cutscene to its end instead of pressing its skip button");
    autoplay_->add_flag("--json", options_.json, "Print the transcript and the summary as JSON lines");
    autoplay_->add_option("--then", options_.then, "After the end screen: press next, restart or menu, or quit")
        ->check(CLI::IsMember({"next", "restart", "menu", "quit"}))
        ->capture_default_str()
        ->excludes(road_);
    autoplay_
        ->add_option("--record", options_.recordFile,
                     "Record the run into this replay file (fps replay plays it again); a mission level or "
                     "a survival run")
        ->excludes(road_);
    autoplay_
        ->add_option("--max-seconds", options_.maxSeconds,
                     "Game seconds before the run ends as a timeout (the road: seconds per level); a game that "
                     "stands still, paused, times out after four times as many seconds of frames")
        ->check(NumberArgument::Seconds())
        ->capture_default_str();
}

// Expects a command line that has already been parsed and checked. Once the store is installed,
// the returns below go through CloseProfile; a new return that skipped it would leave the store
// installed and lose the report of failed writes.
int AutoplayCommand::Run(const std::filesystem::path& path, std::ostream& out, std::ostream& err) const {
    std::unique_ptr<engine::PreferenceStore> store = OpenRunProfile(path, err);
    if (!store) return kExitFailure;
    // Ownership passes to the engine here, before any runner starts, because game code and
    // CloseProfile reach the profile through engine::Prefs().
    engine::UsePreferenceStore(std::move(store));
    AutoplayOptions options = play_->parsed() ? PlayOptions(playOptions_) : options_;
    // When there is no file beside the profile to name, the option becomes an empty string.
    options.analyticsFile = AnalyticsFileBeside(path).value_or(std::filesystem::path()).string();
    const auto content = [] { GameContent::Register(); };
    // The progress line is rewritten in place only on the terminal of the program's own stderr.
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    if (!options.scene.empty()) {
        std::vector<SceneRun::KeyTap> taps;
        // The result is ignored because the callback has already accepted this same text.
        SceneRun::ParseKeys(options.keys, taps);
        return CloseProfile(SceneRun::Run(options, taps, out, content), err);
    }
    options.program = FPS_VERSION;
    try {
        // play is tested first because PlayOptions also sets road, which would otherwise send a
        // window run to AutoplayRoad.
        const int status = play_->parsed() ? WindowPlay::Run(window_, options, out, err, terminal, content)
                           : options.road  ? AutoplayRoad::Run(options, out, err, terminal, content)
                                           : Autoplay::Run(options, out, content);
        return CloseProfile(status, err);
    } catch (const ReplayError& error) {
        // A replay error becomes one line on err and a failure code, and the profile is still
        // closed. Other exceptions pass through to the caller.
        err << "fps: " << error.what() << "\n";
        return CloseProfile(kExitFailure, err);
    }
}
