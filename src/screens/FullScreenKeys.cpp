#include "screens/FullScreenKeys.h"

#include "platform/input/Input.h"
#include "screens/GameSettings.h"
#include "screens/SettingsMenuListener.h"

using engine::Input;
using engine::KeyCode;

// A key's down edge holds for one whole frame, so whether this runs before or after the input
// latches, each press is seen exactly once.
void FullScreenKeys::FrameStep(double /*realSeconds*/) {
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (!Input::GetKeyDown(KeyCode::F11) && !(alt && Input::GetKeyDown(KeyCode::Return))) return;
    GameSettings::ToggleFullScreen();
    if (SettingsMenuListener* screen = SettingsMenuListener::Instance.Get()) screen->ShowValues();
}
