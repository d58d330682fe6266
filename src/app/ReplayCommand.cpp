#include "app/ReplayCommand.h"

#include <memory>

#include "bot/Autoplay.h"
#include "bot/ExitCodes.h"
#include "bot/ReplayError.h"
#include "bot/ReplayReader.h"
#include "content/GameContent.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"

namespace {

// The run's options as the replay's header keeps them.
AutoplayOptions OptionsOf(const ReplayReader& replay, bool json) {
    const nlohmann::json& start = replay.header().start;
    AutoplayOptions options;
    options.mode = start.at("mode").get<int>();
    options.level = start.at("level").get<int>();
    options.survival = start.at("survival").get<bool>();
    options.waves = start.at("waves").get<int>();
    options.idle = start.at("idle").get<bool>();
    options.watchCutscenes = start.at("watchCutscenes").get<bool>();
    options.then = start.at("then").get<std::string>();
    options.maxSeconds = start.at("maxSeconds").get<double>();
    options.seed = replay.header().seed;
    options.json = json;
    return options;
}

}  // namespace

ReplayCommand::ReplayCommand(CLI::App& app)
    : command_(app.add_subcommand("replay",
                                  "Play a replay file (autoplay --record) headless and print its run's "
                                  "transcript, checking the game's state against the recording")) {
    command_->add_option("file", file_, "The replay file")->required();
    command_->add_flag("--force", force_, "Play a replay another version of the program recorded");
    command_->add_flag("--json", json_, "Print the transcript and the summary as JSON lines");
}

int ReplayCommand::Run(std::ostream& out, std::ostream& err) const {
    std::unique_ptr<ReplayReader> replay;
    AutoplayOptions options;
    try {
        replay = std::make_unique<ReplayReader>(file_);
        options = OptionsOf(*replay, json_);
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    } catch (const nlohmann::json::exception& error) {
        err << "fps: " << file_ << ": its header does not say how its run started (" << error.what() << ")\n";
        return kExitUsageError;
    }
    if (replay->header().program != FPS_VERSION && !force_) {
        err << "fps: " << file_ << " was recorded by fps " << replay->header().program << "; this is fps "
            << FPS_VERSION << " (--force plays it anyway, and says where the two part)\n";
        return kExitUsageError;
    }
    options.replay = replay.get();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    try {
        return Autoplay::Run(options, out, [] { GameContent::Register(); });
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    }
}
