#pragma once
// A window on the virtual display driving a fresh engine with the game's content on an empty
// profile, as `fps play` does: frames are the window's events, a fixed step and the picture.
// Helpers find an element's rectangle in window pixels, press it with synthetic mouse events
// and read the picture's pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/window/Window.h"
#include "window/VirtualDisplay.h"

namespace test {

class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override;
    void TearDown() override;

    // Loads `scene` as the menus would leave the profile for it (a level scene of mode 1: `level`).
    void Load(const std::string& scene, int level = 1);
    void Frames(int count);
    // Frames until `done` or `seconds` of frames; returns whether `done` held.
    bool FramesUntil(const std::function<bool()>& done, double seconds);
    // Steps the game undrawn until a level's opening fade is over (3 s of game time), then draws
    // one frame: a wait nothing looks at costs no pictures. Returns whether the fade ended.
    bool SkipFadeIn();

    // The rectangle of the active element `name` in window pixels (min and max corners).
    SDL_Rect WindowRect(const std::string& name) const;
    // Moves the pointer to the middle of `name`, presses and releases the left button.
    void Click(const std::string& name);
    // The same at window point (x, y).
    void ClickAt(int x, int y);
    // The left button pressed or released at window point (x, y).
    void PushButton(int x, int y, bool down);
    void PushKey(SDL_Scancode code, bool down);
    void PushText(const std::string& text);

    // The picture's colour at window point (x, y), and how many distinct colours it holds.
    engine::Color PixelAt(const std::vector<unsigned char>& picture, int x, int y) const;
    static int DistinctColours(const std::vector<unsigned char>& picture);
    // Writes the picture beside the test program (screenshots/NAME.png).
    void Save(const std::string& name, const std::vector<unsigned char>& picture) const;

    // What the profile holds when the game starts (a returning player's settings, say).
    virtual void StoreProfile() {}

    // How SetUp opens the window; a test's constructor may change it (its size, say).
    engine::WindowSettings settings = DefaultSettings();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Window> window;

private:
    static engine::WindowSettings DefaultSettings();
};

// Whether two colours agree within `tolerance` on each of red, green and blue.
::testing::AssertionResult ColoursClose(engine::Color seen, engine::Color expected, float tolerance = 0.05f);

}  // namespace test
