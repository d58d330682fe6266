/*
 * Walks the words once, following subcommands down, and marks which ones fill positional places of
 * the innermost command. A dash word after a value-taking option is joined to it with '='. If a
 * positional word starts with a dash, all positional words move to the end behind a "--";
 * otherwise their order stays as typed.
 */
#include "app/DashValues.h"

#include <algorithm>

namespace {

// A lone "-" and words such as "--x" are not dash words.
bool IsDashWord(const std::string& word) { return word.size() > 1 && word[0] == '-' && word[1] != '-'; }

const CLI::App* Subcommand(const CLI::App& app, const std::string& word) {
    const auto found = app.get_subcommands([&](const CLI::App* command) { return command->check_name(word); });
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool DashValues::TakesValue(const CLI::App& app, const std::string& name) {
    for (const CLI::Option* option : app.get_options()) {
        // `name` must start with "--", which substr(2) cuts off. Flags have a type size of 0 and
        // so take no value.
        if (option->check_lname(name.substr(2))) return option->get_type_size_max() > 0;
    }
    // The whole tree is searched, so an option is recognised before or after its command.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (TakesValue(*command, name)) return true;
    }
    return false;
}

std::size_t DashValues::PositionalPlaces(const CLI::App& app) {
    std::size_t places = 0;
    for (const CLI::Option* option : app.get_options([](const CLI::Option* o) { return o->get_positional(); })) {
        // The clamp keeps a negative count from turning into a huge unsigned one.
        places += static_cast<std::size_t>(std::max(option->get_items_expected_max(), 0));
    }
    return places;
}

std::vector<std::string> DashValues::Rewrite(const CLI::App& app, const std::vector<std::string>& words) {
    if (std::find(words.begin(), words.end(), "--") != words.end()) return words;
    const CLI::App* command = &app;
    std::vector<std::string> merged;
    std::vector<bool> positional;  // of the innermost command, per word of `merged`
    std::size_t positionals = 0;
    bool dashPositional = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Once a positional word has been seen, later words are values even if they spell a
        // command's name.
        const CLI::App* sub = positionals == 0 ? Subcommand(*command, word) : nullptr;
        const bool place =
            sub == nullptr && !word.starts_with("--") && word != "-h" && positionals < PositionalPlaces(*command);
        if (sub != nullptr) command = sub;
        merged.push_back(word);
        positional.push_back(place);
        if (place) {
            ++positionals;
            dashPositional = dashPositional || IsDashWord(word);
        } else if (word.starts_with("--") && i + 1 < words.size() && IsDashWord(words[i + 1]) &&
                   TakesValue(app, word)) {
            // `--width -5` becomes `--width=-5`; the increment skips the word just joined.
            merged.back() += "=" + words[++i];
        }
    }
    if (!dashPositional) return merged;
    // The positional words go behind a "--" in their order, where no word reads as an option.
    std::vector<std::string> rewritten;
    std::vector<std::string> tail{"--"};
    // `profile set k int -5` becomes `profile set -- k int -5`: commands and options first, then
    // the tail in its order.
    for (std::size_t i = 0; i < merged.size(); ++i) (positional[i] ? tail : rewritten).push_back(merged[i]);
    rewritten.insert(rewritten.end(), tail.begin(), tail.end());
    return rewritten;
}
