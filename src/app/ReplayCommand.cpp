/*
 * Plays a recorded run again through Autoplay, with the replay reader handed over in the options.
 * Run opens the file, compares the program version in its header with this build's, installs an
 * empty in-memory preference store and then either plays the whole run or goes to Dump. Dump plays
 * the same way but collects the state of one frame. A ReplayError, whether from opening or from
 * playing, becomes one error line and the usage-error code.
 */
#include "app/ReplayCommand.h"

#include <sstream>

#include <memory>
#include "app/NumberArgument.h"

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
    // The text is normalised by the transform before the range check sees it. The lower bound of 1
    // leaves 0, the member's initial value, to mean that no dump was asked for.
    command_
        ->add_option("--dump-state", dumpFrame_,
                     "Play to this frame without checking and print the game's state there as JSON lines, "
                     "one object a line (fps diverge compares two)")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1L, 1L << 40));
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
    // A plain pointer: replay keeps ownership and outlives both ways of playing below.
    options.replay = replay.get();
    // Must come before playing, so that the run starts from empty preferences and leaves the
    // player's own profile alone.
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    try {
        if (dumpFrame_ > 0) return Dump(options, replay->frameCount(), out, err);
        return Autoplay::Run(options, out, [] { GameContent::Register(); });
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    }
}

int ReplayCommand::Dump(AutoplayOptions options, long frameCount, std::ostream& out, std::ostream& err) const {
    if (dumpFrame_ > frameCount) {
        err << "fps: " << file_ << " has " << frameCount << " frames; there is no frame " << dumpFrame_ << "\n";
        return kExitUsageError;
    }
    std::ostringstream state;
    // Takes the run's transcript and is then dropped, so that out receives nothing but the state.
    std::ostringstream transcript;
    options.dumpFrame = dumpFrame_;
    options.dump = &state;
    Autoplay::Run(options, transcript, [] { GameContent::Register(); });
    // The run's exit code is not looked at; an empty buffer is the sign that the frame was never
    // reached.
    if (state.str().empty()) {
        err << "fps: the run of " << file_ << " ended before frame " << dumpFrame_ << "\n";
        return kExitFailure;
    }
    out << state.str();
    return 0;
}
