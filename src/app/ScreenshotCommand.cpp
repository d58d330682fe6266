/*
 * Steps one scene in a hidden window for a set stretch of driver time and saves the window's
 * picture. Run opens the window first, then installs the preference store, then builds the engine,
 * registers the content, prepares the profile for the scene and loads it. The order counts: scene
 * names can be looked up only after registration, and the profile values have to be in place
 * before the scene loads. Failures after the engine exists are gathered in a status instead of
 * returned, so the store is always taken down at the end.
 */
#include "app/ScreenshotCommand.h"

#include <memory>
#include <vector>

#include "app/NumberArgument.h"
#include "app/ProfileLocation.h"
#include "app/WindowPlay.h"
#include "bot/Autoplay.h"
#include "bot/AutoplayBot.h"
#include "bot/AutoplayLevelStart.h"
#include "bot/ExitCodes.h"
#include "bot/SceneRun.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/display/WindowModule.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "profile/ModeTable.h"

namespace {

constexpr int kModes = 5;

// The profile values a level scene expects the menus to have left: its mode's first level.
void PrepareScene(const std::string& scene) {
    if (scene == "Survival") AutoplayLevelStart::PrepareSurvival();
    // Modes are numbered from 1 to kModes. A scene that belongs to no mode, such as a menu,
    // matches nothing here and starts on the profile as it is.
    for (int mode = 1; mode <= kModes; ++mode) {
        if (ModeTable::LevelSceneOf(mode) == scene) AutoplayLevelStart::Prepare(mode, 1);
    }
}

}  // namespace

ScreenshotCommand::ScreenshotCommand(CLI::App& app)
    : command_(app.add_subcommand("screenshot",
                                  "Run a scene in a hidden window for a while and write its picture as a PNG")) {
    command_->add_option("--scene", scene_, "The scene (see fps scenes)")->required();
    command_->add_option("--out", out_, "The PNG file to write")->required();
    command_->add_option("--after", after_, "Seconds of frames before the picture")
        ->check(CLI::Range(0.0, 3600.0))
        ->capture_default_str();
    command_->add_flag("--bot", bot_, "The bot plays the scene meanwhile");
    command_->add_option("--keys", keys_, "Key taps at driver seconds, as K@t,... (Escape@3)")
        ->check([](const std::string& text) {
            std::vector<SceneRun::KeyTap> taps;
            return SceneRun::ParseKeys(text, taps);
        });
    command_->add_option("--windowed", windowed_, "Picture size, WxH")
        ->check(WindowPlay::SizeArgument())
        ->capture_default_str();
    command_->add_option("--seed", seed_, "Seed of the engine's random generator")
        ->transform(NumberArgument::Integer())
        ->capture_default_str();
}

int ScreenshotCommand::Run(const std::string& profile, std::ostream& out, std::ostream& err) const {
    engine::WindowSettings settings;
    WindowPlay::ParseSize(windowed_, settings.width, settings.height);
    // Hidden, without sound, player input or focus handling, so that the person at the machine
    // neither notices nor disturbs the run; vsync is off so that frames need not wait for the
    // display.
    settings.hidden = true;
    settings.vsync = false;
    settings.playerInput = false;
    settings.followFocus = false;
    settings.sound = false;
    std::string error;
    const std::unique_ptr<engine::GameWindow> window = engine::WindowModule::Open(settings, error);
    if (!window) {
        err << "fps: " << error << '\n';
        return kExitFailure;
    }
    std::unique_ptr<engine::PreferenceStore> store = OpenRunProfile(profile.empty() ? ":memory:" : profile, err);
    if (!store) return kExitFailure;
    engine::UsePreferenceStore(std::move(store));
    std::vector<SceneRun::KeyTap> taps;
    SceneRun::ParseKeys(keys_, taps);
    int status = 0;
    {
        engine::EngineSettings engineSettings;
        engineSettings.seed = seed_;
        engine::Engine engine(engineSettings);
        if (bot_) engine.AddSystem(std::make_unique<AutoplayBot>(AutoplayBot::Settings{}));
        GameContent::Register();
        if (engine::SceneManager::GetBuildIndex(scene_) < 0) {
            err << "fps: no scene \"" << scene_ << "\" in the build (see fps scenes)\n";
            status = kExitFailure;
        } else {
            PrepareScene(scene_);
            engine::SceneManager::LoadScene(scene_);
            std::size_t next = 0;
            // Time advances by a fixed step per pass, not by the clock. With after_ at 0 no step
            // is made and the picture is requested straight after LoadScene.
            for (double seconds = 0.0; seconds < after_ && !engine.HasQuit(); seconds += Autoplay::kFrameSeconds) {
                // Taps are in time order, so one index is enough. Each is sent before the first
                // step whose start time has reached it; with after_ at 1.0, a tap at 3 is never
                // sent.
                for (; next < taps.size() && taps[next].time <= seconds; ++next) {
                    engine::InputSystem::Current().TapKey(taps[next].key);
                }
                window->PumpEvents(engine);
                engine.Step(Autoplay::kFrameSeconds);
            }
            if (!window->WritePicture(out_)) {
                err << "fps: cannot write " << out_ << '\n';
                status = kExitFailure;
            } else {
                out << out_ << '\n';
            }
        }
    }
    engine::UsePreferenceStore(nullptr);
    return status;
}
