#pragma once
// How the window opens and which of its inputs reach the game.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

struct WindowSettings {
    // The longest side a window takes, past the widest displays made (the GL limits may be less).
    static constexpr int kMaxSide = 8192;

    int width = 1280;
    int height = 720;
    bool fullScreen = false;  // the desktop's own mode
    bool hidden = false;      // never shown (screenshots, tests)
    bool vsync = true;
    // A player at the keyboard and mouse; false while the bot plays, when only closing the window
    // reaches the game (a watcher's keys and clicks would change the bot's game).
    bool playerInput = true;
    // Losing and regaining the focus pauses and resumes the application, and a window away
    // (minimised or hidden, or unfocused with the game paused) rests until it is back; off for
    // the bot, screenshots and tests, whose windows keep drawing.
    bool followFocus = true;
    std::string title = "fps";
    // Sound out through the audio device (screenshots and tests go without), and the clips to
    // make when it opens; any other clip is made on the frame it is first heard.
    bool sound = true;
    std::vector<std::shared_ptr<const AudioClip>> clips;
};

}  // namespace engine
