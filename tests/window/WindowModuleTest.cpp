// The program's own path to a window: `fps screenshot` loads the window module beside the
// program, which draws the game the program runs (one engine, the program's), and writes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/LoaderRun.h"
#include "window/VirtualDisplay.h"

namespace {

TEST(WindowModuleTest, AScreenshotLoadsTheModuleBesideTheProgramAndWritesTheScenesPicture) {
    SKIP_WITHOUT_DISPLAY();
    const char* binary = std::getenv("FPS_BINARY");
    if (binary == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    const TempDir dir;
    const test::LoaderRun run = test::RunNamingObjects(
        dir.Path(), binary, "screenshot --scene MainMenu --windowed 320x180 --out shot.png --profile :memory:");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path module = std::filesystem::path(binary).parent_path() / "fps-window.so";
    EXPECT_EQ(run.Mapped("fps-window.so"), module.string());
    EXPECT_NE(run.Mapped("libSDL2"), "");
    // A PNG of the menu: its signature, and more than one flat colour's worth of bytes.
    const std::string png = ReadFile(dir / "shot.png");
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_GT(png.size(), 2000u) << "a blank picture";
}

}  // namespace
