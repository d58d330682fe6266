#include "app/ReplayCommand.h"

#include <memory>

#include "bot/Autoplay.h"
#include "bot/ExitCodes.h"
#include "bot/ReplayError.h"
#include "bot/ReplayReader.h"
#include "content/GameContent.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"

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
    try {
        replay = std::make_unique<ReplayReader>(file_);
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    }
    if (replay->header().program != FPS_VERSION && !force_) {
        err << "fps: " << file_ << " was recorded by fps " << replay->header().program << "; this is fps "
            << FPS_VERSION << " (--force plays it anyway, and says where the two part)\n";
        return kExitUsageError;
    }
    AutoplayOptions options;
    options.json = json_;
    options.replay = replay.get();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    try {
        return Autoplay::Run(options, out, [] { GameContent::Register(); });
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    }
}
