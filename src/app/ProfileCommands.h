#pragma once
// `fps profile show | get KEY | set KEY TYPE VALUE`: the player's profile seen and edited
// from the command line.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <string>

class ProfileCommands {
public:
    // Adds the `profile` command and its subcommands to `app`.
    explicit ProfileCommands(CLI::App& app);

    // Runs the parsed subcommand on the profile at `path` (":memory:" for an empty in-memory
    // one); returns the exit code. A bad value is refused before the profile is opened, and
    // show/get never create a profile that does not exist.
    int Run(const std::filesystem::path& path, std::ostream& out, std::ostream& err) const;

private:
    CLI::App* profile_;
    CLI::App* show_;
    CLI::App* get_;
    CLI::App* set_;
    std::string key_;
    std::string type_;
    std::string value_;
};
