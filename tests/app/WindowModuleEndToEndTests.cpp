// The window's libraries are loaded only when a window opens: the real fps program, as a
// player's shell starts it, with the loader naming every object it maps. (The window module
// itself is tested where a display runs: tests/window.)

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/LoaderRun.h"

namespace {

class WindowModuleEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("FPS_BINARY");
        if (binary == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
        binary_ = binary;
    }

    // The first line the program wrote to its standard error.
    static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    std::string binary_;
    TempDir dir_;
};

// Every command that opens no window maps none of the window's libraries, nor the module:
// not `play` without a display either, which has the bot play headless.
TEST_F(WindowModuleEndToEnd, HeadlessCommandsMapNoneOfTheWindowsLibraries) {
    const struct {
        const char* arguments;
        const char* before;
    } cases[] = {
        {"autoplay --mode 1 --level 1 --seed 7 --json", ""},
        {"autoplay --road --levels 1 --seed 7", ""},
        {"profile show", ""},
        {"device", ""},
        {"play", "unset DISPLAY WAYLAND_DISPLAY;"},
    };
    for (const auto& c : cases) {
        const test::LoaderRun run =
            test::RunNamingObjects(dir_.Path(), binary_, std::string(c.arguments) + " --profile :memory:", c.before);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_FALSE(run.Mapped("libc.so").empty()) << c.arguments << ": the loader named nothing";
        EXPECT_EQ(run.WindowLibrary(), "") << c.arguments << " maps a library of the window";
    }
}

// Where the loader found a shared library: a real one that is not a window module.
std::string LoadedFrom(const char* soname) {
    void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    const link_map* map = nullptr;
    if (library == nullptr || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return "";
    return map->l_name;
}

// A module missing, damaged, cut short (whose pages past the end would kill the loader) or
// without the window's entry point beside the program is one line naming the file and the
// reason: `play` then has the bot play headless as it does without a display, and `screenshot`
// fails.
TEST_F(WindowModuleEndToEnd, AModuleThatCannotBeUsedIsOneLineNamingItPlayGoesOnHeadlessScreenshotFails) {
    const std::filesystem::path alone = dir_ / "alone";
    std::filesystem::create_directory(alone);
    const std::filesystem::path program = alone / "fps";
    std::filesystem::copy_file(binary_, program);
    const std::string module = (alone / "fps-window.so").string();
    const std::string otherLibrary = LoadedFrom("libz.so.1");
    ASSERT_FALSE(otherLibrary.empty()) << "zlib, which Debian always has, was not found";
    const std::string built = ReadFile(std::filesystem::path(binary_).parent_path() / "fps-window.so");
    ASSERT_FALSE(built.empty()) << "the window module is built beside the program";
    const struct {
        const char* name;
        std::optional<std::string> contents;  // none: no module
        std::string copyOf;                   // a library put in the module's place
        std::string problem;                  // how the line begins after the module's name
        std::string reason;                   // in the loader's words, or ours
    } cases[] = {
        {"missing", std::nullopt, "", "cannot load the window module ", "No such file or directory"},
        {"damaged", "a file that is not a shared object, cut short by a full disk, long enough to have a header", "",
         "cannot load the window module ", "invalid ELF header"},
        {"cut short", built.substr(0, built.size() / 2), "", "cannot load the window module ",
         "the file is cut short or damaged: it holds " + std::to_string(built.size() / 2) + " bytes"},
        {"another library", std::nullopt, otherLibrary, "the window module ", "undefined symbol: OpenGameWindow"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(module);
        if (c.contents) WriteFile(module, *c.contents);
        if (!c.copyOf.empty()) std::filesystem::copy_file(c.copyOf, module);
        const std::string line = "fps: " + c.problem + module;

        const test::LoaderRun shot = test::RunNamingObjects(dir_.Path(), program.string(),
                                                            "screenshot --scene MainMenu --out shot.png", "DISPLAY=:7");
        EXPECT_EQ(shot.status, 1) << c.name;
        EXPECT_EQ(shot.err.rfind(line, 0), 0u) << c.name << ": " << shot.err;
        EXPECT_NE(shot.err.find(c.reason), std::string::npos) << c.name << ": " << shot.err;
        EXPECT_EQ(std::count(shot.err.begin(), shot.err.end(), '\n'), 1) << c.name << ": " << shot.err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "shot.png")) << c.name;

        const test::LoaderRun play =
            test::RunNamingObjects(dir_.Path(), program.string(), "play --profile :memory:", "DISPLAY=:7");
        EXPECT_EQ(play.status, 0) << c.name << ": " << play.err;
        const std::string first = FirstLine(play.err);
        EXPECT_EQ(first.rfind(line, 0), 0u) << c.name << ": " << first;
        EXPECT_NE(first.find(": the bot plays the game headless"), std::string::npos) << c.name << ": " << first;
        EXPECT_NE(play.err.find("3 of 3"), std::string::npos) << c.name << ": the road did not play on";
    }
}

}  // namespace
