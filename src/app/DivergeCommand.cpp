/*
 * Decides from their opening bytes whether the two given files are replays or state dumps,
 * compares them as that kind, and turns the outcome into text and an exit code. The constructor
 * binds both paths to members that the parser fills, so Run has something to work on only after
 * parsing. A ReplayError thrown during the comparison ends in Run as one error line and the
 * usage-error code.
 */
#include "app/DivergeCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>

#include "bot/ExitCodes.h"
#include "bot/ReplayDivergence.h"
#include "bot/ReplayError.h"
#include "bot/ReplayReader.h"
#include "bot/ReplayWriter.h"
#include "bot/StateDiff.h"

namespace {

// A file shorter than the magic leaves the stream failed after the read, so it counts as no
// replay, just like one that cannot be opened.
bool IsReplay(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic(ReplayWriter::kMagic.size(), '\0');
    in.read(magic.data(), static_cast<std::streamsize>(magic.size()));
    return in && magic == ReplayWriter::kMagic;
}

}  // namespace

DivergeCommand::DivergeCommand(CLI::App& app)
    : command_(app.add_subcommand("diverge",
                                  "Where two runs part: two replay files (their input and recorded states), or two "
                                  "state dumps of fps replay --dump-state (every object and field that differs)")) {
    command_->add_option("first", first_, "A replay file or a state dump")->required()->check(CLI::ExistingFile);
    command_->add_option("second", second_, "A replay file or a state dump")->required()->check(CLI::ExistingFile);
}

int DivergeCommand::Run(std::ostream& out, std::ostream& err) const {
    try {
        const bool replays = IsReplay(first_);
        if (replays != IsReplay(second_)) {
            err << "fps: diverge compares two replays or two state dumps, not one of each\n";
            return kExitUsageError;
        }
        return replays ? Replays(out) : Dumps(out);
    } catch (const ReplayError& error) {
        err << "fps: " << error.what() << "\n";
        return kExitUsageError;
    }
}

int DivergeCommand::Replays(std::ostream& out) const {
    ReplayReader first(first_);
    ReplayReader second(second_);
    const ReplayDivergence divergence = ReplayDivergence::Of(first, second);
    // Differing input alone does not count as parting: this line is printed, but the result is
    // still 0 when the recorded states agree.
    if (divergence.inputParts) out << fmt::format("input first differs at frame {}\n", *divergence.inputParts);
    if (!divergence.stateParts) {
        out << fmt::format("the states agree on every digest of the {} frames both hold\n", divergence.frames);
        return 0;
    }
    out << fmt::format("the states first differ at frame {}: {}\n", *divergence.stateParts,
                       fmt::join(divergence.parts, ", "));
    out << fmt::format("fps replay FILE --dump-state {} of each, and fps diverge of the two dumps, name the fields\n",
                       *divergence.stateParts);
    return kExitReplayParted;
}

int DivergeCommand::Dumps(std::ostream& out) const {
    std::ifstream first(first_);
    std::ifstream second(second_);
    const std::vector<std::string> lines = StateDiff::Between(first, second, first_, second_);
    // An empty list is what stands for equality; any line at all makes the exit code
    // kExitReplayParted.
    if (lines.empty()) {
        out << "the two states are the same\n";
        return 0;
    }
    for (const std::string& line : lines) out << line << "\n";
    return kExitReplayParted;
}
