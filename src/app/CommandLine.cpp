/*
 * Builds the whole command tree, parses the words and hands control to the one command that was
 * given. Constructing a command object adds its subcommands, so all of them exist before
 * DashValues rewrites the words and CLI11 parses them. Parse errors, including those thrown by
 * RequireCommand and by command callbacks, end in ReportParseError. Commands that don't use the
 * default profile are dispatched first; only the rest need a profile path to be found.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AutoplayCommand.h"
#include "app/DashValues.h"
#include "app/DeviceCommand.h"
#include "app/DivergeCommand.h"
#include "app/ProfileCommands.h"
#include "app/ProfileLocation.h"
#include "app/ReplayCommand.h"
#include "app/ScreenshotCommand.h"
#include "bot/ExitCodes.h"
#include "bot/SceneRun.h"
#include "content/GameContent.h"

namespace {

// CLI11 also reports help and version requests by throwing, with exit code 0, and app.exit prints
// them. Real errors may span several lines, so line breaks become spaces to keep to one line per
// error.
int ReportParseError(const CLI::App& app, const CLI::ParseError& error, std::ostream& out, std::ostream& err) {
    if (error.get_exit_code() == 0) {
        return app.exit(error, out, err);  // --help or --version
    }
    std::string message = error.what();
    std::replace(message.begin(), message.end(), '\n', ' ');
    err << "fps: " << message << " (see fps --help)\n";
    return kExitUsageError;
}

// A command that has subcommands was given one of them, down to the last.
void RequireCommand(const CLI::App& app) {
    // The filter that accepts everything lists the declared subcommands; the call without a filter
    // lists those actually given. A command that declares none ends the recursion.
    const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
    if (commands.empty()) return;
    const auto given = app.get_subcommands();
    if (given.empty()) {
        std::string names;
        for (const CLI::App* command : commands) names += (names.empty() ? "" : ", ") + command->get_name();
        throw CLI::RequiredError(fmt::format("{} needs a command: {}", app.get_name(), names),
                                 CLI::ExitCodes::RequiredError);
    }
    // One level down at a time: a group named without its own command fails here with a list of
    // the choices.
    RequireCommand(*given.front());
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("A mobile first-person shooter.", "fps");
    app.set_version_flag("--version", std::string("fps ") + FPS_VERSION);
    // At most one command, checked after parsing: a word that names no command is then
    // reported by name.
    app.require_subcommand(0, 1);
    // Set before the subcommands are added, which inherit it: --profile may follow them.
    app.fallthrough();
    std::string profile;
    app.add_option("--profile", profile,
                   "Profile file, or :memory: for an empty one in memory "
                   "(default: $XDG_DATA_HOME/fps/profile.db, else ~/.local/share/fps/profile.db)")
        ->check(
            [](const std::string& path) { return path.empty() ? std::string("the path is empty") : std::string(); });
    const AutoplayCommand autoplay(app);
    const ProfileCommands profileCommands(app);
    const DeviceCommand device(app);
    const ScreenshotCommand screenshot(app);
    const ReplayCommand replay(app);
    const DivergeCommand diverge(app);
    const CLI::App* scenes = app.add_subcommand("scenes", "List the scenes in the build, in build order");

    try {
        std::vector<std::string> words =
            DashValues::Rewrite(app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
        std::reverse(words.begin(), words.end());  // CLI11 takes the words last first
        app.parse(words);
        // Inside the try so that a missing command is reported in the same way as a parse error.
        RequireCommand(app);
    } catch (const CLI::ParseError& error) {
        return ReportParseError(app, error, out, err);
    }
    if (device.parsed()) return device.Run(out);  // needs no profile
    if (scenes->parsed()) return SceneRun::List(out, [] { GameContent::Register(); });
    if (screenshot.parsed()) return screenshot.Run(profile, out, err);  // a fresh profile unless one is named
    if (replay.parsed()) return replay.Run(out, err);                   // the replay holds its profile
    if (diverge.parsed()) return diverge.Run(out, err);
    // A profile named on the command line wins; the environment is consulted only without one, and
    // may yield no path at all.
    const auto path = profile.empty() ? DefaultProfilePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                      : std::optional<std::filesystem::path>(profile);
    if (!path) {
        err << "fps: no place for the profile: set XDG_DATA_HOME or HOME, or pass --profile\n";
        return kExitUsageError;
    }
    // RequireCommand has made sure some command was given and the others have returned above, so
    // what isn't autoplay or play belongs to the profile commands.
    return autoplay.parsed() ? autoplay.Run(*path, out, err) : profileCommands.Run(*path, out, err);
}
