#pragma once
// DashValues: on the command line a word that starts with a single '-' (`-x`, `-inf`) in a
// place that takes a value is that value, not an unknown option: after an option that takes
// a value, and in the positional places of the innermost command (`profile set KEY TYPE
// VALUE`). "-h" stays the request for help, and a line that holds "--" is left as written.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

class DashValues {
public:
    // The words of `argv` after the program's name, rewritten so that `app` reads dash values
    // as values: `--opt -x` becomes `--opt=-x`, and positional words move behind a "--".
    static std::vector<std::string> Rewrite(const CLI::App& app, const std::vector<std::string>& words);

private:
    static bool TakesValue(const CLI::App& app, const std::string& name);
    static std::size_t PositionalPlaces(const CLI::App& app);
};
