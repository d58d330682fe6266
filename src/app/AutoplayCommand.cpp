#include "app/AutoplayCommand.h"

#include <memory>

#include "app/ExitCodes.h"
#include "content/GameContent.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferenceStore.h"

AutoplayCommand::AutoplayCommand(CLI::App& app)
    : autoplay_(app.add_subcommand("autoplay", "The bot plays one mission level headless and prints what happened")),
      play_(app.add_subcommand("play",
                               "Play the game: until the menus exist, the bot plays level 1 of mode 1 "
                               "(as autoplay --mode 1 --level 1)")) {
    autoplay_->add_option("--mode", options_.mode, "Mission mode, 1 to 5")->required()->check(CLI::Range(1, 5));
    autoplay_->add_option("--level", options_.level, "Level of the mode")->required()->check(CLI::Range(1, 24));
    autoplay_->add_option("--seed", options_.seed, "Seed of the engine's random generator")->capture_default_str();
    autoplay_->add_flag("--idle", options_.idle, "A bot that never fires or uses anything");
    autoplay_->add_flag("--json", options_.json, "Print the transcript and the summary as JSON lines");
    autoplay_->add_option("--then", options_.then, "After the end screen: press next, restart or menu, or quit")
        ->check(CLI::IsMember({"next", "restart", "menu", "quit"}))
        ->capture_default_str();
    autoplay_->add_option("--max-seconds", options_.maxSeconds, "Game seconds before the run ends as a timeout")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
}

int AutoplayCommand::Run(const std::filesystem::path& path, std::ostream& out, std::ostream& err) const {
    std::unique_ptr<engine::PreferenceStore> store;
    if (path == ":memory:") {
        store = std::make_unique<engine::MemoryPreferenceStore>();
    } else {
        auto opened = engine::SqlitePreferenceStore::Open(path);
        if (!opened.store) {
            err << "fps: cannot open the profile: " << opened.error << '\n';
            return kExitFailure;
        }
        store = std::move(opened.store);
    }
    engine::UsePreferenceStore(std::move(store));
    const AutoplayOptions options = play_->parsed() ? AutoplayOptions{} : options_;
    const int status = Autoplay::Run(options, out, [] { GameContent::Register(); });
    engine::UsePreferenceStore(nullptr);  // closes the profile
    return status;
}
