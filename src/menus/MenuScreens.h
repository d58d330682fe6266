#pragma once
// MenuScreens: what the menu screens do when they hand over to one another or leave the game.

#include <string_view>

struct MenuScreens {
    // Destroys the screen whose root carries `tag`, if one is open, and creates the screen at
    // `path` in its place.
    static void ReplaceTagged(std::string_view tag, std::string_view path);
    // Hands `url` to the platform to open outside the game.
    static void OpenLink(std::string_view url);

    // Progress bars fill over two seconds of game time: `fillRatio` grows by this per second.
    static constexpr float kBarFillRate = 0.5f;
    // The fill amount of a bar heading for `percent`, `fillRatio` of the way there.
    static float BarFill(float percent, float fillRatio);
};
