#pragma once
// WindowMenuKeys: the keyboard on the interface's focus while a screen with buttons is up and
// the game is not in play. The arrow keys move the focus (they walk in a level as well), Tab and
// Shift+Tab step through the screen's controls, Return presses the focused button and Escape goes
// back. In a level Escape is left to the pause key, which opens and closes the pause screen
// itself. None of this while an input field has the keyboard. A move or click of the mouse
// hides the focus, except the moves of the first frames a screen is up: freeing a captured mouse
// puts the pointer back, and that is no player's move.

#include <SDL.h>

namespace engine {

class UiFocus;
class UiPointer;

class WindowMenuKeys {
public:
    WindowMenuKeys(UiFocus& focus, const UiPointer& pointer) : focus_(focus), pointer_(pointer) {}

    // Before the frame's events. `onScreen`: a screen with buttons is up and the game is not in
    // play.
    void BeginFrame(bool onScreen);
    void Handle(const SDL_Event& event);

private:
    static constexpr int kSettlingFrames = 3;

    void Key(const SDL_KeyboardEvent& key);

    UiFocus& focus_;
    const UiPointer& pointer_;
    bool onScreen_ = false;
    int settlingFrames_ = 0;  // left of the frames in which the pointer's moves are not the player's
};

}  // namespace engine
