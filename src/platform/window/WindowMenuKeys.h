#pragma once
// WindowMenuKeys: the keyboard on the interface's focus while a screen with buttons is up and
// the game is not in play. The arrow keys move the focus (they walk in a level as well), Tab and
// Shift+Tab step through the screen's controls, Return presses the focused button and Escape goes
// back. In a level Escape is left to the pause key, which opens and closes the pause screen
// itself. None of this while an input field has the keyboard. A move or click of the mouse
// hides the focus.

#include <SDL.h>

namespace engine {

class UiFocus;
class UiPointer;

class WindowMenuKeys {
public:
    WindowMenuKeys(UiFocus& focus, const UiPointer& pointer) : focus_(focus), pointer_(pointer) {}

    // `onScreen`: a screen with buttons is up and the game is not in play.
    void Handle(const SDL_Event& event, bool onScreen);

private:
    void Key(const SDL_KeyboardEvent& key);

    UiFocus& focus_;
    const UiPointer& pointer_;
};

}  // namespace engine
